#pragma once

#include <memory>

#include "windows/message_pick.h"

namespace Ui {
class deletemes;
}

// The delete picker: lists the messages waiting in TEXT; the one picked is
// loaded into the composition and, once the window has closed, offered for
// deleting. The main window stays usable while it is open; one already open
// keeps its list when it is asked for again (Open). It goes when it closes.
class DeleteMes : public MessagePicker {
    Q_OBJECT
public:
    DeleteMes(const ProgramState& state, Composition& composition, FontRegistry& fonts,
              QWidget* owner);
    ~DeleteMes() override;

private:
    void File1_Click(int row) override;
    void OfferToDelete(const PickedMessage& message);

    std::unique_ptr<Ui::deletemes> ui_;
};
