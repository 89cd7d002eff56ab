#pragma once

#include <functional>
#include <optional>

#include <QString>
#include <Qt>

class QKeyEvent;
class QWidget;

// The character code of a key press as the handlers see it (Enter 13, Esc 27,
// Backspace 8, letters as typed), or -1 for keys that type no character.
int KeyAscii(const QKeyEvent* event);

// The window sees every character key typed in it (in any of its controls)
// once, before the control does; the key then goes on to the control.
void InstallKeyPreview(QWidget* window, std::function<void(int keyAscii)> onKey);

// A control's own KeyPress handler; returning true discards the key.
void InstallControlKeyPress(QWidget* control, std::function<bool(int keyAscii)> onKey);

// A control's KeyPress handler that may answer a key with a key of its own:
// the typed key reaches the control at once, then the answer, before any key
// typed later is handled, however fast the keys come.
struct AnswerKey {
    Qt::Key key;
    QString text;
};
void InstallControlKeyAnswer(QWidget* control,
                             std::function<std::optional<AnswerKey>(int keyAscii)> onKey);
