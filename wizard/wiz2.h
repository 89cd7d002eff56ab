#pragma once

#include <memory>

#include "store/program_state.h"
#include "wizard/wizard_window.h"

class FontRegistry;
namespace Ui {
class WIZ2;
}

// The second window of the script wizard: the station type, the summary of
// the answers, and the script built from them for review and saving.
class Wiz2 : public WizardWindow {
    Q_OBJECT
public:
    Wiz2(ProgramState& state, FontRegistry& fonts, QWidget* parent = nullptr);
    ~Wiz2() override;

    // Next on wiz1's last page: shown again, the station page with all seven types.
    void ShowStationPage();

signals:
    // Back on the station page: the first window is to show again.
    void BackRequested();

private:
    void Form_Load();
    void ReadStationType();
    void SetLastColumnVisible(bool visible);
    void SaveScriptFile();

    void Command6_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command3D1_Click();

    ProgramState& state_;
    std::unique_ptr<Ui::WIZ2> ui_;
};
