#pragma once

#include "platform/widgets/widgets.h"

class HonorInfo;
class ScheduleTimer;

/// The top bar of the player's own world: name, honour, currencies, events and the turn timer.
class GlobalTop : public ViewComponent, public ButtonHandler {
public:
    void InitTop();
    void UpdateTop();
    void UpdateHonor();
    void UpdateHotTime(bool hide);
    void UpdateNewEvent(bool hide);
    void UpdateTitle();
    void UpdateTitleNew();
    void UpdateFirstPay();
    void UpdateBattlePass();
    void UpdateEssenceCount();
    /// Shows or hides the hot-time and event buttons.
    void SetEventsActive(bool isActive);
    void SetScheduleTimer(float elapsedSeconds);
    void HideHonorInfo();

    void Message(Button& button) override;

private:
    void OnCreate() override;
    void InitBattlePassInfo();
    bool IsBattlePassSeason() const;

    Handle<HonorInfo> _honorInfo;
    Handle<ScheduleTimer> _scheduleTimer;
    DateTime _battlePassEndDate;
};
