#include "wizard/script_wizard.h"

#include "wizard/wiz1.h"
#include "wizard/wiz2.h"

ScriptWizard::ScriptWizard(ProgramState& state, FontRegistry& fonts, QWidget* owner)
    : QObject(owner), state_(state), fonts_(fonts), owner_(owner) {}

ScriptWizard::~ScriptWizard() = default;

void ScriptWizard::Open() {
    if (!wiz1_ || !wiz1_->IsLoaded()) {
        // A wizard that was left goes whole; the next one starts afresh.
        wiz2_.clear();
        wiz1_ = new Wiz1(state_, fonts_, owner_);
        connect(wiz1_, &Wiz1::NextRequested, this, &ScriptWizard::ShowStationPage);
        connect(wiz1_, &Wiz1::Ended, this, &ScriptWizard::End);
    }
    wiz1_->ShowAgain();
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
