// The main window's handlers for quoting and pasting into the message text.
#include <functional>
#include <utility>

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>

#include "composer/frm_main.h"
#include "controls/eight_bit_box.h"
#include "controls/focus_events.h"
#include "controls/text_box.h"
#include "platform/eight_bit.h"
#include "platform/file_dialog.h"
#include "platform/msgbox.h"
#include "platform/text_file.h"
#include "rules/pasting.h"
#include "store/terminal_folder.h"
#include "ui_FRMMAIN.h"
#include "windows/message_room.h"

namespace {
// Whether the clipboard holds text, from the formats it offers: the text
// itself is read only when it is used.
bool ClipboardHoldsText() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data && data->hasText();
}

// The clipboard's text, read once for the one use it is read for.
QString ClipboardText() {
    return QApplication::clipboard()->text();
}

const QString ClipboardWhat = QStringLiteral("The Text On The Clipboard");

// Runs `activated` each time the window comes to the front.
class ActivationFilter : public QObject {
public:
    ActivationFilter(QWidget* window, std::function<void()> activated)
        : QObject(window), activated_(std::move(activated)) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate)
            activated_();
        return false;
    }

private:
    std::function<void()> activated_;
};
} // namespace

void FrmMain::SetUpPasting() {
    KeepToEightBit(ui_->Text2);
    // Ctrl+V, Shift+Insert, the middle button and a drop come this way too.
    ui_->Text2->SetTaker([this](const QString& text) { PasteIntoText2(text); });
    InstallGotFocus(ui_->Text2, [this] { Text2_GotFocus(); });
    InstallLostFocus(ui_->Text2, [this] { Text2_LostFocus(); });
    // Text copied in another program while the message text had the focus
    // counts on the way back, and so does a copy made here.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &FrmMain::FollowClipboard);
    new ActivationFilter(this, [this] { FollowClipboard(); });
    FollowClipboard();
    connect(ui_->pastemnu, &QAction::triggered, this, &FrmMain::pastemnu_Click);
    connect(ui_->paste2mnu, &QAction::triggered, this, &FrmMain::paste2mnu_Click);
    connect(ui_->pfrommnu, &QAction::triggered, this, &FrmMain::pfrommnu_Click);
}

void FrmMain::Text2_GotFocus() {
    text2Focused_ = true;
    FollowClipboard();
}

void FrmMain::Text2_LostFocus() {
    text2Focused_ = false;
    FollowClipboard();
}

void FrmMain::FollowClipboard() {
    const bool enabled = text2Focused_ && ClipboardHoldsText();
    ui_->pastemnu->setEnabled(enabled);
    ui_->paste2mnu->setEnabled(enabled);
}

void FrmMain::pastemnu_Click() {
    const QString clipboard = ClipboardText();
    const QString undone = QStringLiteral("Nothing Has Been Quoted.");
    const QString title = QStringLiteral("PASTE/QUOTE");
    // Far too much is refused before anything is made of it.
    if (static_cast<std::size_t>(clipboard.size()) > MessageTextLimit) {
        MsgBox(this, NoRoomText(ClipboardWhat, SavedSize(clipboard), MessageRoom(), undone),
               MsgBoxType::Stop, title);
        return;
    }
    // Made in memory: the clipboard is never written to a file.
    const std::string quotation =
        QuotationOf(ToEightBit(IsEightBitAsIs(clipboard) ? clipboard : EightBitShape(clipboard)));
    if (quotation.size() > MessageRoom()) {
        MsgBox(this,
               NoRoomText(QStringLiteral("The Quotation Of The Clipboard"), quotation.size(),
                          MessageRoom(), undone),
               MsgBoxType::Stop, title);
        return;
    }
    AppendToMessage(FromEightBit(quotation));
}

void FrmMain::paste2mnu_Click() {
    PasteIntoText2(ClipboardText());
}

void FrmMain::PasteIntoText2(const QString& text) {
    // What a selection holds makes room as it is replaced.
    const QTextCursor caret = ui_->Text2->textCursor();
    const std::size_t room =
        MessageRoom() + static_cast<std::size_t>(caret.selectionEnd() - caret.selectionStart());
    const std::size_t size = SavedSize(text);
    if (size > room) {
        MsgBox(this,
               NoRoomText(ClipboardWhat, size, room, QStringLiteral("Nothing Has Been Pasted.")),
               MsgBoxType::Stop, QStringLiteral("PASTE"));
        return;
    }
    InsertAtCaret(text);
}

void FrmMain::pfrommnu_Click() {
    const QPointer<QWidget> focus = focusWidget();
    const QString messageFiles =
        QStringLiteral("Message File (") + TerminalFolder::MessageFilePattern() + QLatin1Char(')');
    const std::optional<QString> chosen =
        OpenFileDialog(this, {.title = QStringLiteral("Paste File"),
                              .filters = {QStringLiteral("Text File (*.TXT)"), messageFiles,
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
    const QString what = QStringLiteral("The File ") + QFileInfo(path).fileName();
    const QString undone = QStringLiteral("Nothing Has Been Added.");
    const QString title = QStringLiteral("PASTE FROM");
    // A pipe or a device is never opened, so nothing waits on it.
    if (const QString why = NotAFileText(what, path, undone); !why.isEmpty()) {
        MsgBox(this, why, MsgBoxType::Stop, title);
        return;
    }
    // A missing name or a folder appends nothing.
    if (!QFileInfo(path).isFile())
        return;
    if (const auto size = SizeBeyondLimit(path, MessageTextLimit)) {
        MsgBox(this, NoRoomText(what, static_cast<std::size_t>(*size), MessageRoom(), undone),
               MsgBoxType::Stop, title);
        return;
    }
    const std::optional<std::string> bytes = ReadFileBytes(path, MessageTextLimit);
    if (!bytes)
        return;
    const std::string text = PastedFileText(*bytes);
    if (text.size() > MessageRoom()) {
        MsgBox(this, NoRoomText(what, text.size(), MessageRoom(), undone), MsgBoxType::Stop, title);
        return;
    }
    AppendToMessage(FromEightBit(text));
}
