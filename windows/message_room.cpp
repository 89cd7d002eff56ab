/*
 * Measures text by its size in the message file and words the reasons why something cannot go into
 * the message text. These functions only return sizes and strings; comparing with the room left
 * and showing the text are up to the caller.
 */
#include "windows/message_room.h"

#include "platform/eight_bit.h"
#include "platform/text_file.h"
#include "rules/size_text.h"

// Starts from one byte a character and adds one for each break that is a single character:
// "a\nb\r\nc" has 6 characters and gives 7.
std::size_t SavedSize(const QString& text) {
    std::size_t size = static_cast<std::size_t>(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r')) {
            // The LF of a pair is stepped over, or it would be counted again as a lone break.
            if (i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            else
                ++size;
        } else if (c == QLatin1Char('\n') || c == QChar::ParagraphSeparator ||
                   c == QChar::LineSeparator) {
            ++size;
        }
    }
    return size;
}

namespace {
QString Size(std::size_t bytes) {
    return FromEightBit(SizeText(bytes));
}
} // namespace

QString NoRoomText(const QString& what, std::size_t adds, std::size_t room, const QString& undone) {
    QString text = what + QStringLiteral(" Would Add ") + Size(adds) +
                   QStringLiteral(" To The Message Text, Which Holds At Most ") +
                   Size(MessageTextLimit);
    // With the whole limit free, the room left would only repeat the figure just given.
    if (room < MessageTextLimit)
        text += QStringLiteral(" And Has Room For ") + Size(room) + QStringLiteral(" More");
    return text + QStringLiteral(".\n\n") + undone;
}

QString NotAFileText(const QString& what, const QString& path, const QString& undone) {
    QString kind;
    switch (KindOfFile(path)) {
    case FileKind::Fifo:
        kind = QStringLiteral("A Named Pipe, Which Has No End To Read To");
        break;
    case FileKind::Device:
        kind = QStringLiteral("A Device");
        break;
    case FileKind::Socket:
        kind = QStringLiteral("A Socket");
        break;
    default:
        return {};
    }
    return what + QStringLiteral(" Is ") + kind + QStringLiteral(", Not A File.\n\n") + undone;
}
