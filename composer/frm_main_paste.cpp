// The main window's handlers for quoting and pasting into the message text.
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPointer>

#include "composer/frm_main.h"
#include "platform/eight_bit.h"
#include "platform/eight_bit_box.h"
#include "platform/file_dialog.h"
#include "platform/focus_events.h"
#include "platform/text_file.h"
#include "rules/pasting.h"
#include "ui_FRMMAIN.h"

namespace {
QString ClipboardText() {
    return QApplication::clipboard()->text();
}
} // namespace

void FrmMain::SetUpPasting() {
    KeepToEightBit(ui_->Text2);
    InstallGotFocus(ui_->Text2, [this] { Text2_GotFocus(); });
    InstallLostFocus(ui_->Text2, [this] { Text2_LostFocus(); });
    connect(ui_->pastemnu, &QAction::triggered, this, &FrmMain::pastemnu_Click);
    connect(ui_->paste2mnu, &QAction::triggered, this, &FrmMain::paste2mnu_Click);
    connect(ui_->pfrommnu, &QAction::triggered, this, &FrmMain::pfrommnu_Click);
}

void FrmMain::Text2_GotFocus() {
    const bool text = !ClipboardText().isEmpty();
    ui_->pastemnu->setEnabled(text);
    ui_->paste2mnu->setEnabled(text);
}

void FrmMain::Text2_LostFocus() {
    ui_->pastemnu->setEnabled(false);
    ui_->paste2mnu->setEnabled(false);
}

void FrmMain::pastemnu_Click() {
    // Made in memory: the clipboard is never written to a file.
    AppendToMessage(FromEightBit(QuotationOf(ToEightBit(ClipboardText()))));
}

void FrmMain::paste2mnu_Click() {
    InsertAtCaret(ClipboardText());
}

void FrmMain::pfrommnu_Click() {
    const QPointer<QWidget> focus = focusWidget();
    const std::optional<QString> chosen =
        OpenFileDialog(this, {.title = QStringLiteral("Paste File"),
                              .filters = {QStringLiteral("Text File (*.TXT)"),
                                          QStringLiteral("Message File (*.MES)"),
                                          QStringLiteral("All Files (*.*)")},
                              .defaultSuffix = QStringLiteral("TXT"),
                              .folder = state_.ProgramFolder});
    // The dialog gone, the window is made active again with the focus where
    // it was, so that a screen reader says where the keyboard is.
    activateWindow();
    if (focus)
        focus->setFocus(Qt::ActiveWindowFocusReason);
    if (!chosen)
        return;
    // A name typed without its ending gets "TXT"; the file may be "notes.txt".
    const QFileInfo typed(*chosen);
    const QString path = ResolveName(typed.absolutePath(), typed.fileName());
    // A name that is no readable plain file (the dialog takes any name; a
    // folder or a pipe may stand there) appends nothing, and never waits.
    if (!QFileInfo(path).isFile())
        return;
    const std::optional<std::string> bytes = ReadFileBytes(path, TextFileLimit);
    if (!bytes)
        return;
    AppendToMessage(FromEightBit(PastedFileText(*bytes)));
}
