#pragma once

#include <memory>
#include <string>

#include "store/program_state.h"
#include "wizard/wizard_window.h"

class FontRegistry;
namespace Ui {
class wiz1;
}

// The first window of the script wizard: five pages asking for the hot key,
// the title, the call sign, the port and the log text, copied into
// ScriptAnswers by the pages' Back and Next buttons.
class Wiz1 : public WizardWindow {
    Q_OBJECT
public:
    Wiz1(ProgramState& state, FontRegistry& fonts, QWidget* parent = nullptr);
    ~Wiz1() override;

    // Shown and brought to the front as it was left (at page 5 after Back on
    // WIZ2's first page).
    void ShowAgain();

signals:
    // Page 5's Next: the answers are kept and this window is hidden.
    void NextRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void SelectKey(const std::string& fkey);
    void SetShiftedKeysVisible(bool visible);

    void btnf2_Click() { SelectKey("F2"); }
    void btnf3_Click() { SelectKey("F3"); }
    void btnf4_Click() { SelectKey("F4"); }
    void btnf5_Click() { SelectKey("F5"); }
    void btnf6_Click() { SelectKey("F6"); }
    void btnf7_Click() { SelectKey("F7"); }
    void btnf8_Click() { SelectKey("F8"); }
    void btnf9_Click() { SelectKey("F9"); }
    void Command3D3_Click() { SelectKey("F2S"); }
    void Command3D4_Click() { SelectKey("F3S"); }
    void Command3D5_Click() { SelectKey("F4S"); }
    void Command3D6_Click() { SelectKey("F6S"); }
    void Command3D7_Click() { SelectKey("F7S"); }
    void Command3D8_Click() { SelectKey("F8S"); }
    void Command3D9_Click() { SelectKey("F9S"); }

    void Command11_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Text2_LostFocus();
    void Command5_Click();
    void Command6_Click();
    void Command3D1_Click();
    void Command3D2_Click();
    void Command7_Click();
    void Command8_Click();
    void Command9_Click();
    void Command10_Click();

    ProgramState& state_;
    std::unique_ptr<Ui::wiz1> ui_;
};
