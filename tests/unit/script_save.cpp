/*
 * Checks the rules for saving a script: whether a call sign can name a file, what the file is
 * called, which bytes go into it and what is shown when saving fails. The tests create no files;
 * paths and reasons go in as strings and come back inside messages. An empty problem text means
 * the name is accepted, so a caller learns the outcome from whether any text came back.
 */
#include <QtTest>

#include "rules/script_save.h"

class ScriptSaveTest : public QObject {
    Q_OBJECT
private slots:
    void nameProblem_data() {
        QTest::addColumn<QByteArray>("call");
        QTest::addColumn<QByteArray>("problem");
        // Each refusal starts with these words, final blank included, so the reason can follow
        // directly.
        const QByteArray notSaved = "The Script File Was Not Saved. ";
        QTest::newRow("call") << QByteArray("Q0ABC") << QByteArray();
        // A dot within or at the end of a longer name is accepted. The names . and .. are refused
        // further down because the dots are the whole name.
        QTest::newRow("with dot and dash") << QByteArray("Q0ABC-1.") << QByteArray();
        QTest::newRow("empty") << QByteArray("")
                               << notSaved + "There Is No Call Sign To Name It. "
                                             "Go Back And Enter The Call Sign.";
        QTest::newRow("dot") << QByteArray(".")
                             << notSaved + "The Call Sign \".\" Cannot Name A File.";
        QTest::newRow("dotdot") << QByteArray("..")
                                << notSaved + "The Call Sign \"..\" Cannot Name A File.";
        // The slash is reported here and not the two dots, since the rule for .. looks at the
        // whole name.
        QTest::newRow("slash") << QByteArray("../X")
                               << notSaved +
                                      "The Call Sign Holds \"/\", Which A File Name Cannot Hold.";
        QTest::newRow("backslash")
            << QByteArray("A\\B")
            << notSaved + "The Call Sign Holds \"\\\", Which A File Name Cannot Hold.";
        QTest::newRow("wildcard")
            << QByteArray("Q0*")
            << notSaved + "The Call Sign Holds \"*\", Which A File Name Cannot Hold.";
        QTest::newRow("colon") << QByteArray("C:X")
                               << notSaved +
                                      "The Call Sign Holds \":\", Which A File Name Cannot Hold.";
        // The message names the kind of character, where the rows above quote the character
        // itself.
        QTest::newRow("control")
            << QByteArray("Q0\tA")
            << notSaved + "The Call Sign Holds A Control Character, Which A File Name Cannot Hold.";
    }
    void nameProblem() {
        QFETCH(QByteArray, call);
        QFETCH(QByteArray, problem);
        QCOMPARE(ScriptNameProblem(call.toStdString()), problem.toStdString());
    }

    // The call sign is kept as it is and the extension is added in upper case.
    void fileName() { QCOMPARE(ScriptFileName("Q0ABC"), std::string("Q0ABC.TXT")); }

    // The review box gives its lines with LF; the file has CR LF and one more line end.
    void fileBytes_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("bytes");
        // Text that already ends with LF gets one more line end, which leaves a blank line at the
        // end of the file. Text without a final end, as in the next row, gets just the one.
        QTest::newRow("built script")
            << QByteArray("HOTKEY F2\nSEND b\n") << QByteArray("HOTKEY F2\r\nSEND b\r\n\r\n");
        QTest::newRow("edited, no final end")
            << QByteArray("HOTKEY F2\nSEND b") << QByteArray("HOTKEY F2\r\nSEND b\r\n");
        // CR LF counts as a single line end, so its LF must not gain a second CR.
        QTest::newRow("crlf kept") << QByteArray("A\r\nB") << QByteArray("A\r\nB\r\n");
        QTest::newRow("8-bit bytes")
            << QByteArray("TITLE \xE9\xFF") << QByteArray("TITLE \xE9\xFF\r\n");
    }
    void fileBytes() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(ScriptFileBytes(text.toStdString()), bytes.toStdString());
    }

    // The argument is the folder that should hold SCRIPTS, not the SCRIPTS folder itself.
    void noFolderText() {
        QCOMPARE(NoScriptsFolderText("/home/op/tarn"),
                 std::string("The Script File Was Not Saved. There Is No SCRIPTS Folder In "
                             "/home/op/tarn."));
    }

    // The path and the reason go in unchanged. The reason comes last and gets no full stop.
    void notWrittenText() {
        QCOMPARE(ScriptNotWrittenText("/t/SCRIPTS/Q0ABC.TXT", "No space left on device"),
                 std::string("The Script File Was Not Saved. /t/SCRIPTS/Q0ABC.TXT: "
                             "No space left on device"));
    }
};

QTEST_APPLESS_MAIN(ScriptSaveTest)
#include "script_save.moc"
