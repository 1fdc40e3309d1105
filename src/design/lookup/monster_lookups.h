#pragma once

#include "platform/runtime/runtime.h"

struct DesignBossMonsterData;
struct DesignBossMonsterFightMoneyData;
struct DesignBossRewardData;
struct DesignMonsterConditionData;
struct DesignMonsterConditionFeedbackData;
struct DesignMonsterConditionPenaltyData;
struct DesignMonsterData;
struct DesignMonsterEnchantData;
struct DesignMonsterEventData;
struct DesignMonsterEventGroupData;
struct DesignMonsterGachaGroupData;
struct DesignMonsterGradeData;
struct DesignMonsterNatureData;
struct DesignMonsterPartyData;
struct DesignMonsterSizeData;
struct DesignMonsterTypeData;

/// The registry's lookups for monsters and bosses.
class MonsterLookups {
public:
    static const OrderedMap<int, Shared<DesignMonsterData>>& getDictionaryDesignMonster();
    static Shared<DesignMonsterGradeData> GetMonsterGrade(int id);
    static Shared<DesignMonsterNatureData> GetMonsterNature(int id);
    static Shared<DesignMonsterSizeData> GetMonsterSize(int id);
    static Shared<DesignMonsterTypeData> GetMonsterType(int id);
    static const List<Shared<DesignMonsterGachaGroupData>>& getDesignMonsterGachaGroup(int groupId);

    static Shared<DesignMonsterEnchantData> GetMonsterEnchant(int monsterId, int enchantLevel);
    /// 1 for an unknown monster, and 0 for one without enchant levels.
    static int GetDesignMonsterMaxEnchant(int designId);

    static Shared<DesignMonsterConditionData> GetMonsterCondition(int id);
    /// The id of a condition cycle drawn at random.
    static int GetMonsterCondition();
    static Shared<DesignMonsterConditionPenaltyData> GetMonsterConditionPenalty(int id);
    /// The row of a relation score. Scores beyond the table take its ends, and a score between rows the third row.
    static Shared<DesignMonsterConditionFeedbackData> GetMonsterConditionFeedback(int value);

    static Shared<DesignBossMonsterData> getBossMonster(int id);
    /// The bosses that drop an item, by rising id.
    static OrderedMap<int, Shared<DesignBossMonsterData>> getBossMonsterFromItemIdToBossList(int itemId);
    /// Counts beyond the table take its ends.
    static Shared<DesignBossMonsterFightMoneyData> getBossMonsterFightMoney(int count);
    /// `count` drops, each drawn by weight.
    static List<Shared<DesignBossRewardData>> getBossMonsterReward(int id, int count);

    /// The event that is running now.
    static bool GetMonsterEvent(Shared<DesignMonsterEventData>& resultEvent);
    /// Rolls for an event monster of one grade; the roll may find none.
    static bool GetMonsterEventGroup(int groupId, int monsterGrade, Shared<DesignMonsterEventGroupData>& eventGroup);
    static bool GetMonsterEventGroup(int eventId, Shared<DesignMonsterEventGroupData>& event);
    /// The monsters that can appear in an event, and the event's last row.
    static List<int> GetMonsterEventIdList(int eventId, Shared<DesignMonsterEventGroupData>& event);

    static Shared<DesignMonsterPartyData> GetMonsterParty(int id);
    /// One of a party's line-ups, drawn by weight.
    static bool GetMonsterParty(int partyId, Shared<DesignMonsterPartyData>& monsterParty);
};
