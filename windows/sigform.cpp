/*
 * Lists the signature files and turns the one picked into text for the message. File1_Click passes
 * the picked name to SignatureOf, which refuses a file that is unfit or too large, fills in the
 * placeholders, and checks the filled-in length against the room left in the composition. An empty
 * string from it means there is nothing to append. Whatever comes of the pick, the window then
 * closes, and closing hands the focus back to the message text.
 */
#include "windows/sigform.h"

#include <QCloseEvent>
#include <QFile>
#include <QLocale>
#include <QMenuBar>

#include "controls/design.h"
#include "controls/file_list_box.h"
#include "controls/key_preview.h"
#include "platform/eight_bit.h"
#include "platform/msgbox.h"
#include "platform/text_file.h"
#include "platform/window_setup.h"
#include "rules/key_codes.h"
#include "rules/placeholders.h"
#include "store/terminal_folder.h"
#include "ui_SIGFORM.h"
#include "windows/composition.h"
#include "windows/message_room.h"

namespace {
// The client area below the menu bar, in pixels at 96 dpi (2775 x 3390 twips).
constexpr int ClientWidth = 185;
// At 96 dpi a pixel is 15 twips, so 2775 / 15 = 185 and 3390 / 15 = 226.
constexpr int ClientHeight = 226;

ClockReading ReadingOf(const QDateTime& moment) {
    const QDate date = moment.date();
    const QTime time = moment.time();
    return {.year = date.year(),
            .month = date.month(),
            .day = date.day(),
            .hour = time.hour(),
            .minute = time.minute(),
            .second = time.second()};
}
} // namespace

Sigform::Sigform(const ProgramState& state, Composition& composition, FontRegistry& fonts,
                 QWidget* parent)
    : QMainWindow(parent), state_(state), composition_(composition),
      ui_(std::make_unique<Ui::sigform>()), clock_([] { return QDateTime::currentDateTime(); }) {
    ui_->setupUi(this);
    // Closing also deletes the window, so it must be made with new. Qt puts the deletion off until
    // control is back in the event loop, so a handler that calls close() can still finish.
    setAttribute(Qt::WA_DeleteOnClose);
    ApplyDesign(this, fonts);
    setWindowIcon(ProgramIcon());
    ui_->client->setFixedSize(ClientWidth, ClientHeight);
    resize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
    SetFixedFrame(this, false);
    ui_->File1->setPattern(TerminalFolder(state_.ProgramFolder).Signatures().pattern);

    connect(ui_->exitmnu, &QAction::triggered, this, &Sigform::exitmnu_Click);
    InstallKeyPreview(this, [this](int keyAscii) { Form_KeyPress(keyAscii); });
    Form_Load();
    // Connected only after Form_Load, so nothing the list emits while it is being filled is taken
    // for a pick.
    connect(ui_->File1, &FileListBox::picked, this, &Sigform::File1_Click);
}

Sigform::~Sigform() = default;

void Sigform::SetClock(Clock clock) {
    clock_ = std::move(clock);
}

void Sigform::Form_Load() {
    CentreOnScreen(this);
    ui_->File1->setPath(TerminalFolder(state_.ProgramFolder).Signatures().folder);
    ui_->File1->refresh();
}

void Sigform::Form_KeyPress(int keyAscii) {
    if (keyAscii == Ascii(KeyCode::KeyEsc))
        close();
}

// Esc, the menu item and a pick all come here through close(), so the focus is handed back in this
// one place.
void Sigform::closeEvent(QCloseEvent* event) {
    event->accept();
    Form_Unload();
}

void Sigform::Form_Unload() {
    composition_.FocusMessageText();
}

void Sigform::exitmnu_Click() {
    close();
}

void Sigform::File1_Click(int row) {
    // A pick in a list of no files appends nothing, and the window closes all the same.
    if (row >= 0) {
        const QString signature = SignatureOf(ui_->File1->nameBytes(row));
        if (!signature.isEmpty())
            composition_.AppendToMessage(signature);
    }
    close();
}

QString Sigform::SignatureOf(const std::string& name) {
    const TerminalFolder terminal(state_.ProgramFolder);
    const NativePath file = terminal.SignatureFile(name);
    const QString path = QFile::decodeName(QByteArray::fromStdString(file.bytes));
    const QString what = QStringLiteral("The Signature ") + ShownFileName(name);
    const QString undone = QStringLiteral("Nothing Has Been Added.");
    const QString title = QStringLiteral("ADD SIG FILE");
    if (const QString why = NotAFileText(what, path, undone); !why.isEmpty()) {
        MsgBox(this, why, MsgBoxType::Stop, title);
        return {};
    }
    // Asked before the file is read, so that one over the limit is refused with a message.
    // ReadSignature is given the same limit again, as the file can change between the two calls.
    if (const auto size = SizeBeyondLimit(path, MessageTextLimit)) {
        MsgBox(
            this,
            NoRoomText(what, static_cast<std::size_t>(*size), composition_.MessageRoom(), undone),
            MsgBoxType::Stop, title);
        return {};
    }
    // The list may be older than the folder: a file gone or unreadable since
    // gives nothing, as an empty one does.
    const std::optional<std::string> bytes = terminal.ReadSignature(name, MessageTextLimit);
    if (!bytes)
        return {};
    // One reading of the clock for the whole signature.
    const QDateTime now = clock_();
    // The short month name follows the default locale, so it goes into the table beside the plain
    // numbers from ReadingOf.
    const QString month = QLocale().monthName(now.date().month(), QLocale::ShortFormat);
    const std::string zone = terminal.TimeZoneText();
    const PlaceholderTable table =
        MakePlaceholderTable(state_.PersonalDetails, ReadingOf(now), ToEightBit(month), zone);
    // Counted before it is made: long values in many placeholders could make
    // far more than any message holds out of a small file.
    const std::size_t size = SignatureTextSize(*bytes, table);
    // A text that fills the remaining room exactly is still accepted.
    if (size > composition_.MessageRoom()) {
        MsgBox(this, NoRoomText(what, size, composition_.MessageRoom(), undone), MsgBoxType::Stop,
               title);
        return {};
    }
    return FromEightBit(SignatureText(*bytes, table));
}
