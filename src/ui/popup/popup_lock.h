#pragma once

#include <functional>

#include "ui/popup/popup_base.h"

/// Swallows all touches for a moment, unseen: `Popups().Show<PopupLock>().InitPopup(0.2f)`.
class PopupLock : public Popup<PopupType::Lock> {
public:
    /// With 0 it stays until it is closed. With `holdWhile`, it stays past its time for as long as that holds.
    void InitPopup(float autoCloseTime, std::function<bool()> holdWhile = {}) {
        _autoCloseTime = autoCloseTime;
        _holdWhile = std::move(holdWhile);
    }
    void ClosePopup() { CloseNow(); }

private:
    void OnUpdate() override;

    float _autoCloseTime = 0;
    std::function<bool()> _holdWhile;
};
