#include "tests/support/main_window.h"

#include <QComboBox>
#include <QTest>

FrmMain& MainWindowFixture::start() {
    state.ProgramFolder = folder.path();
    window = std::make_unique<FrmMain>(state);
    window->Form_Load();
    window->show();
    window->activateWindow();
    (void)QTest::qWaitForWindowExposed(window.get());
    return *window;
}

QStringList ItemsOf(const QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}
