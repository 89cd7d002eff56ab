#pragma once

#include <cstddef>

#include <QString>

// What the supporting windows may do with the message being composed in the
// main window. The main window offers these and hands out no controls.
class Composition {
public:
    virtual ~Composition() = default;

    // The call sign, message name, subject and text of a message read back,
    // shown as the message being composed.
    virtual void LoadMessage(const QString& callSign, const QString& messageName,
                             const QString& subject, const QString& text) = 0;
    // Text added after the last character of the message text, wherever the caret is.
    virtual void AppendToMessage(const QString& text) = 0;
    // Text put in at the caret of the message text, in place of any selection.
    virtual void InsertAtCaret(const QString& text) = 0;
    // The call box's list made afresh from the call-sign list, its typed text emptied.
    virtual void RefillCallBox() = 0;
    // One call sign added to the call box's list in its sorted place.
    virtual void AddToCallBox(const QString& callSign) = 0;
    // The call box, message name, subject and text emptied, the line count started afresh.
    virtual void EmptyComposition() = 0;
    // How much more the message text can take, as MessageTextLimit counts.
    virtual std::size_t MessageRoom() const = 0;
    // The message name shown, "" when there is none.
    virtual QString MessageName() const = 0;
    // The keyboard focus given to the message text.
    virtual void FocusMessageText() = 0;
};
