#pragma once

#include "design/table.h"

struct DesignRaidData {
    int _index = 0;
    int _name = 0;
    int _description = 0;
    std::string _folder;
    std::string _atlas;
    std::string _sprite;
    int _constructPoint = 0;
    /// Construction points gained each second without help.
    int _autoIncrease = 0;
    int _constructCoolTime = 0;
    /// The detail type of the materials, and the points for one of each grade from 1.
    int _needType = 0;
    List<int> _givePointList;
    int _battleMonster = 0;
    int _battleTime = 0;
    float _rankPointRate = 0;
    int _battleCount = 0;
    std::string _hittedAnimation;
    float _rigPosAdjustX = 0;
    float _rigPosAdjustY = 0;
    List<int> _battleRewardTypeList;
    List<int> _battleRewardValueList;
    List<int> _constructRewardPointList;
    List<int> _constructRewardTypeList;
    List<int> _constructRewardValueList;

    /// At least 1.
    std::int64_t GetBattlePoint(std::int64_t attackAmount, bool IsLastAttack) const;
};

/// The raids: a siege weapon to build, then a boss to fight.
class DesignRaid : public Table<DesignRaidData> {
public:
    Index<> _dicDesignRaid;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
