#include <QtTest>

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <sys/stat.h>

#include "platform/file_dialog.h"
#include "tests/support/controls.h"
#include "tests/support/main_window.h"

namespace {
// The dialog answered with `chosen` (nothing: Cancel), recording what it was asked.
struct DialogScript {
    std::optional<QString> chosen;
    QList<OpenFileRequest> asked;
    DialogScript() {
        SetFileDialogAnswerer([this](const OpenFileRequest& request) {
            asked << request;
            return chosen;
        });
    }
    ~DialogScript() { SetFileDialogAnswerer({}); }
};

const QString Euro = QString(QChar(0x20AC));
} // namespace

class PastingWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QApplication::clipboard()->clear(); }

    // The quotation goes after the last character, wherever the caret is, with
    // nothing put in front of its heading.
    void quoteAppendsAtTheEnd() {
        MainWindowFixture f;
        FrmMain& w = f.start();
        QPlainTextEdit* text = Text2Of(w);
        QApplication::clipboard()->setText(QStringLiteral("one\ntwo\n> three"));
        text->setFocus();
        QTest::keyClicks(text, "Dear Ann");
        QTest::keyClick(text, Qt::Key_Return);
        QTest::keyClicks(text, "Regards");
        text->moveCursor(QTextCursor::Start);
        Item(w, "pastemnu")->trigger();
        QCOMPARE(text->toPlainText(),
                 QStringLiteral("Dear Ann\nRegardsYou Wrote:-\n>one\n>two\n> three\n"));
        QCOMPARE(text->textCursor().position(), 0);
        // Nothing was written beside the terminal's files to make it.
        QCOMPARE(QDir(f.folder.path()).entryList(QDir::Files), QStringList{"bramtove.ini"});
    }

    void pasteAtTheCaretReplacingTheSelection() {
        MainWindowFixture f;
        FrmMain& w = f.start();
        QPlainTextEdit* text = Text2Of(w);
        QApplication::clipboard()->setText(QStringLiteral("XY\nZ"));
        text->setFocus();
        QTest::keyClicks(text, "abcdef");
        QTextCursor c = text->textCursor();
        c.setPosition(2);
        c.setPosition(4, QTextCursor::KeepAnchor);
        text->setTextCursor(c);
        Item(w, "paste2mnu")->trigger();
        QCOMPARE(text->toPlainText(), QStringLiteral("abXY\nZef"));
    }

    // Both clipboard items follow the message text's focus and the clipboard;
    // a visit to the menu bar is no loss of focus.
    void clipboardItemsFollowTheMessageText() {
        MainWindowFixture f;
        FrmMain& w = f.start();
        for (const char* name : {"exitmnu", "aboutmnu", "callsmnu", "pfrommnu", "wizmnu"})
            QVERIFY2(Item(w, name)->isEnabled(), name);
        Text2Of(w)->setFocus();
        QVERIFY(!Item(w, "pastemnu")->isEnabled());
        QVERIFY(!Item(w, "paste2mnu")->isEnabled());
        Text1Of(w)->setFocus();
        QApplication::clipboard()->setText(QStringLiteral("x"));
        Text2Of(w)->setFocus();
        QVERIFY(Item(w, "pastemnu")->isEnabled());
        QVERIFY(Item(w, "paste2mnu")->isEnabled());
        QFocusEvent toMenu(QEvent::FocusOut, Qt::MenuBarFocusReason);
        QCoreApplication::sendEvent(Text2Of(w), &toMenu);
        QVERIFY(Item(w, "pastemnu")->isEnabled());
        Text1Of(w)->setFocus();
        QVERIFY(!Item(w, "pastemnu")->isEnabled());
        QVERIFY(!Item(w, "paste2mnu")->isEnabled());
        QVERIFY(Item(w, "pfrommnu")->isEnabled());
    }

    void pasteFromAsksAsTheTerminalsDialog() {
        MainWindowFixture f;
        DialogScript dialog;
        FrmMain& w = f.start();
        Item(w, "pfrommnu")->trigger();
        QCOMPARE(dialog.asked.size(), 1);
        const OpenFileRequest& asked = dialog.asked.constFirst();
        QCOMPARE(asked.title, QStringLiteral("Paste File"));
        QCOMPARE(asked.filters,
                 (QStringList{"Text File (*.TXT)", "Message File (*.MES)", "All Files (*.*)"}));
        QCOMPARE(asked.defaultSuffix, QStringLiteral("TXT"));
        QCOMPARE(asked.folder, f.folder.path());
        // Cancel changes nothing.
        QCOMPARE(Text2Of(w)->toPlainText(), QString());
    }

    void pasteFromAppendsTheFilesLines_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("appended");
        QTest::newRow("three lines") << QByteArray("a\r\nb\r\nc\r\n") << "a\nb\nc\n";
        QTest::newRow("no final break") << QByteArray("a\r\nb\r\nc") << "a\nb\nc\n";
        QTest::newRow("LF only") << QByteArray("a\nb\nc\n") << "a\nb\nc\n";
    }
    void pasteFromAppendsTheFilesLines() {
        QFETCH(QByteArray, file);
        QFETCH(QString, appended);
        MainWindowFixture f;
        f.folder.write("notes.txt", file);
        DialogScript dialog;
        dialog.chosen = f.folder.file("notes.txt");
        FrmMain& w = f.start();
        Text2Of(w)->setPlainText(QStringLiteral("Hi"));
        Item(w, "pfrommnu")->trigger();
        QCOMPARE(Text2Of(w)->toPlainText(), "Hi" + appended);
    }

    // The dialog adds "TXT" to a name typed without an ending; the file is
    // found whatever the case of its name.
    void pasteFromFindsTheNameInAnyCase() {
        MainWindowFixture f;
        f.folder.write("three.txt", "a\r\nb\r\nc\r\n");
        DialogScript dialog;
        dialog.chosen = f.folder.file("three.TXT");
        FrmMain& w = f.start();
        Item(w, "pfrommnu")->trigger();
        QCOMPARE(Text2Of(w)->toPlainText(), QStringLiteral("a\nb\nc\n"));
    }

    // The real dialog: each filter lists the names with its ending in any case
    // (besides the folders), and a name typed without an ending gets "TXT".
    void pasteFromTheRealDialog() {
        MainWindowFixture f;
        f.folder.write("notes.txt", "from notes\r\n");
        f.folder.write("LOG.TXT", "log\r\n");
        f.folder.write("q0a.mes", "S\r\n\r\n\r\n");
        f.folder.write("Q0B.Mes", "S\r\n\r\n\r\n");
        f.folder.write("other.dat", "o\r\n");
        FrmMain& w = f.start();
        Text2Of(w)->setPlainText(QStringLiteral("Hi"));
        QString caption;
        QMap<QString, QStringList> listed; // by filter
        // Worked from inside the dialog's own loop, and always ended, so that a
        // failure cannot leave the test waiting on it.
        QTimer::singleShot(0, this, [&] {
            QFileDialog* dialog = nullptr;
            if (!QTest::qWaitFor([&] {
                    dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                    return dialog && dialog->isVisible();
                })) {
                if (QWidget* other = QApplication::activeModalWidget())
                    other->close();
                return;
            }
            caption = dialog->windowTitle();
            auto* view = dialog->findChild<QListView*>(QStringLiteral("listView"));
            auto* model = dialog->findChild<QFileSystemModel*>();
            for (const QString& filter : dialog->nameFilters()) {
                dialog->selectNameFilter(filter);
                QStringList names;
                // The folder is read on a thread of the model's own and the rows
                // come in batches: they are taken once unchanged for 300 ms.
                QElapsedTimer unchanged;
                unchanged.start();
                const bool settled = QTest::qWaitFor(
                    [&] {
                        QStringList now;
                        for (int row = 0; row < model->rowCount(view->rootIndex()); ++row)
                            now << model->index(row, 0, view->rootIndex()).data().toString();
                        now.sort();
                        if (now != names) {
                            names = now;
                            unchanged.restart();
                        }
                        return !names.isEmpty() && unchanged.elapsed() >= 300;
                    },
                    10000);
                listed[filter] = settled ? names : QStringList{"(still changing)"};
            }
            dialog->selectNameFilter(dialog->nameFilters().value(0));
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!name) {
                dialog->reject();
                return;
            }
            QTest::keyClicks(name, QStringLiteral("notes"));
            QTest::keyClick(name, Qt::Key_Return);
            if (dialog->isVisible())
                dialog->reject();
        });
        Item(w, "pfrommnu")->trigger();
        QCOMPARE(caption, QStringLiteral("Paste File"));
        const auto withFolders = [](QStringList names) {
            names << "SCRIPTS"
                  << "TEXT";
            names.sort();
            return names;
        };
        QCOMPARE(listed.value("Text File (*.TXT)"), withFolders({"LOG.TXT", "notes.txt"}));
        QCOMPARE(listed.value("Message File (*.MES)"), withFolders({"Q0B.Mes", "q0a.mes"}));
        QCOMPARE(listed.value("All Files (*.*)"),
                 withFolders(
                     {"LOG.TXT", "Q0B.Mes", "bramtove.ini", "notes.txt", "other.dat", "q0a.mes"}));
        QCOMPARE(Text2Of(w)->toPlainText(), QStringLiteral("Hifrom notes\n"));
    }

    // A name the dialog took that is no plain readable file appends nothing, at once.
    void pasteFromWhatIsNoFile_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing") << "gone.txt";
        QTest::newRow("folder") << "TEXT";
    }
    void pasteFromWhatIsNoFile() {
        QFETCH(QString, name);
        MainWindowFixture f;
        QVERIFY(mkfifo(QFile::encodeName(f.folder.file("pipe.txt")).constData(), 0600) == 0);
        DialogScript dialog;
        dialog.chosen = f.folder.file(name);
        FrmMain& w = f.start();
        Text2Of(w)->setPlainText(QStringLiteral("Hi"));
        Item(w, "pfrommnu")->trigger();
        QCOMPARE(Text2Of(w)->toPlainText(), QStringLiteral("Hi"));
    }

    // What the boxes show is what the file gets: a character with no 8-bit form
    // is a "?" at once, by every road into them.
    void boxesShowWhatTheFileHolds() {
        MainWindowFixture f;
        FrmMain& w = f.start();
        QPlainTextEdit* text = Text2Of(w);
        QApplication::clipboard()->setText(QString::fromUtf8("\u2192 ok ") + Euro +
                                           QString::fromUtf8(" \U0001F600\n"));
        text->setFocus();
        QTest::sendKeyEvent(QTest::Click, text, Qt::Key_unknown, QString::fromUtf8("\u2500"), {});
        QCOMPARE(text->toPlainText(), QStringLiteral("?"));
        Item(w, "paste2mnu")->trigger();
        QCOMPARE(text->toPlainText(), "?? ok " + Euro + " ?\n");
        Item(w, "pastemnu")->trigger();
        QCOMPARE(text->toPlainText(), "?? ok " + Euro + " ?\nYou Wrote:-\n>? ok " + Euro + " ?\n");
        w.LoadMessage(QStringLiteral("Q0ABC"), QStringLiteral("Q0ABC.MES"),
                      QString::fromUtf8("\u4e2d subject"), QString::fromUtf8("\u4e2d text"));
        QCOMPARE(Text1Of(w)->text(), QStringLiteral("? subject"));
        QCOMPARE(text->toPlainText(), QStringLiteral("? text"));

        Text1Of(w)->clear();
        QApplication::clipboard()->setText(QString::fromUtf8("\U0001F600x\u00e4"));
        Text1Of(w)->setFocus();
        QTest::keyClick(Text1Of(w), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Text1Of(w)->text(), QString::fromUtf8("?x\u00e4"));
    }

    // A letter and the accent that follows it are one letter where the 8-bit
    // set has it, pasted together or typed one after the other.
    void accentsJoinTheirLetters() {
        MainWindowFixture f;
        QApplication::clipboard()->setText(QString::fromUtf8("e\u0301te\u0301 x\u0301"));
        FrmMain& w = f.start();
        QPlainTextEdit* text = Text2Of(w);
        text->setFocus();
        Item(w, "paste2mnu")->trigger();
        QCOMPARE(text->toPlainText(), QString::fromUtf8("\u00e9t\u00e9 x?"));
        QTest::keyClicks(text, " a");
        QTest::sendKeyEvent(QTest::Click, text, Qt::Key_unknown, QString::fromUtf8("\u0308"), {});
        QCOMPARE(text->toPlainText(), QString::fromUtf8("\u00e9t\u00e9 x? \u00e4"));
        Text1Of(w)->setFocus();
        QTest::keyClick(Text1Of(w), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Text1Of(w)->text(), QString::fromUtf8("\u00e9t\u00e9 x?"));
    }
};

QTEST_MAIN(PastingWindowTest)
#include "pasting.moc"
