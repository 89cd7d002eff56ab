#include "wizard/wiz2.h"

#include <array>

#include <QDir>

#include "controls/key_preview.h"
#include "controls/option_choice.h"
#include "controls/text_box.h"
#include "platform/eight_bit.h"
#include "platform/file_names.h"
#include "platform/msgbox.h"
#include "platform/text_file.h"
#include "platform/window_setup.h"
#include "rules/script_answers.h"
#include "rules/script_save.h"
#include "rules/script_template.h"
#include "store/terminal_folder.h"
#include "ui_WIZ2.h"

namespace {

const QString CheckScriptFile = QStringLiteral("CHECK SCRIPT FILE");

// Text with CR LF line ends as the labels and the review box show it.
QString Shown(const std::string& bytes) {
    return FromEightBit(bytes).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

} // namespace

Wiz2::Wiz2(ProgramState& state, FontRegistry& fonts, QWidget* parent)
    : WizardWindow(parent), state_(state), ui_(std::make_unique<Ui::WIZ2>()) {
    ui_->setupUi(this);
    SetUpWizardWindow(fonts);
    // The seven station types are one choice, though two of them lie in front
    // of the pages: one is chosen at a time, Tab enters them once and the
    // arrows move among all seven.
    MakeOneChoice(this, {ui_->Option1, ui_->Option2, ui_->Option3, ui_->Option4, ui_->Option5,
                         ui_->Option6, ui_->Option7});

    const auto click = [this](QAbstractButton* button, void (Wiz2::*handler)()) {
        connect(button, &QAbstractButton::clicked, this, handler);
    };
    click(ui_->Command6, &Wiz2::Command6_Click);
    click(ui_->Command1, &Wiz2::Command1_Click);
    click(ui_->Command2, &Wiz2::Command2_Click);
    click(ui_->Command3, &Wiz2::Command3_Click);
    click(ui_->Command4, &Wiz2::Command4_Click);
    click(ui_->Command5, &Wiz2::Command5_Click);
    click(ui_->Command3D1, &Wiz2::Command3D1_Click);
    Form_Load();
}

Wiz2::~Wiz2() = default;

void Wiz2::Form_Load() {
    CentreOnScreen(this);
    ui_->Panel3D2->hide();
    SetLastColumnVisible(true);
}

void Wiz2::ShowStationPage() {
    // Only over the station page: the menu item can bring wiz1 back while this
    // window shows a later page, and page 5's Next then finds it there.
    if (ui_->Panel3D2->isHidden())
        SetLastColumnVisible(true);
    BringToFront();
}

void Wiz2::ReadStationType() {
    const std::array<bool, 7> selected{ui_->Option1->isChecked(), ui_->Option2->isChecked(),
                                       ui_->Option3->isChecked(), ui_->Option4->isChecked(),
                                       ui_->Option5->isChecked(), ui_->Option6->isChecked(),
                                       ui_->Option7->isChecked()};
    state_.ScriptAnswers.StationType =
        StationTypeFromSelection(selected, state_.ScriptAnswers.StationType);
}

// "  KAM" and "  Sally" lie in front of the page panels, so they go with the
// station page by hand.
void Wiz2::SetLastColumnVisible(bool visible) {
    ui_->Option6->setVisible(visible);
    ui_->Option7->setVisible(visible);
}

void Wiz2::Command6_Click() {
    Leave();
}

void Wiz2::Command1_Click() {
    ReadStationType();
    emit BackRequested();
    hide();
    SetLastColumnVisible(false);
}

void Wiz2::Command2_Click() {
    ReadStationType();
    ui_->Label3->setText(Shown(BuildSummaryText(state_.ScriptAnswers)));
    ui_->Panel3D2->show();
    SetLastColumnVisible(false);
}

void Wiz2::Command3_Click() {
    ui_->Panel3D2->hide();
    SetLastColumnVisible(true);
}

void Wiz2::Command4_Click() {
    ui_->Text1->setPlainText(Shown(BuildScriptText(state_.ScriptAnswers)));
    ui_->Panel3D3->show();
}

void Wiz2::Command5_Click() {
    ui_->Panel3D3->hide();
}

void Wiz2::Command3D1_Click() {
    SaveScriptFile();
}

// Every way this can fail keeps the review page and its text, so the script
// is never lost; only a written file ends the wizard.
void Wiz2::SaveScriptFile() {
    const QString text = RawPlainText(ui_->Text1);
    if (text.isEmpty())
        return;
    const std::string& call = state_.ScriptAnswers.CallSign;
    std::string refusal = ScriptNameProblem(call);
    const TerminalFolder terminal(state_.ProgramFolder);
    if (refusal.empty() && !terminal.HasScriptsFolder())
        refusal = NoScriptsFolderText(ToEightBit(QDir::toNativeSeparators(state_.ProgramFolder)));
    if (!refusal.empty()) {
        MsgBox(this, FromEightBit(refusal), MsgBoxType::Stop, CheckScriptFile);
        return;
    }
    if (MsgBox(this, QStringLiteral("Are You Sure You Are Ready To Save The Script File?"),
               MsgBoxType::Question, CheckScriptFile) != MsgBoxAnswer::Yes)
        return;
    const TerminalFolder::ScriptSaved saved =
        terminal.SaveScript(call, ScriptFileBytes(ToEightBit(text)));
    if (!saved.written.ok) {
        MsgBox(this,
               FromEightBit(ScriptNotWrittenText(ToEightBit(QDir::toNativeSeparators(saved.path)),
                                                 ToEightBit(saved.written.error))),
               MsgBoxType::Stop, CheckScriptFile);
        return;
    }
    Unload();
    emit Ended();
}
