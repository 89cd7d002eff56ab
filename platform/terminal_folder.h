#pragma once

#include <QString>

class QWidget;

// What the program looks at and keeps to know which folder is the terminal's.

// Where the folder the user chose is remembered: bramtove/bramtove.conf in the
// user's configuration folder ($XDG_CONFIG_HOME, else ~/.config).
QString UserSettingsFile();
// The folder remembered there, or "" when there is none.
QString RememberedFolder(const QString& settingsFile);
[[nodiscard]] bool RememberFolder(const QString& settingsFile, const QString& folder);

// The folder chooser, starting in the user's home folder and showing hidden
// folders; "" when the user closes it without choosing.
QString ChooseFolderDialog(QWidget* parent, const QString& title);
