#pragma once

#include "design/feature/story/tutorial_group.h"
#include "platform/widgets/widgets.h"
#include "ui/seconds_gate.h"

class CompDimension;
class CompGoOtherWorld;
class CompLibrary;
class CompTown;
class CompWorld;

/// The world map: its areas, the town and the entrances. An id without an area is ignored.
class WorldManager : public ViewComponent, public ButtonHandler {
public:
    /// Those of the layout are added as the map is made.
    void AddArea(CompWorld& area);
    CompWorld* FindCompWorld(int worldID) const;
    List<int> GetCompWorldList() const { return _dicCompWorldList.Keys(); }
    /// The area that lies under a point of the picture, or null.
    CompWorld* AreaAt(Vec2 point) const;

    // These three take `WorldScene::kEveryArea` too.
    void UpdateWorldState(int worldID);
    void UpdateWorldDungeonState(int worldID);
    /// Asks the server for the production of the player's essence.
    void UpdateWorldEssence(int worldID);

    void UpdateWorldEssenceState(int worldID);
    void UpdateWorldEventEssenceState(int worldID);
    void UpdateCamp(int worldID);
    void UpdateSuppressor(int worldID);
    void UpdateSenarioReward(int worldID);
    void ChangeDetailSearch(bool isDetail);
    /// Wakes the areas that have come into view, and rests those that have left it.
    void UpdateWorldTrigger();

    void AddNewEssenceProduction(int worldId, int itemID, std::int64_t count);
    void AddWorldEssenceGetFx(int worldID, std::int64_t getEssence);
    void AddWorldEssenceDefenceGetFx(int worldID, int nCount, int nGetMoney);
    void UpdateDungeonExpedition(int worldID, int nCount, int nGetMoney);
    /// An area has been explored for the first time. Its effect waits for `OpenEffect`.
    void AddOpenEffect(int worldID) { _opeenEffectList.Add(worldID); }
    void OpenEffect();
    void OpenEffectAfter(float seconds) { Delay(seconds, &WorldManager::OpenEffect); }
    void OpenRegionEffect(int worldID);

    void UpdateReport();
    /// Opens the search report, if there are reports to show.
    void UpdateSearchReport();
    void UpdateTownState();
    void UpdateDimensionState();
    void UpdateLibraryState();
    void OpenDimension(TutorialGroup group);
    void OpenLibrary();
    void OpenGoOtherWorld();
    void OpenMultiWorld();
    void UpdateOtherWorldNew();
    void UpdateMultiworldEvent();

    void UpdateSearchCompleteTutorial();
    void UpdateDungeonTutorial();
    void UpdateMonsterDefenseTutorial();

    float GetWorldScale() const { return _world->Scale().x; }
    void SetWorldScale(float scale) { _world->SetScale({scale, scale, 1}); }
    Vec3 GetWorldPosition() const { return _world->Position(); }
    /// Takes effect with the next `ResetWorldPosition`.
    void SetWorldPosition(Vec3 position) { _worldResetPosition = position; }
    void ResetWorldPosition();

    void Message(Button& button) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void SetupWorld();
    void RestoreView();
    List<CompWorld*> Areas(int worldID) const;
    void RequestUpdateSuppressor();
    void RequestTownReport(Button& button);

    Vec3 _worldResetPosition;
    Handle<Node> _world;
    Handle<CompTown> _compTown;
    OrderedMap<int, Handle<CompWorld>> _dicCompWorldList;
    Handle<CompDimension> _compDimension;
    Handle<CompGoOtherWorld> _compGoOtherWorld;
    Handle<CompLibrary> _compLibrary;
    List<int> _opeenEffectList;
    SecondsGate _refreshGate{2};
    SecondsGate _suppressorGate{60};
};
