/*
 * Walks the operator through five pages in one window by showing and hiding panels. The hot key
 * goes into ScriptAnswers as soon as its button is pressed; from the title page on, both Next and
 * Back store the box of the page being left, so going back loses nothing. The last Next hides the
 * window and emits NextRequested with the answers already stored, while leaving early goes through
 * Leave in the base class.
 */
#include "wizard/wiz1.h"

#include "controls/one_line_box.h"
#include "platform/eight_bit.h"
#include "platform/window_setup.h"
#include "rules/script_answers.h"
#include "ui_WIZ1.h"

namespace {
std::string Answer(const QLineEdit* box) {
    return ToEightBit(box->text());
}
} // namespace

Wiz1::Wiz1(ProgramState& state, FontRegistry& fonts, QWidget* parent)
    : WizardWindow(parent), state_(state), ui_(std::make_unique<Ui::wiz1>()) {
    ui_->setupUi(this);
    SetUpWizardWindow(fonts);
    for (QLineEdit* box : {ui_->Text1, ui_->Text2, ui_->Text3, ui_->Text4})
        KeepToOneLine(box);

    const auto click = [this](QAbstractButton* button, void (Wiz1::*handler)()) {
        connect(button, &QAbstractButton::clicked, this, handler);
    };
    click(ui_->btnf2, &Wiz1::btnf2_Click);
    click(ui_->btnf3, &Wiz1::btnf3_Click);
    click(ui_->btnf4, &Wiz1::btnf4_Click);
    click(ui_->btnf5, &Wiz1::btnf5_Click);
    click(ui_->btnf6, &Wiz1::btnf6_Click);
    click(ui_->btnf7, &Wiz1::btnf7_Click);
    click(ui_->btnf8, &Wiz1::btnf8_Click);
    click(ui_->btnf9, &Wiz1::btnf9_Click);
    click(ui_->Command3D3, &Wiz1::Command3D3_Click);
    click(ui_->Command3D4, &Wiz1::Command3D4_Click);
    click(ui_->Command3D5, &Wiz1::Command3D5_Click);
    click(ui_->Command3D6, &Wiz1::Command3D6_Click);
    click(ui_->Command3D7, &Wiz1::Command3D7_Click);
    click(ui_->Command3D8, &Wiz1::Command3D8_Click);
    click(ui_->Command3D9, &Wiz1::Command3D9_Click);
    click(ui_->Command11, &Wiz1::Command11_Click);
    click(ui_->Command1, &Wiz1::Command1_Click);
    click(ui_->Command2, &Wiz1::Command2_Click);
    click(ui_->Command3, &Wiz1::Command3_Click);
    click(ui_->Command4, &Wiz1::Command4_Click);
    click(ui_->Command5, &Wiz1::Command5_Click);
    click(ui_->Command6, &Wiz1::Command6_Click);
    click(ui_->Command3D1, &Wiz1::Command3D1_Click);
    click(ui_->Command3D2, &Wiz1::Command3D2_Click);
    click(ui_->Command7, &Wiz1::Command7_Click);
    click(ui_->Command8, &Wiz1::Command8_Click);
    click(ui_->Command9, &Wiz1::Command9_Click);
    click(ui_->Command10, &Wiz1::Command10_Click);
    ui_->Text2->installEventFilter(this);
    Form_Load();
}

Wiz1::~Wiz1() = default;

void Wiz1::Form_Load() {
    CentreOnScreen(this);
    // A new window starts with these five answers empty, whatever an earlier run left in them.
    // StationType is not touched here.
    ScriptAnswersRecord& a = state_.ScriptAnswers;
    a.FKey.clear();
    a.Title.clear();
    a.CallSign.clear();
    a.PortNumber.clear();
    a.LogEntry.clear();
}

bool Wiz1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui_->Text2 && event->type() == QEvent::FocusOut)
        Text2_LostFocus();
    // The event is passed on, so Text2 still does its own focus-out work.
    return QWidget::eventFilter(watched, event);
}

