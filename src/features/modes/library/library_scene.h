#pragma once

#include "features/world/menu/side_menu_scene.h"
#include "ui/effects/effect_queue.h"

class LibraryGlobalMenu;
class LibraryGlobalTop;
class PopupLibraryEntrance_Stage;
struct DesignLibraryData;

/// One book of the library: its pages in the page list, with the game's menu and a top bar of the book's points.
/// Back from a battle it plays what the battle left, one at a time: the honour, the reward, the page's clear, and
/// the story after it.
class LibraryScene : public SideMenuScene {
public:
    NESTED_ENUM(ShowEffect, int, HonorChange, ShowResult, OpenRegion, AfterScenario, ShowNextStage);

    /// The visible area in world space; pages outside it rest.
    static Rect _worldTriggerBounds;

    /// Null in any other scene.
    static LibraryScene* Current();
    /// Leaves the book for the world.
    static void LeaveForWorld();

    void InitScene() override;
    void EnterScene() override;
    void ExitScene() override;
    bool AndroidBackButton() override;
    bool BackKeyFadesIntoChain() const override;
    /// The popup or effect of the last entry is done: the next one follows 0.1 s later.
    void NextShowEffect() override;

    void CheckEffect();
    void PlayEffect(ShowEffect effect);
    /// True, with the message that leads back to the world, once the book has ended or has no row.
    bool CheckEndEventTower();

    const List<ShowEffect>& GetEffectList() const { return _effects.Effects(); }
    LibraryGlobalMenu* GetMenu() const { return _globalMenu.Get(); }

private:
    SideGlobalMenu* SideMenu() const override;
    void ShowResult();
    PopupLibraryEntrance_Stage* Pages() const;

    EffectQueue<ShowEffect> _effects;
    Handle<LibraryGlobalMenu> _globalMenu;
    Handle<LibraryGlobalTop> _globalTop;
    Shared<DesignLibraryData> _designLibrary;
};
