/*
 * Carries the requests on essences: reading them, deploying defenders and a producer, collecting,
 * hiding, fuelling and shielding. Requests address an essence in one of two ways, by its own
 * _essenceIdx or by the area that holds it, the latter through WorldEssenceParamInput. Answers for
 * an area build on WorldEssenceParamOutput and repeat its ids, so a result can be applied without
 * remembering the request. The records hold data alone; checking ranges is left to the code that
 * fills and reads them.
 */
#pragma once

#include "model/item.h"
#include "state/records/essence.h"
#include "state/records/world.h"
#include "state/records/www_param.h"

struct GetEssenceParamInput : WWWParamInput {
    List<std::int64_t> _idxList;
    bool _openPopup = false;
    RECORD(WWWParamInput, _idxList, _openPopup)
};

// Nothing in the record ties the lengths of the two lists together, so check them before pairing
// entries by position.
struct GetEssenceParamOutput : WWWParamOutput {
    List<std::int64_t> _idxList;
    List<Shared<Essence>> _essenceList;
    RECORD(WWWParamOutput, _idxList, _essenceList)
};

struct CalcEssenceParamInput : WWWParamInput {
    std::int64_t _essenceIdx = 0;
    RECORD(WWWParamInput, _essenceIdx)
};

struct CalcEssenceParamOutput : WWWParamOutput {
    Shared<Essence> _essence;
    RECORD(WWWParamOutput, _essence)
};

struct DeployEssenceParamInput : WWWParamInput {
    std::int64_t _worldIdx = 0;
    int _worldId = 0;
    bool _isManager = false;  // Whether the producer changes.
    // Goes with _defSlot by position, which is why both are built from the same count. _isMon[1]
    // true with _defSlot[1] 42 puts monster 42 in the second place; with false there, 42 is not a
    // monster's index. Change both entries together.
    List<bool> _isMon = List<bool>(EssenceOwner::kDefencerCount);
    List<std::int64_t> _defSlot = List<std::int64_t>(EssenceOwner::kDefencerCount);
    std::int64_t _mngSlot1 = 0;  // 0 for none.
    RECORD(WWWParamInput, _worldIdx, _worldId, _isManager, _isMon, _defSlot, _mngSlot1)
};
struct DeployEssenceParamOutput : WWWParamOutput {
    std::int64_t _worldIdx = 0;
    int _worldId = 0;
    bool _isManager = false;
    // Unlike the request's lists, these two are not given a size here, so check it before
    // indexing.
    List<bool> _isMon;
    List<std::int64_t> _defSlot;
    std::int64_t _mngSlot1 = 0;
    RECORD(WWWParamOutput, _worldIdx, _worldId, _isManager, _isMon, _defSlot, _mngSlot1)
};

/// Names one area of the player. Each request keeps a record of its own name, by which the connect configuration may
/// route it.
struct WorldEssenceParamInput : WWWParamInput {
    std::int64_t _worldIdx = 0;
    int _worldId = 0;
    RECORD(WWWParamInput, _worldIdx, _worldId)
};
struct UpdateEssenceParamInput : WorldEssenceParamInput {};
struct CloseEssenceParamInput : WorldEssenceParamInput {};
struct WorldEssenceParamOutput : WWWParamOutput {
    std::int64_t _worldIdx = 0;
    int _worldId = 0;
    RECORD(WWWParamOutput, _worldIdx, _worldId)
};

struct UpdateEssenceParamOutput : WorldEssenceParamOutput {
    GetWorldPramOutPutData _data;
    RECORD(WorldEssenceParamOutput, _data)
};

struct GiveUpEssenceParamInput : WorldEssenceParamInput {
    bool _isEssenceOwner = false;
    RECORD(WorldEssenceParamInput, _isEssenceOwner)
};

struct HideEssenceDefencerParamInput : WorldEssenceParamInput {
    // Counts from one, unlike a list position: the third defender is 3 here but index 2 in a list
    // such as _defSlot. The default 0 is outside the range, so the sender has to set it.
    std::uint8_t _slot = 0;  // 1 to 5.
    RECORD(WorldEssenceParamInput, _slot)
};
struct HideEssenceDefencerParamOutput : WorldEssenceParamOutput {
    // Streams treat std::uint8_t as a character, so convert it to int before printing it.
    std::uint8_t _slot = 0;
    bool _isBlind = false;
    RECORD(WorldEssenceParamOutput, _slot, _isBlind)
};

