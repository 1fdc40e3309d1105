#pragma once

#include "features/world/menu/side_global_menu.h"

class ClipPlayer;
class HonorInfo;
class ScheduleTimer;

/// The menu along the foot of the other world, with the world chooser and the way home.
class OtherWorldGlobalMenu : public SideGlobalMenu {
public:
    /// As on the home world's menu, the developers' panel is offered only in a development run.
    OtherWorldGlobalMenu() : SideGlobalMenu(DevelopTestButton::DevelopmentOnly) {}

    void UpdateSchedule();

private:
    void OnCreate() override;
    bool OwnMessage(Button& button) override;
    void OnSecond() override { UpdateSchedule(); }
};

/// The top bar of the other world: the player, honour, currencies and the turn, with the world's nation and city, and
/// the buttons that give up or clear what stands in it.
class OtherWorldGlobalTop : public ViewComponent, public ButtonHandler {
public:
    void InitTop();
    void UpdateTop();
    void UpdateHonor();
    void UpdateHotTime();
    void UpdateTitle();
    void UpdateTitleNew();
    void SetScheduleTimer(float time);
    void HideHonorInfo();

    /// Every button under the bar, with no handler of its own, reports here: it does its work and then reports to the
    /// director, as the home bar that this one trims does, so that a tutorial step waiting for it moves on.
    void Message(Button& button) override;

private:
    void Dispatch(Button& button);
    void OnCreate() override;
    void RollSideButtons(bool isShown);

    Handle<HonorInfo> _honorInfo;
    Handle<ScheduleTimer> _scheduleTimer;
    /// The ring behind the honour mark, which turns as the world's row says.
    Handle<ClipPlayer> _markBackAnimation;
};
