#pragma once

// The leave question both wizard windows ask; true when the operator says Yes.
bool ConfirmLeaveWizard();
