#pragma once

#include "design/table.h"

struct DesignGuildBossScheduleData {
    int _id = 0;
    bool _isFinish = false;
    int _bossId = 0;
    std::string _folder;
    std::string _atlas;
    std::string _image;
    int _jobBonus = 0;
    int _battleTimer = 0;
    int _forceStartTimer = 0;
    int _restTimer = 0;
    int _minSummonRage = 0;
    /// The thresholds and their bonuses, as comma lists paired by position.
    std::string _rageEffectDivision;
    std::string _rageEffectValue;
    /// Threshold to the percentage by which the boss's attack falls, from the two lists when their lengths agree.
    OrderedMap<int, int> _rageEffects;
    int _rageEffectDivisionMax = 0;
    List<int> _guildBossPointCapture;
    int _guildBossRewardId = 0;
    // In ten-thousandths: the growth of each stat by level, then the terms of the battle-point formula.
    int _bossHpBalance = 0;
    int _bossAttBalance = 0;
    int _bossAttMBalance = 0;
    int _bossDefBalance = 0;
    int _bossLevelBalance = 0;
    int _damageBalance = 0;
    int _battlePointBalance = 0;

    /// The number of thresholds reached; 0 until the rage exceeds what the summoning needs.
    int FindRageIndex(int curRage) const;
};

/// The guild bosses in the order in which they come.
class DesignGuildBossSchedule : public Table<DesignGuildBossScheduleData> {
public:
    Index<> _guildBossSchedule;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
