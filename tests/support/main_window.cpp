#include "tests/support/main_window.h"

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
