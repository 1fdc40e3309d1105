#pragma once

#include "platform/widgets/widgets.h"
#include "ui/seconds_gate.h"

class HonorInfo;
class ScheduleTimer;

/// The menu along the foot of the other world: the home menu's groups without exploration, expeditions and the arena,
/// with the world chooser and the way home.
class OtherWorldGlobalMenu : public ViewComponent, public ButtonHandler {
public:
    void Message(Button& button) override;
    void ToggleMenu(std::string_view menu);
    void HideToggleMenu(std::string_view menu);

    void UpdateAgitNotice();
    void UpdateBossIcon();
    void UpdateCollection();
    void UpdateCharacterSkinPromotion();
    void UpdateGachaFree();
    void UpdateSchedule();
    void checkNewStorage();
    void checkNewIndustryPoint();
    void UpdateUnionIconNew();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void ShowMark(std::string_view path, bool isShown) { View(Find("Background")).Show(path, isShown); }
    void UpdateLockedEntry(std::string_view entry, std::string_view gradeKey);

    bool _isCharGachaFree = false;
    bool _isItemGachaFree = false;
    SecondsGate _tickGate{1};
    SecondsGate _collectionGate{10};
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

    void Message(Button& button) override;

private:
    void OnCreate() override;
    void RollSideButtons(bool isShown);

    Handle<HonorInfo> _honorInfo;
    Handle<ScheduleTimer> _scheduleTimer;
};