struct ExtendEssenceHideParamInput : WorldEssenceParamInput {
    int _essenceId = 0;
    RECORD(WorldEssenceParamInput, _essenceId)
};
struct ExtendEssenceHideParamOutput : WorldEssenceParamOutput {
    int _essenceId = 0;
    std::int64_t _gold = 0;
    std::uint8_t _maxBlind = 0;
    RECORD(WorldEssenceParamOutput, _essenceId, _gold, _maxBlind)
};

/// The essence whose production or defence gold is collected. Each collection keeps a record of its own name, by
/// which the connect configuration may route it.
struct CollectEssenceParamInput : WWWParamInput {
    std::int64_t _essenceIdx = 0;
    bool _isClose = false;  // Close the essence once collected.
    RECORD(WWWParamInput, _essenceIdx, _isClose)
};
struct GetEssenceProductionParamInput : CollectEssenceParamInput {};
struct GetEssenceDefenceParamInput : CollectEssenceParamInput {};

struct GetEssenceProductionParamOutput : WWWParamOutput {
    std::int64_t _essenceIdx = 0;
    bool _isClose = false;
    std::int64_t _getEssence = 0;
    // AddEssenceFuelParamOutput brings this time as well, so both answers have to update the same
    // held value, or it goes stale after one of them.
    double _lastProduceTimeDouble = 0;
    List<Shared<Item>> _itemList;
    RECORD(WWWParamOutput, _essenceIdx, _isClose, _getEssence, _lastProduceTimeDouble, _itemList)
};

// Holds two gold numbers, _defenceGold in int and _gold in 64 bits. They are separate values, so
// take care which one a balance is updated from.
struct GetEssenceDefenceParamOutput : WWWParamOutput {
    std::int64_t _essenceIdx = 0;
    bool _isClose = false;
    int _defenceCount = 0;
    int _defenceGold = 0;
    std::int64_t _gold = 0;
    RECORD(WWWParamOutput, _essenceIdx, _isClose, _defenceCount, _defenceGold, _gold)
};

// Does not build on CollectEssenceParamInput, so it has no _isClose and cannot ask for the essence
// to be closed.
struct GetEssenceOffenseParamInput : WWWParamInput {
    std::int64_t _essenceIdx = 0;
    RECORD(WWWParamInput, _essenceIdx)
};
struct GetEssenceOffenseParamOutput : WWWParamOutput {
    std::int64_t _essenceIdx = 0;
    int _offenseCount = 0;
    RECORD(WWWParamOutput, _essenceIdx, _offenseCount)
};

struct ChangeEssenceSkillParamInput : WorldEssenceParamInput {
    int _essenceId = 0;
    int _defSkill = 0;
    RECORD(WorldEssenceParamInput, _essenceId, _defSkill)
};
struct ChangeEssenceSkillParamOutput : WorldEssenceParamOutput {
    int _essenceId = 0;
    int _defSkill = 0;
    RECORD(WorldEssenceParamOutput, _essenceId, _defSkill)
};

struct AddEssenceFuelParamInput : WorldEssenceParamInput {
    int _essenceId = 0;
    List<Shared<Item>> _listData;  // The items offered, with their counts.
    RECORD(WorldEssenceParamInput, _essenceId, _listData)
};
struct AddEssenceFuelParamOutput : WorldEssenceParamOutput {
    int _essenceId = 0;
    List<Shared<Item>> _listData;
    std::int64_t _setMaterial = 0;
    double _lastProduceTimeDouble = 0;
    RECORD(WorldEssenceParamOutput, _essenceId, _listData, _setMaterial, _lastProduceTimeDouble)
};

struct BuyEssenceShieldTimeParamInput : WorldEssenceParamInput {
    std::int64_t _essenceId = 0;  // The design id; this request alone sends it in 64 bits.
    // Counts from zero, unlike the slot in HideEssenceDefencerParamInput, so the default is a real
    // offer: a request whose slot was never set asks for the first one.
    int _slot = 0;                // The shield offer, 0 to 4.
    RECORD(WorldEssenceParamInput, _essenceId, _slot)
};
// Leaves out the _essenceId that was sent, so the essence has to be found through the inherited
// area ids.
struct BuyEssenceShieldTimeParamOutput : WorldEssenceParamOutput {
    double _protectionTimeDouble = 0;
    List<Shared<Item>> _listData;
    RECORD(WorldEssenceParamOutput, _protectionTimeDouble, _listData)
};
