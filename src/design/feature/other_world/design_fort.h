#pragma once

#include "design/table.h"

struct DesignFortData {
    struct RewardItemData {
        int _rewardItemType = 0;
        int _rewardItemValue = 0;
        int _rewardItemSeed = 0;
    };

    struct BossRewardData {
        int _bossRewardType = 0;
        int _bossRewardValue = 0;
        int _bossRewardSeed = 0;
    };

    int _id = 0;
    int _name = 0;
    /// The number of stages, and the fortress's bit in the instant-clear and sweep options.
    int _stage = 0;
    /// The monsters that can be caught here.
    List<int> _monster;
    List<int> _monsterSeed;
    int _monsterParty = 0;
    int _boss = 0;
    int _bossPercentage = 0;
    List<RewardItemData> _rewardItemList;
    List<BossRewardData> _bossRewardList;
    int _timeLimit = 0;
    std::string _folder;
    std::string _atlas;
    std::string _image;
    int _worldId = 0;
    /// The price of a siege, in event cash.
    int _helpPrice = 0;
    /// The lord level and the tickets that an instant clear needs.
    std::int16_t _clearNeedLv = 0;
    std::int16_t _clearItemValue = 0;
};

/// The kinds of fortress.
class DesignFort : public Table<DesignFortData> {
public:
    Index<> _designFortList;
    Nested<> _designFortFromItemIdToFortList;
    Nested<> _designFortFromMonsterIdToFortList;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
