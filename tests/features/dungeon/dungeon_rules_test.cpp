/*
 * Checks the arithmetic behind a dungeon's crowding and what follows from it: the percent and its
 * band, demand, remodelling and visitors turned away, along with the bit and list rules of the
 * monster filter. The pure rules are called with plain numbers; where a rule depends on design
 * rows, the test loads small tables of its own before asking.
 */
#include "features/dungeon/dungeon_rules.h"

#include "design/feature/dungeon/design_dungeon.h"
#include "design/feature/dungeon/design_dungeon_state.h"
#include "features/dungeon/popup_dungeon_monster_filter.h"
#include "features/dungeon/popup_dungeon_visitor_info.h"
#include "foundation/util.h"
#include "model/monster.h"
#include "support/rules/account_fixture.h"

namespace {

using DungeonRulesTest = AccountTest;

TEST_F(DungeonRulesTest, StatePercentRoundsAsTheServerAndDividesByAnySize) {
    struct Case {
        int demand, size, percent;
    };
    constexpr int kEndless = std::numeric_limits<int>::max();
    // A small amount is added before the fraction is cut: 2 / 3 still gives 66, but -400 moves up
    // to -399. A size of 0 yields the largest int instead of failing.
    for (const Case& each : {Case{29, 20, 145}, {1, 3, 33}, {2, 3, 66}, {0, 20, 0}, {50, 0, kEndless}, {20, -5, -399}})
        EXPECT_EQ(Dungeon::StatePercent(each.demand, each.size), each.percent) << each.demand << "/" << each.size;
}

TEST_F(DungeonRulesTest, DemandAndBarScaleTruncateAsTheServerDoes) {
    // The penalty counts in ten-thousandths: 10 x 7500 / 10000 = 7.5. In the last case 300000 x
    // 10000 wraps from 3000000000 to -1294967296, and dividing that by 10000 leaves -129496.
    struct Case {
        int value, penalty, demand;
    };
    // 7.5 + 0.005 keeps 7; 0.995 + 0.005 reaches 1; a product past 32 bits wraps to a negative count.
    for (const Case& each : {Case{10, 7500, 7}, {15, 10000, 15}, {199, 50, 1}, {0, 10000, 0}, {300000, 10000, -129496}})
        EXPECT_EQ(DungeonRules::Demand(each.value, each.penalty), each.demand) << each.value << " x " << each.penalty;
    EXPECT_EQ(DungeonRules::BarScale(7, 12), 15.0f);  // 15.6
    // 20 against 12 is held at 26, and 0 against 0 gives 0 rather than an undefined ratio.
    EXPECT_EQ(DungeonRules::BarScale(20, 12), 26.0f);
    EXPECT_EQ(DungeonRules::BarScale(0, 0), 0.0f);
}

TEST_F(DungeonRulesTest, APercentThatNoBandHoldsLeavesNoState) {
    LoadTable("DesignDungeon",
              "<row id='1' style='45' size='20' techtreePosition='1'/>"
              "<row id='2' style='15' size='20' techtreePosition='2'/>");
    LoadTable("DesignDungeonState",
              "<row id='1' minPercentage='10' maxPercentage='74'/><row id='2' minPercentage='75' maxPercentage='99'/>");
    inventory.setDungeonListData(
        Reply<List<GetDungeonPramOutPutData>>("[{'_idx':9,'_dungeonId':1},{'_idx':4,'_dungeonId':2}]"));
    const auto beyond = inventory.GetDungeon(9);
    // An old state is planted first, to show that GetDungeonState clears it when 45 / 20 = 225 %
    // fits no band.
    beyond->_dungeonState = Tables().GetDungeonStateByIndex(1);
    EXPECT_EQ(beyond->GetDungeonState(), nullptr);  // 225 %
    EXPECT_EQ(beyond->_dungeonState, nullptr);
    // 15 / 20 = 75 % is the lower edge of the second band and belongs to it.
    EXPECT_EQ(inventory.GetDungeon(4)->GetDungeonState()->_index, 2);  // 75 %
    EXPECT_EQ(Dungeon::StateAt(9), nullptr);
}

TEST_F(DungeonRulesTest, TheRemodelWalkStopsAtAnUnmetHonourAndPassesOverShortItems) {
    // Gold (1) stands for the items.
    account.honorPoint = 100;
    account.set_gold(500);
    struct Case {
        std::string_view targets;
        bool canRemodel;
    };
    // With 500 gold, a target at 400 is enough; one at 900 is passed over, so the next at 100
    // still decides. An unmet honour ends the walk instead. Target 9 has no row and does not stop
    // it.
    const Case cases[] = {
        {"<row id='2' techtreePosition='2' needHonor='1' needRemodelingItemType='1' needRemodelingItemValue='400'/>",
         true},
        {"<row id='2' techtreePosition='2' needHonor='2' needRemodelingItemType='1' needRemodelingItemValue='900'/>"
         "<row id='3' techtreePosition='3' needRemodelingItemType='1' needRemodelingItemValue='100'/>",
         true},
        // Grade 3 is not reached: the walk ends here though the next target is affordable.
        {"<row id='2' techtreePosition='2' needHonor='3' needRemodelingItemType='1' needRemodelingItemValue='1'/>"
         "<row id='3' techtreePosition='3' needRemodelingItemType='1' needRemodelingItemValue='100'/>",
         false},
        {"<row id='2' techtreePosition='2' needRemodelingItemType='1' needRemodelingItemValue='900'/>", false},
    };
    for (const Case& each : cases) {
        // A grade's points are where it ends: 100 points are grade 2.
        LoadTable("DesignHonor",
                  "<row id='1' point='100' maxDungeon='3' campSearchRange='0,0'/>"
                  "<row id='2' point='900' maxDungeon='3' campSearchRange='0,0'/>"
                  "<row id='3' point='5000' maxDungeon='3' campSearchRange='0,0'/>");
        // Loading replaces the table: in the last case, row 3 of the case before would otherwise
        // still be there and affordable.
        LoadTable("DesignDungeon",
                  "<row id='1' techtreePosition='1' canRemodelingDungeonId='9,2,3'/>" + std::string(each.targets));
        Tables().CalcGlobalData();
        EXPECT_EQ(DungeonRules::CanRemodel(*Tables().GetDungeon(1)), each.canRemodel) << each.targets;
    }
}

}  // namespace

