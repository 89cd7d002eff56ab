#include "windows/deletemes.h"

#include <QCloseEvent>

#include "controls/file_list_box.h"
#include "controls/key_preview.h"
#include "platform/file_names.h"
#include "platform/msgbox.h"
#include "platform/text_file.h"
#include "platform/window_setup.h"
#include "rules/key_codes.h"
#include "ui_DELETE.h"
#include "windows/composition.h"
#include "windows/message_pick.h"

namespace {
const QString DeleteTitle = QStringLiteral("DELETE");
}

DeleteMes::DeleteMes(const ProgramState& state, Composition& composition, FontRegistry& fonts,
                     QWidget* owner)
    : QWidget(owner), state_(state), composition_(composition),
      ui_(std::make_unique<Ui::deletemes>()) {
    ui_->setupUi(this);
    SetUpPickerWindow(this, ui_->File1, fonts);
    connect(ui_->File1, &FileListBox::picked, this, &DeleteMes::File1_Click);
    InstallKeyPreview(this, [this](int keyAscii) { Form_KeyPress(keyAscii); });
    Form_Load();
}

DeleteMes::~DeleteMes() = default;

void DeleteMes::Open() {
    show();
    raise();
    activateWindow();
}

void DeleteMes::Form_Load() {
    CentreOnScreen(this);
    // Listed now and only now, so a message saved or deleted since is shown as it is.
    ListWaitingMessages(ui_->File1, state_);
}

void DeleteMes::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    ReturnToOwner(this);
}

void DeleteMes::Form_KeyPress(int keyAscii) {
    if (keyAscii == Ascii(KeyCode::KeyEsc))
        close();
}

void DeleteMes::File1_Click(int row) {
    // A pick in a list of no messages loads nothing, and the window closes.
    if (row < 0) {
        close();
        return;
    }
    // Read before anything is shown: a file that cannot be read changes
    // nothing; one gone since the list was made is not offered for deleting.
    const PickedMessage picked = ReadPickedMessage(ui_->File1, row);
    if (picked.loaded())
        ShowPickedMessage(composition_, picked);
    close();
    if (picked.gone)
        return;
    // A message that cannot be loaded (too large, not a plain file) can
    // still be deleted, once the operator knows why it was not shown.
    if (!picked.notLoaded.isEmpty())
        MsgBox(this, picked.notLoaded, MsgBoxType::Stop, DeleteTitle);
    OfferToDelete(picked);
}

void DeleteMes::OfferToDelete(const PickedMessage& message) {
    if (MsgBox(this, QStringLiteral("Do You Want To Delete This Message?"), MsgBoxType::Question,
               DeleteTitle) != MsgBoxAnswer::Yes)
        return;
    const RemoveResult removed = RemoveFileInside(state_.ProgramFolder, message.path);
    if (!removed.ok) {
        // The message stays loaded: the terminal would still send the file.
        MsgBox(this,
               QStringLiteral("The Message ") + message.messageName +
                   QStringLiteral(" Was Not Deleted.\n\n") + removed.error,
               MsgBoxType::Stop, DeleteTitle);
        return;
    }
    // A message that was never loaded leaves the composition as it was.
    if (message.loaded())
        composition_.EmptyComposition();
}
