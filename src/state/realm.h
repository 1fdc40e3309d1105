#pragma once

#include "platform/runtime/runtime.h"

class BonusSum;
class Character;
class Industry;
class Monster;
struct Dungeon;
struct DungeonEvent;
struct GetCharacterPramOutPutData;
struct GetDungeonPramOutPutData;
struct GetIndustryPramOutPutData;
struct GetMonsterPramOutPutData;
struct Town;
struct TownState;
struct World;
enum class IndustryFunctionType;

/// What a visitor can see of a player: heroes, monsters, areas, dungeons, town and industries. The player's own
/// `Inventory` and the snapshot of a visited player, `ExpeditionInfo`, are both realms.
class Realm {
public:
    Realm();

    void setCharacterListData(const List<GetCharacterPramOutPutData>& list, bool setLock = true);
    Shared<Character> GetCharacterData(std::int64_t idx) const { return _characterList.Get(idx); }
    void setMonsterListData(const List<GetMonsterPramOutPutData>& list, bool setLock = false);
    Shared<Monster> GetMonsterData(std::int64_t idx) const { return _monsterList.Get(idx); }

    Shared<World> GetWorld(int id) const { return _worldList.Get(id); }
    Shared<World> GetWorldByDungeonIdx(std::int64_t idx) const;
    /// Whether an explored area leads to this one.
    bool PossibleSearchWorld(int worldID) const;

    void setDungeonListData(const List<GetDungeonPramOutPutData>& list);
    void AddDungeon(const Shared<Dungeon>& data);
    Shared<Dungeon> GetDungeon(std::int64_t idx) const { return _dungeonList.Get(idx); }
    int GetDungeonCount() const { return _dungeonList.Count(); }
    Shared<DungeonEvent> GetDungeonEvent(std::int64_t idx) const { return _dicDungeonEvent.Get(idx); }
    List<Shared<DungeonEvent>> GetDungeonEventList() const { return _dicDungeonEvent.Values(); }

    // Where nothing is built these give a fresh record whose `_idx` is 0. A slot is told from a facility id by its
    // type.
    Shared<Town> GetTownFacility(int facilityId) const;
    Shared<Town> GetTownFacility(std::int16_t slot, int facilityId) const;
    Shared<Town> GetTownFacility(std::int16_t slot) const;
    List<Shared<Town>> GetTownFacilityList() const { return _townList.Values(); }

    void clearIndustry() { _industryList.Clear(); }
    void setIndustryListData(const List<GetIndustryPramOutPutData>& list);
    void AddIndustry(const GetIndustryPramOutPutData& data);
    void AddIndustry(const Shared<Industry>& data);
    const OrderedMap<int, Shared<Industry>>& GetIndustryList() const { return _industryList; }
    Shared<Industry> GetIndustry(int industryIdx) const { return _industryList.Get(industryIdx); }
    /// The value with the enabled industries of one type applied. A condition of 0 takes them all.
    std::int64_t CalcIndustryValue(std::int64_t value, IndustryFunctionType functionType, int condition = 0) const;

    OrderedMap<std::int64_t, Shared<Character>> _characterList;
    OrderedMap<std::int64_t, Shared<Monster>> _monsterList;
    OrderedMap<int, Shared<World>> _worldList;
    OrderedMap<std::int64_t, Shared<Dungeon>> _dungeonList;
    OrderedMap<std::int64_t, Shared<DungeonEvent>> _dicDungeonEvent;  // By dungeon index.
    OrderedMap<std::int64_t, Shared<Town>> _townList;
    Shared<TownState> _townState;
    OrderedMap<int, Shared<Industry>> _industryList;

protected:
    /// Empties everything but the town state and the industries.
    void ClearRealm();
    void MergeDungeonEvents(const List<Shared<DungeonEvent>>& list);
    BonusSum SumIndustries(IndustryFunctionType functionType, int condition) const;
};
