#pragma once

#include "design/table.h"

struct DesignUnionLevelData {
    NESTED_ENUM(FunctionType, int, None, Industry_Point, Pub_Time, Pub_Cost, Monster_Intimacy, Monster_Grade_Catch,
                Search_Time, Guardman_Hp, Guardman_Defence, Guardman_Move, Sowrdman_Hp, Sowrdman_Attack,
                Sowrdman_Defence, Archer_Attack, Archer_Critical_Percent, Archer_Critical_Damage, Mage_Attack,
                Mage_Critical_Damage, Mage_Hp, Healer_Attack, Healer_Critical_Percent, Healer_Hp, Auction_Charge,
                Character_Upgrade, Dungeon_Max_Count, Search_Max_Count, DimensionTower_Tiket, Expendtion_Turn,
                Search_Turn_30, Search_Turn_60, Search_Finish_Cost, Expedition_Revenue, Expedition_Cost,
                Auction_Free_Charge, SearchReport_Ticket_Time, SearchReport_Ticket_Max, Free_Gacha_Time, Monster_Attack,
                TradeCenter_SaleGold, GuardPost_ExploreProfit, Lord_Hp, Lord_Attack, Lord_AttackM, Lord_Defense,
                Camp_Turn, Facility_Gold, Free_ItemGacha_Time);

    struct DesignInvest {
        int _id = 0;
        int _level = 0;
        /// The bonus while the union is at this level.
        int _functionValue = 0;
        /// Item id to amount: the cost of reaching this level.
        OrderedMap<int, int> _needItemList;
    };

    int _id = 0;
    /// Narrows the bonus, for example to one other world; 0 for none.
    int _functionCondition = 0;
    FunctionType _functionType{};
    int _description = 0;
    /// 0 adds the value; 1 and 2 multiply by it in ten-thousandths, upwards and downwards.
    int _formatType = 0;
    /// By level.
    OrderedMap<int, Shared<DesignInvest>> _InvestList;
};

/// The bonus of each union. The document has an element for each level, and a union's first one names its bonus.
class DesignUnionLevel : public TableBase {
public:
    using Data = DesignUnionLevelData;

    OrderedMap<int, Shared<Data>> _dicDesignUnionLevel;

private:
    void AppendRow(const RowReader& node) override;
};
