#pragma once

#include <string>
#include <string_view>

// Outside text brought into the message text, as 8-bit bytes.

// The clipboard as a quotation: "You Wrote:-", then every line of the
// clipboard with ">" in front unless it already begins with ">", each line
// followed by CR LF. A final line break adds no empty quoted line.
std::string QuotationOf(std::string_view clipboard);

// A text file's lines, each followed by CR LF, the last one too.
std::string PastedFileText(std::string_view bytes);
