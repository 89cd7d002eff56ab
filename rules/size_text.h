#pragma once

#include <cstddef>
#include <string>

// A size for the operator to read, in binary units: "300 Bytes", "24 KB",
// "1 MB", "1.5 MB", "9.8 GB" (kilobytes whole, larger units with one
// decimal, each rounded to the nearest, a ".0" left off).
std::string SizeText(std::size_t bytes);
