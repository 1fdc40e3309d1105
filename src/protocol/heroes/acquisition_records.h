/*
 * Plain requests and replies for gaining heroes: pulling from a gacha, pulling from one slot or
 * several at once, and combining heroes that are spent. Each reply carries gold, cash and event
 * cash beside the heroes gained, so the purse and the roster can be brought up to date together.
 */
#pragma once

#include "model/item.h"
#include "state/records/rewards.h"
#include "state/records/shop.h"
#include "state/records/www_param.h"

struct GachaCharacterParamInput : WWWParamInput {
    int _gachaId = 0;
    bool _isFree = false;
    int _gachaChangeId = 0;
    // A gacha may have several prices, and GachaRules::CurrentNeedItem picks one. With prices of 1
    // of item 7 or 300 of item 9, an account holding 0 and 500 gets item 9. Holding 0 and 100 it
    // covers neither and still gets item 9, the last, so a chosen item is no proof that it can be
    // paid.
    int _needItemId = 0;  // What is paid: an item or a currency.
    RECORD(WWWParamInput, _gachaId, _isFree, _gachaChangeId, _needItemId)
};
struct GachaCharacterParamOutput : WWWParamOutput {
    int _gachaId = 0;
    std::int64_t _gold = 0;
    int _cash = 0;
    int _eventCash = 0;
    bool _isFreeGacha = false;
    // 90000 means 90 seconds after the start of 1970; read as seconds it would be a thousand times
    // too far on.
    double _buyTime = 0;  // Of the free pull, in milliseconds since 1970 by the server's clock.
    // Starts as an empty record, not as null, so its counts can be read on a fresh reply.
    // GachaRules works from records of this type to find the step on sale and whether the limit is
    // reached.
    Shared<GetGatchaBuyCountData> _getGatchaBuyCountData = MakeShared<GetGatchaBuyCountData>();
    List<GachaCharacterParamOutputData> _listData;
    List<GachaItemParamOutputData> _toMailList;
    List<Shared<Item>> _itemList;
    RECORD(WWWParamOutput, _gachaId, _gold, _cash, _eventCash, _isFreeGacha, _buyTime, _getGatchaBuyCountData,
           _listData, _toMailList, _itemList)
};

struct GachaPubCharacterParamInput : WWWParamInput {
    std::uint8_t _slot = 0;
    RECORD(WWWParamInput, _slot)
};
struct GachaPubCharacterParamOutput : WWWParamOutput {
    std::uint8_t _slot = 0;
    List<GachaCharacterParamOutputData> _listData;
    std::int64_t _gold = 0;
    int _cash = 0;
    int _eventCash = 0;
    int _actionPoint = 0;
    List<Shared<Item>> _itemList;
    RECORD(WWWParamOutput, _slot, _listData, _gold, _cash, _eventCash, _actionPoint, _itemList)
};

// The same pull for several slots in one request.
struct GachaPubCharacterAllParamInput : WWWParamInput {
    List<std::uint8_t> _slotList;
    RECORD(WWWParamInput, _slotList)
};
struct GachaPubCharacterAllParamOutput : WWWParamOutput {
    List<std::uint8_t> _slotList;
    // One flat list for all slots; nothing in the struct ties an entry to its slot.
    List<GachaCharacterParamOutputData> _listData;
    std::int64_t _gold = 0;
    int _cash = 0;
    int _eventCash = 0;
    int _actionPoint = 0;
    List<Shared<Item>> _itemList;
    RECORD(WWWParamOutput, _slotList, _listData, _gold, _cash, _eventCash, _actionPoint, _itemList)
};

/// A hero spent on a combination.
struct CombineCharacterParamInputData : Record {
    std::int64_t _idx = 0;
    int _characterId = 0;
    int _grade = 0;
    int _level = 0;
    std::uint8_t _enchantLevel = 0;
    // Five fixed skill slots as separate fields, so a loop over the slots can't index them.
    std::uint8_t _skill1EnchantLevel = 0;
    std::uint8_t _skill2EnchantLevel = 0;
    std::uint8_t _skill3EnchantLevel = 0;
    std::uint8_t _skill4EnchantLevel = 0;
    std::uint8_t _skill5EnchantLevel = 0;
    RECORD(Record, _idx, _characterId, _grade, _level, _enchantLevel, _skill1EnchantLevel, _skill2EnchantLevel,
           _skill3EnchantLevel, _skill4EnchantLevel, _skill5EnchantLevel)
};
struct CombineCharacterParamInput : WWWParamInput {
    int _gachaChangeId = 0;
    List<CombineCharacterParamInputData> _listData;
    RECORD(WWWParamInput, _gachaChangeId, _listData)
};
struct CombineCharacterParamOutput : WWWParamOutput {
    // The resulting hero, laid out flat with the field names of CombineCharacterParamInputData.
    // `_grade` stands after the skills here but before `_level` there, so copy by name and not by
    // position.
    std::int64_t _idx = 0;
    int _characterId = 0;
    int _level = 0;
    std::uint8_t _enchantLevel = 0;
    std::uint8_t _skill1EnchantLevel = 0;
    std::uint8_t _skill2EnchantLevel = 0;
    std::uint8_t _skill3EnchantLevel = 0;
    std::uint8_t _skill4EnchantLevel = 0;
    std::uint8_t _skill5EnchantLevel = 0;
    int _grade = 0;
    std::int64_t _gold = 0;
    int _cash = 0;
    int _eventCash = 0;
    int _combineIdx = 0;
    RECORD(WWWParamOutput, _idx, _characterId, _level, _enchantLevel, _skill1EnchantLevel, _skill2EnchantLevel,
           _skill3EnchantLevel, _skill4EnchantLevel, _skill5EnchantLevel, _grade, _gold, _cash, _eventCash, _combineIdx)
};