namespace {

TEST_F(DungeonRulesTest, VisitorsBeyondTheRoomAreLostFromTheHighestKinds) {
    LoadTable("DesignDungeon",
              "<row id='1' style='130' size='100' techtreePosition='1' adventurerType='1,2,3' "
              "adventurerValue='60,60,10'/>");
    inventory.setDungeonListData(Reply<List<GetDungeonPramOutPutData>>("[{'_idx':9,'_dungeonId':1}]"));
    using Tab = PopupDungeonVisitorInfo::Tab;
    const auto sum = PopupDungeonVisitorInfo::VisitorsOf(inventory.GetDungeon(9), Tab::SumVisitor);
    const auto base = PopupDungeonVisitorInfo::VisitorsOf(inventory.GetDungeon(9), Tab::BasicVisitor);
    // 130 visitors for a size of 100 are 30 too many. Kind 3 loses all its 10 first, kind 2 loses
    // the other 20 and kind 1 none.
    const std::pair<int, int> expected[] = {{60, 0}, {60, 20}, {10, 10}};
    for (int kind = 1; kind <= 3; ++kind) {
        EXPECT_EQ(sum.at(kind)._demand, expected[kind - 1].first) << kind;
        EXPECT_EQ(sum.at(kind)._demandMinus, expected[kind - 1].second) << kind;
        EXPECT_EQ(base.at(kind)._demandMinus, 0) << kind;
    }
    EXPECT_TRUE(PopupDungeonVisitorInfo::VisitorsOf(inventory.GetDungeon(9), Tab::Monster2).empty());
}

using DungeonFilterTest = AccountTest;

TEST_F(DungeonFilterTest, TogglesKeepTheAllChoiceTrue) {
    using Filter = PopupDungeonMonsterFilter;
    // Position 1, the lowest bit, is the all choice. Clearing position 3 from 0b111111 clears it
    // too, giving 0b111010; setting the last one missing brings it back.
    struct Case {
        int bits, position, after;
    };
    // Length 6: all set is 0b111111.
    for (const Case& each : {Case{0b111111, 1, 0},
                             {0, 1, 0b111111},
                             {0b111111, 3, 0b111010},
                             {0b111010, 3, 0b111111},
                             {0b000100, 2, 0b000110},
                             {0b111100, 2, 0b111111}}) {
        int bits = each.bits;
        Filter::ToggleBtn(bits, each.position, 6);
        EXPECT_EQ(bits, each.after) << each.bits << " at " << each.position;
    }
}

TEST_F(DungeonFilterTest, AdventurerChoicesAndTheirEffectOnTheStrip) {
    LoadTable("DesignAdventurer", "<row id='1'/><row id='2'/><row id='3'/>");
    LoadTable("DesignMonster",
              "<row id='7' grade='2' level='5' adventurerType='3' adventurerValue='4' albumDate='2020-01-01 00:00' "
              "ticketDate='2020-01-01 00:00'/>");
    using Filter = PopupDungeonMonsterFilter;
    List<int> kinds{0, 1, 2, 3};
    // 0 is the all choice, and the table has three kinds. Removing 2 removes 0 as well; adding 2
    // again appends it and, as the set is full once more, 0 after it.
    Filter::ToggleAdventurer(kinds, 2);
    EXPECT_EQ(kinds, (List<int>{1, 3}));
    Filter::ToggleAdventurer(kinds, 2);
    EXPECT_EQ(kinds, (List<int>{1, 3, 2, 0}));
    Filter::ToggleAdventurer(kinds, 0);
    EXPECT_TRUE(kinds.empty());
    Filter::ToggleAdventurer(kinds, 0);
    EXPECT_EQ(kinds, (List<int>{1, 2, 3, 0}));

    MonsterFilterInfo filter;
    filter.reset();
    const auto monster = Monster::Create(7);
    EXPECT_TRUE(filter.Accepts(*monster));
    struct Case {
        std::function<void(MonsterFilterInfo&)> change;
        bool passes;
    };
    // The monster is grade 2, level 5, kind 3. Level bounds are inclusive and are not swapped, so
    // 6 to 4 refuses level 5. Unlike an empty kind list, a grade mask of 0 refuses the monster.
    const Case cases[] = {
        {[](auto& f) { f._adventurers = {1, 2}; }, false},
        {[](auto& f) { f._adventurers = {}; }, true},  // no kind chosen restricts nothing
        {[](auto& f) { f._lvEnable = true; }, false},  // both bounds 0
        {[](auto& f) { f._lvEnable = true, f._lvMin = 5, f._lvMax = 5; }, true},
        {[](auto& f) { f._lvEnable = true, f._lvMin = 6, f._lvMax = 4; }, false},
        {[](auto& f) { f._grade = 0; }, false},
        {[](auto& f) { f._grade = Util::setBit(0, 3); }, true},  // grade 2 is position 3
    };
    for (const Case& each : cases) {
        MonsterFilterInfo changed = filter;
        each.change(changed);
        MonsterFilterInfo copied;
        // Asking the copy tests copy as well: a changed field it left out would give the wrong
        // answer.
        copied.copy(changed);
        EXPECT_EQ(copied.Accepts(*monster), each.passes);
    }
}

}  // namespace
