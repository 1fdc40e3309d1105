/*
 * Declares a tower floor and its table. A floor belongs to the event in _eventID and carries
 * separate item and amount pairs for the first clear, the regular reward and the win reward.
 */
#pragma once

#include "design/table.h"

struct DesignDimensionEventData;

/// A floor of a dimension tower.
struct DesignDimensionData {
    int _id = 0;
    int _eventID = 0;
    std::uint8_t _level = 0;
    std::uint8_t _nextLevel = 0;
    std::int16_t _stage = 0;
    int _scenario = 0;
    List<int> _monsterList;
    List<int> _defenseSkillID;
    int _desc = 0;
    int _firstRewardType = 0;
    int _firstRewardValue = 0;
    int _rewardType = 0;
    int _rewardValue = 0;
    int _winRewardType = 0;
    int _winRewardValue = 0;
    /// Hero id to bonus.
    OrderedMap<int, int> _winRewardCharacter;

    Shared<DesignDimensionEventData> GetDimensionEvent() const;
};

class DesignDimension : public Table<DesignDimensionData> {
public:
    Index<> _dicDesignDimension;
    // Item id to floor id to floor, covering the regular and first-clear reward items only.
    Nested<> _dicDesignDimensionFromItemIdToDimensionList;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
