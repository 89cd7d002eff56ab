#include "composer/frm_main.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>

#include "platform/design.h"
#include "platform/key_preview.h"
#include "platform/msgbox.h"
#include "platform/text_file.h"
#include "platform/window_setup.h"
#include "store/stores.h"
#include "ui_FRMMAIN.h"
#include "wizard/wiz1.h"

namespace {
// The client area below the menu bar, in pixels at 96 dpi (8535 x 6330 twips).
constexpr int kClientWidth = 569;
constexpr int kClientHeight = 422;
} // namespace

FrmMain::FrmMain(ProgramState& state, QWidget* parent)
    : QMainWindow(parent), state_(state), ui_(std::make_unique<Ui::FrmMain>()) {
    ui_->setupUi(this);
    // The message text shows its design font only where the terminal font
    // cannot serve, so it is set once, when the text size is known.
    textDesignFont_ = ui_->Text2->property("designFont").toString();
    ui_->Text2->setProperty("designFont", QVariant());
    ApplyDesign(this, fonts_);
    setWindowIcon(QIcon(QStringLiteral(":/bramtove.png")));
    ui_->Panel3D1->setFixedSize(kClientWidth, kClientHeight);
    resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    SetFixedFrame(this, true);
    ui_->File1->setPattern(QStringLiteral("*.MES"));

    connect(ui_->exitmnu, &QAction::triggered, this, &FrmMain::exitmnu_Click);
    connect(ui_->aboutmnu, &QAction::triggered, this, &FrmMain::aboutmnu_Click);
    connect(ui_->callsmnu, &QAction::triggered, this, &FrmMain::callsmnu_Click);
    connect(ui_->pastemnu, &QAction::triggered, this, &FrmMain::pastemnu_Click);
    connect(ui_->paste2mnu, &QAction::triggered, this, &FrmMain::paste2mnu_Click);
    connect(ui_->pfrommnu, &QAction::triggered, this, &FrmMain::pfrommnu_Click);
    connect(ui_->wizmnu, &QAction::triggered, this, &FrmMain::wizmnu_Click);
    connect(ui_->Command3D2, &QPushButton::clicked, this, &FrmMain::Command3D2_Click);
    connect(ui_->Command3D9, &QPushButton::clicked, this, &FrmMain::Command3D9_Click);
    connect(ui_->Command3D10, &QPushButton::clicked, this, &FrmMain::Command3D10_Click);
    SetUpComposing();
    InstallKeyPreview(this, [this](int keyAscii) { Form_KeyPress(keyAscii); });
    ConnectTextSize();
}

FrmMain::~FrmMain() = default;

QComboBox* FrmMain::Combo1() const {
    return ui_->Combo1;
}
QLabel* FrmMain::Label5() const {
    return ui_->Label5;
}
QLineEdit* FrmMain::Text1() const {
    return ui_->Text1;
}
QPlainTextEdit* FrmMain::Text2() const {
    return ui_->Text2;
}
FileListBox* FrmMain::File1() const {
    return ui_->File1;
}
SSCommand* FrmMain::SizeButton(int index) const {
    SSCommand* const buttons[] = {ui_->Command3D3, ui_->Command3D4, ui_->Command3D5,
                                  ui_->Command3D6, ui_->Command3D7, ui_->Command3D8};
    return (index >= 0 && index < 6) ? buttons[index] : nullptr;
}

void FrmMain::Form_Load() {
    // 1. The hidden list that finds waiting messages looks at the TEXT folder.
    ui_->File1->setPath(ResolveName(state_.ProgramFolder, QStringLiteral("TEXT")));
    // 2. The single-copy rule has already run in main(), before any window.
    // 3.
    CentreOnScreen(this);
    // 4.
    RegisterTextFont();
    // 5. to 8.
    ReadSettings(state_);
    LoadCallList(state_);
    ReadPersonalDetails(state_);
    FillCallBox();
    // 9.
    ApplyStoredTextSize();
    // 10. The window is shown by the caller, with the focus in the call box.
    ui_->Combo1->setFocus(Qt::OtherFocusReason);
}

void FrmMain::BringToFront() {
    showNormal();
    raise();
    activateWindow();
}

void FrmMain::Form_KeyPress(int keyAscii) {
    if (keyAscii == 27)
        ExitProcedure();
}

bool FrmMain::AskSaved() {
    return MsgBox(QStringLiteral("Have You Saved Your Message?"), MbQuestion,
                  QStringLiteral("SAVE MESSAGE WARNING")) == MbYes;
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

// The windows these open are added as they are built.
void FrmMain::aboutmnu_Click() {}
void FrmMain::callsmnu_Click() {}
void FrmMain::pastemnu_Click() {}
void FrmMain::paste2mnu_Click() {}
void FrmMain::pfrommnu_Click() {}
void FrmMain::wizmnu_Click() {
    Wiz1::Open(state_, fonts_, this);
}
void FrmMain::Command3D2_Click() {}
void FrmMain::Command3D9_Click() {}
void FrmMain::Command3D10_Click() {}
