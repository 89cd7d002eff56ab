/*
 * Checks the search for terminal folders in Wine prefixes and the first-run window that offers
 * what was found. The search tests and those that go through AskForProgramFolder build a throwaway
 * home folder first, since the search reads HOME and WINEPREFIX. AskForProgramFolder and
 * SystemFolderChooser block in a modal loop, so the code that inspects and answers the window is
 * queued before the call and runs inside it. The folder returned is then compared with the one
 * picked.
 */
#include <QtTest>

#include <functional>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include "platform/terminal_folder.h"
#include "platform/wine_folders.h"
#include "program/first_run.h"
#include "tests/support/msgbox_script.h"

namespace {
// Runs `act` on the first-run window once it is shown modal.
void WhenShown(std::function<void(FirstRunWindow*)> act) {
    // The timer fires from the event loop of the modal window, so WhenShown has to be called
    // before the blocking call that opens it. What `act` captures by reference must still be alive
    // at that time.
    QTimer::singleShot(0, [act = std::move(act)] {
        // On a timeout this returns from the lambda alone, not from the test that queued it.
        QTRY_VERIFY(qobject_cast<FirstRunWindow*>(QApplication::activeModalWidget()));
        auto* window = qobject_cast<FirstRunWindow*>(QApplication::activeModalWidget());
        act(window);
        // A check that failed above leaves the window up: closed, the test goes on.
        if (window->isVisible())
            window->reject();
    });
}

// A home folder of its own with Wine prefixes in it, for the life of the object.
class FakeHome {
public:
    // Both old values are read before the body overwrites them. The temporary folder is declared
    // first and so exists before HOME points to it.
    FakeHome() : oldHome_(qgetenv("HOME")), oldPrefix_(qgetenv("WINEPREFIX")) {
        qputenv("HOME", dir_.path().toLocal8Bit());
        // A prefix set in the tester's own environment would otherwise add its folders to the
        // results.
        qunsetenv("WINEPREFIX");
    }
    // The body runs before the members are destroyed, so HOME no longer points into the temporary
    // folder when that is deleted.
    ~FakeHome() {
        qputenv("HOME", oldHome_);
        // A null value means the variable was not set at all, and it is then removed again instead
        // of being left set but empty.
        if (oldPrefix_.isNull())
            qunsetenv("WINEPREFIX");
        else
            qputenv("WINEPREFIX", oldPrefix_);
    }
    QString path(const QString& relative) const { return dir_.filePath(relative); }
    // A terminal folder: `marker` is "TEXT", "SCRIPTS" (folders) or "packet.ini".
    QString terminal(const QString& relative, const QString& marker = QStringLiteral("TEXT")) {
        const QString folder = path(relative);
        // A marker ending in ".ini" becomes an empty file in the folder, and other markers become
        // a subfolder. Terminal("a", "packet.ini") makes a/packet.ini, while terminal("a") makes
        // a/TEXT.
        if (marker.endsWith(QLatin1String(".ini"))) {
            // QVERIFY returns without a value when it fails, which does not compile in a method
            // returning QString. The lambda takes that return: the failure is recorded and the
            // method goes on.
            [&] { QVERIFY(QDir().mkpath(folder)); }();
            QFile file(folder + QLatin1Char('/') + marker);
            [&] { QVERIFY(file.open(QIODevice::WriteOnly)); }();
        } else {
            [&] { QVERIFY(QDir().mkpath(folder + QLatin1Char('/') + marker)); }();
        }
        return folder;
    }

private:
    QTemporaryDir dir_;
    QByteArray oldHome_;
    QByteArray oldPrefix_;
};

// For tests in which the folder must come from the window itself. Opening the chooser records a
// failure, and the empty string returned stands for no choice.
const FirstRunWindow::Chooser NoChooser = [](QWidget*) {
    [] { QFAIL("the chooser was opened"); }();
    return QString();
};
} // namespace

