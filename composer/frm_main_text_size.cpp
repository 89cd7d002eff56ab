#include "composer/frm_main.h"

#include <QPlainTextEdit>

#include "platform/design.h"
#include "platform/fonts.h"
#include "platform/key_preview.h"
#include "platform/keystroke.h"
#include "platform/sscommand.h"
#include "platform/text_file.h"
#include "platform/window_setup.h"
#include "rules/text_size.h"
#include "store/stores.h"
#include "ui_FRMMAIN.h"

namespace {
const QColor ChosenSize(0xFF, 0x00, 0x00); // &H0000FF
const QColor OtherSize(0x00, 0x00, 0xFF);  // &HFF0000
constexpr int FallbackHeightTwips = 4400;
} // namespace

void FrmMain::ConnectTextSize() {
    connect(ui_->Command3D3, &QPushButton::clicked, this, &FrmMain::Command3D3_Click);
    connect(ui_->Command3D4, &QPushButton::clicked, this, &FrmMain::Command3D4_Click);
    connect(ui_->Command3D5, &QPushButton::clicked, this, &FrmMain::Command3D5_Click);
    connect(ui_->Command3D6, &QPushButton::clicked, this, &FrmMain::Command3D6_Click);
    connect(ui_->Command3D7, &QPushButton::clicked, this, &FrmMain::Command3D7_Click);
    connect(ui_->Command3D8, &QPushButton::clicked, this, &FrmMain::Command3D8_Click);
    InstallControlKeyPress(ui_->Text2, [this](int keyAscii) {
        Text2_KeyPress(keyAscii);
        return false; // the box always gets the key itself
    });
}

void FrmMain::RegisterTextFont() {
    const QString face = QString::fromLatin1(TerminalFace.data(), TerminalFace.size());
    // Each size is registered when it is first asked for (SetTextFont).
    if (!fonts_.Knows(face))
        fonts_.AddFile(ResolveName(state_.ProgramFolder, QStringLiteral("tarnvek.fon")));
}

void FrmMain::ApplyStoredTextSize() {
    const auto button = SizeButtonForSetting(state_.FontSizeSetting);
    if (button) {
        TextSizeClick(*button);
        MarkTextSize(*button);
        return;
    }
    // No size a button gives: the design size, in the terminal face where
    // there is one, else the design font itself.
    QFont font = DesignFontFrom(textDesignFont_, fonts_);
    const QString face = QString::fromLatin1(TerminalFace.data(), TerminalFace.size());
    if (fonts_.Knows(face)) {
        fonts_.PrepareSize(face, PixelsOfPoints(font.pointSizeF()), false);
        font.setFamily(QStringLiteral("TarnVek"));
        font.setBold(false);
    }
    ui_->Text2->setFont(font);
}

void FrmMain::SetTextFont(double size) {
    QFont font = ui_->Text2->font();
    font.setBold(false);
    const QString face = QString::fromLatin1(TerminalFace.data(), TerminalFace.size());
    if (fonts_.Knows(face)) {
        font.setFamily(face);
        // The face is known, so the box shows it under the name it was set by;
        // asking the toolkit would load a font only to be replaced at once.
        const std::string shown = font.family().toStdString();
        const double points = NearestFontSize(size, shown, TwipsPerPixel());
        if (points > 0) {
            fonts_.PrepareSize(face, PixelsOfPoints(points), false);
            font.setPointSizeF(points);
            ui_->Text2->setFont(font);
            return;
        }
    }
    ui_->Text2->setFont(fonts_.DesignFont(QStringLiteral("terminal"), 9, false));
    QRect box = ui_->Text2->geometry();
    box.setHeight(Twips(FallbackHeightTwips));
    ui_->Text2->setGeometry(box);
    // Nothing shows them again: without the terminal font they cannot work.
    for (int i = 0; i < int(SizeButtons.size()); ++i)
        SizeButton(i)->hide();
}

void FrmMain::TextSizeClick(std::size_t button) {
    const SizeButtonInfo& info = SizeButtons[button];
    SetTextFont(info.points);
    state_.FontSizeSetting = std::string(info.stored);
    WriteSettings(state_);
    MarkTextSize(button);
}

void FrmMain::MarkTextSize(std::size_t button) {
    for (std::size_t i = 0; i < SizeButtons.size(); ++i)
        SizeButton(int(i))->setForeColor(i == button ? ChosenSize : OtherSize);
}

void FrmMain::Command3D3_Click() {
    TextSizeClick(0);
}
void FrmMain::Command3D4_Click() {
    TextSizeClick(1);
}
void FrmMain::Command3D5_Click() {
    TextSizeClick(2);
}
void FrmMain::Command3D6_Click() {
    TextSizeClick(3);
}
void FrmMain::Command3D7_Click() {
    TextSizeClick(4);
}
void FrmMain::Command3D8_Click() {
    TextSizeClick(5);
}

void FrmMain::Text2_KeyPress(int keyAscii) {
    // The line break goes to the message text itself, after the blank typed.
    if (lineBuffer_.KeyTyped(keyAscii))
        PostKeystroke(ui_->Text2, Qt::Key_Return, QStringLiteral("\r"));
}

void FrmMain::ResetLineBuffer() {
    lineBuffer_.Clear();
}
