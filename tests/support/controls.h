#pragma once

#include <QAction>
#include <QApplication>
#include <QString>
#include <QWidget>

#include <cstring>

// Finding what a test drives, and the texts it expects, as every window test
// needs them.

// A control of a window by its name; a name the window lacks ends the test.
template <typename T = QWidget> T* Find(const QWidget* window, const char* name) {
    T* child = window->findChild<T*>(QString::fromLatin1(name));
    if (!child)
        qFatal("no control %s", name);
    return child;
}
template <typename T = QWidget> T* Find(const QWidget& window, const char* name) {
    return Find<T>(&window, name);
}

// A menu item of a window by its name.
inline QAction* Item(const QWidget& window, const char* name) {
    return window.findChild<QAction*>(QString::fromLatin1(name));
}

// The control that has the keyboard focus.
inline QWidget* Focus() {
    return QApplication::focusWidget();
}

// The system's text for an error number, as the program's messages give it.
inline QString OsText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}
