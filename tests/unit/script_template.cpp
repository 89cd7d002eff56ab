/*
 * Checks the script and the summary built from six stored answers. Whole scripts are compared with
 * golden files, while smaller tests look for single lines when answers are empty, oddly spaced or
 * hold 8-bit bytes. The station type picks the script, so an unknown type gives an empty string,
 * whereas the summary is built even when nothing was answered. Rows that fill the record do so by
 * position, so reordering its fields would put answers in the wrong places and still compile.
 */
#include <QtTest>

#include "rules/script_template.h"

using Answers = ScriptAnswersRecord;
// Answers is another name for the same type, so the columns declared with it use this
// registration.
Q_DECLARE_METATYPE(ScriptAnswersRecord)

class ScriptTemplateTest : public QObject {
    Q_OBJECT
private slots:
    // Each script byte for byte as its golden file under tests/fixtures/scripts.
    // Answers are FKey, Title, CallSign, PortNumber, LogEntry, StationType.
    void stationTypes_data() {
        // The golden column holds a bare file name; stationTypes() puts the fixture folder in
        // front of it.
        QTest::addColumn<Answers>("answers");
        QTest::addColumn<QString>("golden");
        // The port and the log entry may be missing, so each of the seven types is built once with
        // both and once with neither.
        QTest::newRow("TARNVEK log and port")
            << Answers{"F2", "Mail to Q0ABC", "Q0ABC", "1", "144.850Mhz/10dbw", "TARNVEK"}
            << QStringLiteral("tarnvek-log-and-port.txt");
        QTest::newRow("TARNVEK plain") << Answers{"F9S", "Send q0abc", "Q0ABC", "", "", "TARNVEK"}
                                       << QStringLiteral("tarnvek-plain.txt");
        QTest::newRow("TNC2 log and port")
            << Answers{"F3", "Mail to Q1TNC", "Q1TNC", "2", "144.850Mhz/10dbw", "TNC2"}
            << QStringLiteral("tnc2-log-and-port.txt");
        QTest::newRow("TNC2 plain") << Answers{"F2S", "Send q1tnc", "Q1TNC", "", "", "TNC2"}
                                    << QStringLiteral("tnc2-plain.txt");
        QTest::newRow("KPC3 log and port")
            << Answers{"F4", "Mail to Q2KPC", "Q2KPC", "3", "144.850Mhz/10dbw", "KPC3"}
            << QStringLiteral("kpc3-log-and-port.txt");
        QTest::newRow("KPC3 plain") << Answers{"F3S", "Send q2kpc", "Q2KPC", "", "", "KPC3"}
                                    << QStringLiteral("kpc3-plain.txt");
        QTest::newRow("PK12 log and port")
            << Answers{"F5", "Mail to Q3PK", "Q3PK", "4", "144.850Mhz/10dbw", "PK12"}
            << QStringLiteral("pk12-log-and-port.txt");
        QTest::newRow("PK12 plain") << Answers{"F4S", "Send q3pk", "Q3PK", "", "", "PK12"}
                                    << QStringLiteral("pk12-plain.txt");
        QTest::newRow("BBS log and port")
            << Answers{"F6", "Mail to Q4BBS", "Q4BBS", "5", "144.850Mhz/10dbw", "BBS"}
            << QStringLiteral("bbs-log-and-port.txt");
        QTest::newRow("BBS plain") << Answers{"F6S", "Send q4bbs", "Q4BBS", "", "", "BBS"}
                                   << QStringLiteral("bbs-plain.txt");
        // The port is text and not a number: here it is the letter A.
        QTest::newRow("KAM log and port")
            << Answers{"F7", "Mail to Q5KAM", "Q5KAM", "A", "144.850Mhz/10dbw", "KAM"}
            << QStringLiteral("kam-log-and-port.txt");
        QTest::newRow("KAM plain") << Answers{"F7S", "Send q5kam", "Q5KAM", "", "", "KAM"}
                                   << QStringLiteral("kam-plain.txt");
        QTest::newRow("SALLY log and port")
            << Answers{"F8", "Mail to Q6SAL", "Q6SAL", "9", "144.850Mhz/10dbw", "SALLY"}
            << QStringLiteral("sally-log-and-port.txt");
        QTest::newRow("SALLY plain") << Answers{"F8S", "Send q6sal", "Q6SAL", "", "", "SALLY"}
                                     << QStringLiteral("sally-plain.txt");
        // This row and the next give one of the two optional answers without the other. They catch
        // a builder that ties both to a single check.
        QTest::newRow("TNC2 log, no port")
            << Answers{"F9", "Log only", "Q7LOG", "", "70cm/25w", "TNC2"}
            << QStringLiteral("tnc2-log-no-port.txt");
        QTest::newRow("SALLY port, no log") << Answers{"F2", "Port only", "Q8PRT", "3", "", "SALLY"}
                                            << QStringLiteral("sally-port-no-log.txt");
    }
    void stationTypes() {
        QFETCH(Answers, answers);
        QFETCH(QString, golden);
        // BT_FIXTURES must expand to a quoted string literal, because the compiler joins it to the
        // literal beside it.
        QFile file(QStringLiteral(BT_FIXTURES "/scripts/") + golden);
        // The file is opened without QIODevice::Text, so its line ends are compared as stored. The
        // scripts use CR LF, and a golden file whose ends were converted to LF would fail. A
        // missing file stops the row here and shows its path.
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const std::string text = BuildScriptText(answers);
        QCOMPARE(text, file.readAll().toStdString());
    }

