#pragma once

#include "design/table.h"

/// An honour level of the lord. It spans the points from `_prevPoint` up to, but not including, `_point`.
struct DesignHonorData {
    int _index = 0;
    int _point = 0;
    int _prevPoint = 0;
    std::uint8_t _honorLevel = 0;
    std::uint8_t _subHonorLevel = 0;
    int _name = 0;
    int _subName = 0;
    /// The highest honour that may be bestowed on heroes.
    int _honorVestiture = 0;
    OrderedMap<int, int> _rewardItemList;
    std::string _folder;
    std::string _atlas;
    std::string _image;
    int _getIndustryPoint = 0;
    int _worldExplorePrice = 0;
    List<int> _worldExploreDownPoint;
    List<int> _worldExploreUpPoint;
    int _campSearchRangeDown = 0;
    int _campSearchRangeUp = 0;
    int _maxExplore = 0;
    int _maxDungeon = 0;
    int _maxEssence = 0;
    int _maxFriend = 0;
    std::string _cardFolder;
    std::string _cardAtlas;
    std::string _cardImage;
    std::string _backFolder;
    std::string _backAtlas;
    std::string _backImage;
    std::int16_t _maxCamp = 0;
    int _downFriendRecommend = 0;
    int _upFriendRecommend = 0;

    /// The name and the sub-name, as in "Baron II".
    std::string GetFullName() const;
    /// How far a point total has come within this level.
    void GetExpValue(int point, int& curValue, int& maxValue) const;
    /// The same as a fraction; a level without width is full.
    float GetExpValue(int point) const;
};

class DesignHonor : public Table<DesignHonorData> {
public:
    /// The level of a point total; the top level when no level spans it.
    Row GetByPoint(int point) const;

    Index<> _dicDesignHonor;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
