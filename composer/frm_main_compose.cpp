// The main window's handlers for composing and saving a message.
#include <utility>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include "composer/frm_main.h"
#include "controls/eight_bit_box.h"
#include "controls/file_list_box.h"
#include "controls/focus_events.h"
#include "controls/key_preview.h"
#include "controls/one_line_box.h"
#include "controls/sorted_combo.h"
#include "controls/text_box.h"
#include "platform/eight_bit.h"
#include "platform/file_names.h"
#include "platform/msgbox.h"
#include "platform/text_file.h"
#include "rules/file_name_rules.h"
#include "rules/key_codes.h"
#include "rules/message_file.h"
#include "rules/subject_limit.h"
#include "store/terminal_folder.h"
#include "ui_FRMMAIN.h"
#include "windows/message_room.h"

namespace {
QString MessageNameFor(const QString& callSign) {
    return ApplyEightBitRule(callSign, MessageNameOf);
}

const QString SaveTitle = QStringLiteral("SAVE MESSAGE");

// The reason a message name that is not savable cannot name a file: its call
// sign's fault, else the whole name's.
QString WhyNoFileName(const QString& messageName) {
    const std::string name = ToEightBit(messageName);
    NameProblem problem = FileNameProblem(CallSignOfMessageName(name));
    if (problem.fault == NameFault::None)
        problem = FileNameProblem(name);
    switch (problem.fault) {
    case NameFault::ForbiddenCharacter:
        return QStringLiteral("It Holds \"") + FromEightBit(std::string(1, problem.character)) +
               QStringLiteral("\", Which A File Name Cannot Hold.");
    case NameFault::ControlCharacter:
        return QStringLiteral("It Holds A Control Character, Which A File Name Cannot Hold.");
    case NameFault::DeviceName:
        return QStringLiteral("The Terminal's System Keeps ") + FromEightBit(DeviceNamesText) +
               QStringLiteral(" For Its Devices, With Any Extension, And Cannot Open Such A File.");
    default:
        return QStringLiteral("It May Not Hold ") + FromEightBit(ForbiddenNameCharactersText()) +
               QStringLiteral(" Or A Control Character, Nor Be . Or ..");
    }
}
} // namespace

void FrmMain::SetUpComposing() {
    MakeSortedComboBox(ui_->Combo1);
    // Both hold one line: of a pasted text only what comes before its first line break.
    KeepToOneEightBitLine(ui_->Combo1->lineEdit());
    KeepToOneEightBitLine(ui_->Text1);
    connect(ui_->Combo1, &QComboBox::activated, this, &FrmMain::Combo1_Click);
    InstallLostFocus(ui_->Combo1, [this] { Combo1_LostFocus(); });

    // Text the program puts into the subject is kept whole, so the limit of 35
    // is applied to the operator's edits only (Text1_Edited), not by the box.
    ui_->Text1->setMaxLength(32767);
    connect(ui_->Text1, &QLineEdit::textEdited, this, &FrmMain::Text1_Edited);
    connect(ui_->Text1, &QLineEdit::textChanged, this,
            [this] { subjectBefore_ = ui_->Text1->text(); });
    InstallControlKeyPress(ui_->Text1, [this](int keyAscii) { return Text1_KeyPress(keyAscii); });

    connect(ui_->Command3D1, &QPushButton::clicked, this, &FrmMain::Command3D1_Click);
    InstallControlKeyAnswer(ui_->Text2, [this](int keyAscii) { return Text2_KeyPress(keyAscii); });
    // An emptied message text starts its lines afresh, however it was emptied.
    connect(ui_->Text2->document(), &QTextDocument::contentsChanged, this, [this] {
        if (ui_->Text2->document()->isEmpty())
            ResetLineBuffer();
    });
}

QString FrmMain::MessageText() const {
    return RawPlainText(ui_->Text2);
}

void FrmMain::FillCallBox() {
    // The list is not in the first frame (FinishStart).
    callBoxPending_ = true;
}

void FrmMain::FillCallBoxNow() {
    if (!std::exchange(callBoxPending_, false))
        return;
    const int count = std::clamp(state_.CallCount, 0, CallListSlots);
    AddSortedItems(ui_->Combo1, std::vector<std::string>(state_.CallList.begin() + 1,
                                                         state_.CallList.begin() + 1 + count));
}

void FrmMain::Combo1_Click() {
    const QString callSign = ui_->Combo1->currentText();
    // The folder is read afresh each time: the terminal sends and deletes messages.
    if (TerminalFolder(state_.ProgramFolder).HasMessageFor(callSign)) {
        MsgBox(this,
               QStringLiteral("There Is Already A Message For ") + callSign +
                   QStringLiteral(" Waiting To Go.\n\nUse The EDIT A MESSAGE Button If You Wish "
                                  "To Edit This Message."),
               MsgBoxType::Stop, QStringLiteral("WARNING"));
        EmptyComposition();
        ui_->Combo1->setFocus(Qt::OtherFocusReason);
        return;
    }
    ui_->Label5->setText(MessageNameFor(callSign));
    ui_->Text1->setFocus(Qt::OtherFocusReason);
}

