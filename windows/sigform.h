#pragma once

#include <functional>
#include <memory>
#include <string>

#include <QDateTime>
#include <QMainWindow>

#include "store/program_state.h"

class FontRegistry;
class Composition;

namespace Ui {
class sigform;
}

// The signature window: lists the signature files of the program folder; the
// one picked has its placeholders filled in and is appended to the message
// text, and the window closes.
class Sigform : public QMainWindow {
    Q_OBJECT
public:
    Sigform(const ProgramState& state, Composition& composition, FontRegistry& fonts,
            QWidget* parent = nullptr);
    ~Sigform() override;

    // Where an insertion reads the date and time: the system clock unless a
    // test fixes the moment.
    using Clock = std::function<QDateTime()>;
    void SetClock(Clock clock);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void Form_KeyPress(int keyAscii);
    void Form_Unload();
    void File1_Click(int row);
    void exitmnu_Click();
    // The signature file of this name as it is appended; nothing when it
    // cannot be read.
    QString SignatureOf(const std::string& name);

    const ProgramState& state_;
    Composition& composition_;
    std::unique_ptr<Ui::sigform> ui_;
    Clock clock_;
};
