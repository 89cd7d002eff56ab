#pragma once

#include <memory>

#include <QMainWindow>
#include <QStringList>
#include <QWidget>

class FontRegistry;
class QFocusEvent;
class QPainter;
class QRect;
namespace Ui {
class about;
}

// The surface the about window writes its rows onto: drawn afresh at every
// paint, so the rows stay whatever covered the window.
class AboutSurface : public QWidget {
    Q_OBJECT
public:
    explicit AboutSurface(QWidget* parent = nullptr);

    // The rows in order from the top, leading blanks included.
    static const QStringList& Rows();
    // The rows' words as a screen reader is given them, one line a row.
    static QString SpokenText();
    // The focus mark drawn round the rows while they have the focus.
    static void DrawFocusMark(QPainter& painter, const QRect& area);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    // Whether the focus mark is drawn round the rows.
    bool ShowsFocusMark() const;

    bool markDrawn_ = false;   // at the last drawing
    bool focusedOnce_ = false; // since the window was made
};

// The about window: frameless, the program's version and notices on teal.
// It closes by Esc, by "E&xit", and as soon as it loses the focus.
class About : public QMainWindow {
    Q_OBJECT
public:
    explicit About(FontRegistry& fonts, QWidget* parent = nullptr);
    ~About() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void Form_Load();
    void Form_KeyPress(int keyAscii);
    void Form_Deactivate();
    void exitmnu_Click();

    std::unique_ptr<Ui::about> ui_;
};
