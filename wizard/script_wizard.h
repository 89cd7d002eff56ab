#pragma once

#include <QObject>
#include <QPointer>

#include "store/program_state.h"

class FontRegistry;
class QWidget;
class Wiz1;
class Wiz2;

// The script wizard as a whole: it makes its two windows, moves between them,
// and closes both when the wizard ends (left, or its script saved).
class ScriptWizard : public QObject {
    Q_OBJECT
public:
    // The windows are made as windows of `owner`.
    ScriptWizard(ProgramState& state, FontRegistry& fonts, QWidget* owner);
    ~ScriptWizard() override;

    // "Script Wi&zard": the loaded wizard shown and brought to the front
    // unchanged, or a new one when none is loaded.
    void Open();

    Wiz1* FirstWindow() const;
    // The second window, once page 5's Next has loaded it.
    Wiz2* SecondWindow() const;

private:
    void ShowStationPage();
    void ShowFirstAgain();
    void End();

    ProgramState& state_;
    FontRegistry& fonts_;
    QWidget* owner_;
    QPointer<Wiz1> wiz1_;
    QPointer<Wiz2> wiz2_;
};
