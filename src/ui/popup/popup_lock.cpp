/*
 * Counts the remaining time down each frame and closes the popup once it falls below zero.
 */
#include "ui/popup/popup_lock.h"

#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupLock);

void PopupLock::OnUpdate() {
    if (_autoCloseTime <= 0) return;
    _autoCloseTime -= Time().delta;
    if (_autoCloseTime >= 0) return;
    _autoCloseTime = 0;
    ClosePopup();
}
