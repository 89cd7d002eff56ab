#include "windows/re_edit.h"

#include "platform/file_list_box.h"
#include "platform/msgbox.h"
#include "ui_RE-EDIT.h"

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
        MsgBox(picked->notLoaded, MsgBoxType::Stop, QStringLiteral("RE-EDIT"));
}
