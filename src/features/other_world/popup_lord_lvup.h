#pragma once

#include "ui/popup/popup_base.h"

class CheckConsumeLordLevelUp;

/// The lord's stats now and at the next level, what the step needs, and the step.
class PopupLordLVUP : public Popup<PopupType::LordLVUP> {
public:
    void InitPopup(int cityId);
    void UpdateStat();
    /// The level-up effect.
    void UpdateLevel();
    void UpdateMoneyInfo() override;
    void Message(Button& button) override;

private:
    bool HasGuardPosts() const;

    int _cityId = 0;
    std::int64_t _lordIdx = 0;
    Handle<CheckConsumeLordLevelUp> _checkConsume;
};
