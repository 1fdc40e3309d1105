#pragma once

#include "features/world/menu/global_menu.h"
#include "platform/widgets/widgets.h"
#include "ui/seconds_gate.h"

/// The menu along the foot of a scene away from the home map (the other world, the fragment world): the home menu's
/// groups, marks and links without exploration, expeditions and the arena. A scene adds its own buttons.
class SideGlobalMenu : public ViewComponent, public ButtonHandler {
public:
    /// Every button under the bar, with no handler of its own, reports here: it does its work and then reports to the
    /// director, as the buttons that the director wires do, so that a tutorial step waiting for it moves on.
    void Message(Button& button) final;
    void ToggleMenu(std::string_view menu);
    void HideToggleMenu(std::string_view menu);
    /// Hides an open sub-menu; false when none was open.
    bool HideSubMenus() { return GlobalMenu::HideSubMenusIn(Find("Background/SubMenus")); }

    void UpdateAgitNotice();
    void UpdateBossIcon();
    void UpdateCollection();
    void UpdateCharacterSkinPromotion();
    void UpdateGachaFree();
    void checkNewStorage();
    void checkNewIndustryPoint();
    void UpdateUnionIconNew();

protected:
    /// Whether the menu's "DevelopTest" button shows in every run or only in a development run.
    enum class DevelopTestButton { Always, DevelopmentOnly };

    explicit SideGlobalMenu(DevelopTestButton developTest) : _developTest(developTest) {}

    void OnCreate() override;
    void OnUpdate() override;
    /// The work of a press.
    virtual void Dispatch(Button& button);
    /// The scene's own buttons: true when it took the press.
    virtual bool OwnMessage(Button& button) { return false; }
    /// Once a second, after the free draws.
    virtual void OnSecond() {}
    void ShowMark(std::string_view path, bool isShown) { View(Find("Background")).Show(path, isShown); }

private:
    static void OpenSpecialShop();

    DevelopTestButton _developTest;
    bool _isCharGachaFree = false;
    bool _isItemGachaFree = false;
    SecondsGate _tickGate{1};
    SecondsGate _collectionGate{10};
};
