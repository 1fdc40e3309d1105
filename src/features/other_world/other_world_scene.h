#pragma once

#include "design/feature/story/tutorial_group.h"
#include "features/other_world/other_world_map.h"
#include "features/world/menu/side_menu_scene.h"
#include "ui/effects/effect_queue.h"

class OtherWorldGlobalMenu;
class OtherWorldGlobalTop;
struct DesignOtherWorldData;

/// A city of the other world, with its own menu and top bar. Answers refresh it through `IfMap`, which does nothing in
/// any other scene: `OtherWorldScene::IfMap(&OtherWorldManager::UpdateWorldState, tileId)`.
class OtherWorldScene : public SideMenuScene {
public:
    /// What happened elsewhere, to be shown on arrival, one at a time.
    enum class ShowEffect {
        HonorChange,
        FortressReward,
        NewEvent,
        OpenRegion,
        GetFortressMonster,
        OpenFortress,
        UnionQuickNotice,
        CollectionQuickNotice,
        ShowMultiWorld,
    };

    /// Tiles that lie outside it rest.
    static constexpr Rect _worldTriggerBounds = Rect::Around({}, {kScreenWidth + 200, kScreenHeight + 200});

    static OtherWorldScene* Current();
    static OtherWorldManager* Map() { return Current() ? Current()->GetOtherWorldManager() : nullptr; }
    template <class Method, class... Arguments>
    static void IfMap(Method method, Arguments&&... arguments) {
        if (OtherWorldManager* map = Map()) (map->*method)(std::forward<Arguments>(arguments)...);
    }
    template <class Method, class... Arguments>
    static void IfCurrent(Method method, Arguments&&... arguments) {
        if (OtherWorldScene* scene = Current()) (scene->*method)(std::forward<Arguments>(arguments)...);
    }
    /// Leaves for the home world.
    static void LeaveOtherWorld();

    void InitScene() override;
    void EnterScene() override;
    bool AndroidBackButton() override;
    void UpdateMoneyInfo() override { UpdateTopInfo(); }
    void HideHonorSubMenu() override;
    /// A popup that an effect opened has closed: the next one follows.
    void NextShowEffect() override;

    OtherWorldManager* GetOtherWorldManager() const { return _worldManager.Get(); }
    OtherWorldGlobalMenu* GetMenu() const { return _globalMenu.Get(); }
    OtherWorldGlobalTop* GetTop() const { return _globalTop.Get(); }
    const List<ShowEffect>& GetEffectList() const { return _effects.Effects(); }

    void UpdateTopInfo();
    void ShowGlobalMenu(bool isShow);
    void CheckEffect();
    void CheckTutorial();
    void EndEffectTutorial(TutorialGroup group);
    void CheckTutorialTouch();

private:
    SideGlobalMenu* SideMenu() const override;
    void OnUpdate() override;
    void PlayEffect(ShowEffect effect);
    void TellStoryOfOpenedRegion();

    EffectQueue<ShowEffect> _effects;
    Handle<OtherWorldManager> _worldManager;
    Handle<OtherWorldGlobalMenu> _globalMenu;
    Handle<OtherWorldGlobalTop> _globalTop;
    Shared<DesignOtherWorldData> _designOtherWorld;
};
