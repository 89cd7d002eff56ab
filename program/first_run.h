#pragma once

#include <functional>

#include <QDialog>
#include <QString>

class QWidget;

// The window of the first start, when no terminal folder is known: it says what
// the terminal's folder is and lets the user choose it.
class FirstRunWindow : public QDialog {
    Q_OBJECT
public:
    // `chooser` shows the folder chooser and gives the folder chosen, or ""
    // when the user closed it without choosing.
    using Chooser = std::function<QString(QWidget* parent)>;
    explicit FirstRunWindow(Chooser chooser = SystemFolderChooser, QWidget* parent = nullptr);

    QString folder() const { return folder_; }

    static QString SystemFolderChooser(QWidget* parent);

private:
    void Choose();
    Chooser chooser_;
    QString folder_;
};

// Shows the window and gives the folder chosen, or "" on Cancel.
QString
AskForProgramFolder(const FirstRunWindow::Chooser& chooser = FirstRunWindow::SystemFolderChooser);
