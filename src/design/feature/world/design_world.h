#pragma once

#include "design/table.h"

/// An area of the home map. A field that ends in 2 serves the detail search.
struct DesignWorldData {
    /// The home town, whose open areas are open from the start.
    static constexpr int kHomeId = 1;

    int _index = 0;
    int _name = 0;
    std::int16_t _type = 0;
    std::int16_t _group = 0;
    std::string _image;
    // Ratings in stars, for mobility, search and survival.
    int _extent = 0;
    int _rugged = 0;
    int _dangerous = 0;
    int _extentValue = 0;
    int _ruggedValue = 0;
    int _dangerousValue = 0;
    List<int> _openAreaList;
    List<int> _defenseMonsterList;
    List<int> _buffSkillList;
    OrderedMap<int, int> _needFightItemList;
    /// What the first exploration earns.
    OrderedMap<int, int> _rewardItemList;
    int _needHonor = 0;
    /// Another area, in which the intimacy level `_needIntimacyValue` is needed.
    int _needIntimacyType = 0;
    int _needIntimacyValue = 0;
    int _needExplorePoint = 0;
    // The points at which intimacy reaches the levels 2 to 5.
    int _needIntimacyPoint1 = 0;
    int _needIntimacyPoint2 = 0;
    int _needIntimacyPoint3 = 0;
    int _needIntimacyPoint4 = 0;
    /// The pool of finds that explorations draw from.
    int _randomExploreType = 0;
    int _exploreMinTurn = 0;
    int _needMobilityStat = 0;
    /// The points needed for each stability level.
    List<int> _needSuppressorValueList;
    int _needProduce = 0;
    int _needTransport = 0;
    int _needExcavate = 0;
    int _recommendItem = 0;
    int _suppressorBuildPrice = 0;
    List<int> _suppressorBoostPriceList;
    /// Above 0 when the area offers the detail search.
    int _extentValue2 = 0;
    int _ruggedValue2 = 0;
    int _dangerousValue2 = 0;
    int _needExplorePoint2 = 0;
    int _exploreMinTurn2 = 0;
    int _needMobilityStat2 = 0;

    /// Whether the area must be won in battle before it can be explored.
    bool IsMonsterDefense() const { return !_defenseMonsterList.empty(); }
};

class DesignWorld : public Table<DesignWorldData> {
public:
    const Row& Get(int id) const { return FindOrNone(_dicDesignWorld, id); }

    Index<> _dicDesignWorld;
    /// The areas of each group, without the home town.
    Groups<> _dicDesignWorldSameGroup;
    Nested<> _dicDesignWorldFromExploreType;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
