#include "composer/text_size_part.h"

#include <QPlainTextEdit>

#include "controls/design.h"
#include "controls/sscommand.h"
#include "platform/fonts.h"
#include "platform/text_file.h"
#include "platform/window_setup.h"
#include "rules/text_size.h"
#include "store/stores.h"
#include "store/terminal_folder.h"

namespace {
const QColor ChosenSize(0xFF, 0x00, 0x00); // &H0000FF
const QColor OtherSize(0x00, 0x00, 0xFF);  // &HFF0000
constexpr int FallbackHeightTwips = 4400;

QString TerminalFaceName() {
    return QString::fromLatin1(TerminalFace.data(), static_cast<qsizetype>(TerminalFace.size()));
}

// The point size of the terminal face that a size asked for is shown in, or 0
// when it has none near enough.
double TerminalPoints(double size) {
    return NearestFontSize(size, TerminalFace, TwipsPerPixel());
}
} // namespace

TextSizePart::TextSizePart(ProgramState& state, FontRegistry& fonts, QPlainTextEdit* text,
                           std::array<SSCommand*, 6> buttons, QString designFont, QObject* parent)
    : QObject(parent), state_(state), fonts_(fonts), text_(text), buttons_(buttons),
      designFont_(std::move(designFont)) {
    // Command3D3 to Command3D8, smallest size first.
    void (TextSizePart::*const handlers[])() = {
        &TextSizePart::Command3D3_Click, &TextSizePart::Command3D4_Click,
        &TextSizePart::Command3D5_Click, &TextSizePart::Command3D6_Click,
        &TextSizePart::Command3D7_Click, &TextSizePart::Command3D8_Click};
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        connect(buttons_[i], &QPushButton::clicked, this, handlers[i]);
}

bool TextSizePart::RegisterTextFont(const ProgramState& state, FontRegistry& fonts) {
    // Each size is registered when it is first asked for (SetTextFont). A
    // file that cannot be used, or holds another face, leaves the face unknown.
    const QString face = TerminalFaceName();
    return fonts.Knows(face) || (fonts.AddFile(TextFontFile(state)) > 0 && fonts.Knows(face));
}

QString TextSizePart::TextFontFile(const ProgramState& state) {
    return TerminalFolder(state.ProgramFolder).FontFile();
}

std::optional<int> TextSizePart::StoredTextPixels(const ProgramState& state) {
    const auto button = SizeButtonForSetting(state.FontSizeSetting);
    if (!button)
        return std::nullopt;
    const double points = TerminalPoints(SizeButtons[*button].points);
    return points > 0 ? std::optional<int>(PixelsOfPoints(points)) : std::nullopt;
}

void TextSizePart::PrepareStoredTextSize(const ProgramState& state, FontRegistry& fonts) {
    const auto pixels = StoredTextPixels(state);
    if (pixels && fonts.Knows(TerminalFaceName()))
        fonts.PrepareSize(TerminalFaceName(), *pixels, false);
}

void TextSizePart::ApplyStoredTextSize() {
    if (const auto button = SizeButtonForSetting(state_.FontSizeSetting)) {
        Click(*button);
        return;
    }
    QFont font = DesignFontFrom(designFont_, fonts_);
    const QString face = TerminalFaceName();
    if (fonts_.Knows(face)) {
        fonts_.PrepareSize(face, DesignFontPixels(designFont_), false);
        font.setFamily(face);
        font.setBold(false);
    }
    text_->setFont(font);
}

void TextSizePart::SetTextFont(double size) {
    QFont font = text_->font();
    font.setBold(false);
    const QString face = TerminalFaceName();
    if (fonts_.Knows(face)) {
        font.setFamily(face);
        // The face is known, so the box shows it under the name it was set by;
        // asking the toolkit would load a font only to be replaced at once.
        if (const double points = TerminalPoints(size); points > 0) {
            fonts_.PrepareSize(face, PixelsOfPoints(points), false);
            font.setPointSizeF(ScreenPoints(points));
            text_->setFont(font);
            return;
        }
    }
    text_->setFont(fonts_.DesignFont(QStringLiteral("terminal"), 9, false));
    QRect box = text_->geometry();
    box.setHeight(Twips(FallbackHeightTwips));
    text_->setGeometry(box);
    // Nothing shows them again: without the terminal font they cannot work.
    for (SSCommand* button : buttons_)
        button->hide();
}

void TextSizePart::Click(std::size_t button) {
    const SizeButtonInfo& info = SizeButtons[button];
    SetTextFont(info.points);
    state_.FontSizeSetting = std::string(info.stored);
    // The size applies to this run even when the file cannot be written.
    if (const WriteResult written = WriteSettings(state_); !written.ok)
        SaySettingsNotWritten(written);
    Mark(button);
}

void TextSizePart::Mark(std::size_t button) {
    // The red caption shows the chosen size; a screen reader is told it in words.
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i]->setForeColor(i == button ? ChosenSize : OtherSize);
        buttons_[i]->setAccessibleDescription(i == button ? QStringLiteral("chosen") : QString());
    }
}
