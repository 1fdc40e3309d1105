/*
 * Carries the requests on the player's dungeons, from listing and deploying to changing,
 * extending, closing and giving up a find, as data without logic. Requests on a dungeon mostly
 * build on DungeonParamInput, and answers that follow a payment on DungeonPaymentParamOutput, so a
 * field added to either base reaches several messages. Giving up a find names the area instead of
 * the dungeon. Many answers also bring a fresh dungeon or area record to replace the held one.
 */
#pragma once

#include "model/item.h"
#include "state/records/dungeon.h"
#include "state/records/world.h"
#include "state/records/www_param.h"

struct GetDungeonParamOutput : WWWParamOutput {
    List<GetDungeonPramOutPutData> _listData;
    RECORD(WWWParamOutput, _listData)
};

/// The advert offer that goes with the dungeon found in an area.
struct DungeonCloseAdsData : Record {
    int _worldId = 0;
    std::int64_t _closeAdsIdx = 0;
    RECORD(Record, _worldId, _closeAdsIdx)
};
struct GetDungeonCloseAdsParamOutput : WWWParamOutput {
    List<DungeonCloseAdsData> _closeAdsList;
    RECORD(WWWParamOutput, _closeAdsList)
};

/// Names one of the player's dungeons.
struct DungeonParamInput : WWWParamInput {
    // The index and the id are different numbers of different widths, so neither can stand in for
    // the other.
    std::int64_t _dungeonIdx = 0;
    int _dungeonId = 0;
    RECORD(WWWParamInput, _dungeonIdx, _dungeonId)
};
/// The totals after something was paid for a dungeon.
struct DungeonPaymentParamOutput : WWWParamOutput {
    std::int64_t _dungeonIdx = 0;
    int _dungeonId = 0;
    // These are balances, to be assigned and not added. With 500 gold held and 200 paid the answer
    // says 300; subtracting the price again would leave 100.
    std::int64_t _gold = 0;
    int _cash = 0;
    int _eventCash = 0;
    List<Shared<Item>> _itemList;
    RECORD(WWWParamOutput, _dungeonIdx, _dungeonId, _gold, _cash, _eventCash, _itemList)
};

struct DeployDungeonParamInput : DungeonParamInput {
    std::int64_t _monSlot1 = 0;
    std::int64_t _monSlot2 = 0;
    std::int64_t _monSlot3 = 0;
    std::int64_t _charSlot1 = 0;
    RECORD(DungeonParamInput, _monSlot1, _monSlot2, _monSlot3, _charSlot1)
};
// Does not build on DungeonPaymentParamOutput, so it has no balances to apply: it repeats the
// slots and brings the dungeon's record.
struct DeployDungeonParamOutput : WWWParamOutput {
    std::int64_t _dungeonIdx = 0;
    int _dungeonId = 0;
    std::int64_t _monSlot1 = 0;
    std::int64_t _monSlot2 = 0;
    std::int64_t _monSlot3 = 0;
    std::int64_t _charSlot1 = 0;
    GetDungeonPramOutPutData _data;
    RECORD(WWWParamOutput, _dungeonIdx, _dungeonId, _monSlot1, _monSlot2, _monSlot3, _charSlot1, _data)
};

struct ChangeDungeonParamInput : DungeonParamInput {
    // The dungeon to change into, beside the inherited _dungeonId of the present one: changing 7
    // into 9 sends _dungeonId 7 and _changeDungeonId 9.
    int _changeDungeonId = 0;
    std::int16_t _expeditionCount = 0;
    RECORD(DungeonParamInput, _changeDungeonId, _expeditionCount)
};
// Adds no field; the type itself is what tells it from the plain change. Copying it into a
// ChangeDungeonParamInput would lose that difference.
struct ChangeDungeonUseItemParamInput : ChangeDungeonParamInput {};
struct ChangeDungeonParamOutput : DungeonPaymentParamOutput {
    int _changeDungeonId = 0;
    int _actionPoint = 0;
    std::int16_t _expeditionCount = 0;
    int _expeditionGold = 0;
    GetDungeonPramOutPutData _data;
    RECORD(DungeonPaymentParamOutput, _changeDungeonId, _actionPoint, _expeditionCount, _expeditionGold, _data)
};

struct ExtendDungeonParamInput : DungeonParamInput {};
struct ExtendDungeonUseItemParamInput : ExtendDungeonParamInput {};
struct ExtendDungeonParamOutput : DungeonPaymentParamOutput {
    GetDungeonPramOutPutData _data;
    RECORD(DungeonPaymentParamOutput, _data)
};

