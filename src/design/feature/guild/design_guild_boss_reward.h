#pragma once

#include "design/core/monsters/design_boss_reward.h"
#include "design/table.h"

struct DesignGuildBossRewardData {
    using Pool = List<Shared<DesignBossRewardData>>;
    using PoolByItem = OrderedMap<int, Shared<DesignBossRewardData>>;

    static constexpr int kLastRank = 3;

    int _id = 0;

    // Each pool as listed, and by item id with the first record of an item.
    Pool _lstGuildRewards;
    Pool _lstRageGainBonuss;
    Pool _lstBattleBonuss;
    Pool _lstRank1Rewards;
    Pool _lstRank2Rewards;
    Pool _lstRank3Rewards;
    PoolByItem _guildRewards;
    PoolByItem _rageGainBonuss;
    PoolByItem _battleBonuss;

    // By rank; entry 0 is unused.
    List<PoolByItem> _rankRewards = List<PoolByItem>(kLastRank + 1);
    List<int> _rankRewardBalance{0};
    List<int> _rankRewardBonus{0};
    List<int> _medalRank{0};

    // The balances are in ten-thousandths.
    int _guildRewardBalance = 0;
    int _guildRewardBonus = 0;
    int _rageGainBonusBalance = 0;
    int _rageGainBonusBalance2 = 0;
    int _rageGainBonusBalance3 = 0;
    int _rageGainBonusBalance4 = 0;
    int _battleBonusBalance = 0;
    int _battleBonusBalance2 = 0;
    int _battleBonus = 0;
    int _medalRewardBalance = 0;
    int _guildMedalRewardBalance = 0;
    int _medalBalance1 = 0;
    int _medalBalance2 = 0;
    int _medalBalance3 = 0;
    int _tryBonusType = 0;
    int _tryBonusValue = 0;

    bool HandsOut(int itemId) const;
};

/// The reward pools of a guild boss, and the numbers that decide how many draws each gives.
class DesignGuildBossReward : public Table<DesignGuildBossRewardData> {
public:
    Index<> _guildBossReward;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