    // Missing answers leave the keyword with its trailing space and nothing after it.
    void emptyAnswers_data() {
        // Adding or removing a template line means changing its count here. The count catches a
        // lost or extra line that the searches in emptyAnswers() would not notice.
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<int>("lineCount");
        QTest::newRow("TARNVEK") << QByteArray("TARNVEK") << 25;
        QTest::newRow("KPC3") << QByteArray("KPC3") << 25;
        QTest::newRow("PK12") << QByteArray("PK12") << 26;
        QTest::newRow("SALLY") << QByteArray("SALLY") << 26;
    }
    void emptyAnswers() {
        QFETCH(QByteArray, type);
        QFETCH(int, lineCount);
        // Only the type is given, which is enough for a script to be built.
        const std::string text = BuildScriptText({"", "", "", "", "", type.toStdString()});
        QVERIFY(text.starts_with("HOTKEY \r\nTITLE \r\n"));
        // The call sign names the message file, so an empty one leaves just .MES after the last
        // backslash.
        QVERIFY(text.find("IF_EXIST $TARN_PATH\\TEXT\\.MES\r\n") != std::string::npos);
        // Two blanks follow SEND c: one stands before the port and one before the call sign, and
        // both stay when the answers are empty.
        QVERIFY(text.find("\r\nSEND c  \r\nWAITCON\r\n") != std::string::npos);
        // An empty log entry drops the whole LOG_FREQ line, unlike HOTKEY and TITLE, which stay
        // without a value.
        QVERIFY(text.find("LOG_FREQ") == std::string::npos);
        QCOMPARE(static_cast<int>(std::count(text.begin(), text.end(), '\n')), lineCount);
    }

    // The type is matched exactly and case-sensitively; anything else builds nothing.
    void unknownType_data() {
        QTest::addColumn<QByteArray>("type");
        QTest::newRow("none chosen") << QByteArray("");
        QTest::newRow("lower case") << QByteArray("tnc2");
        QTest::newRow("trailing space") << QByteArray("BBS ");
        QTest::newRow("caption, not code") << QByteArray("Sally");
    }
    void unknownType() {
        QFETCH(QByteArray, type);
        // The other five answers are filled in, so the empty result can come only from the type.
        QCOMPARE(BuildScriptText({"F2", "T", "Q0ABC", "1", "log", type.toStdString()}),
                 std::string());
    }

    // Answers go in exactly as stored: no case change, no trimming, 8-bit bytes kept.
    void answersInsertedUnchanged() {
        // The title starts with two blanks, the port is a single blank and the log entry ends with
        // one, so trimming any of them would make a search below fail.
        const std::string text =
            BuildScriptText({"F2", "  mixed Case \xE9", "q0abc", " ", "f=1 ", "BBS"});
        // The blank after the keyword and the two of the title make three.
        QVERIFY(text.find("\r\nTITLE   mixed Case \xE9\r\n") != std::string::npos);
        QVERIFY(text.find("\r\nLOG_FREQ f=1 \r\n") != std::string::npos);
        // Again three blanks: one before the port, the port itself, which is a blank here, and one
        // before the call sign.
        QVERIFY(text.find("\r\nSEND c   q0abc\r\n") != std::string::npos);
        QVERIFY(text.find("\r\nSEND SP q0abc\r\n") != std::string::npos);
        // The call sign keeps its case in a file path too: q0abc, not Q0ABC.
        QVERIFY(text.find("\r\nKILL $TARN_PATH\\TEXT\\q0abc.MES\r\n") != std::string::npos);
    }

    // An empty port leaves out its whole line, while an empty log entry keeps its label. The last
    // line has no CR LF after it.
    void summary_data() {
        QTest::addColumn<Answers>("answers");
        QTest::addColumn<QByteArray>("summary");
        QTest::newRow("with port")
            << Answers{"F2S", "Mail", "Q0ABC", "2", "144.850Mhz/10dbw", "SALLY"}
            << QByteArray("F Key = F2S\r\nTitle = Mail\r\nCall Sign = Q0ABC\r\nPort Number = 2\r\n"
                          "Log Entry = 144.850Mhz/10dbw\r\nTNC or Software Type = SALLY");
        QTest::newRow("no port") << Answers{"F9", "T", "Q1X", "", "", "KAM"}
                                 << QByteArray("F Key = F9\r\nTitle = T\r\nCall Sign = Q1X\r\n"
                                               "Log Entry = \r\nTNC or Software Type = KAM");
        QTest::newRow("nothing answered")
            << Answers{}
            << QByteArray("F Key = \r\nTitle = \r\nCall Sign = \r\nLog Entry = \r\n"
                          "TNC or Software Type = ");
    }
    void summary() {
        QFETCH(Answers, answers);
        QFETCH(QByteArray, summary);
        QCOMPARE(BuildSummaryText(answers), summary.toStdString());
    }
};

QTEST_APPLESS_MAIN(ScriptTemplateTest)
#include "script_template.moc"
