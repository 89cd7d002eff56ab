#pragma once

class QWidget;

// The leave question both wizard windows ask; true when the operator says Yes.
bool ConfirmLeaveWizard(QWidget* window);
