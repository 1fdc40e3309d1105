#include "features/other_world/popup_watch_house.h"

#include <gtest/gtest.h>

#include "protocol/other_world/other_world_records.h"
#include "state/records/character_record.h"
#include "state/records/other_world.h"
#include "support/rules/account_fixture.h"
#include "support/rules/unit_tables.h"

TEST(WatchHouseRules, ABonusJobThatAnEarlierNameContainsIsListedOnce) {
    EXPECT_EQ(PopupWatchHouse::BonusJobs({"Scout", "Treasure Hunter"}, "Jobs: "), "Jobs: Scout, Treasure Hunter");
    EXPECT_EQ(PopupWatchHouse::BonusJobs({"Treasure Hunter", "Hunter", "Scout", "Scout"}, "Jobs: "),
              "Jobs: Treasure Hunter, Scout");
    EXPECT_EQ(PopupWatchHouse::BonusJobs({}, "Jobs: "), "Jobs: ");
}

namespace {

/// A watch house of the sample's curves, and two heroes: one of a bonus job with 10 in every stat, one of another
/// job with 300.
class WatchHouseYield : public AccountTest {
protected:
    static constexpr std::int64_t kPost = 7, kKeen = 5, kStrong = 6;

    WatchHouseYield() {
        for (const auto& [key, value] : {std::pair{"EXPLORE_", "2.5"},
                                         {"EXPLORE_TILE", "1.6"},
                                         {"EXPLORE_FORT", "1.6"},
                                         {"EXPLORE_ESSENSPRODUCTION", "1.55"}}) {
            SetGameConfig(std::string(key) + "DEFAULT", value);
            SetGameConfig(std::string(key) + "BALANCE", "1.002");
            SetGameConfig(std::string(key) + "MAX", "200");
        }
        SetGameConfig("EXPLORE_JOBBONUS", "0.2");
        LoadTable("DesignGuardPost",
                  "<row id='1' guardPostType='2' exploreStat='5' tileOpenStat='5' exploreFortStat='20' "
                  "exploreEssensProductionStat='5' exploreBonusJob='1'/>");
        LoadTable("DesignGuardPostLevel", "<row guardPostId='1' level='1' explorePoint='25'/>");
        LoadTable("DesignCharacterJob", "<row id='1'/><row id='2'/>");
        LoadTable("DesignCharacterGrade", "<row grade='1'/>");
        LoadTable("DesignCharacterUpgradePrice", "<row level='1'/>");
        LoadTable("DesignCharacter",
                  "<row id='1' job='1' mobility='10' lucky='10' search='10' albumDate='2020-01-01 00:00' "
                  "ticketDate='2020-01-01 00:00'/>"
                  "<row id='2' job='2' mobility='300' lucky='300' search='300' albumDate='2020-01-01 00:00' "
                  "ticketDate='2020-01-01 00:00'/>");
        LoadTable("DesignCharacterEnchant", PlainEnchantRows({1, 2}));
        inventory.setCharacterListData(Reply<List<GetCharacterPramOutPutData>>(
            "[{'_idx':5,'_characterId':1,'_grade':1,'_level':1},{'_idx':6,'_characterId':2,'_grade':1,'_level':1}]"));
        inventory.setGuardPostListData(Reply<List<GuardpostPramOutPutData>>(
            "[{'_idx':7,'_worldId':1,'_cityId':1,'_tileId':103,'_guardpostId':1,'_guardpostLevel':1}]"));
    }
};

/// Each rate is (default - balance ^ (max - the stat's excess over the post's need, at most max)) in hundredths,
/// truncated; the hero's share of explore points is the level's points times the mobility rate plus a bonus job's 0.2.
TEST_F(WatchHouseYield, RatesAndGainFollowTheStatsExcessOverThePostsNeed) {
    const struct {
        std::int64_t hero;
        int tile, fortress, sanctum, share;
    } cases[] = {
        // 1.6 - 1.002^195 = 0.1236; 1.6 - 1.002^200 (10 is short of 20) = 0.1088; 1.55 - 1.002^195 = 0.0736;
        // 25 x (1.02 + 0.2) = 30.5.
        {kKeen, 12, 10, 7, 30},
        // Every excess beyond 200 counts as 200: 1.6 - 1 = 0.6, 1.55 - 1 = 0.55; 25 x 1.5 = 37.5 with no bonus job.
        {kStrong, 60, 60, 55, 37},
        {0, 0, 0, 0, 0},
    };
    const auto post = inventory.GetGuardPost(kPost);
    ASSERT_NE(post, nullptr);
    for (const auto& [hero, tile, fortress, sanctum, share] : cases) {
        SCOPED_TRACE(hero);
        const auto yield = PopupWatchHouse::YieldOf(*post, hero);
        EXPECT_EQ(yield.tileRate, tile);
        EXPECT_EQ(yield.fortressRate, fortress);
        EXPECT_EQ(yield.sanctumRate, sanctum);
        EXPECT_EQ(yield.heroShare, share);
    }
}

}  // namespace
