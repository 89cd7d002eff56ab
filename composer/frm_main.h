#pragma once

#include <memory>

#include <QMainWindow>

#include "app/program_state.h"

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

    // Start-up steps that read the stored data and apply the text size.
    void RegisterTextFont();
    void FillCallBox();
    void ApplyStoredTextSize();

    ProgramState& state_;
    std::unique_ptr<Ui::FrmMain> ui_;
    // Set once the operator has agreed to leave, so closing asks no second time.
    bool exitAgreed_ = false;
};
