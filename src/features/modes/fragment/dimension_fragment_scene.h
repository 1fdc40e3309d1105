#pragma once

#include "features/world/menu/side_menu_scene.h"
#include "ui/effects/effect_queue.h"

class DimensionFragmentGlobalMenu;
class DimensionFragmentGlobalTop;
class DimensionFragmentManager;
struct DesignFragmentEventData;
struct DimensionAPInfo;

/// One fragment event: a map of stage tiles over the event's picture, with the game's menu and top bar. Back from a
/// battle it plays what the battle left, one at a time: the honour, the rewards, the stages opened and the story.
class DimensionFragmentScene : public SideMenuScene {
public:
    NESTED_ENUM(ShowEffect, int, HonorChange, ShowResult, OpenRegion, AfterScenario);

    /// The visible area in world space; tiles outside it rest. Set from the area trigger as the scene starts.
    static Rect _worldTriggerBounds;

    /// Null in any other scene.
    static DimensionFragmentScene* Current();
    /// The map of the current fragment scene, or null.
    static DimensionFragmentManager* Map();
    /// Leaves the event for the world.
    static void LeaveForWorld();

    void InitScene() override;
    void EnterScene() override;
    bool AndroidBackButton() override;
    bool BackKeyFadesIntoChain() const override;
    /// The popup or effect of the last entry is done: the next one follows 0.1 s later.
    void NextShowEffect() override;

    void CheckEffect();
    void PlayEffect(ShowEffect effect);
    void ShowResult();
    /// True, with the message that leads back to the world, once the event is over or has no row.
    bool CheckEndEventTower();
    /// Takes the event's points from a list of action points, as the mail's answers carry them.
    void RecvFragmentAP(const List<Shared<DimensionAPInfo>>& list);

    DimensionFragmentManager* GetDimensionFragmentManager() const { return _dimensionFragmentManager.Get(); }
    DimensionFragmentGlobalMenu* GetMenu() const { return _globalMenu.Get(); }
    const List<ShowEffect>& GetEffectList() const { return _effects.Effects(); }

private:
    SideGlobalMenu* SideMenu() const override;
    void OnUpdate() override;
    void OnEndEventTower();

    EffectQueue<ShowEffect> _effects;
    Handle<DimensionFragmentManager> _dimensionFragmentManager;
    Handle<DimensionFragmentGlobalMenu> _globalMenu;
    Handle<DimensionFragmentGlobalTop> _globalTop;
    Shared<DesignFragmentEventData> _designFragmentEvent;
};
