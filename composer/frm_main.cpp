#include "composer/frm_main.h"

#include <span>
#include <utility>

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>

#include "composer/text_size_part.h"
#include "controls/design.h"
#include "controls/focus_events.h"
#include "controls/key_preview.h"
#include "platform/font_warming.h"
#include "platform/msgbox.h"
#include "platform/text_file.h"
#include "platform/toolkit_ahead.h"
#include "platform/window_setup.h"
#include "rules/key_codes.h"
#include "store/stores.h"
#include "store/terminal_folder.h"
#include "ui_FRMMAIN.h"
#include "windows/about.h"
#include "windows/deletemes.h"
#include "windows/newcall.h"
#include "windows/re_edit.h"
#include "windows/sigform.h"
#include "wizard/script_wizard.h"

namespace {
// The client area below the menu bar, in pixels at 96 dpi (8535 x 6330 twips).
constexpr int ClientWidth = 569;
constexpr int ClientHeight = 422;
} // namespace

// The design fonts of the controls drawn in the first frame, as FRMMAIN.ui
// gives them.
const std::array<const char*, 2> FrmMain::ShownDesignFonts = {"MS Sans Serif,8.25",
                                                              "MS Sans Serif,9.75"};
const std::array<const char*, 4> FrmMain::SupportingDesignFonts = {
    "MS Sans Serif,8.25,bold", "MS Sans Serif,9.75,bold", "MS Sans Serif,18",
    "MS Sans Serif,18,bold"};

namespace {
// The control's design font, which it is then left to its window to apply.
QString TakeDesignFont(QWidget* control) {
    const QString designFont = control->property("designFont").toString();
    control->setProperty("designFont", QVariant());
    return designFont;
}
} // namespace

FrmMain::FrmMain(ProgramState& state, QWidget* parent)
    : QMainWindow(parent), state_(state), ui_(std::make_unique<Ui::FrmMain>()) {
    // The settings first: the stored text size says which strike to register.
    ReadSettings(state_);
    // The terminal font and the design fonts' strikes are registered while
    // the controls are built, and before any of them is given a font
    // (ApplyDesign below).
    RunAlongside([this] { PrepareStartFonts(); }, [this] { ui_->setupUi(this); });
    // The message text shows its design font only where the terminal font
    // cannot serve, so its font is set once, when the text size is known.
    const QString textDesignFont = TakeDesignFont(ui_->Text2);
    // The message name is empty in the first frame, which draws no letter in
    // its face: the face's size is registered after that frame (FinishStart).
    nameDesignFont_ = TakeDesignFont(ui_->Label5);
    ApplyDesign(this, fonts_);
    ui_->Label5->setFont(DesignFontFrom(nameDesignFont_, fonts_, Strikes::RegisterLater));
    ui_->Panel3D1->setFixedSize(ClientWidth, ClientHeight);
    resize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
    SetFixedFrame(this, true);
    ui_->File1->setPattern(TerminalFolder::MessageFilePattern());
    // The call box's own text field is the call box to a screen reader.
    ui_->Combo1->lineEdit()->setAccessibleName(ui_->Combo1->accessibleName());

    connect(ui_->exitmnu, &QAction::triggered, this, &FrmMain::exitmnu_Click);
    connect(ui_->wizmnu, &QAction::triggered, this, &FrmMain::wizmnu_Click);
    connect(ui_->callsmnu, &QAction::triggered, this, &FrmMain::callsmnu_Click);
    connect(ui_->aboutmnu, &QAction::triggered, this, &FrmMain::aboutmnu_Click);
    connect(ui_->Command3D9, &QPushButton::clicked, this, &FrmMain::Command3D9_Click);
    connect(ui_->Command3D10, &QPushButton::clicked, this, &FrmMain::Command3D10_Click);
    connect(ui_->Command3D2, &QPushButton::clicked, this, &FrmMain::Command3D2_Click);
    SetUpComposing();
    SetUpPasting();
    InstallKeyPreview(this, [this](int keyAscii) { Form_KeyPress(keyAscii); });
    textSize_ = new TextSizePart(state_, fonts_, ui_->Text2,
                                 {ui_->Command3D3, ui_->Command3D4, ui_->Command3D5,
                                  ui_->Command3D6, ui_->Command3D7, ui_->Command3D8},
                                 textDesignFont, this);
}

FrmMain::~FrmMain() = default;

void FrmMain::PrepareStartFonts() {
    // Every strike the first frame shows is registered before any control is
    // given a font: a registration empties the font cache, and a font loaded
    // before it would be loaded again. This runs on a thread of its own while
    // the controls are built, and a registration empties that thread's cache
    // only; the one font loaded meanwhile on the main thread is the toolkit's
    // default, which no face registered here stands for.
    // The font files are read, and the sizes the start registers converted,
    // while the toolkit's font database fills, which the first question about
    // a face sets off.
    QList<int> sizes;
    if (const auto pixels = TextSizePart::StoredTextPixels(state_))
        sizes << *pixels;
    for (const char* designFont : ShownDesignFonts)
        sizes << DesignFontPixels(QString::fromLatin1(designFont));
    // The message name's, registered after the first frame (FinishStart).
    sizes << DesignFontPixels(QStringLiteral("MS Sans Serif,12"));
    fonts_.ReadAhead({TextSizePart::TextFontFile(state_)}, {QStringLiteral("MS Sans Serif")},
                     sizes);
    if (TextSizePart::RegisterTextFont(state_, fonts_))
        TextSizePart::PrepareStoredTextSize(state_, fonts_);
    for (const char* designFont : ShownDesignFonts)
        PrepareDesignFontFrom(QString::fromLatin1(designFont), fonts_);
}

