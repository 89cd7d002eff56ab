/*
 * Keeps one folder path under a single key in an INI file and lets the user pick a folder; each
 * call opens the settings anew, so nothing is held between calls.
 */
#include "platform/terminal_folder.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "platform/file_names.h"
#include "platform/text_file.h"

namespace {
const QString FolderKey = QStringLiteral("TerminalFolder");
} // namespace

QString UserSettingsFile() {
    // The generic location carries no application name, so the subfolder is added here.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/bramtove/bramtove.conf");
}

QString RememberedFolder(const QString& settingsFile) {
    return QSettings(settingsFile, QSettings::IniFormat).value(FolderKey).toString();
}

bool RememberFolder(const QString& settingsFile, const QString& folder) {
    QSettings settings(settingsFile, QSettings::IniFormat);
    settings.setValue(FolderKey, folder);
    // Writes now, so that status() below reports a failed write instead of a value still pending.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

QString ChooseFolderDialog(QWidget* parent, const QString& title) {
    QFileDialog dialog(parent, title, QDir::homePath());
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    // Wine keeps its prefixes in hidden folders (~/.wine, ~/.local/share).
    dialog.setFilter(dialog.filter() | QDir::Hidden);
    // Cancelling and an empty selection both give an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