struct CloseDungeonParamInput : DungeonParamInput {
    std::int64_t _worldIdx = 0;
    int _worldId = 0;
    std::int16_t _expeditionCount = 0;
    RECORD(DungeonParamInput, _worldIdx, _worldId, _expeditionCount)
};
// Brings no GetDungeonPramOutPutData, unlike the answers for changing and extending, so the
// dungeon and its area have to be found by the ids given here.
struct CloseDungeonParamOutput : DungeonPaymentParamOutput {
    std::int64_t _worldIdx = 0;
    int _worldId = 0;
    std::int16_t _expeditionCount = 0;
    int _actionPoint = 0;
    int _expeditionGold = 0;
    RECORD(DungeonPaymentParamOutput, _worldIdx, _worldId, _expeditionCount, _actionPoint, _expeditionGold)
};

struct ReservesChargeDungeonParamInput : DungeonParamInput {};
// Holds items and the dungeon but no gold or cash, so the held balances stay out of its handling.
struct ReservesChargeDungeonParamOutput : WWWParamOutput {
    List<Shared<Item>> _itemList;
    GetDungeonPramOutPutData _data;
    RECORD(WWWParamOutput, _itemList, _data)
};

struct CancelOccupyDungeonParamInput : WWWParamInput {
    std::int64_t _worldIdx = 0;
    int _worldId = 0;
    std::int64_t _closeAds = 0;
    RECORD(WWWParamInput, _worldIdx, _worldId, _closeAds)
};
struct CancelOccupyDungeonParamOutput : WWWParamOutput {
    std::int64_t _worldIdx = 0;
    int _worldId = 0;
    std::int64_t _closeAds = 0;
    GetWorldPramOutPutData _data;
    RECORD(WWWParamOutput, _worldIdx, _worldId, _closeAds, _data)
};

/// One find to give up: an essence, an event essence, or with neither id a dungeon.
struct CancelOccupyDataInput : Record {
    std::int64_t _worldIdx = 0;
    int _worldId = 0;
    std::int64_t _closeAds = 0;
    // An id of 0 means that the find is not of that kind. With _essenceId 3 and _eventEssenceId 0
    // the entry gives up an essence; with both at 0, as in a fresh entry, it gives up a dungeon.
    int _essenceId = 0;
    int _eventEssenceId = 0;
    RECORD(Record, _worldIdx, _worldId, _closeAds, _essenceId, _eventEssenceId)
};
// One entry of the combined answer, hence a Record and not a WWWParamOutput. It repeats the ids of
// the request, so results can be matched by them without relying on their position in the list.
struct CancelOccupyDataOutput : Record {
    std::int64_t _worldIdx = 0;
    int _worldId = 0;
    std::int64_t _closeAds = 0;
    int _essenceId = 0;
    std::int64_t _eventEssenceIdx = 0;
    int _eventEssenceId = 0;
    GetWorldPramOutPutData _data;
    RECORD(Record, _worldIdx, _worldId, _closeAds, _essenceId, _eventEssenceIdx, _eventEssenceId, _data)
};
struct CancelOccupyDungeonAllParamInput : WWWParamInput {
    List<CancelOccupyDataInput> _list;
    RECORD(WWWParamInput, _list)
};
struct CancelOccupyDungeonAllParamOutput : WWWParamOutput {
    List<CancelOccupyDataOutput> _list;
    RECORD(WWWParamOutput, _list)
};

struct NegotiationCancelOccupyDungeonParamInput : CancelOccupyDungeonParamInput {};
// Extends the plain cancellation's answer, so code that takes that base can update the area from
// it, but the items are reached through this type alone.
struct NegotiationCancelOccupyDungeonParamOutput : CancelOccupyDungeonParamOutput {
    List<Shared<Item>> _itemList;
    RECORD(CancelOccupyDungeonParamOutput, _itemList)
};

struct GetDungeonEventParamOutput : WWWParamOutput {
    List<Shared<DungeonEventAttacked>> _attackedList;
    List<Shared<DungeonEventCollapse>> _collapseList;
    List<Shared<DungeonEventStrike>> _strikeList;
    RECORD(WWWParamOutput, _attackedList, _collapseList, _strikeList)
};

struct CompleteDungeonEventParamInput : WWWParamInput {
    std::int64_t _dungeonIdx = 0;
    // The braces start the enum at zero; without them a default-made request would hold an
    // indeterminate value.
    DungeonEvent::eEventType _type{};
    RECORD(WWWParamInput, _dungeonIdx, _type)
};
// Repeats the payment fields instead of inheriting them, as DungeonPaymentParamOutput would also
// bring a _dungeonId that this answer does not have.
struct CompleteDungeonEventParamOutput : WWWParamOutput {
    std::int64_t _dungeonIdx = 0;
    // Read this before the balances below: they start at 0, so an answer that leaves them unfilled
    // would look like an empty purse.
    bool _notExists = false;
    std::int64_t _gold = 0;
    int _cash = 0;
    int _eventCash = 0;
    List<Shared<Item>> _itemList;
    RECORD(WWWParamOutput, _dungeonIdx, _notExists, _gold, _cash, _eventCash, _itemList)
};
