/*
 * Edits the call-sign list while keeping memory, the list file and the lists on screen in step.
 * Both buttons work on the call in Text1, whether typed there or copied from a row picked in
 * List1. After the operator agrees, each builds a complete new list and hands it to
 * SaveChangedList, which puts it in the program state and saves it, or restores the state if
 * saving fails. The lists on screen are changed only after a successful save, so they do not show
 * a call the file lacks.
 */
#include "windows/newcall.h"

#include <span>

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>

#include "controls/design.h"
#include "controls/focus_events.h"
#include "controls/key_preview.h"
#include "controls/list_keys.h"
#include "controls/one_line_box.h"
#include "controls/sorted_combo.h"
#include "platform/eight_bit.h"
#include "platform/msgbox.h"
#include "platform/window_setup.h"
#include "rules/call_list_edit.h"
#include "rules/key_codes.h"
#include "store/stores.h"
#include "ui_NEWCALL.h"
#include "windows/composition.h"

namespace {
// The client area below the menu bar, in pixels at 96 dpi (3030 x 5820 twips).
constexpr int ClientWidth = 202;
// At 96 dpi a pixel is 1440 / 96 = 15 twips, so 5820 twips make 388 pixels and 3030 make 202.
constexpr int ClientHeight = 388;

const QString CheckTitle = QStringLiteral("CHECK CALL");
const QString RemoveTitle = QStringLiteral("REMOVE CALL");
const QString EnterCaption = QStringLiteral("Enter New Call Here");
const QString RemoveCaption = QStringLiteral("Remove This Call??");

// Calls sit in slots 1 to CallCount and slot 0 is passed over: with a count of 3 the span covers
// slots 1, 2 and 3. It is a view into the state, not a copy, so it must not be held across a
// change to CallList or CallCount.
std::span<const std::string> UsedSlots(const ProgramState& state) {
    return {state.CallList.data() + 1, static_cast<std::size_t>(state.CallCount)};
}
} // namespace

NewCall::NewCall(ProgramState& state, Composition& composition, FontRegistry& fonts,
                 QWidget* parent)
    : QMainWindow(parent), state_(state), composition_(composition),
      ui_(std::make_unique<Ui::newcall>()) {
    ui_->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    ApplyDesign(this, fonts);
    setWindowIcon(ProgramIcon());
    ui_->Panel3D1->setFixedSize(ClientWidth, ClientHeight);
    // The menu bar's height comes on top, so that the panel below it keeps its full height.
    resize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
    SetFixedFrame(this, false);
    // A call sign is one line of the list file, each character as the file holds it.
    KeepToOneEightBitLine(ui_->Text1);

    connect(ui_->Command3D1, &QPushButton::clicked, this, &NewCall::Command3D1_Click);
    connect(ui_->Command3D2, &QPushButton::clicked, this, &NewCall::Command3D2_Click);
    // A call is picked by a click or by moving through the list with the keys.
    ChooseFirstRowOnFirstMove(ui_->List1);
    ShowFocusMark(ui_->List1);
    // Both signals are needed: the keys move the selection without a click, and a click on the row
    // already selected changes no selection but must still put its call back into Text1. When one
    // click raises both, the second run sets the same texts again.
    connect(ui_->List1, &QListWidget::itemClicked, this, &NewCall::List1_Click);
    connect(ui_->List1, &QListWidget::itemSelectionChanged, this, &NewCall::List1_Click);
    InstallControlKeyPress(ui_->Text1, [this](int keyAscii) { return Text1_KeyPress(keyAscii); });
    InstallLostFocus(ui_->Text1, [this] { Text1_LostFocus(); });
    connect(ui_->exitmnu, &QAction::triggered, this, &NewCall::exitmnu_Click);
    InstallKeyPreview(this, [this](int keyAscii) { Form_KeyPress(keyAscii); });
    Form_Load();
}

NewCall::~NewCall() = default;

void NewCall::Form_Load() {
    CentreOnScreen(this);
    FillList();
    ui_->Text1->setFocus(Qt::OtherFocusReason);
}

void NewCall::Form_KeyPress(int keyAscii) {
    if (keyAscii == Ascii(KeyCode::KeyEsc))
        close();
}

void NewCall::exitmnu_Click() {
    close();
}

void NewCall::FillList() {
    QStringList calls;
    calls.reserve(state_.CallCount);
    for (const std::string& call : UsedSlots(state_))
        calls.append(FromEightBit(call));
    AddSortedItems(ui_->List1, std::move(calls));
}

void NewCall::FocusEntry() {
    ui_->Text1->setFocus(Qt::OtherFocusReason);
}

bool NewCall::Text1_KeyPress(int keyAscii) {
    if (keyAscii != Ascii(KeyCode::KeyEnter))
        return false;
    // Enter leaves the focus in the box, so the upper-casing otherwise done on leaving it has to
    // run here, before the click handler reads the text.
    Text1_LostFocus();
    Command3D1_Click();
    return true;
}

