#include "windows/re_edit.h"

#include <QCloseEvent>

#include "platform/key_preview.h"
#include "platform/window_setup.h"
#include "rules/key_codes.h"
#include "ui_RE-EDIT.h"
#include "windows/message_pick.h"

ReEdit::ReEdit(const ProgramState& state, Composition& composition, QWidget* owner)
    : QWidget(owner), state_(state), composition_(composition),
      ui_(std::make_unique<Ui::RE_EDIT>()) {
    ui_->setupUi(this);
    SetUpPickerWindow(this, ui_->File1);
    setWindowModality(Qt::ApplicationModal);
    connect(ui_->File1, &QListWidget::itemSelectionChanged, this, &ReEdit::File1_Click);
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
    if (keyAscii == KeyEsc)
        close();
}

void ReEdit::File1_Click() {
    if (ui_->File1->selectedItems().isEmpty())
        return; // the list was emptied; nothing was picked
    // Read before anything is shown: a file that cannot be read changes nothing.
    if (const auto picked = ReadPickedMessage(ui_->File1))
        ShowPickedMessage(composition_, *picked);
    close();
}
