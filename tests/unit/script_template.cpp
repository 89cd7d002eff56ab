#include <QtTest>

#include "rules/script_template.h"

using Answers = ScriptAnswersRecord;
using Script = std::vector<std::string>;
Q_DECLARE_METATYPE(ScriptAnswersRecord)
Q_DECLARE_METATYPE(Script)

namespace {
std::string WithCrLf(const Script& lines) {
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    return bytes;
}
} // namespace

class ScriptTemplateTest : public QObject {
    Q_OBJECT
private slots:
    // Answers are FKey, Title, CallSign, PortNumber, LogEntry, StationType.
    void stationTypes_data() {
        QTest::addColumn<Answers>("answers");
        QTest::addColumn<Script>("script");
        QTest::addColumn<int>("lineCount");
        QTest::newRow("TARNVEK log and port")
            << Answers{"F2", "Mail to Q0ABC", "Q0ABC", "1", "144.850Mhz/10dbw", "TARNVEK"} << Script{
                   "HOTKEY F2",
                   "TITLE Mail to Q0ABC",
                   ";This line only allowes the script to proceed if the file you want to send exists.",
                   "IF_EXIST $TARN_PATH\\TEXT\\Q0ABC.MES",
                   ";This line puts an entry in the AUTOLOG.TXT",
                   "LOG_FREQ 144.850Mhz/10dbw",
                   ";This line disconnects the script if it is cancelled for any reason",
                   "DIS_IF_CANCEL",
                   ";Connect to Q0ABC. If you get a really fast connect then leave the WAICON out",
                   "SEND c 1 Q0ABC",
                   "WAITCON",
                   ";Wait for his TARNVEK prompt, but abandon the script if we get the",
                   ";prompt from a terminal window. (this assumes that TARNVEK is in the",
                   ";prompt from the main TARNVEK screen and 'no PMS' is in the prompt from",
                   ";the terminal window).",
                   "WAITLINE TarnVek | no PMS | Busy",
                   "SEND /msg",
                   "SENDFILE $TARN_PATH\\TEXT\\Q0ABC.MES",
                   "SEND /ex",
                   ";Abandon if a disconnection occurres while sending the file",
                   "EXIT_IF_DIS",
                   ";Wait for the OK prompt",
                   "WAITLINE Message received",
                   ";The file is definitely sent so kill it",
                   "KILL $TARN_PATH\\TEXT\\Q0ABC.MES",
                   ";Disconnect by sending '/b'",
                   "SEND /b",
               } << 27;
        QTest::newRow("TARNVEK plain")
            << Answers{"F9S", "Send q0abc", "Q0ABC", "", "", "TARNVEK"} << Script{
                   "HOTKEY F9S",
                   "TITLE Send q0abc",
                   ";This line only allowes the script to proceed if the file you want to send exists.",
                   "IF_EXIST $TARN_PATH\\TEXT\\Q0ABC.MES",
                   ";This line disconnects the script if it is cancelled for any reason",
                   "DIS_IF_CANCEL",
                   ";Connect to Q0ABC. If you get a really fast connect then leave the WAICON out",
                   "SEND c  Q0ABC",
                   "WAITCON",
                   ";Wait for his TARNVEK prompt, but abandon the script if we get the",
                   ";prompt from a terminal window. (this assumes that TARNVEK is in the",
                   ";prompt from the main TARNVEK screen and 'no PMS' is in the prompt from",
                   ";the terminal window).",
                   "WAITLINE TarnVek | no PMS | Busy",
                   "SEND /msg",
                   "SENDFILE $TARN_PATH\\TEXT\\Q0ABC.MES",
                   "SEND /ex",
                   ";Abandon if a disconnection occurres while sending the file",
                   "EXIT_IF_DIS",
                   ";Wait for the OK prompt",
                   "WAITLINE Message received",
                   ";The file is definitely sent so kill it",
                   "KILL $TARN_PATH\\TEXT\\Q0ABC.MES",
                   ";Disconnect by sending '/b'",
                   "SEND /b",
               } << 25;
        QTest::newRow("TNC2 log and port")
            << Answers{"F3", "Mail to Q1TNC", "Q1TNC", "2", "144.850Mhz/10dbw", "TNC2"} << Script{
                   "HOTKEY F3",
                   "TITLE Mail to Q1TNC",
                   ";This line only allowes the script to proceed if the file you want to send exists.",
                   "IF_EXIST $TARN_PATH\\TEXT\\Q1TNC.MES",
                   ";This line puts an entry in the AUTOLOG.TXT",
                   "LOG_FREQ 144.850Mhz/10dbw",
                   ";This line disconnects the script if it is cancelled for any reason",
                   "DIS_IF_CANCEL",
                   ";Connect to Q1TNC. If you get a really fast connect then leave the WAICON out",
                   "SEND c 2 Q1TNC",
                   "WAITCON",
                   ";Wait for his TARNVEK prompt, but abandon the script if we get the",
                   ";prompt from a terminal window. (this assumes that TARNVEK is in the",
                   ";prompt from the main TARNVEK screen and 'no PMS' is in the prompt from",
                   ";the terminal window).",
                   "WAITLINE CMD(B/H/J/K",
                   "SEND S Q1TNC",
                   "SENDFILE $TARN_PATH\\TEXT\\Q1TNC.MES",
                   "SEND /ex",
                   ";Abandon if a disconnection occurres while sending the file",
                   "EXIT_IF_DIS",
                   ";Wait for the OK prompt",
                   "WAITLINE CMD(B/H/J/K",
                   ";The file is definitely sent so kill it",
                   "KILL $TARN_PATH\\TEXT\\Q1TNC.MES",
                   ";Disconnect by sending 'b'",
                   "SEND b",
               } << 27;
        QTest::newRow("TNC2 plain")
            << Answers{"F2S", "Send q1tnc", "Q1TNC", "", "", "TNC2"} << Script{
                   "HOTKEY F2S",
                   "TITLE Send q1tnc",
                   ";This line only allowes the script to proceed if the file you want to send exists.",
                   "IF_EXIST $TARN_PATH\\TEXT\\Q1TNC.MES",
                   ";This line disconnects the script if it is cancelled for any reason",
                   "DIS_IF_CANCEL",
                   ";Connect to Q1TNC. If you get a really fast connect then leave the WAICON out",
                   "SEND c  Q1TNC",
                   "WAITCON",
                   ";Wait for his TARNVEK prompt, but abandon the script if we get the",
                   ";prompt from a terminal window. (this assumes that TARNVEK is in the",
                   ";prompt from the main TARNVEK screen and 'no PMS' is in the prompt from",
                   ";the terminal window).",
                   "WAITLINE CMD(B/H/J/K",
                   "SEND S Q1TNC",
                   "SENDFILE $TARN_PATH\\TEXT\\Q1TNC.MES",
                   "SEND /ex",
                   ";Abandon if a disconnection occurres while sending the file",
                   "EXIT_IF_DIS",
                   ";Wait for the OK prompt",
                   "WAITLINE CMD(B/H/J/K",
                   ";The file is definitely sent so kill it",
                   "KILL $TARN_PATH\\TEXT\\Q1TNC.MES",
                   ";Disconnect by sending 'b'",
                   "SEND b",
               } << 25;
        QTest::newRow("KPC3 log and port")
            << Answers{"F4", "Mail to Q2KPC", "Q2KPC", "3", "144.850Mhz/10dbw", "KPC3"} << Script{
                   "HOTKEY F4",
                   "TITLE Mail to Q2KPC",
                   ";This line only allowes the script to proceed if the file you want to send exists.",
                   "IF_EXIST $TARN_PATH\\TEXT\\Q2KPC.MES",
                   ";This line puts an entry in the AUTOLOG.TXT",
                   "LOG_FREQ 144.850Mhz/10dbw",
                   ";This line disconnects the script if it is cancelled for any reason",
                   "DIS_IF_CANCEL",
                   ";Connect to Q2KPC. If you get a really fast connect then leave the WAICON out",
                   "SEND c 3 Q2KPC",
                   "WAITCON",
                   ";Wait for his TARNVEK prompt, but abandon the script if we get the",
                   ";prompt from a terminal window. (this assumes that TARNVEK is in the",
                   ";prompt from the main TARNVEK screen and 'no PMS' is in the prompt from",
                   ";the terminal window).",
                   "WAITLINE B,J,K,L,R,S,",
                   "SEND S Q2KPC",
                   "SENDFILE $TARN_PATH\\TEXT\\Q2KPC.MES",
                   "SEND /ex",
                   ";Abandon if a disconnection occurres while sending the file",
                   "EXIT_IF_DIS",
                   ";Wait for the OK prompt",
                   "WAITLINE B,J,K,L,R,S",
                   ";The file is definitely sent so kill it",
                   "KILL $TARN_PATH\\TEXT\\Q2KPC.MES",
                   ";Disconnect by sending 'b'",
                   "SEND b",
               } << 27;
        QTest::newRow("KPC3 plain")
            << Answers{"F3S", "Send q2kpc", "Q2KPC", "", "", "KPC3"} << Script{
                   "HOTKEY F3S",
                   "TITLE Send q2kpc",
                   ";This line only allowes the script to proceed if the file you want to send exists.",
                   "IF_EXIST $TARN_PATH\\TEXT\\Q2KPC.MES",
                   ";This line disconnects the script if it is cancelled for any reason",
                   "DIS_IF_CANCEL",
                   ";Connect to Q2KPC. If you get a really fast connect then leave the WAICON out",
                   "SEND c  Q2KPC",
                   "WAITCON",
                   ";Wait for his TARNVEK prompt, but abandon the script if we get the",
                   ";prompt from a terminal window. (this assumes that TARNVEK is in the",
                   ";prompt from the main TARNVEK screen and 'no PMS' is in the prompt from",
                   ";the terminal window).",
                   "WAITLINE B,J,K,L,R,S,",
                   "SEND S Q2KPC",
                   "SENDFILE $TARN_PATH\\TEXT\\Q2KPC.MES",
                   "SEND /ex",
                   ";Abandon if a disconnection occurres while sending the file",
                   "EXIT_IF_DIS",
                   ";Wait for the OK prompt",
                   "WAITLINE B,J,K,L,R,S",
                   ";The file is definitely sent so kill it",
                   "KILL $TARN_PATH\\TEXT\\Q2KPC.MES",
                   ";Disconnect by sending 'b'",
                   "SEND b",
               } << 25;
        QTest::newRow("PK12 log and port")
            << Answers{"F5", "Mail to Q3PK", "Q3PK", "4", "144.850Mhz/10dbw", "PK12"} << Script{
                   "HOTKEY F5",
                   "TITLE Mail to Q3PK",
                   ";This line only allowes the script to proceed if the file you want to send exists.",
                   "IF_EXIST $TARN_PATH\\TEXT\\Q3PK.MES",
                   ";This line puts an entry in the AUTOLOG.TXT",
                   "LOG_FREQ 144.850Mhz/10dbw",
                   ";This line disconnects the script if it is cancelled for any reason",
                   "DIS_IF_CANCEL",
                   ";Connect to Q3PK. If you get a really fast connect then leave the WAICON out",
                   "SEND c 4 Q3PK",
                   "WAITCON",
                   ";Wait for his TARNVEK prompt, but abandon the script if we get the",
                   ";prompt from a terminal window. (this assumes that TARNVEK is in the",
                   ";prompt from the main TARNVEK screen and 'no PMS' is in the prompt from",
                   ";the terminal window).",
                   "WAITLINE (AEA PK-12)",
                   "SEND S Q3PK",
                   "WAITLINE Subject:",
                   "SENDFILE $TARN_PATH\\TEXT\\Q3PK.MES",
                   "SEND /ex",
                   ";Abandon if a disconnection occurres while sending the file",
                   "EXIT_IF_DIS",
                   ";Wait for the OK prompt",
                   "WAITLINE (AEA PK-12)",
                   ";The file is definitely sent so kill it",
                   "KILL $TARN_PATH\\TEXT\\Q3PK.MES",
                   ";Disconnect by sending 'b'",
                   "SEND b",
               } << 28;
        QTest::newRow("PK12 plain")
            << Answers{"F4S", "Send q3pk", "Q3PK", "", "", "PK12"} << Script{
                   "HOTKEY F4S",
                   "TITLE Send q3pk",
                   ";This line only allowes the script to proceed if the file you want to send exists.",
                   "IF_EXIST $TARN_PATH\\TEXT\\Q3PK.MES",
                   ";This line disconnects the script if it is cancelled for any reason",
                   "DIS_IF_CANCEL",
                   ";Connect to Q3PK. If you get a really fast connect then leave the WAICON out",
                   "SEND c  Q3PK",
                   "WAITCON",
                   ";Wait for his TARNVEK prompt, but abandon the script if we get the",
                   ";prompt from a terminal window. (this assumes that TARNVEK is in the",
                   ";prompt from the main TARNVEK screen and 'no PMS' is in the prompt from",
                   ";the terminal window).",
                   "WAITLINE (AEA PK-12)",
                   "SEND S Q3PK",
                   "WAITLINE Subject:",
                   "SENDFILE $TARN_PATH\\TEXT\\Q3PK.MES",
                   "SEND /ex",
                   ";Abandon if a disconnection occurres while sending the file",
                   "EXIT_IF_DIS",
                   ";Wait for the OK prompt",
                   "WAITLINE (AEA PK-12)",
                   ";The file is definitely sent so kill it",
                   "KILL $TARN_PATH\\TEXT\\Q3PK.MES",
                   ";Disconnect by sending 'b'",
                   "SEND b",
               } << 26;
        QTest::newRow("BBS log and port")
            << Answers{"F6", "Mail to Q4BBS", "Q4BBS", "5", "144.850Mhz/10dbw", "BBS"} << Script{
                   "HOTKEY F6",
                   "TITLE Mail to Q4BBS",
                   ";This line only allowes the script to proceed if the file you want to send exists.",
                   "IF_EXIST $TARN_PATH\\TEXT\\Q4BBS.MES",
                   ";This line puts an entry in the AUTOLOG.TXT",
                   "LOG_FREQ 144.850Mhz/10dbw",
                   ";This line disconnects the script if it is cancelled for any reason",
                   "DIS_IF_CANCEL",
                   ";Connect to Q4BBS. If you get a really fast connect then leave the WAICON out",
                   "SEND c 5 Q4BBS",
                   "WAITCON",
                   ";Wait for his prompt, but abandon the script if we get the",
                   ";prompt from a terminal window. (this assumes that TARNVEK is in the",
                   ";prompt from the main TARNVEK screen and 'no PMS' is in the prompt from",
                   ";the terminal window).",
                   "WAITLINE BBS",
                   "SEND SP Q4BBS",
                   "WAITLINE subject",
                   "SENDFILE $TARN_PATH\\TEXT\\Q4BBS.MES",
                   "SEND /ex",
                   ";Abandon if a disconnection occurres while sending the file",
                   "EXIT_IF_DIS",
                   ";Wait for the OK prompt",
                   "WAITLINE BBS",
                   ";The file is definitely sent so kill it",
                   "KILL $TARN_PATH\\TEXT\\Q4BBS.MES",
                   ";Disconnect by sending 'b'",
                   "SEND b",
               } << 28;
        QTest::newRow("BBS plain")
            << Answers{"F6S", "Send q4bbs", "Q4BBS", "", "", "BBS"} << Script{
                   "HOTKEY F6S",
                   "TITLE Send q4bbs",
                   ";This line only allowes the script to proceed if the file you want to send exists.",
                   "IF_EXIST $TARN_PATH\\TEXT\\Q4BBS.MES",
                   ";This line disconnects the script if it is cancelled for any reason",
                   "DIS_IF_CANCEL",
                   ";Connect to Q4BBS. If you get a really fast connect then leave the WAICON out",
                   "SEND c  Q4BBS",
                   "WAITCON",
                   ";Wait for his prompt, but abandon the script if we get the",
                   ";prompt from a terminal window. (this assumes that TARNVEK is in the",
                   ";prompt from the main TARNVEK screen and 'no PMS' is in the prompt from",
                   ";the terminal window).",
                   "WAITLINE BBS",
                   "SEND SP Q4BBS",
                   "WAITLINE subject",
                   "SENDFILE $TARN_PATH\\TEXT\\Q4BBS.MES",
                   "SEND /ex",
                   ";Abandon if a disconnection occurres while sending the file",
                   "EXIT_IF_DIS",
                   ";Wait for the OK prompt",
                   "WAITLINE BBS",
                   ";The file is definitely sent so kill it",
                   "KILL $TARN_PATH\\TEXT\\Q4BBS.MES",
                   ";Disconnect by sending 'b'",
                   "SEND b",
               } << 26;
        QTest::newRow("KAM log and port")
            << Answers{"F7", "Mail to Q5KAM", "Q5KAM", "A", "144.850Mhz/10dbw", "KAM"} << Script{
                   "HOTKEY F7",
                   "TITLE Mail to Q5KAM",
                   ";This line only allowes the script to proceed if the file you want to send exists.",
                   "IF_EXIST $TARN_PATH\\TEXT\\Q5KAM.MES",
                   ";This line puts an entry in the AUTOLOG.TXT",
                   "LOG_FREQ 144.850Mhz/10dbw",
                   ";This line disconnects the script if it is cancelled for any reason",
                   "DIS_IF_CANCEL",
                   ";Connect to Q5KAM. If you get a really fast connect then leave the WAICON out",
                   "SEND c A Q5KAM",
                   "WAITCON",
                   ";Wait for his prompt, but abandon the script if we get the",
                   ";prompt from a terminal window. (this assumes that TARNVEK is in the",
                   ";prompt from the main TARNVEK screen and 'no PMS' is in the prompt from",
                   ";the terminal window).",
                   "WAITLINE B,J,K #,KM,L,LM,R #,RM,S,or Help>",
                   "SEND SP Q5KAM",
                   "WAITLINE ENTER MESSAGE",
                   "SENDFILE $TARN_PATH\\TEXT\\Q5KAM.MES",
                   "SEND /ex",
                   ";Abandon if a disconnection occurres while sending the file",
                   "EXIT_IF_DIS",
                   ";Wait for the OK prompt",
                   "WAITLINE B,J,K #,KM,L,LM,R #,RM,S,or Help>",
                   ";The file is definitely sent so kill it",
                   "KILL $TARN_PATH\\TEXT\\Q5KAM.MES",
                   ";Disconnect by sending 'b'",
                   "SEND b",
               } << 28;
        QTest::newRow("KAM plain")
            << Answers{"F7S", "Send q5kam", "Q5KAM", "", "", "KAM"} << Script{
                   "HOTKEY F7S",
                   "TITLE Send q5kam",
                   ";This line only allowes the script to proceed if the file you want to send exists.",
                   "IF_EXIST $TARN_PATH\\TEXT\\Q5KAM.MES",
                   ";This line disconnects the script if it is cancelled for any reason",
                   "DIS_IF_CANCEL",
                   ";Connect to Q5KAM. If you get a really fast connect then leave the WAICON out",
                   "SEND c  Q5KAM",
                   "WAITCON",
                   ";Wait for his prompt, but abandon the script if we get the",
                   ";prompt from a terminal window. (this assumes that TARNVEK is in the",
                   ";prompt from the main TARNVEK screen and 'no PMS' is in the prompt from",
                   ";the terminal window).",
                   "WAITLINE B,J,K #,KM,L,LM,R #,RM,S,or Help>",
                   "SEND SP Q5KAM",
                   "WAITLINE ENTER MESSAGE",
                   "SENDFILE $TARN_PATH\\TEXT\\Q5KAM.MES",
                   "SEND /ex",
                   ";Abandon if a disconnection occurres while sending the file",
                   "EXIT_IF_DIS",
                   ";Wait for the OK prompt",
                   "WAITLINE B,J,K #,KM,L,LM,R #,RM,S,or Help>",
                   ";The file is definitely sent so kill it",
                   "KILL $TARN_PATH\\TEXT\\Q5KAM.MES",
                   ";Disconnect by sending 'b'",
                   "SEND b",
               } << 26;
        QTest::newRow("SALLY log and port")
            << Answers{"F8", "Mail to Q6SAL", "Q6SAL", "9", "144.850Mhz/10dbw", "SALLY"} << Script{
                   "HOTKEY F8",
                   "TITLE Mail to Q6SAL",
                   ";This line only allowes the script to proceed if the file you want to send exists.",
                   "IF_EXIST $TARN_PATH\\TEXT\\Q6SAL.MES",
                   ";This line puts an entry in the AUTOLOG.TXT",
                   "LOG_FREQ 144.850Mhz/10dbw",
                   ";This line disconnects the script if it is cancelled for any reason",
                   "DIS_IF_CANCEL",
                   ";Connect to Q6SAL. If you get a really fast connect then leave the WAICON out",
                   "SEND c 9 Q6SAL",
                   "WAITCON",
                   ";Wait for his prompt, but abandon the script if we get the",
                   ";prompt from a terminal window. (this assumes that TARNVEK is in the",
                   ";prompt from the main TARNVEK screen and 'no PMS' is in the prompt from",
                   ";the terminal window).",
                   "WAITLINE PMS >",
                   "SEND SP Q6SAL",
                   "WAITLINE or * to cancel it.",
                   "SENDFILE $TARN_PATH\\TEXT\\Q6SAL.MES",
                   "SEND /ex",
                   ";Abandon if a disconnection occurres while sending the file",
                   "EXIT_IF_DIS",
                   ";Wait for the OK prompt",
                   "WAITLINE PMS >",
                   ";The file is definitely sent so kill it",
                   "KILL $TARN_PATH\\TEXT\\Q6SAL.MES",
                   ";Disconnect by sending 'b'",
                   "SEND b",
               } << 28;
        QTest::newRow("SALLY plain")
            << Answers{"F8S", "Send q6sal", "Q6SAL", "", "", "SALLY"} << Script{
                   "HOTKEY F8S",
                   "TITLE Send q6sal",
                   ";This line only allowes the script to proceed if the file you want to send exists.",
                   "IF_EXIST $TARN_PATH\\TEXT\\Q6SAL.MES",
                   ";This line disconnects the script if it is cancelled for any reason",
                   "DIS_IF_CANCEL",
                   ";Connect to Q6SAL. If you get a really fast connect then leave the WAICON out",
                   "SEND c  Q6SAL",
                   "WAITCON",
                   ";Wait for his prompt, but abandon the script if we get the",
                   ";prompt from a terminal window. (this assumes that TARNVEK is in the",
                   ";prompt from the main TARNVEK screen and 'no PMS' is in the prompt from",
                   ";the terminal window).",
                   "WAITLINE PMS >",
                   "SEND SP Q6SAL",
                   "WAITLINE or * to cancel it.",
                   "SENDFILE $TARN_PATH\\TEXT\\Q6SAL.MES",
                   "SEND /ex",
                   ";Abandon if a disconnection occurres while sending the file",
                   "EXIT_IF_DIS",
                   ";Wait for the OK prompt",
                   "WAITLINE PMS >",
                   ";The file is definitely sent so kill it",
                   "KILL $TARN_PATH\\TEXT\\Q6SAL.MES",
                   ";Disconnect by sending 'b'",
                   "SEND b",
               } << 26;
        QTest::newRow("TNC2 log, no port")
            << Answers{"F9", "Log only", "Q7LOG", "", "70cm/25w", "TNC2"} << Script{
                   "HOTKEY F9",
                   "TITLE Log only",
                   ";This line only allowes the script to proceed if the file you want to send exists.",
                   "IF_EXIST $TARN_PATH\\TEXT\\Q7LOG.MES",
                   ";This line puts an entry in the AUTOLOG.TXT",
                   "LOG_FREQ 70cm/25w",
                   ";This line disconnects the script if it is cancelled for any reason",
                   "DIS_IF_CANCEL",
                   ";Connect to Q7LOG. If you get a really fast connect then leave the WAICON out",
                   "SEND c  Q7LOG",
                   "WAITCON",
                   ";Wait for his TARNVEK prompt, but abandon the script if we get the",
                   ";prompt from a terminal window. (this assumes that TARNVEK is in the",
                   ";prompt from the main TARNVEK screen and 'no PMS' is in the prompt from",
                   ";the terminal window).",
                   "WAITLINE CMD(B/H/J/K",
                   "SEND S Q7LOG",
                   "SENDFILE $TARN_PATH\\TEXT\\Q7LOG.MES",
                   "SEND /ex",
                   ";Abandon if a disconnection occurres while sending the file",
                   "EXIT_IF_DIS",
                   ";Wait for the OK prompt",
                   "WAITLINE CMD(B/H/J/K",
                   ";The file is definitely sent so kill it",
                   "KILL $TARN_PATH\\TEXT\\Q7LOG.MES",
                   ";Disconnect by sending 'b'",
                   "SEND b",
               } << 27;
        QTest::newRow("SALLY port, no log")
            << Answers{"F2", "Port only", "Q8PRT", "3", "", "SALLY"} << Script{
                   "HOTKEY F2",
                   "TITLE Port only",
                   ";This line only allowes the script to proceed if the file you want to send exists.",
                   "IF_EXIST $TARN_PATH\\TEXT\\Q8PRT.MES",
                   ";This line disconnects the script if it is cancelled for any reason",
                   "DIS_IF_CANCEL",
                   ";Connect to Q8PRT. If you get a really fast connect then leave the WAICON out",
                   "SEND c 3 Q8PRT",
                   "WAITCON",
                   ";Wait for his prompt, but abandon the script if we get the",
                   ";prompt from a terminal window. (this assumes that TARNVEK is in the",
                   ";prompt from the main TARNVEK screen and 'no PMS' is in the prompt from",
                   ";the terminal window).",
                   "WAITLINE PMS >",
                   "SEND SP Q8PRT",
                   "WAITLINE or * to cancel it.",
                   "SENDFILE $TARN_PATH\\TEXT\\Q8PRT.MES",
                   "SEND /ex",
                   ";Abandon if a disconnection occurres while sending the file",
                   "EXIT_IF_DIS",
                   ";Wait for the OK prompt",
                   "WAITLINE PMS >",
                   ";The file is definitely sent so kill it",
                   "KILL $TARN_PATH\\TEXT\\Q8PRT.MES",
                   ";Disconnect by sending 'b'",
                   "SEND b",
               } << 26;
    }
    void stationTypes() {
        QFETCH(Answers, answers);
        QFETCH(Script, script);
        QFETCH(int, lineCount);
        const std::string text = BuildScriptText(answers);
        QCOMPARE(text, WithCrLf(script));
        QCOMPARE(static_cast<int>(script.size()), lineCount);
        QVERIFY(text.ends_with("\r\n"));
        QVERIFY(!text.ends_with("\r\n\r\n"));
    }

