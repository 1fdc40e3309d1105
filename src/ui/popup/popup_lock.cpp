#include "ui/popup/popup_lock.h"

#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupLock);

void PopupLock::OnUpdate() {
    if (_autoCloseTime <= 0) return;
    _autoCloseTime -= Time().delta;
    if (_autoCloseTime > 0) return;
    // Past its time, but still asked to hold: it closes on the first frame that no longer needs it.
    if (_holdWhile && _holdWhile()) {
        _autoCloseTime = std::numeric_limits<float>::min();
        return;
    }
    ClosePopup();
}
