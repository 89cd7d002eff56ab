#include "rules/personal_details_file.h"

#include <string>

#include "rules/text_lines.h"

namespace {
struct Key {
    std::string_view text;
    std::string PersonalDetailsRecord::*field;
};

// Tested in this order; the blank before "=" is part of each key.
constexpr Key Keys[] = {
    {"$PROGRAM_VERSION =", &PersonalDetailsRecord::ProgramVersion},
    {"$1STNAME =", &PersonalDetailsRecord::FirstName},
    {"$2NDNAME =", &PersonalDetailsRecord::SecondName},
    {"$MYCALL =", &PersonalDetailsRecord::MyCall},
    {"$QTH =", &PersonalDetailsRecord::Qth},
    {"$QRA =", &PersonalDetailsRecord::Qra},
    {"$WAB =", &PersonalDetailsRecord::Wab},
    {"$BBS =", &PersonalDetailsRecord::Bbs},
};
} // namespace

PersonalDetailsRecord PersonalDetailsFromFile(std::string_view bytes) {
    PersonalDetailsRecord details;
    for (const std::string& line : SplitLines(bytes)) {
        for (const Key& key : Keys) {
            if (line.compare(0, key.text.size(), key.text) != 0)
                continue;
            // The character after the key is dropped unseen; nothing is trimmed.
            // A key with nothing after it gives an empty field, and reading goes on.
            const std::size_t start = key.text.size() + 1;
            details.*key.field = line.size() > start ? line.substr(start) : std::string();
        }
    }
    return details;
}
