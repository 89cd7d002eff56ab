/*
 * Replays keystrokes through a line buffer and checks when it asks for a line break. Type() stands
 * in for the text box, and the tests compare the text it collects; the table also checks the count
 * left in the buffer. The rows pin one main rule: a blank breaks the line once it is at least the
 * 70th character counted, while letters alone do not, however far they run.
 */
#include <QtTest>

#include <string>

#include "rules/line_breaking.h"

namespace {

// A text box fed the way the main window feeds it: each key goes to the box,
// and a line break the handler asks for arrives after it, through the handler.
std::string Type(LineBuffer& buffer, const std::string& keys) {
    std::string box;
    // The buffer sees the key before the box changes, but its answer is acted on only once the key
    // is in the box, so a break lands behind the blank that caused it.
    auto deliver = [&](char key) {
        const bool breakLine = buffer.KeyTyped(static_cast<unsigned char>(key));
        if (key == '\b') {
            if (!box.empty())
                box.pop_back();
        } else {
            box.push_back(key == '\r' ? '\n' : key);
        }
        return breakLine;
    };
    // The added carriage return also passes through the buffer, which is why the rows that end in
    // a break expect a count of 0. Its own answer is dropped, so one key adds at most one break.
    for (const char key : keys) {
        if (deliver(key))
            deliver('\r');
    }
    return box;
}

std::string Letters(int n) {
    return std::string(static_cast<std::size_t>(n), 'a');
}

} // namespace

class LineBreakingTest : public QObject {
    Q_OBJECT
private slots:
    void typing_data() {
        QTest::addColumn<QByteArray>("keys");
        QTest::addColumn<QByteArray>("box");
        QTest::addColumn<int>("length"); // what the buffer counts afterwards

        const auto a = [](int n) { return QByteArray::fromStdString(Letters(n)); };
        QTest::newRow("69 letters and a blank") << a(69) + " " << a(69) + " \n" << 0;
        QTest::newRow("68 letters and a blank") << a(68) + " " << a(68) + " " << 69;
        QTest::newRow("68, blank, more, blank") << a(68) + " bb " << a(68) + " bb \n" << 0;
        QTest::newRow("75 letters and a blank") << a(75) + " " << a(75) + " \n" << 0;
        QTest::newRow("70 letters, no blank") << a(70) << a(70) << 70;
        QTest::newRow("blanks before 70 do not break")
            << QByteArray("aa bb cc ") << QByteArray("aa bb cc ") << 9;
        QTest::newRow("two long lines")
            << a(70) + " " + a(70) + " " << a(70) + " \n" + a(70) + " \n"
            << 0;
        // With nothing counted, a backspace makes the very next blank break the line, short as it
        // is.
        QTest::newRow("backspace at the start, then a blank")
            << QByteArray("\b ") << QByteArray(" \n") << 0;
        QTest::newRow("backspace over a line break, then a blank")
            << QByteArray("ab\r\b ") << QByteArray("ab \n") << 0;
        QTest::newRow("backspace inside a line uncounts") << a(69) + "\b " << a(68) + " " << 69;
        QTest::newRow("enter resets the count")
            << a(60) + "\r" + a(9) + " " << a(60) + "\n" + a(9) + " " << 10;
        QTest::newRow("line feed resets the count")
            << a(60) + "\n" + a(69) + " " << a(60) + "\n" + a(69) + " \n"
            << 0;
        QTest::newRow("high byte counts")
            << QByteArray(69, '\xE4') + " " << QByteArray(69, '\xE4') + " \n"
            << 0;
    }
    void typing() {
        QFETCH(QByteArray, keys);
        QFETCH(QByteArray, box);
        QFETCH(int, length);
        LineBuffer buffer;
        QCOMPARE(QByteArray::fromStdString(Type(buffer, keys.toStdString())), box);
        QCOMPARE(int(buffer.length()), length);
    }

    // Without Clear() the count would run to 65 + 10 + 1 = 76 and the blank would break the line.
    void clearStartsAFreshLine() {
        LineBuffer buffer;
        Type(buffer, Letters(65));
        buffer.Clear();
        QCOMPARE(Type(buffer, Letters(10) + " "), Letters(10) + " ");
    }
};

QTEST_APPLESS_MAIN(LineBreakingTest)
#include "line_breaking.moc"
