/*
 * Checks the two ways of turning outside text into text for the message box. QuotationOf() puts a
 * heading first and marks the lines of the clipboard as quoted, while PastedFileText() passes a
 * file's lines on unmarked. Both end each line with CR LF, including a last line that came without
 * a line end.
 */
#include <QtTest>

#include "rules/pasting.h"

class PastingTest : public QObject {
    Q_OBJECT
private slots:
    void quotation_data() {
        QTest::addColumn<QByteArray>("clipboard");
        QTest::addColumn<QByteArray>("appended");
        QTest::newRow("two lines, one quoted already")
            << QByteArray("hello\r\n> earlier\r\n")
            << QByteArray("You Wrote:-\r\n>hello\r\n> earlier\r\n");
        // Every line is quoted, the last one too when no line break ends it.
        QTest::newRow("no final line break")
            << QByteArray("one\r\ntwo") << QByteArray("You Wrote:-\r\n>one\r\n>two\r\n");
        QTest::newRow("LF only") << QByteArray("a\nb\n")
                                 << QByteArray("You Wrote:-\r\n>a\r\n>b\r\n");
        // The heading appears even with nothing to quote. A lone line break, in the next row, is
        // one empty line and gets its own mark.
        QTest::newRow("empty") << QByteArray("") << QByteArray("You Wrote:-\r\n");
        QTest::newRow("a lone line break")
            << QByteArray("\r\n") << QByteArray("You Wrote:-\r\n>\r\n");
        QTest::newRow("blank line inside")
            << QByteArray("a\r\n\r\nb\r\n") << QByteArray("You Wrote:-\r\n>a\r\n>\r\n>b\r\n");
        // A line that already starts with > gets no second mark, so the depth of older quotations
        // is kept.
        QTest::newRow(">> stays") << QByteArray(">>x\r\n") << QByteArray("You Wrote:-\r\n>>x\r\n");
        // Only the very first character is looked at, so a blank before the > makes the line count
        // as unquoted.
        QTest::newRow("a blank before >")
            << QByteArray(" >x") << QByteArray("You Wrote:-\r\n> >x\r\n");
    }
    void quotation() {
        QFETCH(QByteArray, clipboard);
        QFETCH(QByteArray, appended);
        QCOMPARE(QByteArray::fromStdString(QuotationOf(clipboard.toStdString())), appended);
    }

    // Unlike a quotation, an empty file adds nothing at all, not even a line end.
    void pastedFile_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("appended");
        QTest::newRow("three lines")
            << QByteArray("a\r\nb\r\nc\r\n") << QByteArray("a\r\nb\r\nc\r\n");
        QTest::newRow("no final break")
            << QByteArray("a\r\nb\r\nc") << QByteArray("a\r\nb\r\nc\r\n");
        QTest::newRow("LF only") << QByteArray("a\nb\nc\n") << QByteArray("a\r\nb\r\nc\r\n");
        QTest::newRow("empty") << QByteArray("") << QByteArray("");
    }
    void pastedFile() {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, appended);
        QCOMPARE(QByteArray::fromStdString(PastedFileText(file.toStdString())), appended);
    }
};

QTEST_APPLESS_MAIN(PastingTest)
#include "pasting.moc"
