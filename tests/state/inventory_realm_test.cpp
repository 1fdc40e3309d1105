/*
 * Exercises the part of the inventory that holds areas, dungeons, essences, camps, suppressors,
 * the town and the pub, together with a visit to another player and the guild hall. The fixture
 * loads small design tables and stores one hero on an otherwise bare map; the tests then feed
 * replies to the setters and check what the lookups derive from replies, designs and the clock.
 * Areas point by index to what stands on them, so several tests store the areas first and then
 * watch those links being filled or cleared. The one test that reloads the hero's tables stores
 * the roster again afterwards.
 */
#include "support/rules/account_fixture.h"

#include "design/feature/dungeon/design_dungeon.h"
#include "design/feature/dungeon/design_dungeon_state.h"
#include "design/feature/world/design_world.h"
#include "state/agit.h"
#include "state/expedition_info.h"
#include "state/records/essence.h"
#include "state/records/expedition.h"
#include "state/records/new_essence.h"
#include "state/records/other_world.h"
#include "state/records/suppressor.h"
#include "state/records/world_camp.h"
#include "support/rules/unit_tables.h"

namespace {

/// Three areas in a row, and one hero with a mobility, luck and search of 10.
class RealmTest : public AccountTest {
protected:
    // The index under which the hero is held, as the roster reply sets it; the hero's design id is
    // 1.
    static constexpr std::int64_t kHero = 5;

    // Area 1 opens 2, and 2 opens 3. Area 2 carries the numbers behind the turn and rate tests,
    // while area 3 leaves extent, ruggedness and danger unset so that divisors reach their lower
    // bound.
    RealmTest() {
        LoadTable("DesignWorldType", "<row type='1' explorePenalty='10000'/>");
        LoadTable("DesignWorld", R"(
            <row id='1' type='1' group='1' openArea01='2'/>
            <row id='2' type='1' group='1' openArea01='3' extentValue='400' ruggedValue='2' dangerousValue='4'
                 needExplorePoint='6800' exploreMinTurn='3' needSuppressorValue='10'/>
            <row id='3' type='1' group='2' needExplorePoint='40' needSuppressorValue='10'/>)");
        LoadTable("DesignCharacterJob", "<row id='1'/>");
        LoadTable("DesignCharacterGrade", "<row grade='1'/>");
        LoadTable("DesignCharacterUpgradePrice", "<row level='1'/>");
        LoadTable("DesignCharacter",
                  "<row id='1' job='1' mobility='10' lucky='10' search='10' produce='500' "
                  "albumDate='2020-01-01 00:00' ticketDate='2020-01-01 00:00'/>");
        LoadTable("DesignCharacterEnchant", PlainEnchantRows({1}));
        inventory.setCharacterListData(
            Reply<List<GetCharacterPramOutPutData>>("[{'_idx':5,'_characterId':1,'_grade':1,'_level':1}]"));
        HoldAreas("[]");
    }

