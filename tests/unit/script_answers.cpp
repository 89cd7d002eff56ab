/*
 * Checks two small mappings from a choice to a text: a function key code to the words shown for
 * it, and seven on/off flags to a station type code. Each test slot runs once for each row of its
 * _data slot and compares the result with the expected bytes.
 */
#include <QtTest>

#include "rules/script_answers.h"

using Selection = std::array<bool, 7>;
// The alias is needed here: written out, the comma in std::array<bool, 7> would split the type
// into two macro arguments.
Q_DECLARE_METATYPE(Selection)

class ScriptAnswersTest : public QObject {
    Q_OBJECT
private slots:
    void keySelectedText_data() {
        QTest::addColumn<QByteArray>("fkey");
        QTest::addColumn<QByteArray>("shown");
        QTest::newRow("F2") << QByteArray("F2") << QByteArray("F2 Selected");
        QTest::newRow("F9") << QByteArray("F9") << QByteArray("F9 Selected");
        // An S at the end of the code stands for Shift. It is dropped and {Shift} goes in front of
        // the key.
        QTest::newRow("F2S") << QByteArray("F2S") << QByteArray("{Shift}F2 Selected");
        QTest::newRow("F9S") << QByteArray("F9S") << QByteArray("{Shift}F9 Selected");
    }
    void keySelectedText() {
        QFETCH(QByteArray, fkey);
        QFETCH(QByteArray, shown);
        QCOMPARE(KeySelectedText(fkey.toStdString()), shown.toStdString());
    }

    void stationType_data() {
        QTest::addColumn<Selection>("selected");
        QTest::addColumn<QByteArray>("previous");
        QTest::addColumn<QByteArray>("type");
        // The order of these codes is the order of the flags, so flag 3 gives BBS. The previous
        // type is KAM in these rows, which shows that a set flag overrides it.
        const QByteArray codes[] = {"TARNVEK", "TNC2", "KPC3", "BBS", "PK12", "KAM", "SALLY"};
        for (int i = 0; i < 7; ++i) {
            Selection s{};
            s[static_cast<std::size_t>(i)] = true;
            QTest::newRow(codes[i].constData()) << s << QByteArray("KAM") << codes[i];
        }
        // With no flag set the previous type comes back unchanged, so an empty one stays empty.
        QTest::newRow("none, first run") << Selection{} << QByteArray("") << QByteArray("");
        QTest::newRow("none, kept from last run")
            << Selection{} << QByteArray("PK12") << QByteArray("PK12");
        // Flags 1 and 6 are both set. The lower index decides, so the type is TNC2 and not SALLY.
        QTest::newRow("first in order wins")
            << Selection{false, true, false, false, false, false, true} << QByteArray("")
            << QByteArray("TNC2");
    }
    void stationType() {
        QFETCH(Selection, selected);
        QFETCH(QByteArray, previous);
        QFETCH(QByteArray, type);
        QCOMPARE(StationTypeFromSelection(selected, previous.toStdString()), type.toStdString());
    }
};

QTEST_APPLESS_MAIN(ScriptAnswersTest)
#include "script_answers.moc"
