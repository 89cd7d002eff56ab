/*
 * Builds the dialog according to how many folders were handed in: none leaves only the chooser,
 * one is shown as text, several fill a list. UseFound and Choose are the two ways to a folder, and
 * both store it in folder_ before accept(), while Cancel rejects. AskForProgramFolder runs the
 * dialog modally and reads folder_ only if it was accepted.
 */
#include "program/first_run.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/msgbox.h"
#include "platform/terminal_folder.h"
#include "platform/wine_folders.h"
#include "store/terminal_folder.h"

FirstRunWindow::FirstRunWindow(Chooser chooser, const QStringList& found, QWidget* parent)
    : QDialog(parent), chooser_(std::move(chooser)), found_(found) {
    setObjectName(QStringLiteral("FirstRunWindow"));
    setWindowTitle(QStringLiteral("BRAMTOve - Terminal Folder"));
    auto* text = new QLabel(
        QStringLiteral("BRAMTOve writes its messages and scripts into the folder of your TarnVek "
                       "packet terminal, the folder that holds its TEXT and SCRIPTS folders. "
                       "Choose that folder once; BRAMTOve remembers it for the next start."),
        this);
    text->setObjectName(QStringLiteral("Explanation"));
    text->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* use = nullptr;
    if (!found_.isEmpty()) {
        auto* foundText = new QLabel(
            found_.size() == 1
                ? QStringLiteral("BRAMTOve found the terminal's folder under Wine:")
                : QStringLiteral("BRAMTOve found these terminal folders under Wine; pick the one "
                                 "to use:"),
            this);
        foundText->setObjectName(QStringLiteral("FoundText"));
        foundText->setWordWrap(true);
        layout->addWidget(foundText);
        // A single folder needs no list: foundList_ stays null, and UseFound takes that as row 0.
        if (found_.size() == 1) {
            auto* path = new QLabel(QDir::toNativeSeparators(found_.constFirst()), this);
            path->setObjectName(QStringLiteral("FoundFolder"));
            path->setTextInteractionFlags(Qt::TextSelectableByMouse);
            path->setWordWrap(true);
            layout->addWidget(path);
        } else {
            foundList_ = new QListWidget(this);
            foundList_->setObjectName(QStringLiteral("FoundFolders"));
            foundList_->setAccessibleName(QStringLiteral("Terminal folders found under Wine"));
            // Rows are added in the order of found_, so a row number is also an index into it.
            // UseFound relies on this, so the list must not be sorted or filtered on its own.
            for (const QString& folder : found_)
                foundList_->addItem(QDir::toNativeSeparators(folder));
            // Without a current row currentRow() is -1, and the use button would do nothing.
            foundList_->setCurrentRow(0);
            foundText->setBuddy(foundList_);
            connect(foundList_, &QListWidget::itemDoubleClicked, this, &FirstRunWindow::UseFound);
            layout->addWidget(foundList_);
        }
        // The role only places the button. The box's accepted signal is not connected, so the
        // dialog closes through UseFound, after folder_ has been set.
        use = buttons->addButton(QStringLiteral("&Use This Folder"), QDialogButtonBox::AcceptRole);
        use->setObjectName(QStringLiteral("UseButton"));
        connect(use, &QPushButton::clicked, this, &FirstRunWindow::UseFound);
    }
    QPushButton* choose =
        buttons->addButton(found_.isEmpty() ? QStringLiteral("&Choose Folder...")
                                            : QStringLiteral("&Choose Another..."),
                           QDialogButtonBox::ActionRole);
    choose->setObjectName(QStringLiteral("ChooseButton"));
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    // Enter takes what is offered: the folder found, else the chooser.
    (use ? use : choose)->setDefault(true);
    connect(choose, &QPushButton::clicked, this, &FirstRunWindow::Choose);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(buttons);
    if (foundList_)
        foundList_->setFocus();
    setMinimumWidth(420);
}

void FirstRunWindow::UseFound() {
    // Without a list the row is 0, the single folder's index. The range check stops a list with no
    // current row, -1, and an empty found_, where 0 >= 0 holds.
    const int row = foundList_ ? foundList_->currentRow() : 0;
    if (row < 0 || row >= found_.size())
        return;
    // Taken from found_ and not from the text on show, which has been through toNativeSeparators.
    folder_ = found_.at(row);
    accept();
}

void FirstRunWindow::Choose() {
    const QString chosen = chooser_(this);
    // Closing the chooser without a folder comes back here to choose again.
    if (chosen.isEmpty())
        return;
    // A folder without the terminal's files is most likely a slip of the
    // chooser; taken as it is, the program would write its files there.
    if (!HoldsTerminalFiles(chosen) &&
        MsgBox(this,
               QStringLiteral("The Folder ") + QDir::toNativeSeparators(chosen) +
                   QStringLiteral(" Holds No TEXT Or SCRIPTS Folder, No packet.ini And No "
                                  "bramtove.ini, So It Does Not Look Like The Terminal's "
                                  "Folder.\n\nUse It All The Same?"),
               MsgBoxType::Question, QStringLiteral("TERMINAL FOLDER")) != MsgBoxAnswer::Yes)
        return;
    // Reached without a question when the folder holds terminal files, otherwise only after Yes;
    // any other answer leaves the window open and folder_ as it was.
    folder_ = chosen;
    accept();
}

QString FirstRunWindow::SystemFolderChooser(QWidget* parent) {
    return ChooseFolderDialog(parent, QStringLiteral("Choose The Terminal Folder"));
}

QString AskForProgramFolder(const FirstRunWindow::Chooser& chooser,
                            const std::optional<QStringList>& found) {
    // An empty list in `found` still counts as given, so no search is made. Only nullopt starts
    // one, and it runs to its end before the window is built.
    FirstRunWindow window(chooser, found ? *found : FindWineTerminalFolders());
    return window.exec() == QDialog::Accepted ? window.folder() : QString();
}