class FirstRunWineTest : public QObject {
    Q_OBJECT
private slots:
    // The folders a user's prefixes hold, found where each kind of prefix is
    // kept, and not through the links Wine makes back to the home folder.
    void findsTerminalFoldersInPrefixes() {
        FakeHome home;
        // An empty home gives an empty list, so what is found below comes from the folders made
        // here.
        QCOMPARE(FindWineTerminalFolders(), QStringList{});

        const QString wine = home.terminal(".wine/drive_c/Program Files/TarnVek");
        QVERIFY(QDir().mkpath(home.path(".wine/drive_c/users/op")));
        home.terminal("Desktop/Copy");
        // Desktop/Copy would pass as a terminal folder if the search followed this link out of the
        // prefix. It is missing from the expected list, as is the one under drive_c/windows.
        QVERIFY(QFile::link(home.path("Desktop"), home.path(".wine/drive_c/users/op/Desktop")));
        home.terminal(".wine/drive_c/windows/TarnVek");
        const QString prefixes =
            home.terminal(".local/share/wineprefixes/ham/drive_c/TarnVek", "packet.ini");
        const QString bottles = home.terminal(
            ".var/app/com.usebottles.bottles/data/bottles/bottles/Radio/drive_c/Ham/TV", "SCRIPTS");
        const QString playOnLinux = home.terminal(".PlayOnLinux/wineprefix/TV/drive_c/TarnVek");
        // The marker is in lower case here, so the search has to match it whatever its case.
        const QString elsewhere = home.terminal("prefixes/other/drive_c/Tarnvek", "scripts");
        qputenv("WINEPREFIX", home.path("prefixes/other").toLocal8Bit());
        // The order counts too: the WINEPREFIX prefix comes first although its folder was made
        // last, then .wine, wineprefixes, Bottles and PlayOnLinux.
        QCOMPARE(FindWineTerminalFolders(),
                 (QStringList{elsewhere, wine, prefixes, bottles, playOnLinux}));
    }

