#include "program/first_run.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/msgbox.h"
#include "platform/terminal_folder.h"

FirstRunWindow::FirstRunWindow(Chooser chooser, QWidget* parent)
    : QDialog(parent), chooser_(std::move(chooser)) {
    setObjectName(QStringLiteral("FirstRunWindow"));
    setWindowTitle(QStringLiteral("BRAMTOve - Terminal Folder"));
    auto* text = new QLabel(
        QStringLiteral("BRAMTOve writes its messages and scripts into the folder of your TarnVek "
                       "packet terminal, the folder that holds its TEXT and SCRIPTS folders. "
                       "Choose that folder once; BRAMTOve remembers it for the next start."),
        this);
    text->setObjectName(QStringLiteral("Explanation"));
    text->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* choose =
        buttons->addButton(QStringLiteral("&Choose Folder..."), QDialogButtonBox::AcceptRole);
    choose->setObjectName(QStringLiteral("ChooseButton"));
    choose->setDefault(true);
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    connect(choose, &QPushButton::clicked, this, &FirstRunWindow::Choose);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(buttons);
    setMinimumWidth(420);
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
    folder_ = chosen;
    accept();
}

QString FirstRunWindow::SystemFolderChooser(QWidget* parent) {
    return ChooseFolderDialog(parent, QStringLiteral("Choose The Terminal Folder"));
}

QString AskForProgramFolder(const FirstRunWindow::Chooser& chooser) {
    FirstRunWindow window(chooser);
    return window.exec() == QDialog::Accepted ? window.folder() : QString();
}
