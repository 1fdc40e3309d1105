/*
 * Carries the exploration of an area from its start, through shortening, cancelling or fleeing, to
 * the result. ExplorationParamInput names the area and the hero, and SetExploration fills it from
 * the area's own record; the derived requests add what their step needs. Most answers repeat those
 * four ids and return the area as it now stands. Fleeing stands outside this scheme and carries
 * the area alone.
 */
#pragma once

#include "state/records/rewards.h"
#include "state/records/shop.h"
#include "state/records/world.h"
#include "state/records/world_camp.h"
#include "state/records/www_param.h"

/// Names an area and the hero who explores it.
struct ExplorationParamInput : WWWParamInput {
    // Copies four ids and keeps no link to the area, so call it again if the area's hero changes
    // before sending. Fields of a derived request are left as they are, so they may be set before
    // or after. The area's `_idx` becomes `_worldIdx` here.
    void SetExploration(const GetWorldPramOutPutData& area) {
        _worldIdx = area._idx;
        _worldId = area._worldId;
        _charIdx = area._charIdx;
        _charId = area._charId;
    }

    std::int64_t _worldIdx = 0;
    int _worldId = 0;
    std::int64_t _charIdx = 0;
    int _charId = 0;
    RECORD(WWWParamInput, _worldIdx, _worldId, _charIdx, _charId)
};

/// Repeats them, with the area as the request has left it.
struct ExplorationParamOutput : WWWParamOutput {
    std::int64_t _worldIdx = 0;
    int _worldId = 0;
    std::int64_t _charIdx = 0;
    int _charId = 0;
    GetWorldPramOutPutData _data;
    RECORD(WWWParamOutput, _worldIdx, _worldId, _charIdx, _charId, _data)
};

struct ExploreWorldParamInput : ExplorationParamInput {
    bool _isTutorialCheck = false;
    std::uint8_t _exploreType = 0;
    RECORD(ExplorationParamInput, _isTutorialCheck, _exploreType)
};

struct ExploreWorldParamOutput : ExplorationParamOutput {
    std::int64_t _gold = 0;
    int _cash = 0;
    int _eventCash = 0;
    List<Shared<Item>> _itemList;
    RECORD(ExplorationParamOutput, _gold, _cash, _eventCash, _itemList)
};

struct ShortenExploreWorldParamInput : ExplorationParamInput {
    int _itemId = 0;
    std::int64_t _itemCount = 0;
    RECORD(ExplorationParamInput, _itemId, _itemCount)
};

struct ShortenExploreWorldParamOutput : ExplorationParamOutput {
    List<Shared<Item>> _itemList;
    RECORD(ExplorationParamOutput, _itemList)
};

// Complete once SetExploration has run, as it adds no field.
struct CancelExploreWorldParamInput : ExplorationParamInput {};
using CancelExploreWorldParamOutput = ExplorationParamOutput;

// Names no hero and has no SetExploration, so both fields have to be set directly.
struct FleeExploreWorldParamInput : WWWParamInput {
    std::int64_t _worldIdx = 0;
    int _worldId = 0;
    RECORD(WWWParamInput, _worldIdx, _worldId)
};

struct FleeExploreWorldParamOutput : WWWParamOutput {
    GetWorldPramOutPutData _data;
    RECORD(WWWParamOutput, _data)
};

struct ResultExploreWorldParamInput : ExplorationParamInput {
    bool _useCash = false;
    /// The report collects it, at the cost of an exploration point.
    bool _useExploreAP = false;
    int _turnBuffValue = 0;
    RECORD(ExplorationParamInput, _useCash, _useExploreAP, _turnBuffValue)
};

struct ResultExploreWorldParamOutput : ExplorationParamOutput {
    bool _useCash = false;
    bool _isCreateGeneralStore = false;
    // No object is made for it here; check that it is set before reading the store.
    Shared<GeneralStore> _generalStoreData;
    int _cash = 0;
    int _eventCash = 0;
    List<Shared<Item>> _itemList;
    List<ItemReportTownPramOutPutData> _resultItemList;
    bool _isNewEssence = false;
    // Goes with the flag above. An event essence has its own flag and id further down, so one
    // result can report both.
    int _essenceId = 0;
    int _exploreAP = 0;
    double _exploreAPTimeDouble = 0;
    std::int64_t _dungeonCloseAds = 0;
    std::int64_t _monsterEventIdx = 0;
    int _monsterEventId = 0;
    bool _isNewEventEssence = false;
    int _eventEssenceId = 0;
    std::uint8_t _exploreType = 0;
    // Starts without a camp, unlike `_camp` in the camp answers, which is created with the record.
    Shared<WorldCamp> _camp;
    RECORD(ExplorationParamOutput, _useCash, _isCreateGeneralStore, _generalStoreData, _cash, _eventCash, _itemList,
           _resultItemList, _isNewEssence, _essenceId, _exploreAP, _exploreAPTimeDouble, _dungeonCloseAds,
           _monsterEventIdx, _monsterEventId, _isNewEventEssence, _eventEssenceId, _exploreType, _camp)
};
