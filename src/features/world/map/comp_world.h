#pragma once

#include "features/world/map/select_world_type.h"
#include "platform/widgets/widgets.h"
#include "ui/seconds_gate.h"

class ObjectRig;
struct DesignDungeonData;
struct DesignWorldData;
struct Dungeon;
struct Essence;
struct NewEssenceData;
struct World;
struct WorldCamp;

/// One area of the world map, with markers for all that stands on it. It is built when it first comes into view, and
/// does nothing while it is out of view.
class CompWorld : public ViewComponent, public ButtonHandler {
public:
    // Values of `_isPossibleSearchWorld`.
    static constexpr int kLocked = -1;
    static constexpr int kOpenable = 0;
    static constexpr int kExplorable = 1;
    /// The groups of the area's marks that show its explorer: alone, and with a monster found beside it.
    static constexpr std::string_view kExplorer = "SearchCharacter";
    static constexpr std::string_view kExplorerBesideMonster = "Monster&Search";

    /// Whether any of it lies in view.
    bool InitIntersects() const;
    void TriggerEnter();
    void TriggerExit();
    bool IsShow() const { return _isShown; }
    bool IsInitialize() const { return _initialize; }

    /// Works out whether it can be explored, and redraws it.
    void UpdateWorldInfo();
    void UpdateState();
    int GetLeftTurn() const;
    int GetMaxTurn() const;
    /// Empty for an area that the player has not touched.
    const Shared<World>& GetWorld() const { return _world; }
    const Shared<DesignWorldData>& GetDesignWorld() const { return _designWorld; }
    Node* GetDungeonRoot() const { return _dungeonRoot.Get(); }
    Node* GetETCRoot() const { return _etcRoot.Get(); }

    /// What stands against sending a hero here, for a `World::eExploreType`.
    SelectWorldType GetSelectWorldType(int exploreType) const;
    void SelectFastSearch(bool select, SelectWorldType selectWorldType);
    void SetFastSearchDetail(bool isDetail) { _isFastSearchDetail = isDetail; }

    void OpenEffect();
    void OpenRegionEffect();

    void UpdateEssenceState();
    void UpdateEssence();
    void UpdateEventEssence();
    void UpdateCamp();
    void UpdateSuppressor();
    void UpdateSenarioReward();
    void AddEssenceGetFx(std::int64_t amount);
    void AddEssenceDefenceGetFx(int count, int money);
    void AddNewEssenceProduction(int itemId, std::int64_t count);
    void AddVisitorRewardFx(int count, int money);

    void Message(Button& button) override;

    int _worldID = 0;
    int _isPossibleSearchWorld = kLocked;
    STORED(ViewComponent, _worldID)

private:
    void OnUpdate() override;
    void InitArea();
    void SetShown(bool isShown);
    bool IsDrawn() const { return _initialize && _isShown; }
    /// Built and shown, with a model, and not on a visit.
    bool DrawsHomeArea() const;
    /// The same, and not locked: what the finds and the explorer need.
    bool DrawsOwnMarkers() const;
    void ReadWorld();
    void Paint();
    void StepSecond();
    void StepFoundDungeon();
    void UpdateMonsterState();
    /// Whether the mark at `path` under the block of explorer and monster marks is in sight.
    bool IsEtcShown(std::string_view path) const;
    void UpdateSearchSpinObj();

    bool HasFoundDungeon() const;
    bool HasFoundMonster() const;
    bool HasExplorer() const;
    void InitDungeonIcon(const DesignDungeonData& design);
    void ShowDungeon();
    void UpdateDungeonEventState(Dungeon& dungeon);
    void UpdateFindedMonsterState();
    void ShowExplorer();
    void ShowExplorerFigure(Node& anchor, bool isDone);

    Node& BuildMarker(std::string_view layout, std::string_view place, std::string name);
    void ShowEssenceMarks(const Essence& essence);
    static bool IsBannedFrom(const NewEssenceData& sanctum);
    void ShowSanctumMarks(NewEssenceData& sanctum, int targetCount);
    /// The camp or camp base on the area while it is drawn at home; unless `isLockedToo`, only while it is not locked.
    Shared<WorldCamp> GetCamp(bool isLockedToo) const;
    void RequestUpdateCampState();

    void TouchDefence();
    void TouchDungeon(Button& button);
    void TouchExplorer(Button& button);
    void TouchEssence(Button& button);
    void TouchCamp(Button& button);
    void EventEssenceMessage(Button& button);
    void SelectSuppressor(Button& button);

    Shared<World> _world;
    Shared<DesignWorldData> _designWorld;
    Handle<Node> _infoRoot;
    Handle<Node> _dungeonRoot;
    Handle<Node> _etcRoot;
    Handle<Node> _essenceRoot;
    Handle<Node> _campRoot;
    Handle<Node> _suppressorRoot;
    Handle<Node> _eventEssenceRoot;
    Handle<ObjectRig> _searchRigObject;
    std::string _shownFigure;
    /// The colour the area had before quick search tinted it; at first an explorable area's.
    Color _beforeColor{1, 1, 1, 0};
    bool _isFastSearchDetail = false;
    bool _initialize = false;
    bool _isShown = false;
    SecondsGate _stepGate{1};
    SecondsGate _essenceGate{4};
    SecondsGate _campGate{20};
    /// A sanctum's calculation has been asked for, and holds until `_nextUpdateTime`.
    bool isInitLoadEventEssence = false;
    DateTime _nextUpdateTime;
};
