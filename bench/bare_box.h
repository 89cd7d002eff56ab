#pragma once

// What the benchmarks of the message text share: the text they bring in and
// the bare box they set beside the program's.

#include <QPlainTextEdit>
#include <QString>

// About `size` characters of lines of some 60 characters, each ended by LF.
inline QString Lines(qsizetype size) {
    QString text;
    text.reserve(size + 80);
    while (text.size() < size)
        text += QStringLiteral("The quick brown fox jumps over the lazy dog, line ") +
                QString::number(text.size()) + QLatin1Char('\n');
    return text;
}

// The bare box: what the message text is, without the window around it.
inline void CopySettings(const QPlainTextEdit& from, QPlainTextEdit& to) {
    to.setFont(from.font());
    to.setLineWrapMode(from.lineWrapMode());
    to.setWordWrapMode(from.wordWrapMode());
    to.setHorizontalScrollBarPolicy(from.horizontalScrollBarPolicy());
    to.setVerticalScrollBarPolicy(from.verticalScrollBarPolicy());
    to.setTabChangesFocus(from.tabChangesFocus());
    to.setFixedSize(from.size());
}
