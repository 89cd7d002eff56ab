#include "rules/text_size.h"

#include <charconv>
#include <cmath>
#include <string>

#include "rules/case_fold.h"

namespace {

// Distances are compared with a little slack so that candidates which are
// equally near in exact arithmetic stay a tie whatever the rounding.
constexpr double Slack = 1e-9;

// The number the setting starts with, as the old settings reader took it: blanks
// first are skipped, a sign, digits and one decimal point are read, and reading
// stops at anything else. No digits at all reads as 0.
double LeadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    std::string number;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        number.push_back(text[i++]);
    bool point = false;
    bool digits = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
        number.push_back(c);
    }
    if (!digits)
        return 0.0;
    // from_chars reads no sign of its own accord and no locale at all.
    const bool negative = number.front() == '-';
    const char* first = number.data() + (number.front() == '+' || negative ? 1 : 0);
    double value = 0.0;
    std::from_chars(first, number.data() + number.size(), value);
    return negative ? -value : value;
}

} // namespace

double NearestFontSize(double size, std::string_view face, double twipsPerPixel) {
    if (!EqualsIgnoringCase(face, TerminalFace))
        return size;
    const double pixelsPerInch = 1440.0 / twipsPerPixel;
    const double pointsPerPixel = 72.0 / pixelsPerInch;
    double best = 100;
    double result = 0;
    for (const int height : TerminalFontHeights) {
        const double candidate = height * pointsPerPixel;
        const double distance = std::fabs(candidate - size);
        if (distance < best - Slack) {
            best = distance;
            result = candidate;
        }
    }
    return result;
}

int PointsToPixels(double points, double twipsPerPixel) {
    return static_cast<int>(std::lround(points * 1440.0 / twipsPerPixel / 72.0));
}

std::optional<std::size_t> SizeButtonForSetting(std::string_view setting) {
    const double value = LeadingNumber(setting);
    for (std::size_t i = 0; i < SizeButtons.size(); ++i) {
        if (value == SizeButtons[i].points)
            return i;
    }
    return std::nullopt;
}
