#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QMainWindow>

#include "store/program_state.h"

class FontRegistry;
namespace Ui {
class newcall;
}

class Composition;

// The call-sign list editor: adds call signs to CallList and removes them, has
// the list file rewritten after every change, and keeps its own list and the
// main window's call box in step with the list.
class NewCall : public QMainWindow {
    Q_OBJECT
public:
    NewCall(ProgramState& state, Composition& composition, FontRegistry& fonts,
            QWidget* parent = nullptr);
    ~NewCall() override;

private:
    void Form_Load();
    void Form_KeyPress(int keyAscii);
    void Command3D1_Click();
    void Command3D2_Click();
    void List1_Click();
    bool Text1_KeyPress(int keyAscii);
    void Text1_LostFocus();
    void exitmnu_Click();

    void FillList();
    void FocusEntry();
    // Puts `entries` into CallList and saves it. When the save fails the list in
    // memory is put back as it was and the failure is shown; returns whether it
    // was saved.
    [[nodiscard]] bool SaveChangedList(const std::vector<std::string>& entries,
                                       const QString& title, const QString& notDone);

    ProgramState& state_;
    Composition& composition_;
    std::unique_ptr<Ui::newcall> ui_;
};
