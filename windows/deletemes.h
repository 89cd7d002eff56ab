#pragma once

#include <memory>

#include <QWidget>

#include "store/program_state.h"

class FontRegistry;
namespace Ui {
class deletemes;
}

class Composition;
struct PickedMessage;

// The delete picker: lists the messages waiting in TEXT; the one picked is
// loaded into the composition and, once the window has closed, offered for
// deleting. The main window stays usable while it is open. It goes when it
// closes.
class DeleteMes : public QWidget {
    Q_OBJECT
public:
    DeleteMes(const ProgramState& state, Composition& composition, FontRegistry& fonts,
              QWidget* owner);
    ~DeleteMes() override;

    // Shown and brought to the front; a window already open keeps its list.
    void Open();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void Form_KeyPress(int keyAscii);
    void File1_Click(int row);
    void OfferToDelete(const PickedMessage& message);

    const ProgramState& state_;
    Composition& composition_;
    std::unique_ptr<Ui::deletemes> ui_;
};
