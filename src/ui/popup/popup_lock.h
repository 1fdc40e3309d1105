#pragma once

#include "ui/popup/popup_base.h"

/// Swallows all touches for a moment, unseen: `Popups().Show<PopupLock>().InitPopup(0.2f)`.
class PopupLock : public Popup<PopupType::Lock> {
public:
    /// With 0 it stays until it is closed.
    void InitPopup(float autoCloseTime) { _autoCloseTime = autoCloseTime; }
    void ClosePopup() { CloseNow(); }

private:
    void OnUpdate() override;

    float _autoCloseTime = 0;
};
