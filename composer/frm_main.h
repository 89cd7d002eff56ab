#pragma once

#include <array>
#include <memory>

#include <QMainWindow>
#include <QPointer>

#include "controls/key_preview.h"
#include "platform/fonts.h"
#include "rules/line_breaking.h"
#include "store/program_state.h"
#include "windows/composition.h"

namespace Ui {
class FrmMain;
}

class About;
class DeleteMes;
class NewCall;
class ScriptWizard;
class Sigform;
class TextSizePart;

// The main window: the message being composed (call sign, message name,
// subject, text) and the buttons and menu items that open every other window,
// which reach the composition through the operations of Composition.
class FrmMain : public QMainWindow, public Composition {
    Q_OBJECT
public:
    explicit FrmMain(ProgramState& state, QWidget* parent = nullptr);
    ~FrmMain() override;

    // The start-up sequence; runs once, before the window is first shown.
    // The settings are read, and the terminal font registered, earlier: in
    // the constructor, before the controls exist.
    void Form_Load();
    // Restores the window and brings it to the front (a second start asked).
    void BringToFront();

    // Forgets the line being typed; for whenever the program empties or
    // replaces the whole message text.
    void ResetLineBuffer();

    void LoadMessage(const QString& callSign, const QString& messageName, const QString& subject,
                     const QString& text) override;
    void AppendToMessage(const QString& text) override;
    void InsertAtCaret(const QString& text) override;
    void RefillCallBox() override;
    void AddToCallBox(const QString& callSign) override;
    void EmptyComposition() override;
    std::size_t MessageRoom() const override;
    QString MessageName() const override;
    void FocusMessageText() override;

    // The design fonts ("face,points[,bold]") of the controls the window
    // shows at start, registered before they exist.
    static const std::array<const char*, 2> ShownDesignFonts;
    // Those the supporting windows add (the about window, the call-sign
    // editor and the wizard's first page), registered once the window is up.
    static const std::array<const char*, 4> SupportingDesignFonts;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void PrepareStartFonts();
    // Brings in what the first frame does not show; runs once.
    void FinishStart();
    void Form_KeyPress(int keyAscii);
    void ExitProcedure();
    bool AskSaved();

    void exitmnu_Click();
    void wizmnu_Click();
    void callsmnu_Click();
    void aboutmnu_Click();
    // The signature window.
    void Command3D2_Click();
    // The message pickers, re-edit (modal) and delete (modeless).
    void Command3D9_Click();
    void Command3D10_Click();

    // Quoting and pasting into the message text (frm_main_paste.cpp).
    void SetUpPasting();
    void Text2_GotFocus();
    void Text2_LostFocus();
    // The clipboard items enabled exactly while the message text has the
    // focus and the clipboard holds text.
    void FollowClipboard();
    // Text for the caret of the message text, from the clipboard or a drop,
    // taken in one step when there is room for it.
    void PasteIntoText2(const QString& text);
    void pastemnu_Click();
    void paste2mnu_Click();
    void pfrommnu_Click();

    // Composing and saving a message (frm_main_compose.cpp).
    void SetUpComposing();
    // Fills the call box at start: the list comes in when the start is finished.
    void FillCallBox();
    // Fills the call box's list now if it is still to come.
    void FillCallBoxNow();
    void Combo1_Click();
    void Combo1_LostFocus();
    bool Text1_KeyPress(int keyAscii);
    void Text1_Edited();
    std::optional<AnswerKey> Text2_KeyPress(int keyAscii);
    void Command3D1_Click();
    [[nodiscard]] bool WriteMessageFile(const QString& messageName);
    // The message text as the file takes it.
    QString MessageText() const;

    ProgramState& state_;
    // The fonts this window and the windows it opens register, for their lifetime.
    FontRegistry fonts_;
    std::unique_ptr<Ui::FrmMain> ui_;
    TextSizePart* textSize_ = nullptr;
    ScriptWizard* wizard_ = nullptr;
    QPointer<NewCall> newcall_;
    QPointer<About> about_;
    // The delete picker while it is open.
    QPointer<DeleteMes> deletePicker_;
    QPointer<Sigform> sigform_;
    // Set once the operator has agreed to leave, so closing asks no second time.
    bool exitAgreed_ = false;
    // The call-sign list is still to go into the call box.
    bool callBoxPending_ = false;
    bool startFinished_ = false;
    // The message name's design font, applied once the start is finished.
    QString nameDesignFont_;
    LineBuffer lineBuffer_;
    // The message text has the focus, as GotFocus and LostFocus count it.
    bool text2Focused_ = false;
    // The subject as it stood before the operator's latest edit.
    QString subjectBefore_;
};