    // None found: the window is as it always was, the chooser the default.
    void noneFound() {
        // Built directly with an empty list, so neither a home folder nor a search is needed.
        FirstRunWindow window(NoChooser, {});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!window.findChild<QPushButton*>("UseButton"));
        QVERIFY(!window.findChild<QListWidget*>("FoundFolders"));
        QVERIFY(!window.findChild<QLabel*>("FoundText"));
        auto* choose = window.findChild<QPushButton*>("ChooseButton");
        QVERIFY(choose->isDefault());
        QCOMPARE(choose->text(), QStringLiteral("&Choose Folder..."));
    }

    // One found: offered as the choice, and Enter takes it.
    void oneFoundIsTheChoice() {
        FakeHome home;
        const QString wine = home.terminal(".wine/drive_c/Program Files/TarnVek");
        MsgBoxScript boxes;
        WhenShown([&](FirstRunWindow* window) {
            auto* text = window->findChild<QLabel*>("FoundText");
            QVERIFY(text && text->isVisible());
            QCOMPARE(text->text(),
                     QStringLiteral("BRAMTOve found the terminal's folder under Wine:"));
            auto* path = window->findChild<QLabel*>("FoundFolder");
            QVERIFY(path && path->isVisible());
            QCOMPARE(path->text(), wine);
            QVERIFY(!window->findChild<QListWidget*>("FoundFolders"));
            auto* use = window->findChild<QPushButton*>("UseButton");
            QVERIFY(use && use->isVisible() && use->isDefault());
            QCOMPARE(use->text(), QStringLiteral("&Use This Folder"));
            QCOMPARE(window->findChild<QPushButton*>("ChooseButton")->text(),
                     QStringLiteral("&Choose Another..."));
            // The key goes to the window, not to the button, so it works through the default
            // button.
            QTest::keyClick(window, Qt::Key_Return);
        });
        QCOMPARE(AskForProgramFolder(NoChooser), wine);
        QVERIFY(boxes.asked().isEmpty());
    }

    // Several found: a list, the first chosen; the arrows and Enter, a double
    // click, or the chooser for another.
    void severalFoundAreAList_data() {
        QTest::addColumn<QString>("how");
        // An index into `found`, which is also the row in the list.
        QTest::addColumn<int>("picked"); // -1: the chooser's folder
        QTest::newRow("Enter takes the first") << "enter" << 0;
        QTest::newRow("Down, Enter") << "down" << 1;
        QTest::newRow("double click") << "double" << 2;
        QTest::newRow("Use This Folder") << "use" << 1;
        QTest::newRow("Choose Another") << "choose" << -1;
    }
    void severalFoundAreAList() {
        QFETCH(QString, how);
        QFETCH(int, picked);
        FakeHome home;
        const QStringList found{home.terminal(".wine/drive_c/TarnVek"),
                                home.terminal(".local/share/wineprefixes/a/drive_c/T"),
                                home.terminal(".local/share/wineprefixes/b/drive_c/T")};
        // It has the marker of a terminal folder but lies outside the prefixes, so the list must
        // still hold three rows.
        const QString other = home.terminal("elsewhere");
        int chooserShown = 0;
        const FirstRunWindow::Chooser chooser = [&](QWidget*) {
            ++chooserShown;
            return other;
        };
        WhenShown([&](FirstRunWindow* window) {
            auto* list = window->findChild<QListWidget*>("FoundFolders");
            QVERIFY(list && list->isVisible());
            QCOMPARE(list->accessibleName(), QStringLiteral("Terminal folders found under Wine"));
            QCOMPARE(list->count(), 3);
            for (int row = 0; row < 3; ++row)
                QCOMPARE(list->item(row)->text(), found.at(row));
            QCOMPARE(list->currentRow(), 0);
            // Focus arrives with the window's activation, which may come later than its showing,
            // hence the wait.
            QTRY_COMPARE(QApplication::focusWidget(), list);
            QVERIFY(window->findChild<QPushButton*>("UseButton")->isDefault());
            if (how == "enter") {
                QTest::keyClick(list, Qt::Key_Return);
            } else if (how == "down") {
                // Down moves from row 0 to row 1, so Enter returns found.at(1).
                QTest::keyClick(list, Qt::Key_Down);
                QTest::keyClick(list, Qt::Key_Return);
            } else if (how == "double") {
                const QRect rect = list->visualItemRect(list->item(2));
                // The rectangle is in viewport coordinates and the viewport receives the mouse
                // events. The single click comes first, as it does from a real mouse.
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
                QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
            } else if (how == "use") {
                list->setCurrentRow(1);
                window->findChild<QPushButton*>("UseButton")->click();
            } else {
                window->findChild<QPushButton*>("ChooseButton")->click();
            }
        });
        // With picked at 2 this expects found.at(2), and with -1 the chooser's folder.
        QCOMPARE(AskForProgramFolder(chooser), picked < 0 ? other : found.at(picked));
        QCOMPARE(chooserShown, picked < 0 ? 1 : 0);
    }

    // The chooser opens in the home folder and shows its hidden folders.
    void chooserShowsHiddenFolders() {
        FakeHome home;
        QVERIFY(QDir().mkpath(home.path(".wine/drive_c")));
        bool checked = false;
        // WhenShown waits for a FirstRunWindow, so the file dialog needs its own timer. The cast
        // below also requires Qt's own dialog, as a native one would not be found.
        QTimer::singleShot(0, [&] {
            QTRY_VERIFY(qobject_cast<QFileDialog*>(QApplication::activeModalWidget()));
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Choose The Terminal Folder"));
            QVERIFY(dialog->filter().testFlag(QDir::Hidden));
            // Canonical paths are compared because the temporary folder may itself be reached
            // through a link.
            QCOMPARE(QDir(dialog->directory()).canonicalPath(),
                     QDir(home.path(".")).canonicalPath());
            checked = true;
            dialog->reject();
        });
        QCOMPARE(FirstRunWindow::SystemFolderChooser(nullptr), QString());
        // A cancelled dialog gives an empty string as well, so the flag proves that the checks
        // above ran to their end.
        QVERIFY(checked);
    }
};

// Creates the QApplication that widgets need and runs the slots. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(FirstRunWineTest)
#include "first_run_wine.moc"
