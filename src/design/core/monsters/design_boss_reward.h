#pragma once

#include "design/table_base.h"

/// An item that a boss can drop.
struct DesignBossRewardData {
    int _seed = 0;
    int _id = 0;
    int _count = 0;
    std::int64_t _attack = 0;
};

/// Has no rows of its own: the boss rows hold its records.
class DesignBossReward : public TableBase {
public:
    using Data = DesignBossRewardData;
};