void FrmMain::Combo1_LostFocus() {
    const QString callSign = UpperCaseEightBit(ui_->Combo1->currentText());
    if (callSign != ui_->Combo1->currentText())
        ui_->Combo1->setEditText(callSign);
    ui_->Label5->setText(callSign.isEmpty() ? QString() : MessageNameFor(callSign));
}

bool FrmMain::Text1_KeyPress(int keyAscii) {
    if (keyAscii != Ascii(KeyCode::KeyEnter))
        return false;
    ui_->Text2->setFocus(Qt::OtherFocusReason);
    return true;
}

void FrmMain::Text1_Edited() {
    const LimitedEdit edit = LimitEdit(subjectBefore_.toStdU16String(),
                                       ui_->Text1->text().toStdU16String(), SubjectLimit);
    if (edit.changed) {
        ui_->Text1->setText(QString::fromStdU16String(edit.text));
        ui_->Text1->setCursorPosition(static_cast<int>(edit.cursor));
    }
    subjectBefore_ = ui_->Text1->text();
}

void FrmMain::Command3D1_Click() {
    const QString messageName = ui_->Label5->text();
    if (messageName.isEmpty()) {
        ui_->Combo1->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (ui_->Text1->text().isEmpty()) {
        ui_->Text1->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!IsSavableMessageName(ToEightBit(messageName))) {
        // The name comes from typing, so it must stay one file inside TEXT.
        MsgBox(this,
               QStringLiteral("The Message Has Not Been Saved.\n\nThe Call Sign ") +
                   ApplyEightBitRule(messageName, CallSignOfMessageName) +
                   QStringLiteral(" Cannot Be A File Name: ") + WhyNoFileName(messageName),
               MsgBoxType::Stop, SaveTitle);
        ui_->Combo1->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (MsgBox(this, QStringLiteral("Are You Sure?"), MsgBoxType::Question, SaveTitle) !=
        MsgBoxAnswer::Yes)
        return;
    if (!WriteMessageFile(messageName))
        return;
    EmptyComposition();
    ui_->Text1->setFocus(Qt::OtherFocusReason);
}

bool FrmMain::WriteMessageFile(const QString& messageName) {
    const std::string bytes = MessageFileBytes(
        ToEightBit(ui_->Text1->text()), DocumentToEightBit(ui_->Text2->document()->toRawText()));
    const WriteResult written =
        TerminalFolder(state_.ProgramFolder).SaveMessage(messageName, bytes);
    if (written.ok)
        return true;
    // Nothing is emptied: the operator can mend the cause and save again.
    MsgBox(this,
           QStringLiteral("The Message ") + messageName + QStringLiteral(" Was Not Saved.\n\n") +
               written.error,
           MsgBoxType::Stop, SaveTitle);
    return false;
}

std::optional<AnswerKey> FrmMain::Text2_KeyPress(int keyAscii) {
    // The line break goes to the message text itself, right after the blank typed.
    if (lineBuffer_.KeyTyped(keyAscii))
        return AnswerKey{Qt::Key_Return, QStringLiteral("\r")};
    return std::nullopt;
}

void FrmMain::ResetLineBuffer() {
    lineBuffer_.Clear();
}

void FrmMain::EmptyComposition() {
    ui_->Combo1->setCurrentIndex(-1);
    ui_->Combo1->setEditText(QString());
    ui_->Label5->clear();
    ui_->Text1->clear();
    ui_->Text2->clear();
    ResetLineBuffer();
}

void FrmMain::LoadMessage(const QString& callSign, const QString& messageName,
                          const QString& subject, const QString& text) {
    ui_->Combo1->setEditText(callSign);
    ui_->Label5->setText(messageName);
    ui_->Text1->setText(subject);
    SetEightBitText(ui_->Text2, text);
    ResetLineBuffer();
}

void FrmMain::AppendToMessage(const QString& text) {
    // One cursor at the end, so the text already there is never rewritten.
    QTextCursor end(ui_->Text2->document());
    end.movePosition(QTextCursor::End);
    InsertEightBit(end, text);
}

void FrmMain::InsertAtCaret(const QString& text) {
    QTextCursor caret = ui_->Text2->textCursor();
    InsertEightBit(caret, text);
    ui_->Text2->setTextCursor(caret);
}

std::size_t FrmMain::MessageRoom() const {
    // Each line break counts twice, as the file's CR LF: the document counts
    // it once, and every block but the first begins after one.
    const QTextDocument* document = ui_->Text2->document();
    const auto size = static_cast<std::size_t>(document->characterCount() - 1) +
                      static_cast<std::size_t>(document->blockCount() - 1);
    return size < MessageTextLimit ? MessageTextLimit - size : 0;
}

void FrmMain::RefillCallBox() {
    callBoxPending_ = true;
    ui_->Combo1->clear();
    ui_->Combo1->setEditText(QString());
    FillCallBoxNow();
}

void FrmMain::AddToCallBox(const QString& callSign) {
    FillCallBoxNow();
    AddSortedItem(ui_->Combo1, callSign);
}

QString FrmMain::MessageName() const {
    return ui_->Label5->text();
}

void FrmMain::FocusMessageText() {
    // Asked for by a window that is closing, so the main window comes to the front too.
    activateWindow();
    ui_->Text2->setFocus(Qt::OtherFocusReason);
}
