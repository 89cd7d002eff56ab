/*
 * Asks its question in a message box over the given window; any answer but Yes counts as staying.
 */
#include "wizard/confirm_leave.h"

#include <QString>

#include "platform/msgbox.h"

bool ConfirmLeaveWizard(QWidget* window) {
    return MsgBox(window,
                  QStringLiteral("Are You Sure You Want To Leave The Script Wizard? All Data Will "
                                 "Be Lost"),
                  MsgBoxType::Question, QStringLiteral("SCRIPT WIZARD")) == MsgBoxAnswer::Yes;
}
