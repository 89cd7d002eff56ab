/*
 * Checks what LimitEdit makes of an edit to a text with a length limit. It takes the text before
 * and after the edit as UTF-16 and returns the text to keep, whether that differs from the edit,
 * and where the cursor belongs. When an edit is too long, the inserted part is cut and the text
 * around it stays.
 */
#include <QtTest>

#include "rules/subject_limit.h"

class SubjectLimitTest : public QObject {
    Q_OBJECT
private slots:
    void limit_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("text");
        // A cursor of -1 marks an edit that is accepted as it is; limit() then expects changed to
        // be false and does not look at the returned cursor.
        QTest::addColumn<int>("cursor");
        QTest::newRow("fits") << "abc"
                              << "abcd" << 5 << "abcd" << -1;
        QTest::newRow("exactly the limit") << "abcd"
                                           << "abcde" << 5 << "abcde" << -1;
        QTest::newRow("typing refused at the end") << "abcde"
                                                   << "abcdeX" << 5 << "abcde" << 5;
        // X was typed at position 2, so the cursor goes back there and not to the end.
        QTest::newRow("typing refused inside") << "abcde"
                                               << "abXcde" << 5 << "abcde" << 2;
        // The a and b take two of the five places, which leaves room for XYZ. The cursor goes
        // behind the Z, at 4.
        QTest::newRow("paste cut to fit") << "ab"
                                          << "aXYZWb" << 5 << "aXYZb" << 4;
        QTest::newRow("paste over a selection") << "abcde"
                                                << "aXYZe" << 5 << "aXYZe" << -1;
        QTest::newRow("paste over a selection, cut") << "abcde"
                                                     << "aWXYZe" << 5 << "aWXYe" << 4;
        // The text may already be over the limit. An edit that makes it shorter is accepted even
        // if it is still too long, here 7 down to 6 with a limit of 5.
        QTest::newRow("program text kept, shrinking") << "abcdefg"
                                                      << "abcdef" << 5 << "abcdef" << -1;
        // X replaces c, so the length stays 7, over the limit and no shorter. The whole edit is
        // undone and c comes back.
        QTest::newRow("program text, typing over a selection refused")
            << "abcdefg"
            << "abXdefg" << 5 << "abcdefg" << 2;
        QTest::newRow("program text, deleting a selection") << "abcdefg"
                                                            << "abfg" << 5 << "abfg" << -1;
        // Once the text is down to 6 it may not grow to 7 again, as each edit is measured against
        // the text just before it.
        QTest::newRow("program text shortened, still no growth") << "abcdef"
                                                                 << "abcdefX" << 5 << "abcdef" << 6;
        QTest::newRow("program text, no growth") << "abcdefg"
                                                 << "abcdefgh" << 5 << "abcdefg" << 7;
        // The emoji takes two UTF-16 units. With a and b kept, a limit of 4 leaves room for two
        // more, so the pair goes in, x is cut and the cursor stands at 3.
        QTest::newRow("pair kept whole")
            << "ab" << QString("a") + QString::fromUcs4(U"\U0001F600") + "xb" << 4
            << QString("a") + QString::fromUcs4(U"\U0001F600") + "b" << 3;
        // Only one unit is free here. Half a pair would be broken text, so nothing is inserted.
        QTest::newRow("pair not split")
            << "abc" << QString("a") + QString::fromUcs4(U"\U0001F600") + "bc" << 4 << "abc" << 1;
    }
    void limit() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(int, limit);
        QFETCH(QString, text);
        QFETCH(int, cursor);
        const LimitedEdit got =
            LimitEdit(before.toStdU16String(), after.toStdU16String(), std::size_t(limit));
        QCOMPARE(QString::fromStdU16String(got.text), text);
        QCOMPARE(got.changed, cursor >= 0);
        if (cursor >= 0)
            QCOMPARE(int(got.cursor), cursor);
    }
};

QTEST_APPLESS_MAIN(SubjectLimitTest)
#include "subject_limit.moc"
