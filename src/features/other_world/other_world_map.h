#pragma once

#include "platform/widgets/widgets.h"
#include "ui/seconds_gate.h"

class ObjectRig;
class ScrollItem;
struct CityInfoData;
struct DesignCityData;
struct DesignOtherWorldData;
struct DesignOtherWorldTileData;
struct FortressData;
struct OtherWorldTile;

/// The town in the middle of a city's map.
class CompOtherWorldTown : public ViewComponent {
public:
    void InitTown();
    void UpdateState();
    void TriggerEnter();
    void TriggerExit();
    void OpenEffect();
    const Shared<DesignCityData>& GetDesignCity() const { return _designCity; }
    const Shared<CityInfoData>& GetCityInfo() const { return _cityInfo; }

    int _cityID = 0;
    STORED(ViewComponent, _cityID)

private:
    Shared<CityInfoData> _cityInfo;
    Shared<DesignCityData> _designCity;
    Shared<DesignOtherWorldData> _designOtherWorld;
    bool _isInit = false;
};

/// One tile of a city's map, with what stands on it: a defence, a watch house, a fortress or a sanctum. It is built
/// when it first comes into view and does nothing while it is out of it.
class CompOtherWorldTile : public ViewComponent, public ButtonHandler {
public:
    bool IsInitialize() const { return _initialize; }
    void InitArea();
    /// Whether any of its colliders lies in view; it hides itself when none does.
    bool InitIntersects();
    void TriggerEnter();
    void TriggerExit();
    bool IsShow() const;

    /// Reads its record again and redraws.
    void UpdateWorldInfo();
    void UpdateState();
    void OpenRegionEffect();
    void ShowTouchTutorial(bool isShow);
    void AddNewEssenceProduction(int itemID, std::int64_t count);
    const Shared<DesignOtherWorldTileData>& GetDesignOtherWorldTile() const { return _designOtherWorldTile; }
    const Shared<OtherWorldTile>& GetTile() const { return _otherWorldTile; }

    void Message(Button& button) override;

    int _tileID = 0;
    STORED(ViewComponent, _tileID)

private:
    void OnCreate() override;
    void OnUpdate() override;
    void UpdateMonster();
    void UpdateWatchHouse();
    void UpdateFortress();
    void UpdateSanctum();
    void TouchSanctum(Button& button);
    void UpdateFortTime();
    void UpdateCalcSanctum();
    void DropFortress();
    Node& Build(Handle<Node>& object, std::string_view layout, std::string name);
    static void Drop(Handle<Node>& object);

    bool _initialize = false;
    Shared<OtherWorldTile> _otherWorldTile;
    Shared<DesignOtherWorldTileData> _designOtherWorldTile;
    Handle<Node> _tileInfo, _monsterDefense, _watchHouse, _fortress, _sanctum;
    Handle<Sprite> _tileSprite;
    Handle<ObjectRig> _rigObject;
    Handle<Label> _fortLimitTime;
    List<Handle<Widget>> _colliders;
    int _curShowColliderCount = 0;
    SecondsGate _tickGate{1};
    SecondsGate _sanctumGate{60};
};

/// A city of the other world: its town, and the tiles around it. A tile id that the map lacks is ignored.
class OtherWorldManager : public ViewComponent, public ButtonHandler {
public:
    static constexpr int kEveryTile = -1;

    /// The visibility pass, every frame.
    void UpdateWorldTrigger();
    /// One tile, or `kEveryTile` for all of them and the town's report.
    void UpdateWorldState(int tileID);
    void UpdateTownState();
    void OpenRegionEffect(int tileID);
    CompOtherWorldTile* FindCompOtherWorldTile(int tileID) const;
    /// Files a tile of the map, drawn at once when it lies in view.
    void AddTile(CompOtherWorldTile& tile);
    List<int> GetCompWorldList() const { return _dicCompOtherWorldList.Keys(); }
    void UpdateTownTouch(bool isShow);
    void UpdateWatchHouseTouch(bool isShow);
    void AddNewEssenceProduction(int tileID, int itemID, std::int64_t count);
    void UpdateReport();

    void Message(Button& button) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void ResetWorldPosition();
    void MoveFocusTile();

    Handle<Node> _world;
    Handle<CompOtherWorldTown> _compTown;
    OrderedMap<int, Handle<CompOtherWorldTile>> _dicCompOtherWorldList;
    List<Handle<CompOtherWorldTile>> _tiles;
    SecondsGate _reportGate{1};
    bool isReportInit = false;
};
