#pragma once

#include <memory>

#include <QWidget>

#include "store/program_state.h"

namespace Ui {
class WIZ2;
}

// The second window of the script wizard: the station type, the summary of
// the answers, and the script built from them for review and saving.
class Wiz2 : public QWidget {
    Q_OBJECT
public:
    explicit Wiz2(ProgramState& state, QWidget* parent = nullptr);
    ~Wiz2() override;

    // Next on wiz1's last page: shown again, the station page with all seven types.
    void ShowStationPage();
    // Closes the window without a question, after the leave question or a save.
    void Unload();
    bool IsLoaded() const { return !unloading_; }

signals:
    // Back on the station page: the first window is to show again.
    void BackRequested();
    // The operator left the wizard, or its script was saved; all of it goes.
    void Ended();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Tab moves among the controls of the page shown, never to those it covers.
    bool focusNextPrevChild(bool next) override;

private:
    void Form_Load();
    void Form_KeyPress(int keyAscii);
    void Leave();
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
    // Set once the window is to close, so closing asks no second time.
    bool unloading_ = false;
};
