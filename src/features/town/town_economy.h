#pragma once

#include <map>

#include "protocol/town/town_report_records.h"
#include "state/records/dungeon.h"

class Character;
struct DesignFacilityData;
struct DesignFacilityStateData;
struct DesignSkillFunctionData;
struct Town;

/// The client's own forecast of what the town earns in a turn: the visitors that the dungeons draw, what each facility
/// can serve of their demand and at what price. Everything is worked out again from the account and the tables by
/// `Calculation`, whose results replace the previous ones as a whole; read them right after it.
class TownEconomy {
public:
    /// Visitors of one kind.
    struct Adventurer {
        int _index = 0;
        int _demand = 0;
        int _demandMinus = 0;
    };

    /// One of the player's dungeons and the visitors that it sends to the town.
    struct MyDungeon {
        Shared<Dungeon> _data = MakeShared<Dungeon>();
        std::map<int, Adventurer> _adventurer;
    };

    /// The town as a whole. Money is in hundredths of gold; unit prices hold whole numbers.
    struct MyTown {
        /// Whether the visitors meet everything that a special facility needs.
        static bool IsActiveFacilitySpecial(const DesignFacilityData& facility);

        List<Shared<Town>> _data;
        List<Shared<Character>> _character;
        std::map<int, Adventurer> _adventurer;
        std::map<int, int> _adventurerBase;
        std::map<int, int> _adventurerThema;
        std::map<std::int64_t, FacilityReportTownPramOutPutData> _facilityForIdx;
        std::map<int, FacilityReportTownPramOutPutData> _facility;
        std::map<int, int> _facilityBaseSupply;
        std::map<int, int> _facilityCharSupply;
        std::map<int, int> _facilityThemaSupply;
        std::map<int, int> _facilityBaseDemand;
        std::map<int, int> _facilityThemaDemand;
        std::map<int, double> _facilityBaseProfit;
        std::map<int, double> _facilityBaseProfitTotal;
        std::map<int, double> _facilityCharProfit;
        std::map<int, double> _facilityCharProfitTotal;
        std::map<int, double> _facilityThemaProfit;
        std::map<int, double> _facilityThemaProfitTotal;
        List<Shared<DesignSkillFunctionData>> _themaFunctions;

        /// The gold a turn that the screens show: each kind's profit cut to whole gold, then summed.
        std::int64_t ShownIncome() const;
    };

    static constexpr int _graphPixelSize = 275;

    /// Works the whole forecast out again.
    static void Calculation();

    /// The last results; empty until the first calculation.
    static const List<Shared<MyDungeon>>& DungeonList() { return Held()._dungeonList; }
    static Shared<MyTown> GetTown();
    /// The facilities, by design id, whose supply the adviser has something to say about.
    static const OrderedMap<int, Shared<DesignFacilityStateData>>& ShortageFacilityList() {
        return Held()._shortageFacilityList;
    }

private:
    struct Results {
        List<Shared<MyDungeon>> _dungeonList;
        Shared<MyTown> _town;
        OrderedMap<int, Shared<DesignFacilityStateData>> _shortageFacilityList;
    };
    static Results& Held();
};
