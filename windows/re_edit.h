#pragma once

#include <memory>

#include <QWidget>

#include "store/program_state.h"

class FontRegistry;
namespace Ui {
class RE_EDIT;
}

class Composition;

// The re-edit picker: lists the messages waiting in TEXT; the one picked is
// loaded into the composition to be changed and saved again. It is modal: the
// main window takes no input while it is open. It goes when it closes.
class ReEdit : public QWidget {
    Q_OBJECT
public:
    ReEdit(const ProgramState& state, Composition& composition, FontRegistry& fonts,
           QWidget* owner);
    ~ReEdit() override;

    // Shown modal, in front.
    void Open();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void Form_KeyPress(int keyAscii);
    void File1_Click(int row);

    const ProgramState& state_;
    Composition& composition_;
    std::unique_ptr<Ui::RE_EDIT> ui_;
};
