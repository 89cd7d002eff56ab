/*
 * Converts between QString and the program's 8-bit text, using the byte table behind
 * CharacterOfByte and ByteOfCharacter. ToEightBit and DocumentToEightBit share one template and
 * may shorten the text, while ApplyEightBitRule keeps one byte per QChar so that positions match.
 * EightBitShape and IsEightBitAsIs deal with text before it is converted.
 */
#include "platform/eight_bit.h"

#include <algorithm>

#include "rules/case_fold.h"
#include "rules/eight_bit.h"

QString FromEightBit(std::string_view bytes) {
    QString out(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* d = out.data();
    for (const char ch : bytes)
        *d++ = QChar(static_cast<char16_t>(CharacterOfByte(ch)));
    return out;
}

char ToEightBitChar(QChar c) {
    return ByteOfCharacter(c.unicode());
}

namespace {
template <bool Document> std::string EightBitOf(const QString& text) {
    std::string out(static_cast<std::size_t>(text.size()), '\0');
    // Counts the bytes written; the buffer starts at one per QChar, the most that can be needed,
    // and is cut to n at the end.
    std::size_t n = 0;
    const qsizetype size = text.size();
    const QChar* d = text.constData();
    for (qsizetype i = 0; i < size; ++i) {
        // 0x80 to 0x9F is left out of the direct copy and goes through the table.
        const char16_t u = d[i].unicode();
        // Most text is in the first range: taken as it is.
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out[n++] = static_cast<char>(u);
            continue;
        }
        if constexpr (Document) {
            if (u == QChar::ParagraphSeparator || u == QChar::LineSeparator) {
                out[n++] = '\n';
                continue;
            }
        }
        // A character outside the basic plane is one '?', not two.
        if (d[i].isHighSurrogate() && i + 1 < size && d[i + 1].isLowSurrogate())
            ++i;
        out[n++] = ToEightBitChar(d[i]);
    }
    out.resize(n);
    return out;
}
} // namespace

std::string ToEightBit(const QString& text) {
    return EightBitOf<false>(text);
}

std::string DocumentToEightBit(const QString& raw) {
    return EightBitOf<true>(raw);
}

// The rule sees '?' for a character without a byte, and the original is put back at the same index
// afterwards. Upper-casing "a" followed by a Chinese character passes "a?" to the rule, gets "A?"
// and restores the second character. A '?' already in the text is left as the rule made it.
QString ApplyEightBitRule(const QString& text, EightBitRule rule) {
    // One byte for each QChar, so that positions agree before and after.
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text)
        bytes.push_back(ToEightBitChar(c));
    QString out = FromEightBit(rule(bytes));
    // The rule may lengthen or shorten the text, so only the part both have is compared.
    const qsizetype shared = std::min(out.size(), text.size());
    for (qsizetype i = 0; i < shared; ++i)
        if (bytes[static_cast<std::size_t>(i)] == '?' && text.at(i) != QLatin1Char('?'))
            out[i] = text.at(i);
    return out;
}

bool IsEightBitAsIs(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Most text is in the first range: decided without a look-up.
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
            continue;
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            continue;
        // A real '?' has passed the range test above, so '?' here means the character has no byte.
        if (c.isSurrogate() || ToEightBitChar(c) == '?')
            return false;
    }
    return true;
}

QString EightBitShape(const QString& text) {
    // Composing comes first, since a combining accent looked up on its own would turn into a
    // separate '?'.
    const QString composed = text.normalized(QString::NormalizationForm_C);
    QString out;
    out.reserve(composed.size());
    for (qsizetype i = 0; i < composed.size(); ++i) {
        const QChar c = composed.at(i);
        const bool lineBreak = c == QLatin1Char('\n') || c == QLatin1Char('\r') ||
                               c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
        if (lineBreak || ToEightBitChar(c) != '?' || c == QLatin1Char('?')) {
            out.append(c);
            continue;
        }
        // Steps over the low half, so the pair gives one '?' and the result may be shorter than
        // the input.
        if (c.isHighSurrogate() && i + 1 < composed.size() && composed.at(i + 1).isLowSurrogate())
            ++i;
        out.append(QLatin1Char('?'));
    }
    return out;
}

QString UpperCaseEightBit(const QString& text) {
    return ApplyEightBitRule(text, UpperCase);
}
