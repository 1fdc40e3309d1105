#pragma once

#include "state/records/character_record.h"
#include "state/records/dungeon.h"
#include "state/records/industry.h"
#include "state/records/monster_record.h"
#include "state/records/rewards.h"
#include "state/records/town.h"
#include "state/records/world.h"
#include "state/records/www_param.h"

/// One step of the answer that describes a visited player; each step fills only its own fields.
struct GetWorldUserParamOutput : WWWParamOutput {
    struct Step {
        enum : std::uint8_t { kUser = 1, kHeroes, kMonsters, kWorlds, kDungeons, kFacilities, kTownState, kIndustries };
    };

    int _otherUserId = 0;
    std::uint8_t _step = 0;
    std::uint8_t _type = 0;
    std::string _userName;
    int _honorPoint = 0;
    int _titleId = 0;
    List<GetCharacterPramOutPutData> _charList;
    List<GetMonsterPramOutPutData> _monList;
    List<GetDungeonPramOutPutData> _dungeonList;
    List<Shared<DungeonEventAttacked>> _attackedList;
    List<Shared<DungeonEventCollapse>> _collapseList;
    List<Shared<DungeonEventStrike>> _strikeList;
    List<GetWorldPramOutPutData> _worldList;
    List<GetTownPramOutPutData> _townList;
    TownStatePramOutPutData _townState;
    List<GetIndustryPramOutPutData> _industryList;
    RECORD(WWWParamOutput, _otherUserId, _step, _type, _userName, _honorPoint, _titleId, _charList, _monList,
           _dungeonList, _attackedList, _collapseList, _strikeList, _worldList, _townList, _townState, _industryList)
};

/// The result of one quick expedition.
struct ExpeditionQuickParamOutput : WWWParamOutput {
    int _actionPoint = 0;
    List<Shared<ExpeditionReward>> _rewardList;
    List<Shared<Item>> _itemList;
    int _dungeonId = 0;
    std::string _userName;
    int _honorPoint = 0;
    int _addTurn = 0;
    RECORD(WWWParamOutput, _actionPoint, _rewardList, _itemList, _dungeonId, _userName, _honorPoint, _addTurn)
};

/// One of the three target slots of the quick expedition, with the rewards to sell on the spot.
struct ExpeditionQuickSettingData : Record {
    /// Only equipment can be listed for sale.
    void AddSellItemId(int itemId);
    void RemoveSellItemId(int itemId);
    /// The sell list as a mask over the dungeon's visit rewards.
    std::int16_t SellItemToBitShort() const;
    void SetSellItem(int mask);
    void PrintSellItemList();

    int _dungeonId = 0;
    std::uint8_t _isQuickSell = 0;
    List<int> _sellItemList;
    RECORD(Record, _dungeonId, _isQuickSell, _sellItemList)
};
