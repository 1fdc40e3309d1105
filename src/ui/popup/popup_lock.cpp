#include "ui/popup/popup_lock.h"

#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupLock);

void PopupLock::OnUpdate() {
    if (_autoCloseTime <= 0) return;
    _autoCloseTime -= Time().delta;
    // A time run down to exactly 0 closes it too: left at 0 it would never be counted again, and would hold the
    // screen for ever.
    if (_autoCloseTime > 0) return;
    ClosePopup();
}
