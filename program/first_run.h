#pragma once

#include <functional>
#include <optional>

#include <QDialog>
#include <QString>
#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

// The window of the first start, when no terminal folder is known: it says what
// the terminal's folder is and lets the user choose it. Terminal folders found
// under Wine are offered first: one as the choice, several as a list.
class FirstRunWindow : public QDialog {
    Q_OBJECT
public:
    // `chooser` shows the folder chooser and gives the folder chosen, or ""
    // when the user closed it without choosing.
    using Chooser = std::function<QString(QWidget* parent)>;
    explicit FirstRunWindow(Chooser chooser = SystemFolderChooser, const QStringList& found = {},
                            QWidget* parent = nullptr);

    QString folder() const { return folder_; }

    static QString SystemFolderChooser(QWidget* parent);

private:
    void Choose();
    void UseFound();
    Chooser chooser_;
    QStringList found_;
    QListWidget* foundList_ = nullptr;
    QString folder_;
};

// Shows the window and gives the folder chosen, or "" on Cancel. Without
// `found`, the user's Wine prefixes are searched for terminal folders first.
QString
AskForProgramFolder(const FirstRunWindow::Chooser& chooser = FirstRunWindow::SystemFolderChooser,
                    const std::optional<QStringList>& found = std::nullopt);
