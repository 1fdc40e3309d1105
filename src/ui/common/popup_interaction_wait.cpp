/*
 * Closes the waiting popup after the given time, if that is positive.
 */
#include "ui/common/popup_interaction_wait.h"

#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupInteractionWait);

void PopupInteractionWait::InitPopup(float autuCloseTime) {
    if (autuCloseTime > 0) Delay(autuCloseTime, &PopupInteractionWait::ClosePopup);
}
