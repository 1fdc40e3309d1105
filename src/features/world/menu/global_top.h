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

    /// Every button under the bar, with no handler of its own, reports here: it does its work and then reports to the
    /// director, as the buttons that the director wires do, so that a tutorial step waiting for it moves on.
    void Message(Button& button) override;

private:
    void Dispatch(Button& button);
    void OnCreate() override;
    void InitBattlePassInfo();
    bool IsBattlePassSeason() const;
    /// Shows or hides a button of the events row, and answers `isShown`.
    bool ShowEvent(std::string_view name, bool isShown);

    Handle<HonorInfo> _honorInfo;
    Handle<ScheduleTimer> _scheduleTimer;
    DateTime _battlePassEndDate;
};