    // Area 1 is held without being sent: the keys 1, 3, 2 in ARecordStoredAgainGoesLast come from
    // a reply with only 2 and 3. That is why area 2 can be explored even after an empty reply.
    void HoldAreas(std::string_view json) { inventory.setWorldListData(Reply<List<GetWorldPramOutPutData>>(json)); }
};

TEST_F(RealmTest, ExploredAreasOpenTheirNeighbours) {
    EXPECT_TRUE(inventory.PossibleSearchWorld(2));
    EXPECT_FALSE(inventory.PossibleSearchWorld(3));
    // Area 3 lies one step beyond what can be explored now. PossibleSearchWorld accepts it only
    // once area 2 is held with state 4.
    EXPECT_TRUE(inventory.NextPossibleSearchWorld(3));
    HoldAreas("[{'_worldId':2,'_state':4}]");
    EXPECT_TRUE(inventory.PossibleSearchWorld(3));
}

TEST_F(RealmTest, ARosterReplyWithOneHeroTwiceFailsAndKeepsTheHeroesBeforeIt) {
    const auto roster = Reply<List<GetCharacterPramOutPutData>>(
        "[{'_idx':7,'_characterId':1,'_grade':1,'_level':1},{'_idx':8,'_characterId':1,'_grade':1,'_level':1},"
        "{'_idx':7,'_characterId':1,'_grade':1,'_level':1},{'_idx':9,'_characterId':1,'_grade':1,'_level':1}]");
    // The second 7 is the third entry, so 7 and 8 are already stored when it throws, and 9 is not
    // reached. Nothing brings the former roster back.
    EXPECT_ANY_THROW(inventory.setCharacterListData(roster));
    EXPECT_FALSE(inventory.GetCharacterData(kHero)) << "the list is cleared first";
    EXPECT_TRUE(inventory.GetCharacterData(7));
    EXPECT_TRUE(inventory.GetCharacterData(8));
    EXPECT_FALSE(inventory.GetCharacterData(9));
}

TEST_F(RealmTest, AnExpiredFindIsDroppedUnlessItIsAWorldBoss) {
    LoadTable("DesignMonster",
              "<row id='1' boss='1' albumDate='2020-01-01 00:00' ticketDate='2020-01-01 00:00'/>"
              "<row id='2' boss='4' albumDate='2020-01-01 00:00' ticketDate='2020-01-01 00:00'/>");
    // Shows which monster id and boss index survive the conversion. Boss kind 1 keeps its id past
    // the limit and loses only the index; kind 4 loses the index even before the limit, and the id
    // once the limit is reached.
    const auto found = [](int monsterId, DateTime limit) {
        GetWorldPramOutPutData area;
        area._findMonsterId = monsterId;
        area._findBossMonsterIdx = 9;
        area._findMonsterLimitDouble = Wire(limit);
        const auto world = area.ToWorld();
        return Format("{0} {1}", world->_findMonsterId, world->_findBossMonsterIdx);
    };
    EXPECT_EQ(found(1, At(13)), "1 9");
    // A limit equal to the current time, 12:00, already counts as expired.
    EXPECT_EQ(found(1, At(12)), "1 0");
    EXPECT_EQ(found(2, At(13)), "2 0");
    EXPECT_EQ(found(2, At(12)), "0 0");
}

TEST_F(RealmTest, ExplorationTurnsShrinkWithStabilityAndEventsDownToTheMinimum) {
    // The extent hinders by 32 % (0.33 falls just short in binary), which leaves a pace of 68 points a turn.
    EXPECT_EQ(inventory.GetExploreTurn(2, kHero, 0), 100);

    SetGameConfig("groupStabilizationBonus", "0.25");
    HoldAreas("[{'_worldId':2,'_state':4,'_stabilityLevel':1,'_charIdx':5,'_totalTurn':10,'_shortenTurn':5}]");
    // One stability level at 0.25 takes a quarter off the 100 turns.
    EXPECT_EQ(inventory.GetExploreTurn(2, kHero, 0), 75);
    // The exploration started at turn 10, takes 75 turns and is shortened by 5, so it ends at 10 +
    // 75 - 5 = 80; reaching that very turn is enough.
    queries.totalTurn = 79;
    EXPECT_TRUE(inventory.GetSearchCompleteWorldList().empty());
    queries.totalTurn = 80;
    EXPECT_EQ(inventory.GetSearchCompleteWorldList().Count(), 1);

    // A buff of 10000 would take away all the turns, but exploreMinTurn keeps 3. A hero who is not
    // held gives 0, without that minimum.
    queries.exploreBuff = 10000;
    EXPECT_EQ(inventory.GetExploreTurn(2, kHero, 0), 3);
    EXPECT_EQ(inventory.GetExploreTurn(2, 99, 0), 0);
}

TEST_F(RealmTest, TheLongestExplorationIsTheLongestOfItsSecondsInAnInt) {
    SetGameConfig("SCHEDULE_TURNTIME", "60");
    EXPECT_EQ(inventory.FindLongSearchWorld(), 0);
    // An area counts SCHEDULE_TURNTIME times the sum of its explore turns and _totalTurn. For area
    // 2 that is 60 * (100 + 40000000) = 2400006000, which an int turns into -1894961296.
    HoldAreas("[{'_worldId':2,'_charIdx':5,'_totalTurn':40000000},{'_worldId':3,'_charIdx':5,'_totalTurn':10}]");
    // 60 seconds by some 40 million turns wraps below 0, so the shorter exploration is the longest.
    EXPECT_EQ(inventory.FindLongSearchWorld(), 60 * (inventory.GetExploreTurn(3, kHero, 0) + 10));
}

TEST_F(RealmTest, FindRatesAreCappedAndBlockedByWhatTheAreaHolds) {
    SetGameConfig("EXPLORE_MONSTERBALANCE", "2");
    SetGameConfig("EXPLORE_DUNGEONBALANCE", "2");
    SetGameConfig("EXPLORE_MAXFINDMONSTER", "90");
    SetGameConfig("EXPLORE_MAXFINDDUNGEON", "20");
    EXPECT_EQ(inventory.GetExploreSuccessCount(2, kHero, 0), 3);  // 10^1.8 / 2 = 31.5
    EXPECT_EQ(inventory.GetSearchChanceRate(2, kHero, 0), 250);
    // 25 lies below the monster limit of 90 and passes unchanged, whereas the dungeon rate is cut
    // to its limit of 20.
    EXPECT_EQ(inventory.GetExploreMonsterRate(2, kHero, 0), 25);
    EXPECT_EQ(inventory.GetExploreDungeonRate(2, kHero, 0), 20);

    // An area that already holds a dungeon offers no further one, whatever the limit.
    HoldAreas("[{'_worldId':2,'_dungeonIdx':1}]");
    EXPECT_EQ(inventory.GetExploreDungeonRate(2, kHero, 0), 0);
}

TEST_F(RealmTest, ADivisorBelowOneCountsAsOne) {
    // With the divisor raised to 1 the chance is 500, twice the 250 of area 2, whose ruggedValue
    // is 2.
    EXPECT_EQ(inventory.GetSearchChanceRate(3, kHero, 0), 500);
    EXPECT_EQ(inventory.GetMonsterFindRate(3, kHero, 0), 100);
    // A penalty value of 0 leaves no pace to divide by; raised to 1 point a turn, the 40 points
    // need 40 turns.
    LoadTable("DesignWorldType", "<row type='1' explorePenalty='0'/>");
    EXPECT_EQ(inventory.GetExploreTurn(3, kHero, 0), 40);
}

TEST_F(RealmTest, DungeonsFindTheirAreaAndSurviveBrokenDesigns) {
    LoadTable("DesignDungeon",
              "<row id='1' style='45' size='60'/><row id='2' techtreePosition='1'/><row id='3' techtreePosition='2'/>");
    LoadTable("DesignDungeonState",
              "<row id='1' minPercentage='0' maxPercentage='74'/><row id='2' minPercentage='75' maxPercentage='99'/>");
    HoldAreas("[{'_worldId':2,'_dungeonIdx':9}]");
    List<std::string> warnings;
    {
        // The listener lives only in this block, so it hears just the storing of the dungeons.
        const LogListener listener([&](LogLevel level, std::string_view text) {
            if (level == LogLevel::Warning) warnings.Add(std::string(text));
        });
        inventory.setDungeonListData(
            Reply<List<GetDungeonPramOutPutData>>("[{'_idx':9,'_dungeonId':1,'_charSlot1':5},{'_idx':4}]"));
    }
    // Dungeon 4 is listed first though 9 was sent first, and it keeps area 0 because no held area
    // points to it.
    EXPECT_EQ(inventory.getDungeonList().Map([](const auto& dungeon) { return dungeon->_worldId; }), (List<int>{0, 2}));
    EXPECT_EQ(warnings, List<std::string>{"Dungeon 4 lies on no held area"});
    // 45 of 60 is 75 %, exactly where the second state's range begins; 74 would still select the
    // first.
    EXPECT_EQ(inventory.GetDungeon(9)->GetDungeonState()->_minPercent, 75);
    EXPECT_TRUE(inventory.isCharacterDeploy(kHero));
    // Passing 9 leaves that dungeon out of the check, and its first slot is the only place where
    // the hero stands.
    EXPECT_FALSE(inventory.isCharacterDeploy(kHero, 9));

    // 3 remodels from 2 from 1, which loops back to 2.
    for (const auto& [id, previous] : OrderedMap<int, int>{{3, 2}, {2, 1}, {1, 2}})
        Tables().GetDungeon(id)->_remodelingPrevDungeonId = previous;
    // From design 3 the chain runs over 2 to 1, the design of held dungeon 9, whose index comes
    // back by reference. The loop between 1 and 2 must not keep the call from returning. The slots
    // are not checked, so one variable serves for both.
    std::int64_t found = 0;
    int slot = -1;
    inventory.CheckDungeonRemodelMakeItem(3, 1, found, slot, slot);
    EXPECT_EQ(found, 9);

    // Removal also clears the link on area 2, and it causes the only view call of the whole test.
    inventory.RemoveDungeon(9);
    EXPECT_EQ(inventory.GetWorld(2)->_dungeonIdx, 0);
    EXPECT_EQ(view.calls, List<std::string>{"area 2"});
}

TEST_F(RealmTest, AnEssenceRefreshKeepsAreasAndEssencesInStep) {
    HoldAreas("[{'_worldId':2,'_findEssenceIdx':20},{'_worldId':3,'_findEssenceIdx':30}]");
    // The two sides are reconciled: essence 40 is dropped because no area points to it, and area 3
    // loses its link to 30, which the reply does not contain. The areas therefore have to be held
    // first.
    inventory.SetEssenceNotMatch(Reply<List<Shared<Essence>>>(
        "[{'_idx':20,'_owner':{'_defencer':[{'_defSlot':5,'_isMon':true}]}},{'_idx':40}]"));
    EXPECT_EQ(inventory.GetEssenceList().Keys(), List<std::int64_t>{20});
    EXPECT_EQ(inventory.GetWorld(3)->_findEssenceIdx, 0);
    // Defender 5 is marked as a monster, so the hero with the same number does not count as
    // deployed.
    EXPECT_TRUE(inventory.isMonsterDeploy(5));
    EXPECT_FALSE(inventory.isCharacterDeploy(5));
}

TEST_F(RealmTest, CampsAreUpdatedInPlace) {
    HoldAreas("[{'_worldId':2}]");
    inventory.SetCampData(Reply<Shared<WorldCamp>>("{'_campIdx':7,'_worldId':2,'_campGrade':2}"));
    // Kept across the next reply to show that the same object is changed; had it been replaced,
    // this pointer would still see the old values.
    const auto held = inventory.GetWorldCamp(2);
    EXPECT_TRUE(inventory.GetCompleteWorldCampList().empty());

    inventory.SetCampData(Reply<Shared<WorldCamp>>(
        "{'_campIdx':7,'_worldId':2,'_campGrade':2,'_itemCount':1,'_rawMonsterSkills':[1,2,3,4,5,6,7]}"));
    // Storing the held object into itself must not lose data, as clearing the skills before
    // copying them would. The seven raw skills are cut into groups of five, which leaves 6 and 7
    // in the second.
    inventory.SetCampData(held);
    EXPECT_EQ(held->_monsterSkills[1], (List<std::uint8_t>{6, 7}));
    EXPECT_EQ(inventory.GetCompleteWorldCampList().Count(), 1);
    // A camp of grade 2 is linked through _campBaseIdx, while the grade 1 camp of the visit test
    // goes into _campIdx. RemoveCamp takes the area's id, not the camp's 7.
    EXPECT_EQ(inventory.GetWorld(2)->_campBaseIdx, 7);
    inventory.RemoveCamp(2);
    EXPECT_EQ(inventory.GetWorld(2)->_campBaseIdx, 0);
}

TEST_F(RealmTest, ASuppressorsCycleShortensWithSurplusAndBoost) {
    SetGameConfig("SUPPRESSOR_TIME", "600");
    SetGameConfig("SUPPRESSOR_TIMEVALANCE", "1");
    const auto suppressor = Reply<Shared<SuppressorData>>("{'_worldId':2}");
    EXPECT_EQ(inventory.GetSuppressorOneTimeMinute(suppressor, kHero), 570);
    suppressor->_isBoost = true;
    EXPECT_EQ(inventory.GetSuppressorOneTimeMinute(suppressor, kHero), 285);
}

TEST_F(RealmTest, ASuppressorsCycleIsShortenedByItsKeepersSuppressorTimeFunctions) {
    SetGameConfig("SUPPRESSOR_TIME", "600");
    SetGameConfig("SUPPRESSOR_TIMEVALANCE", "1");
    LoadTable("DesignSkill", R"(
        <row id='9' level='1' characterFunctionType='396' characterFunctionCondition='0' characterFunctionValue='7500'/>)");
    // Adds the skill slot that the fixture's grade row does not set, to go with the hero's skill1.
    LoadTable("DesignCharacterGrade", "<row grade='1' skillSlot='1'/>");
    LoadTable("DesignCharacter",
              "<row id='1' job='1' produce='500' skill1='9' albumDate='2020-01-01 00:00' "
              "ticketDate='2020-01-01 00:00'/>");
    LoadTable("DesignCharacterEnchant", PlainEnchantRows({1}));
    // Stored again after the reloads, so that the hero in play is one built on the new rows.
    inventory.setCharacterListData(
        Reply<List<GetCharacterPramOutPutData>>("[{'_idx':5,'_characterId':1,'_grade':1,'_level':1}]"));
    const auto suppressor = Reply<Shared<SuppressorData>>("{'_worldId':2}");
    // 7500 leaves three quarters: 570 * 0.75 = 427.5 is cut to 427, and with the boost 285 * 0.75
    // = 213.75 is cut to 213.
    EXPECT_EQ(inventory.GetSuppressorOneTimeMinute(suppressor, kHero), 427);  // 570 less a quarter of it
    suppressor->_isBoost = true;
    EXPECT_EQ(inventory.GetSuppressorOneTimeMinute(suppressor, kHero), 213);  // the boost halves the base first
}

TEST_F(RealmTest, ThePubRefreshesSoonerWithAnIndustry) {
    LoadTable("DesignFacility", "<row id='4' type='2'/>");
    LoadTable("DesignPub", "<row id='1' level='1' resetTime='120'/>");
    LoadTable("DesignIndustry", "<row id='1' functionType='16' formatType='2' functionValue='8000'/>");
    EXPECT_TRUE(inventory.isPubUpdate());
    // The last refresh was at 10:24, but without a pub in town there is no next one. The level 1
    // pub added below refreshes after 120 minutes, at 12:24, which is still ahead of the clock's
    // 12:00.
    inventory.setPubUpdateTime(At(10, 24), Wire(At(10, 24)));
    EXPECT_FALSE(inventory.getNextPubUpdate().IsSet());

    inventory.setTownListData(
        Reply<List<GetTownPramOutPutData>>("[{'_idx':1,'_facilityId':4,'_level':1},{'_idx':2,'_facilityId':4}]"));
    EXPECT_EQ(inventory.GetTownCount(4), 1);  // The second stands on the same slot.
    EXPECT_FALSE(inventory.isPubUpdate());
    // The industry scales 120 minutes by 8000 / 10000 to 96. From 10:24 that leads to 12:00, and a
    // refresh due right now already counts.
    inventory.AddIndustry(Reply<GetIndustryPramOutPutData>("{'_industryIdx':1,'_isEnable':1,'_level':1}"));
    EXPECT_EQ(inventory.getNextPubUpdate(), At(12));
    EXPECT_TRUE(inventory.isPubUpdate());
}

TEST_F(RealmTest, AnOwnedThemeTellsWhichBonusesAreInForce) {
    const OrderedMap<int, std::string> texts = {{1, "supply +{0}"},   {52329, "on: {0}"}, {52330, "off: {0}"},
                                                {52332, "needs {0}"}, {52342, "over"},    {52344, "{0}h"}};
    for (const auto& [id, text] : texts) SetText(id, text);
    // Row 1 runs with the theme's period. Row 2 asks for facility 3, which the player does not
    // hold, so it reads as off at both times.
    LoadTable("DesignTownFunction", R"(
        <row id='1' group='1' functionType='521' functionValue='5' description='1' isPeriod='1'/>
        <row id='2' group='1' functionType='521' functionValue='7' description='1' needSetFacility='3'/>)");
    LoadTable("DesignTownThema", "<row id='2' functionGroup='1' buffPeriod='1'/>");
    Tables().CalcGlobalData();
    auto owned = Reply<GetTownThemaOutPutData>("{'_townThemaId':2}");
    // Bought yesterday at 17:30, the one-day bonus ends today at 17:30. At noon 5.5 hours remain,
    // shown as 5h, and at 17:30 sharp it is over.
    owned._themaBuyTimeDouble = Wire(At(17, 30).AddDays(-1));
    inventory.SetTownThema(owned);

    EXPECT_EQ(inventory.GetTownThemaDesc(2), "on: supply +5 5h\noff: supply +7 needs 3");
    SetNow(At(17, 30));
    EXPECT_EQ(inventory.GetTownThemaDesc(2), "off: supply +5 over\noff: supply +7 needs 3");
}

TEST_F(RealmTest, AVisitShowsTheOtherPlayerFromItsLastStepOn) {
    HoldAreas("[{'_worldId':2}]");
    auto answer = Reply<GetWorldUserParamOutput>(
        "{'_type':3,'_charList':[{'_idx':77}],'_worldList':[{'_worldId':2,'_dungeonIdx':9,'_campIdx':4}],"
        "'_dungeonList':[{'_idx':9}],'_attackedList':[{'_dungeonIdx':9,'_strStartTime':'2026-06-10 "
        "12:00:00','_strEndTime':'2026-06-10 13:00:00'}],"
        "'_strikeList':[{'_dungeonIdx':9,'_strStartTime':'2026-06-10 12:00:00','_strEndTime':'2026-06-10 13:00:00'}]}");
    // The check stands before the call, so it proves that the player's own hero is still shown
    // after step 7; only step 8 switches to the visited player.
    for (answer._step = 1; answer._step <= 8; ++answer._step) {
        EXPECT_TRUE(inventory.GetCharacterData(kHero));
        account.SetExpeditionInfo(answer);
    }
    EXPECT_EQ(view.calls, List<std::string>{"visit"});
    EXPECT_TRUE(inventory.GetCharacterData(77));
    EXPECT_FALSE(inventory.GetCharacterData(kHero));
    EXPECT_TRUE(inventory.GetCharacterDataOnlyOwner(kHero));
    // The visited area names camp 4, but the answer carries no such camp, so the link is cleared.
    EXPECT_EQ(inventory.GetWorld(2)->_campIdx, 0);
    EXPECT_EQ(inventory.GetDungeon(9)->_worldId, 2);
    // Dungeon 9 is listed as attacked and as struck for the same hour; the lookup answers with the
    // strike.
    EXPECT_TRUE(inventory.GetDungeonEvent(9).As<DungeonEventStrike>());

    // A camp points the area shown, the visited one; an essence dropped stores the area shown with the player's own.
    inventory.SetCampData(Reply<Shared<WorldCamp>>("{'_campIdx':7,'_worldId':2,'_campGrade':1}"));
    // The qualified call reads the player's own area, whereas plain GetWorld answers with the
    // visited one during a visit.
    const Shared<World> own = inventory.Realm::GetWorld(2);
    EXPECT_EQ(inventory.GetWorld(2)->_campIdx, 7);
    EXPECT_EQ(own->_campIdx, 0);
    inventory.RemoveEssence(2);
    EXPECT_EQ(inventory.Realm::GetWorld(2), inventory.GetWorld(2));
}

TEST_F(RealmTest, TheGuildHallWeighsBuildProgressAndDropsEndedFacilities) {
    SetGameConfig("AGIT_FACILITYBUILDRATE", "0.4,0.3,0.3");
    auto facilities = Reply<List<AgitFacilityPramOutPutData>>(
        "[{'_idx':1,'_slot':1,'_isActive':true,'_workCnt':5,'_workMax':10,'_matCnt':[5,5],'_matMax':[20,20]},"
        "{'_idx':2,'_slot':2,'_isActive':true}]");
    // One facility ended a minute before noon and the other ends a minute after, so only the
    // second stays active.
    facilities[0]._timeActiveDouble = Wire(At(11, 59));
    facilities[1]._timeActiveDouble = Wire(At(12, 1));
    account._agit->SetAgitInfo(facilities);
    // 0.4 * 5/10 for the work and 0.3 * 5/20 for the materials make 0.2 + 0.075; the third weight
    // adds nothing here.
    EXPECT_FLOAT_EQ(account._agit->GetFacilityBuildPercent(1), 0.275f);
    EXPECT_EQ(account._agit->_facilityActiveList.Keys(), List<std::int64_t>{2});
}

// A record stored again is removed and added anew, so it goes after the others: the lookups that answer the first
// match and every list in holding order see it move.
TEST_F(RealmTest, ARecordStoredAgainGoesLast) {
    inventory.SetFortress(Reply<List<Shared<FortressData>>>("[{'_fortIdx':1,'_state':1},{'_fortIdx':2,'_state':1}]"));
    inventory.SetFortress(Reply<Shared<FortressData>>("{'_fortIdx':1,'_state':1}"));
    EXPECT_EQ(inventory._fortressList.Keys(), (List<std::int64_t>{2, 1}));

    HoldAreas("[{'_worldId':2},{'_worldId':3}]");
    inventory.SetWorld(Reply<GetWorldPramOutPutData>("{'_worldId':2}"));
    EXPECT_EQ(inventory._worldList.Keys(), (List<int>{1, 3, 2}));

    inventory.setDungeonListData(Reply<List<GetDungeonPramOutPutData>>("[{'_idx':9},{'_idx':4}]"));
    inventory.SetDungeon(Reply<GetDungeonPramOutPutData>("{'_idx':9}"));
    EXPECT_EQ(inventory._dungeonList.Keys(), (List<std::int64_t>{4, 9}));

    inventory.setTownListData(Reply<List<GetTownPramOutPutData>>(
        "[{'_idx':1,'_slot':1,'_facilityId':5},{'_idx':2,'_slot':2,'_facilityId':7}]"));
    inventory.SetTown(Reply<GetTownPramOutPutData>("{'_idx':1,'_slot':3,'_facilityId':5}"));
    EXPECT_EQ(inventory._townList.Keys(), (List<std::int64_t>{2, 1}));
    // Town 1 moved from slot 1 to slot 3, and a count of 1 shows that its old entry is gone.
    EXPECT_EQ(inventory.GetTownCount(5), 1);

    inventory.SetTownThema(Reply<List<GetTownThemaOutPutData>>("[{'_townThemaId':2},{'_townThemaId':3}]"));
    inventory.SetTownThema(Reply<GetTownThemaOutPutData>("{'_townThemaId':2}"));
    EXPECT_EQ(inventory._townThemaList.Keys(), (List<int>{3, 2}));
    inventory.SetFacilityThema(
        Reply<List<GetFacilityThemaOutPutData>>("[{'_facilityThemaId':2},{'_facilityThemaId':3}]"));
    inventory.SetFacilityThema(Reply<GetFacilityThemaOutPutData>("{'_facilityThemaId':2}"));
    EXPECT_EQ(inventory._facilityThemaList.Keys(), (List<int>{3, 2}));
    // Npc 1 is new rather than stored again; it lands behind 2, so the keys follow the order of
    // storing and not the ids.
    inventory.SetNpc(Reply<List<Npc>>("[{'_npcId':2}]"));
    inventory.SetNpc(Reply<Npc>("{'_npcId':1}"));
    EXPECT_EQ(inventory._npcList.Keys(), (List<int>{2, 1}));

    inventory.SetEssence(Reply<List<Shared<Essence>>>("[{'_idx':20},{'_idx':40}]"));
    inventory.SetEssence(Reply<Shared<Essence>>("{'_idx':20}"));
    EXPECT_EQ(inventory.GetEssenceList().Keys(), (List<std::int64_t>{40, 20}));
    inventory.SetNewEssenceList(Reply<List<Shared<NewEssenceData>>>("[{'_idx':8},{'_idx':9}]"));
    inventory.SetNewEssence(Reply<Shared<NewEssenceData>>("{'_idx':8}"));
    EXPECT_EQ(inventory._newEssenceList.Keys(), (List<std::int64_t>{9, 8}));

    // Both facilities stand on slot 1, and GetFacility answers the first match. Storing 1 again
    // moves it behind 2, so 2 is found.
    account._agit->SetAgitInfo(Reply<List<AgitFacilityPramOutPutData>>("[{'_idx':1,'_slot':1},{'_idx':2,'_slot':1}]"));
    account._agit->SetAgitInfo(Reply<AgitFacilityPramOutPutData>("{'_idx':1,'_slot':1}"));
    EXPECT_EQ(account._agit->GetFacility(1)->_idx, 2);

    // The player's events merge; a visit's are replaced whole, and a dungeon listed twice keeps its later place.
    const auto events = [](const List<std::int64_t>& dungeons) {
        // All events get the same times, so their order can only come from how they are stored.
        return dungeons.Map([](std::int64_t idx) {
            auto event = MakeShared<DungeonEvent>();
            event->_dungeonIdx = idx;
            event->_strStartTime = event->_strEndTime = "2025-01-15 10:00:00";
            return event;
        });
    };
    const auto dungeonsOf = [](const List<Shared<DungeonEvent>>& held) {
        return held.Map([](const auto& event) { return event->_dungeonIdx; });
    };
    inventory.setDungeonEventListData(events({9, 4}));
    inventory.setDungeonEventListData(events({9}));
    EXPECT_EQ(dungeonsOf(inventory.GetDungeonEventList()), (List<std::int64_t>{4, 9}));
    account._expeditionInfo->setDungeonEventListData(events({9, 4, 9}));
    EXPECT_EQ(dungeonsOf(account._expeditionInfo->GetDungeonEventList()), (List<std::int64_t>{4, 9}));
}

}  // namespace