    // Missing answers leave the keyword with its trailing space and nothing after it.
    void emptyAnswers_data() {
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
        const std::string text = BuildScriptText({"", "", "", "", "", type.toStdString()});
        QVERIFY(text.starts_with("HOTKEY \r\nTITLE \r\n"));
        QVERIFY(text.find("IF_EXIST $TARN_PATH\\TEXT\\.MES\r\n") != std::string::npos);
        QVERIFY(text.find("\r\nSEND c  \r\nWAITCON\r\n") != std::string::npos);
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
        QCOMPARE(BuildScriptText({"F2", "T", "Q0ABC", "1", "log", type.toStdString()}),
                 std::string());
    }

    // Answers go in exactly as stored: no case change, no trimming, 8-bit bytes kept.
    void answersInsertedUnchanged() {
        const std::string text =
            BuildScriptText({"F2", "  mixed Case \xE9", "q0abc", " ", "f=1 ", "BBS"});
        QVERIFY(text.find("\r\nTITLE   mixed Case \xE9\r\n") != std::string::npos);
        QVERIFY(text.find("\r\nLOG_FREQ f=1 \r\n") != std::string::npos);
        QVERIFY(text.find("\r\nSEND c   q0abc\r\n") != std::string::npos);
        QVERIFY(text.find("\r\nSEND SP q0abc\r\n") != std::string::npos);
        QVERIFY(text.find("\r\nKILL $TARN_PATH\\TEXT\\q0abc.MES\r\n") != std::string::npos);
    }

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
