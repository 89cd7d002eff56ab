/*
 * Starts the main window on a temporary program folder and finds its controls by object name for
 * the tests. The fixture keeps folder, state and window together; start() has to run before the
 * window is used, and the finders work on whatever window they are given.
 */
#include "tests/support/main_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "controls/file_list_box.h"
#include "controls/sscommand.h"

FrmMain& MainWindowFixture::start() {
    // The folder goes into the state before the window is built from it and Form_Load() runs.
    state.ProgramFolder = folder.path();
    window = std::make_unique<FrmMain>(state);
    window->Form_Load();
    window->show();
    window->activateWindow();
    (void)QTest::qWaitForWindowExposed(window.get());
    // What waits for the first frame (the call box's list, the icon) has come in.
    QCoreApplication::sendPostedEvents();
    return *window;
}

QStringList ItemsOf(const QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

namespace {
// Gives null when no child has both this name and this type, so callers check or rely on the
// control being there.
template <typename T> T* Named(const QWidget& window, const char* name) {
    return window.findChild<T*>(QString::fromLatin1(name));
}
} // namespace

QComboBox* Combo1Of(const QWidget& window) {
    return Named<QComboBox>(window, "Combo1");
}
QLabel* Label5Of(const QWidget& window) {
    return Named<QLabel>(window, "Label5");
}
QLineEdit* Text1Of(const QWidget& window) {
    return Named<QLineEdit>(window, "Text1");
}
QPlainTextEdit* Text2Of(const QWidget& window) {
    return Named<QPlainTextEdit>(window, "Text2");
}
FileListBox* File1Of(const QWidget& window) {
    return Named<FileListBox>(window, "File1");
}
SSCommand* SizeButtonOf(const QWidget& window, int index) {
    // The buttons' numbers begin at 3: index 2 gives Command3D5.
    const QString name = QStringLiteral("Command3D%1").arg(index + 3);
    return window.findChild<SSCommand*>(name);
}
