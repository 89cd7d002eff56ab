#pragma once

#include <QList>

class QButtonGroup;
class QRadioButton;
class QWidget;

// Option buttons that make one choice wherever they lie: choosing one clears
// the others, Tab enters them once (at the one chosen), and the arrow keys move
// round them in the order given, choosing the option they reach.
QButtonGroup* MakeOneChoice(QWidget* owner, const QList<QRadioButton*>& options);
