/*
 * Loads the schedule of guild bosses, and works out how far a guild's rage has climbed. ReadRow
 * pairs the rage columns into a map from threshold to effect, IndexRow takes the highest threshold
 * from that map, and FindRageIndex counts the thresholds reached.
 */
#include "design/feature/guild/design_guild_boss_schedule.h"

REGISTER_TABLE(DesignGuildBossSchedule);

void DesignGuildBossSchedule::ReadRow(const RowReader& node, Data& row) {
    row._id = node.Int("id");
    row._isFinish = node.Bool("scheduleFinish");
    row._bossId = node.Ref("bossID", "DesignMonster");
    row._folder = node.Text("folder");
    row._atlas = node.Text("atlas");
    row._image = node.Text("bossBanner");
    row._jobBonus = node.Int("jobBonus");
    row._battleTimer = node.Int("battleTimer");
    row._forceStartTimer = node.Int("forceStartTimer");
    row._restTimer = node.Int("restTimer");
    row._minSummonRage = node.Int("minSummonRage");
    row._rageEffectDivision = node.Text("rageEffectDivision");
    row._rageEffectValue = node.Text("rageEffectValue");
    // Reads the same two columns as the raw texts above, this time as numbers that can be
    // compared.
    row._rageEffects = node.Amounts("rageEffectDivision", "rageEffectValue", Repeats::Replace);
    row._guildBossPointCapture = node.Ints("guildBossPointCapture");
    row._guildBossRewardId = node.Ref("guildBossRewardId", "DesignGuildBossReward");
    row._bossHpBalance = node.Int("bossHpBalance");
    row._bossAttBalance = node.Int("bossAttBalance");
    row._bossAttMBalance = node.Int("bossAttMBalance");
    row._bossDefBalance = node.Int("bossDefBalance");
    row._bossLevelBalance = node.Int("bossLevelBalance");
    row._damageBalance = node.Int("damageBalance");
    row._battlePointBalance = node.Int("battlePointBalance");
}

void DesignGuildBossSchedule::IndexRow(const Row& row) {
    // The maximum starts at 0 and stays there when the row has no thresholds; 100, 300 and 200
    // give 300.
    for (const int threshold : row->_rageEffects.Keys())
        row->_rageEffectDivisionMax = std::max(row->_rageEffectDivisionMax, threshold);
    _guildBossSchedule.Add(row->_id, row);
}

int DesignGuildBossScheduleData::FindRageIndex(int curRage) const {
    // Rage equal to the minimum still gives 0. With a minimum of 150 and thresholds 100, 200 and
    // 300, a rage of 150 gives 0, 160 gives 1 and 200 gives 2.
    if (curRage <= _minSummonRage) return 0;
    return _rageEffects.Keys().CountIf([&](int threshold) { return threshold <= curRage; });
}
