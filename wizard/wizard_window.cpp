/*
 * Gives the wizard windows their shared look, Esc and Tab handling, and one way of ending. Leave
 * asks first and then closes through Unload, whose unloading_ flag keeps closeEvent from asking
 * again; a title-bar close is asked about in closeEvent itself.
 */
#include "wizard/wizard_window.h"

#include <QCloseEvent>
#include <QIcon>
#include <QPixmap>

#include "controls/design.h"
#include "controls/key_preview.h"
#include "controls/page_focus.h"
#include "platform/window_setup.h"
#include "rules/key_codes.h"
#include "wizard/confirm_leave.h"

WizardWindow::WizardWindow(QWidget* parent) : QWidget(parent) {}

void WizardWindow::SetUpWizardWindow(FontRegistry& fonts) {
    setAttribute(Qt::WA_DeleteOnClose);
    SetFixedFrame(this, false);
    // The wizard carries no icon of its own.
    QPixmap none(16, 16);
    none.fill(Qt::transparent);
    setWindowIcon(QIcon(none));
    ApplyDesign(this, fonts);
    KeepCoveredPagesHidden(this);
    ShowFocusMarks(this);
    InstallKeyPreview(this, [this](int keyAscii) {
        if (keyAscii == Ascii(KeyCode::KeyEsc))
            Leave();
    });
}

bool WizardWindow::focusNextPrevChild(bool next) {
    return FocusNextUncovered(this, next);
}

void WizardWindow::closeEvent(QCloseEvent* event) {
    // A close from the title bar is a way of leaving, so it asks as Cancel does.
    if (!unloading_ && !ConfirmLeaveWizard(this)) {
        event->ignore();
        return;
    }
    const bool asked = !unloading_;
    // Set before Ended goes out, so a receiver that closes this window again does not bring up the
    // question a second time.
    unloading_ = true;
    event->accept();
    if (asked)
        emit Ended();
}

void WizardWindow::BringToFront() {
    show();
    raise();
    activateWindow();
}

// Closes without asking and without emitting Ended; a caller that ends the wizard emits it
// afterwards.
void WizardWindow::Unload() {
    unloading_ = true;
    close();
}

void WizardWindow::Leave() {
    if (!ConfirmLeaveWizard(this))
        return;
    Unload();
    emit Ended();
}