void Wiz1::ShowAgain() {
    BringToFront();
}

// All the key buttons end here with their own code, such as F2 or, for a shifted key, F2S. A later
// press replaces the earlier one, and with no press FKey stays empty.
void Wiz1::SelectKey(const std::string& fkey) {
    ui_->Label3->setText(FromEightBit(KeySelectedText(fkey)));
    state_.ScriptAnswers.FKey = fkey;
}

// These buttons do not follow Panel3D2 by themselves: each step between the first two pages has to
// call this, with false going on and true coming back.
void Wiz1::SetShiftedKeysVisible(bool visible) {
    for (QWidget* key : {ui_->Command3D3, ui_->Command3D4, ui_->Command3D5, ui_->Command3D6,
                         ui_->Command3D7, ui_->Command3D8, ui_->Command3D9})
        key->setVisible(visible);
}

void Wiz1::Command11_Click() {
    Leave();
}

void Wiz1::Command1_Click() {
    Leave();
}

void Wiz1::Command2_Click() {
    SetShiftedKeysVisible(false);
    ui_->Panel3D2->show();
    ui_->Text1->setFocus();
}

void Wiz1::Command3_Click() {
    state_.ScriptAnswers.Title = Answer(ui_->Text1);
    ui_->Panel3D2->hide();
    SetShiftedKeysVisible(true);
}

void Wiz1::Command4_Click() {
    ui_->Panel3D3->show();
    ui_->Text2->setFocus();
    state_.ScriptAnswers.Title = Answer(ui_->Text1);
}

void Wiz1::Text2_LostFocus() {
    const QString text = UpperCaseEightBit(ui_->Text2->text());
    // Set only when the text differs, because setText moves the cursor to the end and clears the
    // undo history even for equal text.
    if (text != ui_->Text2->text())
        ui_->Text2->setText(text);
}

void Wiz1::Command5_Click() {
    state_.ScriptAnswers.CallSign = Answer(ui_->Text2);
    ui_->Panel3D3->hide();
    ui_->Text1->setFocus();
}

void Wiz1::Command6_Click() {
    ui_->Panel3D4->show();
    state_.ScriptAnswers.CallSign = Answer(ui_->Text2);
    // Used here to put page 5 out of the way, so that page 4 is in front. It also stores Text4 as
    // it stands and focuses the port box if that is already open.
    Command9_Click();
}

// Swaps the question and its two buttons for the port box. Nothing here swaps them back, so the
// box is still open when the operator returns to this page.
void Wiz1::Command3D1_Click() {
    ui_->Label6->hide();
    ui_->Command3D1->hide();
    ui_->Command3D2->hide();
    ui_->Label7->show();
    ui_->Text3->show();
    ui_->Text3->setFocus();
}

// Goes on without opening the port box; PortNumber still takes whatever Text3 holds.
void Wiz1::Command3D2_Click() {
    Command8_Click();
}

void Wiz1::Command7_Click() {
    state_.ScriptAnswers.PortNumber = Answer(ui_->Text3);
    ui_->Panel3D4->hide();
    ui_->Text2->setFocus();
}

void Wiz1::Command8_Click() {
    ui_->Panel3D5->show();
    ui_->Text4->setFocus();
    state_.ScriptAnswers.PortNumber = Answer(ui_->Text3);
}

void Wiz1::Command9_Click() {
    state_.ScriptAnswers.LogEntry = Answer(ui_->Text4);
    ui_->Panel3D5->hide();
    // isHidden asks about the box itself, whereas isVisible would also be false while a parent is
    // hidden.
    if (!ui_->Text3->isHidden())
        ui_->Text3->setFocus();
}

void Wiz1::Command10_Click() {
    state_.ScriptAnswers.LogEntry = Answer(ui_->Text4);
    // Hidden, not closed: a close would ask the leave question and delete the window, and Back on
    // the second window needs it again at page 5.
    hide();
    emit NextRequested();
}
