/*
 * Describes time-limited event buffs and the situation they are tested against. A
 * GetEventBuffParamOutput brings the groups; each group holds its buffs, a time span and a
 * weekday, and each buff holds a type, its values and its conditions. A caller fills an
 * EventBuffUserValue and passes it to CheckCondition, then reads GetValue. CheckCondition looks at
 * neither the group's times nor its weekday, so those are tested separately.
 */
#pragma once

#include "design/core/battle/battle_type.h"
#include "state/records/server_time.h"
#include "state/records/www_param.h"

/// The situation that a buff is asked about: `GetBuffValue(type, {._honorPoint = points, ._worldId = id})`.
struct EventBuffUserValue {
    /// False takes every buff's conditions as met.
    bool _isCondition = true;
    // Designated initializers must follow the order of declaration, so moving a field can break
    // callers that name several. A field left at 0 is still compared, and fails a condition whose
    // list lacks 0.
    int _honorPoint = 0;
    BattleType _battleType{};
    int _otherWorldId = 0;
    int _npcId = 0;
    int _worldId = 0;  // Also a multi-world group.
    // When set, a condition on the NPC with a non-empty list ends the check as met, whatever
    // `_npcId` holds.
    bool _igonoreNpcId = false;
    int _characterId = 0;
    int _itemId = 0;
    int _monsterId = 0;
    int _dungeonId = 0;
    int _essenceType = 0;
    int _facilityId = 0;
};

/// What buffs and their groups share: a name in each language, and a place in the list, highest first.
struct EventBuffCaption : Record {
    std::string _name;
    std::string _name_jpn;
    std::string _name_eng;
    std::string _name_chn;
    std::string _name_chnSimple;
    int _orderNumber = 0;
    RECORD(Record, _name, _name_jpn, _name_eng, _name_chn, _name_chnSimple, _orderNumber)
};

/// A time-limited bonus. Its readers take the value as ten-thousandths, or as a mark.
struct EventBuff : EventBuffCaption {
    // Enumerators without a number count on from the one before: `up_get_report_gold_amount` is 5,
    // so `up_npc_value_ratio` is 6. Inserting one in the middle of a run shifts the rest of that
    // run, and buffs are matched by these numbers.
    enum class type {
        none,
        up_get_honor_point_amount,
        up_get_report_gold_amount = 5,
        up_npc_value_ratio,
        down_explore_turn_amount = 15,
        up_find_item_ratio = 20,
        up_find_item_amount,
        up_find_monster_ratio = 30,
        up_catch_monster_ratio,
        up_monster_intimacy_amount,
        up_find_dungeon_find_ratio = 40,
        up_dungeon_reserves_amount,
        up_dungeon_production_amount,
        down_expedition_gold_price = 50,
        up_expedition_reward_amount,
        up_expedition_turn_amount,
        up_essence_find_ratio = 60,
        up_essence_reserves_amount,
        up_specific_essence_find_ratio,
        up_event_essence_find_ratio,
        up_event_invite_essence_find_ratio,
        up_generalStore_find_ratio = 70,
        down_generalStore_gold_price,
        down_generalStore_cash_price,
        down_auction_charge_price = 80,
        up_boss_rage_explore,
        up_boss_rage_catch,
        down_otherworld_trade_center_product_price = 90,
        down_otherworld_trade_center_reset_price,
        down_otherworld_resurrection_price,
        down_otherworld_siege_price,
        up_multiworld_try_reward,
        size = 101,
    };
    // Numbered in runs like `type`. `none` and any number that ComparedValue has no case for count
    // as met, so a new condition restricts nothing until it gets a case there.
    enum class condition {
        none,
        condition_honor,
        condition_battleType = 5,
        condition_worldId = 10,
        condition_worldGroup,
        condition_characterId = 20,
        condition_characterJobGrade,
        condition_itemId = 30,
        condition_itemGrade,
        condition_monsterId = 40,
        condition_monsterGrade,
        condition_monsterAttribute,
        condition_monsterCamp,
        condition_dungeonId = 50,
        condition_dungeonAttribute,
        condition_dungeonGrade,
        condition_essenceType = 60,
        condition_facilityId = 70,
        condition_otherWorldId = 80,
        condition_NPCID = 90,
        condition_MultiWorldGroup = 100,
        size,
    };
    struct conditionData : Record {
        condition _conditionType{};
        /// The accepted values; for honour, the least and the most.
        List<int> _conditionValueList;
        RECORD(Record, _conditionType, _conditionValueList)
    };

    // Reads only the first entry; any further values in the list are left to other readers.
    int GetValue() const { return _valueList.Get(0); }
    bool CheckCondition(const EventBuffUserValue& query) const;

    type _type{};
    List<int> _valueList;
    List<conditionData> _conditionList;
    RECORD(EventBuffCaption, _type, _valueList, _conditionList)
};

/// Buffs that run together.
struct EventBuffGroup : EventBuffCaption {
    enum class eDayOfWeek { All, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday };

    // Parses the text anew on each call, so a loop over many groups does better to keep the
    // result. The string is what the record lists; the DateTime is not stored.
    DateTime _startTime() const { return ParseServerTime(_strStartTime); }
    DateTime _endTime() const { return ParseServerTime(_strEndTime); }
    bool IsDayOfWeek(DateTime time) const;

    std::int64_t _groupId = 0;
    /// Counts, but is not listed.
    bool _isInvisible = false;
    std::string _strStartTime;
    std::string _strEndTime;
    List<Shared<EventBuff>> _clientBuffList;
    // Starts as `All`, so a group that is given no weekday passes IsDayOfWeek on every day.
    eDayOfWeek _dayOfWeek{};
    RECORD(EventBuffCaption, _groupId, _isInvisible, _strStartTime, _strEndTime, _clientBuffList, _dayOfWeek)
};

struct GetEventBuffParamOutput : WWWParamOutput {
    List<Shared<EventBuffGroup>> _buffGroupList;
    RECORD(WWWParamOutput, _buffGroupList)
};

struct GetConnectRewardParamOutput : WWWParamOutput {
    bool isRecv = false;
    RECORD(WWWParamOutput, isRecv)
};
