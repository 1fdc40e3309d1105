#pragma once

#include "platform/runtime/runtime.h"

enum class UnionCondition;
struct DesignBossRewardData;
struct DesignGuildBossEventData;
struct DesignGuildBossRewardData;
struct DesignGuildBossScheduleData;
struct DesignRaidData;
struct DesignRaidRewardData;
struct DesignUnionData;
struct DesignUnionLevelData;

/// The registry's lookups for guild bosses, unions and raids.
class GuildLookups {
public:
    static Shared<DesignGuildBossScheduleData> GetGuildBossSchedule(int id);
    /// The first unfinished schedule after `curId`, or from the start when that is below 1.
    static Shared<DesignGuildBossScheduleData> GetGuildBossScheduleNext(int curId);

    // The boss's stats at a level; 0 without a schedule or its monster.
    static std::int64_t GetGuildBossHp(const Shared<DesignGuildBossScheduleData>& schedule, int lv);
    static int GetGuildBossAtt(const Shared<DesignGuildBossScheduleData>& schedule, int lv, int attendCount);
    static int GetGuildBossAttm(const Shared<DesignGuildBossScheduleData>& schedule, int lv, int rage);
    static int GetGuildBossDef(const Shared<DesignGuildBossScheduleData>& schedule, int lv, int rage);
    static std::int64_t GetGuildBossHp(int id, int lv);
    static std::int64_t GetGuildBossAtt(int id, int lv, int attendCount);
    static std::int64_t GetGuildBossAttm(int id, int lv, int rage);
    static std::int64_t GetGuildBossDef(int id, int lv, int rage);
    /// Throws when the points exceed the configured maximum.
    static std::int64_t GetGuildNewBossAttackPoint(int schedule, int bossLv, std::int64_t attack);

    static Shared<DesignGuildBossRewardData> GetGuildBossReward(int id);
    /// Draws from a schedule's pool: `type` 2 is the battle bonus, 3 the rage bonus, 4 the rank's and any other the
    /// guild's.
    static List<Shared<DesignBossRewardData>> getGuildBossReward(int id, int type, int count, int rank);
    /// The monster ids of the unfinished schedules that hand out an item.
    static List<int> getCurrentGuildBossRewardFromItemIdToBossId(int itemId);

    /// The event that runs now.
    static Shared<DesignGuildBossEventData> GetGuildBossEvent();
    static Shared<DesignGuildBossEventData> GetGuildBossEvent(int idx);
    /// The ended event whose rewards can be collected now.
    static Shared<DesignGuildBossEventData> GetGuildBossEventReward(int addMin);
    static bool isGuildBossEvent(DateTime summonTime);

    static Shared<DesignUnionData> GetDesignUnion(int unionId);
    static Shared<DesignUnionData> GetDesignUnion(UnionCondition unionCondition, int needConditionTarget);
    static const OrderedMap<int, Shared<DesignUnionData>>& GetUnionList();
    static Shared<DesignUnionLevelData> GetDesignUnionLevel(int unionId);

    static Shared<DesignRaidData> GetDesignRaid(int id);
    static List<Shared<DesignRaidRewardData>> GetDesignRaidReward(bool IsKilled, int rank);
    static List<Shared<DesignRaidRewardData>> GetDesignRaidRewardList(int type);
};
