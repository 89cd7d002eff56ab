#pragma once

#include <memory>

#include "windows/message_pick.h"

namespace Ui {
class RE_EDIT;
}

// The re-edit picker: lists the messages waiting in TEXT; the one picked is
// loaded into the composition to be changed and saved again. It is modal: the
// main window takes no input while it is open. It goes when it closes.
class ReEdit : public MessagePicker {
    Q_OBJECT
public:
    ReEdit(const ProgramState& state, Composition& composition, FontRegistry& fonts,
           QWidget* owner);
    ~ReEdit() override;

private:
    void File1_Click(int row) override;

    std::unique_ptr<Ui::RE_EDIT> ui_;
};
