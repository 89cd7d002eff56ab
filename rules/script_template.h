#pragma once

#include <string>

#include "rules/records.h"

// The terminal script for the chosen station type, every line ending CR LF,
// the answers inserted exactly as stored. Empty for an unknown station type.
std::string BuildScriptText(const ScriptAnswersRecord& answers);

// The summary of the answers shown before the script is built: one line per
// answer, CR LF between lines, the port line only when a port was given.
std::string BuildSummaryText(const ScriptAnswersRecord& answers);