void FrmMain::Form_Load() {
    // The hidden list of the waiting messages.
    ui_->File1->setPath(TerminalFolder(state_.ProgramFolder).WaitingMessages().folder);
    // The single-copy rule has already run in main(), before any window.
    CentreOnScreen(this);
    // The settings were read and the terminal font registered as the window
    // was built (PrepareStartFonts).
    LoadCallList(state_);
    ReadPersonalDetails(state_);
    FillCallBox();
    textSize_->ApplyStoredTextSize();
    // The window is shown by the caller, with the focus in the call box.
    ui_->Combo1->setFocus(Qt::OtherFocusReason);
    // What the first frame does not show comes in right after it, or before
    // the operator first reaches the window, whichever is sooner.
    AfterFirstFrame(this, [this] { FinishStart(); });
    InstallBeforeInput(this, [this] { FinishStart(); });
}

void FrmMain::FinishStart() {
    if (std::exchange(startFinished_, true))
        return;
    PrepareDesignFontFrom(nameDesignFont_, fonts_);
    // The supporting windows' faces too, while the toolkit loads every face
    // again anyway: each registration has it do that, which would otherwise
    // hold up those windows' first frames.
    for (const char* designFont : SupportingDesignFonts)
        PrepareDesignFontFrom(QString::fromLatin1(designFont), fonts_);
    FillCallBoxNow();
    // What saves cut off by a crash left behind; a file that is not saved
    // again in this run would keep its leftover for good.
    TerminalFolder(state_.ProgramFolder).RemoveWriteLeftovers();
    ui_->Combo1->view()->setAccessibleName(ui_->Combo1->accessibleName());
    // The icon is drawn by the desktop, not in the window.
    setWindowIcon(ProgramIcon());
    // The registrations above emptied the toolkit's font cache: the fonts of
    // this window and of the supporting windows are made again while the
    // operator has not yet reached for a key, so that no window's first
    // frame waits for them.
    QList<QFont> warm = FontsOfControls(this);
    for (const auto& designFonts : {std::span<const char* const>(ShownDesignFonts),
                                    std::span<const char* const>(SupportingDesignFonts)})
        for (const char* designFont : designFonts)
            warm << DesignFontFrom(QString::fromLatin1(designFont), fonts_, Strikes::RegisterLater);
    warm << DesignFontFrom(nameDesignFont_, fonts_, Strikes::RegisterLater);
    WarmFontsWhenIdle(this, warm, PrintableAscii());
}

void FrmMain::BringToFront() {
    showNormal();
    raise();
    activateWindow();
}

void FrmMain::Form_KeyPress(int keyAscii) {
    if (keyAscii == Ascii(KeyCode::KeyEsc))
        ExitProcedure();
}

bool FrmMain::AskSaved() {
    return MsgBox(this, QStringLiteral("Have You Saved Your Message?"), MsgBoxType::Question,
                  QStringLiteral("SAVE MESSAGE WARNING")) == MsgBoxAnswer::Yes;
}

void FrmMain::ExitProcedure() {
    if (!ui_->Text2->document()->isEmpty() && !AskSaved())
        return;
    exitAgreed_ = true;
    close();
}

void FrmMain::closeEvent(QCloseEvent* event) {
    // Closing from the title bar asks too, so one click never loses a message.
    if (!exitAgreed_ && !ui_->Text2->document()->isEmpty() && !AskSaved()) {
        event->ignore();
        return;
    }
    exitAgreed_ = true;
    event->accept();
    // Every other window of the program goes with the main window.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != this && window->isVisible())
            window->hide();
}

void FrmMain::exitmnu_Click() {
    ExitProcedure();
}

void FrmMain::wizmnu_Click() {
    if (!wizard_)
        wizard_ = new ScriptWizard(state_, fonts_, this);
    wizard_->Open();
}

namespace {
// A supporting window is shown without blocking the main window, in front.
void ShowInFront(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}
} // namespace

void FrmMain::callsmnu_Click() {
    // One editor at a time: a second click brings the open one to the front.
    if (!newcall_)
        newcall_ = new NewCall(state_, *this, fonts_, this);
    ShowInFront(newcall_);
}

void FrmMain::aboutmnu_Click() {
    if (!about_)
        about_ = new About(fonts_, this);
    ShowInFront(about_);
}

void FrmMain::Command3D9_Click() {
    (new ReEdit(state_, *this, fonts_, this))->Open();
}

void FrmMain::Command3D10_Click() {
    if (!deletePicker_)
        deletePicker_ = new DeleteMes(state_, *this, fonts_, this);
    deletePicker_->Open();
}

void FrmMain::Command3D2_Click() {
    // While it is open, a second click brings the same window to the front.
    if (!sigform_)
        sigform_ = new Sigform(state_, *this, fonts_, this);
    ShowInFront(sigform_);
}
