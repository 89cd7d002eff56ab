#pragma once

#include <array>
#include <cstddef>

#include <QObject>

#include "store/program_state.h"

class QPlainTextEdit;
class SSCommand;

// The message text's size: the terminal font it is shown in, the six size
// buttons, and the fallback face when that font cannot be had.
class TextSizePart : public QObject {
    Q_OBJECT
public:
    TextSizePart(ProgramState& state, QPlainTextEdit* text, std::array<SSCommand*, 6> buttons,
                 QObject* parent = nullptr);

    // Makes the terminal's font file known to the toolkit, when it can be read,
    // and shows the message text in it.
    void RegisterTextFont();
    // Applies FontSizeSetting as its button's click would, when a button has that size.
    void ApplyStoredTextSize();
    // The message text is shown in this size (points) of the terminal font;
    // when that font cannot be had, in the fallback face, and the size buttons
    // go for the rest of the run.
    void SetTextFont(double size);

private:
    void Command3D3_Click() { Click(0); }
    void Command3D4_Click() { Click(1); }
    void Command3D5_Click() { Click(2); }
    void Command3D6_Click() { Click(3); }
    void Command3D7_Click() { Click(4); }
    void Command3D8_Click() { Click(5); }
    void Click(std::size_t button);
    void Mark(std::size_t button);

    ProgramState& state_;
    QPlainTextEdit* text_;
    std::array<SSCommand*, 6> buttons_;
};
