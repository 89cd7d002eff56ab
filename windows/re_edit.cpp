#include "windows/re_edit.h"

#include <QCloseEvent>

#include "controls/file_list_box.h"
#include "controls/key_preview.h"
#include "platform/msgbox.h"
#include "platform/window_setup.h"
#include "rules/key_codes.h"
#include "ui_RE-EDIT.h"
#include "windows/message_pick.h"

ReEdit::ReEdit(const ProgramState& state, Composition& composition, FontRegistry& fonts,
               QWidget* owner)
    : QWidget(owner), state_(state), composition_(composition),
      ui_(std::make_unique<Ui::RE_EDIT>()) {
    ui_->setupUi(this);
    SetUpPickerWindow(this, ui_->File1, fonts);
    setWindowModality(Qt::ApplicationModal);
    connect(ui_->File1, &FileListBox::picked, this, &ReEdit::File1_Click);
    InstallKeyPreview(this, [this](int keyAscii) { Form_KeyPress(keyAscii); });
    Form_Load();
}

ReEdit::~ReEdit() = default;

void ReEdit::Open() {
    show();
    raise();
    activateWindow();
}

void ReEdit::Form_Load() {
    CentreOnScreen(this);
    // Listed now and only now, so a message saved or deleted since is shown as it is.
    ListWaitingMessages(ui_->File1, state_);
}

void ReEdit::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    ReturnToOwner(this);
}

void ReEdit::Form_KeyPress(int keyAscii) {
    if (keyAscii == Ascii(KeyCode::KeyEsc))
        close();
}

void ReEdit::File1_Click(int row) {
    // A pick in a list of no messages loads nothing, and the window closes.
    if (row < 0) {
        close();
        return;
    }
    // Read before anything is shown: a file that cannot be read changes nothing.
    const PickedMessage picked = ReadPickedMessage(ui_->File1, row);
    if (picked.loaded())
        ShowPickedMessage(composition_, picked);
    close();
    if (!picked.notLoaded.isEmpty())
        MsgBox(this, picked.notLoaded, MsgBoxType::Stop, QStringLiteral("RE-EDIT"));
}
