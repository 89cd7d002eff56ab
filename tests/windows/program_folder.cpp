/*
 * Tests how the program settles on the terminal folder it works in, from the bare rule up to the
 * window that asks the user. The rule is checked on plain facts, the detection of terminal files
 * on real folders, and then both together with the settings file that remembers a choice. The
 * window tests block inside a modal window, so each click is queued before the call that opens it,
 * and a chooser callback supplies the folders. Each test that touches files works in a temporary
 * folder of its own, so no state passes between them.
 */
#include <QtTest>

#include <tuple>

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include "platform/terminal_folder.h"
#include "program/first_run.h"
#include "program/program_folder.h"
#include "store/terminal_folder.h"
#include "tests/support/msgbox_script.h"

namespace {
// Clicks a button of the first-run window once it is shown.
void ClickWhenShown(const char* button) {
    // The timer fires only once an event loop runs, here the modal window's own, so this must be
    // called before the call that blocks. The lambda keeps the bare pointer: the name must outlive
    // the wait, as a string literal does.
    QTimer::singleShot(0, [button] {
        QTRY_VERIFY(qobject_cast<FirstRunWindow*>(QApplication::activeModalWidget()));
        QWidget* window = QApplication::activeModalWidget();
        auto* b = window->findChild<QPushButton*>(QString::fromLatin1(button));
        QVERIFY(b);
        b->click();
    });
}
} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which then runs once for each row.
class ProgramFolderTest : public QObject {
    Q_OBJECT
private slots:
    void rule_data() {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<bool>("ownHolds");
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<bool>("rememberedIsFolder");
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("folder");
        // The sources travel as int because a table column of the enum's own type would need it
        // declared as a metatype.
        const int line = int(FolderSource::CommandLine), own = int(FolderSource::OwnFolder),
                  kept = int(FolderSource::Remembered), ask = int(FolderSource::Ask);
        // All three candidates are usable here, so the row shows precedence and not just that the
        // command line is accepted.
        QTest::newRow("--folder first")
            << "/t/given" << true << "/t/kept" << true << line << "/t/given";
        QTest::newRow("--folder, nothing else")
            << "/t/given" << false << "" << false << line << "/t/given";
        QTest::newRow("own folder with terminal files")
            << "" << true << "/t/kept" << true << own << "/opt/bt";
        QTest::newRow("remembered folder present")
            << "" << false << "/t/kept" << true << kept << "/t/kept";
        // A remembered path alone is not enough: with rememberedIsFolder false the result is Ask,
        // and the folder comes back empty instead of "/t/kept".
        QTest::newRow("remembered folder gone") << "" << false << "/t/kept" << false << ask << "";
        QTest::newRow("nothing remembered") << "" << false << "" << false << ask << "";
    }
    void rule() {
        QFETCH(QString, commandLine);
        QFETCH(bool, ownHolds);
        QFETCH(QString, remembered);
        QFETCH(bool, rememberedIsFolder);
        QFETCH(int, source);
        QFETCH(QString, folder);
        FolderFacts facts;
        facts.commandLine = commandLine;
        // The own folder is set in every row, even where it holds nothing, so only
        // ownHoldsTerminalFiles can decide whether it is taken.
        facts.own = QStringLiteral("/opt/bt");
        facts.ownHoldsTerminalFiles = ownHolds;
        facts.remembered = remembered;
        facts.rememberedIsFolder = rememberedIsFolder;
        const FolderChoice choice = ChooseProgramFolder(facts);
        QCOMPARE(int(choice.source), source);
        QCOMPARE(choice.folder, folder);
    }

