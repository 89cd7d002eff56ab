#pragma once

#include <QWidget>

class FontRegistry;

// What the wizard's two windows share: their frame and design, Tab among the
// controls of the page shown, and the ways of leaving. Esc, a Cancel button
// and the title bar's close all ask before the wizard goes; Unload closes
// without asking, after that question or a save.
class WizardWindow : public QWidget {
    Q_OBJECT
public:
    // Closes the window without a question, after the leave question or a save.
    void Unload();
    bool IsLoaded() const { return !unloading_; }

signals:
    // The operator left the wizard, or its script was saved; all of it goes.
    void Ended();

protected:
    explicit WizardWindow(QWidget* parent);

    // Called once the window file is set up: a fixed frame with no icon of its
    // own, the design of the window file, pages that hide what they cover,
    // focus marks from the start, and Esc typed anywhere in it leaving.
    void SetUpWizardWindow(FontRegistry& fonts);
    // Asks whether to leave the wizard and, on Yes, ends it.
    void Leave();
    // Shows the window and brings it to the front.
    void BringToFront();

    void closeEvent(QCloseEvent* event) override;
    // Tab moves among the controls of the page shown, never to those it covers.
    bool focusNextPrevChild(bool next) override;

private:
    // Set once the window is to close, so closing asks no second time.
    bool unloading_ = false;
};
