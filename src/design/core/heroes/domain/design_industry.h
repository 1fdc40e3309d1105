#pragma once

#include "design/table.h"

/// The kinds of industry bonus.
enum class IndustryFunctionType {
    None,
    Search_Cost,
    Monster_Intimacy,
    Monster_Grade_Catch,
    Search_Time,
    Dungeon_Cost,
    Town_Point,
    Character_Job,
    Character_Attack,
    Character_Search,
    Character_Management,
    Monster_Sell,
    Auction_Charge,
    Inventory_Character,
    Inventory_Monster,
    Inventory_Item,
    Pub_Time,
    GeneralStore,
    TownFacility,
    Character_Upgrade,
    Character_Sell,
    Dungeon_Report = 31,
    Essence_Production_Count = 41,
    Essence_Production_Time,
    Essence_Production_Accum,
    Limited_Construction = 99,
    Dungeon_Destory_Reward = 101,
    Camp_Inventory,
    Camp_BuildPrice,
    Lord_Buff,
    GuardPost_RewardCoin,
    TradeCenter_SaleGold,
    GuardPost_ExploreProfit,
    Fortress_Find,
    OtherWorld_Monster_Catch,
    Sanctum_Find,
    Sanctum_GetEssence,
};

/// A node of the development tree. It gives one bonus that grows with its level.
struct DesignIndustryData {
    using FunctionType = IndustryFunctionType;

    int _index = 0;
    int _name = 0;
    std::string _folder;
    std::string _atlas;
    std::string _image;
    std::string _backFolder;
    std::string _backAtlas;
    std::string _backImage;
    /// Learning any one of these opens the industry; empty when it is open from the start.
    List<int> _openIndustryList;
    int _needIndustryPoint = 0;
    int _maxLevel = 0;
    int _promotionType = 0;
    /// 0 adds an amount, 1 raises by a share, 2 lowers by a share.
    int _formatType = 0;
    FunctionType _functionType{};
    List<int> _functionCondition;
    int _functionValue = 0;
    int _functionPlus = 0;
    int _desc = 0;
    int _levelDesc = 0;

    /// The bonus at a level. A share is a percentage with `isDetailInfo` and a fraction without.
    Decimal GetIndustryFunctionValue(std::uint8_t level, bool isDetailInfo) const;
};

class DesignIndustry : public Table<DesignIndustryData> {
public:
    Index<> _dicDesignIndustry;
    /// The industries that each industry opens.
    OrderedMap<int, List<int>> _industryOpenList;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