void NewCall::Text1_LostFocus() {
    const QString upper = UpperCaseEightBit(ui_->Text1->text());
    // Set only when it differs, since setText moves the cursor to the end and drops the selection
    // and undo history.
    if (upper != ui_->Text1->text())
        ui_->Text1->setText(upper);
}

void NewCall::List1_Click() {
    const QList<QListWidgetItem*> picked = ui_->List1->selectedItems();
    // A selection can also change to nothing; what stands in Text1 is then kept.
    if (picked.isEmpty())
        return;
    ui_->Text1->setText(picked.first()->text());
    ui_->Label2->setText(RemoveCaption);
}

// Entry 0 goes into slot 1, and slots past the last entry are blanked: two entries fill slots 1
// and 2 and empty the rest. Callers must not pass more entries than there are slots after slot 0,
// because CallCount takes the number of entries as it is.
bool NewCall::SaveChangedList(const std::vector<std::string>& entries, const QString& title,
                              const QString& notDone) {
    // Copied before the slots are overwritten: SaveCallList is given the state itself, so the new
    // list has to be in memory before anyone knows whether it can be saved.
    const auto before = state_.CallList;
    const int countBefore = state_.CallCount;
    for (std::size_t slot = 1; slot < state_.CallList.size(); ++slot)
        state_.CallList[slot] = slot <= entries.size() ? entries[slot - 1] : std::string();
    state_.CallCount = static_cast<int>(entries.size());
    const WriteResult saved = SaveCallList(state_);
    if (saved.ok)
        return true;
    // The file still holds the list as it was, so memory and the lists keep it too.
    state_.CallList = before;
    state_.CallCount = countBefore;
    MsgBox(this, notDone + QStringLiteral(" The List Could Not Be Saved.\n\n") + saved.error,
           MsgBoxType::Stop, title);
    return false;
}

void NewCall::Command3D1_Click() {
    const QString entry = ui_->Text1->text();
    if (entry.isEmpty()) {
        FocusEntry();
        return;
    }
    if (MsgBox(this,
               QStringLiteral("Do You Wish To Enter ") + entry + QStringLiteral(" Into The List?"),
               MsgBoxType::Question, CheckTitle) != MsgBoxAnswer::Yes) {
        // A No keeps the typed call in the box, so it can be corrected and entered again.
        FocusEntry();
        return;
    }
    // Compared and stored in its 8-bit form, the form the slots hold.
    const std::string callSign = ToEightBit(entry);
    // Shown as the file will hold it.
    const QString shown = FromEightBit(callSign);
    switch (CheckAddition(UsedSlots(state_), callSign, CallListSlots)) {
    // A call already in the list needs no saving; the box is emptied without a message, ready for
    // the next one.
    case Addition::AlreadyListed:
        ui_->Text1->clear();
        FocusEntry();
        return;
    case Addition::ListFull:
        MsgBox(this,
               QStringLiteral("The List Is Full: It Holds %1 Calls.\n\nRemove A Call Before "
                              "Entering ")
                       .arg(CallListSlots) +
                   shown + QStringLiteral("."),
               MsgBoxType::Stop, CheckTitle);
        FocusEntry();
        return;
    case Addition::Add:
        break;
    }
    // A separate copy, because SaveChangedList overwrites the slots that the span looks into.
    std::vector<std::string> entries(UsedSlots(state_).begin(), UsedSlots(state_).end());
    entries.push_back(callSign);
    if (!SaveChangedList(entries, CheckTitle,
                         QStringLiteral("The Call ") + shown +
                             QStringLiteral(" Was Not Entered Into The List:"))) {
        FocusEntry();
        return;
    }
    AddSortedItem(ui_->List1, shown);
    composition_.AddToCallBox(shown);
    ui_->Text1->clear();
    FocusEntry();
}

void NewCall::Command3D2_Click() {
    const QString entry = ui_->Text1->text();
    if (entry.isEmpty()) {
        MsgBox(this, QStringLiteral("No Call Selected"), MsgBoxType::Stop, RemoveTitle);
        FocusEntry();
        return;
    }
    if (MsgBox(this,
               QStringLiteral("Are You Sure You Want To Remove ") + entry +
                   QStringLiteral(" From The List"),
               MsgBoxType::Question, RemoveTitle) != MsgBoxAnswer::Yes) {
        // Unlike a refused entry, a refused removal empties the box, so the call does not stay
        // there for the next press of a button.
        ui_->Text1->clear();
        FocusEntry();
        return;
    }
    if (!SaveChangedList(WithoutCallSign(UsedSlots(state_), ToEightBit(entry)), RemoveTitle,
                         QStringLiteral("The Call ") + entry +
                             QStringLiteral(" Was Not Removed From The List:"))) {
        FocusEntry();
        return;
    }
    ui_->List1->clear();
    ui_->Text1->clear();
    FocusEntry();
    // Puts back the caption that List1_Click changed when a call was picked.
    ui_->Label2->setText(EnterCaption);
    // Both lists show what the file now holds.
    LoadCallList(state_);
    // Follows the reload, because FillList takes its rows from the state.
    FillList();
    composition_.RefillCallBox();
}
