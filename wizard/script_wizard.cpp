#include "wizard/script_wizard.h"

#include <QApplication>

#include "wizard/wiz1.h"
#include "wizard/wiz2.h"

ScriptWizard::ScriptWizard(ProgramState& state, FontRegistry& fonts, QWidget* owner)
    : QObject(owner), state_(state), fonts_(fonts), owner_(owner) {}

ScriptWizard::~ScriptWizard() = default;

void ScriptWizard::Open() {
    const bool fresh = !wiz1_ || !wiz1_->IsLoaded();
    if (fresh) {
        // A wizard that was left goes whole; the next one starts afresh.
        wiz2_.clear();
        wiz1_ = new Wiz1(state_, fonts_, owner_);
        connect(wiz1_, &Wiz1::NextRequested, this, &ScriptWizard::ShowStationPage);
        connect(wiz1_, &Wiz1::Ended, this, &ScriptWizard::End);
    }
    wiz1_->ShowAgain();
    // The window system makes a new window active only once it is on the
    // screen, after its first frame, which the focus coming then has drawn
    // again. Made active here as well, the first window draws its first frame
    // with the focus where it is, and the window system's word of it changes
    // nothing.
    if (fresh)
        QApplication::setActiveWindow(wiz1_);
}

void ScriptWizard::ShowStationPage() {
    if (!wiz2_) {
        wiz2_ = new Wiz2(state_, fonts_, owner_);
        connect(wiz2_, &Wiz2::BackRequested, this, &ScriptWizard::ShowFirstAgain);
        connect(wiz2_, &Wiz2::Ended, this, &ScriptWizard::End);
    }
    wiz2_->ShowStationPage();
}

void ScriptWizard::ShowFirstAgain() {
    if (wiz1_)
        wiz1_->ShowAgain();
}

void ScriptWizard::End() {
    if (wiz1_ && wiz1_->IsLoaded())
        wiz1_->Unload();
    if (wiz2_ && wiz2_->IsLoaded())
        wiz2_->Unload();
}

Wiz1* ScriptWizard::FirstWindow() const {
    return wiz1_;
}

Wiz2* ScriptWizard::SecondWindow() const {
    return wiz2_;
}
