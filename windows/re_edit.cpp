/*
 * Fits the RE-EDIT form to the shared MessagePicker: the constructor hands its file list to
 * SetUpPicker, TakePick does the picking, and this class shows the reason when a picked message
 * was not loaded.
 */
#include "windows/re_edit.h"

#include "controls/file_list_box.h"
#include "controls/key_preview.h"
#include "platform/msgbox.h"
#include "ui_RE-EDIT.h"
#include <QCloseEvent>

ReEdit::ReEdit(const ProgramState& state, Composition& composition, FontRegistry& fonts,
               QWidget* owner)
    : MessagePicker(state, composition, owner), ui_(std::make_unique<Ui::RE_EDIT>()) {
    ui_->setupUi(this);
    setWindowModality(Qt::ApplicationModal);
    SetUpPicker(ui_->File1, fonts);
}

ReEdit::~ReEdit() = default;

void ReEdit::File1_Click(int row) {
    const auto picked = TakePick(row);
    if (picked && !picked->notLoaded.isEmpty())
        MsgBox(this, picked->notLoaded, MsgBoxType::Stop, QStringLiteral("RE-EDIT"));
}
