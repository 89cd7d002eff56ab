#pragma once

#include <memory>

#include <QMainWindow>

#include "platform/fonts.h"
#include "rules/line_breaking.h"
#include "store/program_state.h"

namespace Ui {
class FrmMain;
}

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class FileListBox;
class SSCommand;

// The main window: the message being composed (call sign, message name,
// subject, text) and the buttons and menu items that open every other window.
class FrmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit FrmMain(ProgramState& state, QWidget* parent = nullptr);
    ~FrmMain() override;

    // The start-up sequence; runs once, before the window is first shown.
    void Form_Load();
    // Restores the window and brings it to the front (a second start asked).
    void BringToFront();

    // The controls other windows read and change.
    QComboBox* Combo1() const;
    QLabel* Label5() const;
    QLineEdit* Text1() const;
    QPlainTextEdit* Text2() const;
    FileListBox* File1() const;
    SSCommand* SizeButton(int index) const; // 0..5: Command3D3..Command3D8

    ProgramState& state() { return state_; }

    // The message text is shown in this size (points) of the terminal font;
    // when that font cannot be had, in the fallback face, and the size buttons
    // go for the rest of the run.
    void SetTextFont(double size);
    // Forgets the line being typed; for whenever the program empties or
    // replaces the whole message text.
    void ResetLineBuffer();
    // The message text as the file takes it: lines separated by LF, a
    // non-breaking space kept as it is (the toolkit's plain text turns it into a blank).
    QString MessageText() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_KeyPress(int keyAscii);
    void ExitProcedure();
    bool AskSaved();

    void exitmnu_Click();
    void aboutmnu_Click();
    void callsmnu_Click();
    void pastemnu_Click();
    void paste2mnu_Click();
    void pfrommnu_Click();
    void wizmnu_Click();
    void Command3D2_Click();
    void Command3D9_Click();
    void Command3D10_Click();

    // Composing and saving a message (frm_main_compose.cpp).
    void SetUpComposing();
    void Combo1_Click();
    void Combo1_LostFocus();
    bool Text1_KeyPress(int keyAscii);
    void Text1_Edited();
    void Command3D1_Click();
    void EmptyComposition();
    bool WriteMessageFile(const QString& messageName);

    // Start-up steps that read the stored data and apply the text size.
    void RegisterTextFont();
    void FillCallBox();
    void ApplyStoredTextSize();

    // Text size and line breaking.
    void ConnectTextSize();
    void Command3D3_Click();
    void Command3D4_Click();
    void Command3D5_Click();
    void Command3D6_Click();
    void Command3D7_Click();
    void Command3D8_Click();
    void TextSizeClick(std::size_t button);
    void MarkTextSize(std::size_t button);
    void Text2_KeyPress(int keyAscii);

    ProgramState& state_;
    // The fonts this window and the windows it opens register, for their lifetime.
    FontRegistry fonts_;
    QString textDesignFont_; // "face,points[,bold]", as the window file gives it
    std::unique_ptr<Ui::FrmMain> ui_;
    // Set once the operator has agreed to leave, so closing asks no second time.
    bool exitAgreed_ = false;
    LineBuffer lineBuffer_;
    // The subject as it stood before the operator's latest edit.
    QString subjectBefore_;
};
