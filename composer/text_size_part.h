#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include <QObject>
#include <QString>

#include "store/program_state.h"

class FontRegistry;
class QPlainTextEdit;
class SSCommand;

// The message text's size: the terminal font it is shown in, the six size
// buttons, and the fallback face when that font cannot be had.
class TextSizePart : public QObject {
    Q_OBJECT
public:
    // `designFont` is the message text's own design font ("face,points[,bold]"),
    // which it shows only where no size of the terminal font is applied.
    TextSizePart(ProgramState& state, FontRegistry& fonts, QPlainTextEdit* text,
                 std::array<SSCommand*, 6> buttons, QString designFont, QObject* parent = nullptr);

    // Makes the terminal's font file known to the registry, when it can be
    // read; its sizes are registered as they are applied. False when the
    // terminal face is not known after all.
    [[nodiscard]] static bool RegisterTextFont(const ProgramState& state, FontRegistry& fonts);
    // The pixels of the em of the terminal face's size that FontSizeSetting
    // gives, when it is one of the buttons' sizes.
    static std::optional<int> StoredTextPixels(const ProgramState& state);
    // The terminal's font file in the program's folder.
    static QString TextFontFile(const ProgramState& state);
    // Registers the size that ApplyStoredTextSize will apply when
    // FontSizeSetting is one of the buttons' sizes, so that it can be done
    // before any control shows a font.
    static void PrepareStoredTextSize(const ProgramState& state, FontRegistry& fonts);
    // Applies FontSizeSetting as its button's click would, when a button has
    // that size; else the design size, in the terminal face where there is one.
    // The message text's font is set here, once.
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
    FontRegistry& fonts_;
    QPlainTextEdit* text_;
    std::array<SSCommand*, 6> buttons_;
    QString designFont_;
};