    // Any one of the terminal's names, in any case, marks its folder; a name of
    // the wrong kind does not.
    void terminalFiles_data() {
        // The first two columns name what is made in the temporary folder, as a folder and as a
        // file; an empty name makes nothing.
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("holds");
        QTest::newRow("TEXT") << "TEXT"
                              << "" << true;
        QTest::newRow("scripts in lower case") << "scripts"
                                               << "" << true;
        QTest::newRow("packet.ini") << ""
                                    << "PACKET.INI" << true;
        QTest::newRow("bramtove.ini") << ""
                                      << "bramtove.ini" << true;
        QTest::newRow("a file named TEXT") << ""
                                           << "TEXT" << false;
        QTest::newRow("a folder named packet.ini") << "packet.ini"
                                                   << "" << false;
        // Both kinds of entry are present but neither name counts, so a folder that is merely not
        // empty is refused.
        QTest::newRow("other files") << "bin"
                                     << "bramtove" << false;
    }
    void terminalFiles() {
        QFETCH(QString, folder);
        QFETCH(QString, file);
        QFETCH(bool, holds);
        QTemporaryDir dir;
        if (!folder.isEmpty())
            QVERIFY(QDir(dir.path()).mkdir(folder));
        // Opening for writing creates the file with no content, so the answer can rest only on its
        // name and kind.
        if (!file.isEmpty()) {
            QFile f(dir.filePath(file));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QCOMPARE(HoldsTerminalFiles(dir.path()), holds);
    }

    // The whole rule on real folders: what is asked, what is chosen and what is
    // remembered.
    void resolve_data() {
        QTest::addColumn<bool>("givenFolder");
        QTest::addColumn<bool>("ownHolds");
        QTest::addColumn<QString>("remembered"); // "kept", "gone" or ""
        QTest::addColumn<QString>("expected");   // "given", "own", "kept", "chosen"
        QTest::addColumn<bool>("asked");
        // The remembered folder differs from the given one, so writing the given folder to the
        // settings would show as changed bytes.
        QTest::newRow("--folder, remembered kept as it was") << true << false << "kept"
                                                             << "given" << false;
        QTest::newRow("--folder, nothing remembered stays so") << true << false << ""
                                                               << "given" << false;
        QTest::newRow("own folder") << false << true << "kept"
                                    << "own" << false;
        QTest::newRow("remembered") << false << false << "kept"
                                    << "kept" << false;
        QTest::newRow("remembered gone") << false << false << "gone"
                                         << "chosen" << true;
        QTest::newRow("first start") << false << false << ""
                                     << "chosen" << true;
    }
    void resolve() {
        QFETCH(bool, givenFolder);
        QFETCH(bool, ownHolds);
        QFETCH(QString, remembered);
        QFETCH(QString, expected);
        QFETCH(bool, asked);
        QTemporaryDir dir;
        QDir root(dir.path());
        for (const char* name : {"given", "own", "kept", "chosen", "config"})
            QVERIFY(root.mkdir(QString::fromLatin1(name)));
        // The mixed case is deliberate input: "Text" must mark the folder just as TEXT does.
        if (ownHolds)
            QVERIFY(root.mkdir(QStringLiteral("own/Text")));
        const QString settings = dir.filePath(QStringLiteral("config/bramtove/bramtove.conf"));
        // Both "kept" and "gone" store the same path. Only config exists at this point, so
        // RememberFolder has to manage with the bramtove folder below it missing.
        if (!remembered.isEmpty())
            QVERIFY(RememberFolder(settings, dir.filePath(QStringLiteral("kept"))));
        // Removed after it was remembered, so the settings name a folder that no longer exists.
        if (remembered == QLatin1String("gone"))
            QVERIFY(root.rmdir(QStringLiteral("kept")));
        QFile before(settings);
        // A settings file that cannot be opened, as when nothing was remembered, counts as empty
        // bytes, and the later reading follows the same rule.
        const QByteArray settingsBefore = before.open(QIODevice::ReadOnly) ? before.readAll() : "";

        int asks = 0;
        const QString folder =
            ResolveProgramFolder(givenFolder ? dir.filePath(QStringLiteral("given")) : QString(),
                                 dir.filePath(QStringLiteral("own")), settings, [&] {
                                     ++asks;
                                     return dir.filePath(QStringLiteral("chosen"));
                                 });
        // The expected column is a name below the temporary folder, so "own" stands for its path
        // joined with "own".
        QCOMPARE(folder, dir.filePath(expected));
        QCOMPARE(asks, asked ? 1 : 0);
        // An answer from the user must replace what was remembered, even a folder now gone;
        // without a question the settings must stay the same byte for byte.
        if (asked) {
            QCOMPARE(RememberedFolder(settings), dir.filePath(QStringLiteral("chosen")));
        } else {
            QFile after(settings);
            QCOMPARE(after.open(QIODevice::ReadOnly) ? after.readAll() : "", settingsBefore);
        }
    }

    // The first-run window: Cancel ends with nothing chosen and nothing written;
    // a chooser closed without a folder leaves the window up; a folder chosen
    // is remembered.
    void firstRunWindow() {
        QTemporaryDir dir;
        const QString settings = dir.filePath(QStringLiteral("config/bramtove/bramtove.conf"));
        int chooserShown = 0;
        // One entry is used up by each call of the chooser, so the list must hold as many answers
        // as the chooser is shown; takeFirst needs a list that is not empty.
        QStringList answers;
        const FirstRunWindow::Chooser chooser = [&](QWidget* parent) {
            ++chooserShown;
            // QVERIFY leaves its function with a plain return, which a lambda returning QString
            // cannot have, so the check sits in a void lambda of its own.
            [&] { QVERIFY(qobject_cast<FirstRunWindow*>(parent)); }();
            const QString answer = answers.takeFirst();
            // An empty answer leaves the window open and waiting, so the next click is queued
            // before returning; without it the modal loop would never end.
            if (answer.isEmpty())
                ClickWhenShown("ChooseButton");
            return answer;
        };
        const auto ask = [&] { return AskForProgramFolder(chooser); };

        ClickWhenShown("CancelButton");
        // The own folder was never made and no settings exist, so the rule is left with asking.
        QCOMPARE(ResolveProgramFolder({}, dir.filePath(QStringLiteral("own")), settings, ask),
                 QString());
        QCOMPARE(chooserShown, 0);
        // Even the config folder must not appear after Cancel.
        QVERIFY(QDir(dir.path()).isEmpty());

        // The first choice is closed without a folder; the second chooses one.
        MsgBoxScript boxes;
        // Made only after the check for an empty folder above, and needed so that the choice below
        // raises no question.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("TEXT")));
        // The first click takes the empty answer, which queues a second click; that one takes
        // dir.path(), so the chooser count goes from 0 to 2.
        answers = {QString(), dir.path()};
        ClickWhenShown("ChooseButton");
        QCOMPARE(ResolveProgramFolder({}, dir.filePath(QStringLiteral("own")), settings, ask),
                 dir.path());
        QCOMPARE(chooserShown, 2);
        QCOMPARE(RememberedFolder(settings), dir.path());
        QVERIFY(boxes.asked().isEmpty());
    }

    // A folder without the terminal's files is questioned: No goes back to
    // choose again, Yes takes it all the same.
    void firstRunQuestionsAFolderWithoutTerminalFiles() {
        QTemporaryDir dir;
        const QString empty = dir.filePath(QStringLiteral("empty"));
        const QString terminal = dir.filePath(QStringLiteral("terminal"));
        QVERIFY(QDir().mkpath(empty));
        QVERIFY(QDir().mkpath(terminal + QStringLiteral("/scripts")));
        // With No, the empty folder is turned down and the second answer, terminal, is returned.
        // With Yes, empty is returned at once and the second answer stays unused.
        for (const auto& [answer, second, expected] :
             {std::tuple{MsgBoxAnswer::No, terminal, terminal},
              std::tuple{MsgBoxAnswer::Yes, terminal, empty}}) {
            MsgBoxScript boxes;
            boxes.answer({answer});
            QStringList answers{empty, second};
            const FirstRunWindow::Chooser chooser = [&](QWidget*) {
                // After No the window is up again, to be chosen from once more.
                if (answers.size() == 2 && answer == MsgBoxAnswer::No)
                    ClickWhenShown("ChooseButton");
                return answers.takeFirst();
            };
            ClickWhenShown("ChooseButton");
            QCOMPARE(AskForProgramFolder(chooser), expected);
            // One question in both cases: after No, the terminal folder is accepted without
            // another, because it holds scripts.
            QCOMPARE(boxes.asked().size(), 1);
            QCOMPARE(boxes.asked().at(0).type, 36);
            QCOMPARE(boxes.asked().at(0).title, QStringLiteral("TERMINAL FOLDER"));
            QVERIFY(boxes.asked().at(0).text.startsWith("The Folder " +
                                                        QDir::toNativeSeparators(empty) +
                                                        " Holds No TEXT Or SCRIPTS Folder"));
        }
    }

    void firstRunWindowSaysWhatTheFolderIs() {
        // Nothing clicks a button here, so the chooser only fills the constructor's argument.
        FirstRunWindow window([](QWidget*) { return QString(); });
        window.show();
        // The window is shown without a modal loop, so the test itself waits until it is on screen
        // before asking what is visible.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto* text = window.findChild<QLabel*>(QStringLiteral("Explanation"));
        QVERIFY(text);
        QVERIFY(text->isVisible());
        QCOMPARE(text->text(),
                 QStringLiteral("BRAMTOve writes its messages and scripts into the folder of "
                                "your TarnVek packet terminal, the folder that holds its TEXT and "
                                "SCRIPTS folders. Choose that folder once; BRAMTOve remembers it "
                                "for the next start."));
        // The ampersand marks the keyboard shortcut and is part of what text() returns.
        QCOMPARE(window.findChild<QPushButton*>(QStringLiteral("ChooseButton"))->text(),
                 QStringLiteral("&Choose Folder..."));
    }
};

// Creates the QApplication that the widgets need. The moc file is included because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_MAIN(ProgramFolderTest)
#include "program_folder.moc"
