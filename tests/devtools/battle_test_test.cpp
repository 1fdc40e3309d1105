/*
 * Checks the developer's test battle from stored parties to the finished request: the win tally,
 * the two parties kept by BattleTestParties, the request that draws random parties, and the popups
 * in which they are put together. Parties are written and read by side, 0 or 1, and the popup
 * restores them in InitPopup and writes changes back. Inventory, Global, BattleTally and the host
 * facts are shared by the whole process, so the tests set the values they depend on first. After a
 * popup opens, Settle must run before its lists are examined.
 */
#include "devtools/battle_test.h"
#include "app/global.h"
#include "battle/flow/requests/www_battle_loader.h"
#include "devtools/popup_develop_battle.h"
#include "foundation/option.h"
#include "model/character.h"
#include "model/monster.h"
#include "platform/services/host.h"
#include "state/inventory.h"
#include "support/game/account.h"
#include "support/game/waiting_step.h"
#include "ui/cards/base_card.h"
#include "ui/cards/lists/object_list_bottom.h"
#include "ui/cards/tool_tips/unit_tool_tips.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/modal.h"
#include "ui/popup/popup_manager.h"

namespace {

TEST(BattleTestTally, TheWinShareIsARealNumber) {
    const struct {
        int wins, total;
        double share;
    } cases[]{{57, 100, 57}, {1, 3, 100.0 / 3}, {4, 4, 100}, {0, 4, 0}, {0, 0, 0}};
    // The share is a percentage with its fraction kept, so 1 of 3 is not cut to 33. No battles at
    // all give 0, not the result of a division by zero.
    for (const auto& [wins, total, share] : cases) EXPECT_DOUBLE_EQ(BattleTally::WinShare(wins, total), share) << wins;
}

TEST(BattleTestParties, IndexesRoundTripAndJunkIsLeftOut) {
    EXPECT_EQ(BattleTestParties::JoinIndexes({1000001, 7, 42}), "1000001,7,42");
    EXPECT_EQ(BattleTestParties::JoinIndexes({}), "");
    // Empty pieces and pieces that are no number are dropped, and the rest keep their order.
    EXPECT_EQ(BattleTestParties::SplitIndexes("1000001,,x,7,"), (List<std::int64_t>{1000001, 7}));
    EXPECT_TRUE(BattleTestParties::SplitIndexes("").empty());
}

/// The veteran, on a stand-in in developer mode.
class BattleTestRun : public VeteranTest {
protected:
    BattleTestRun() {
        _standIn.Tell({"developer-mode"});
        Host::Instance().Facts().isDevelopment = true;
    }
    // The host outlives the test, so the fact is taken back before the next test sees it.
    ~BattleTestRun() override { Host::Instance().Facts().isDevelopment = false; }

    // A side has five fighters with at most one monster among them, names no fighter twice, and
    // uses only fighters that the player owns.
    static void ExpectSide(const List<std::int64_t>& heroes, const List<std::int64_t>& monsters) {
        EXPECT_EQ(heroes.Count() + monsters.Count(), 5);
        EXPECT_LE(monsters.Count(), 1);
        for (const auto* list : {&heroes, &monsters}) {
            for (const std::int64_t idx : *list)
                EXPECT_EQ(list->CountIf([&](std::int64_t other) { return other == idx; }), 1) << idx;
        }
        for (const std::int64_t idx : heroes) EXPECT_TRUE(Inventory::Instance().GetCharacterDataOnlyOwner(idx));
        for (const std::int64_t idx : monsters) EXPECT_TRUE(Inventory::Instance().GetMonsterDataOnlyOwner(idx));
    }
};

TEST_F(BattleTestRun, RandomPartiesAreFiveOwnFightersAtMostOneAMonsterAndAreKept) {
    // The parties are random, so the rules are tested over many draws.
    for (int draw = 0; draw < 30; ++draw) {
        WWWBattleTest request;
        ASSERT_TRUE(request.LoopReq());
        const BattleTestParamInput& input = request._inputParam;
        ExpectSide(input._charIdxList, input._monIdxList);
        ExpectSide(input._charIdxList2, input._monIdxList2);
        // The lists ending in 2 belong to side 1 and those without a number to side 0. Comparing
        // one list of each shows that the sides are not swapped when they are stored.
        EXPECT_EQ(BattleTestParties::Read(1).heroes, input._charIdxList2);
        EXPECT_EQ(BattleTestParties::Read(0).monsters, input._monIdxList);
    }
}

TEST_F(BattleTestRun, RandomPartiesAreRefusedWithFewerThanFiveHeroes) {
    // A known party is stored first, so that the last expectation can tell a refusal that leaves
    // it alone from one that overwrites it.
    BattleTestParties::Write(0, {{7}, {}});
    Inventory& inventory = Inventory::Instance();
    while (inventory.GetCharacterCount() > 4) inventory.RemoveCharacter(inventory._characterList.Keys().back());
    WWWBattleTest request;
    EXPECT_FALSE(request.LoopReq());
    EXPECT_TRUE(request._inputParam._charIdxList.empty());
    EXPECT_EQ(BattleTestParties::Read(0).heroes, List<std::int64_t>{7});
}

TEST_F(BattleTestRun, TheAnswerBecomesTheBattleThatTheLoaderFightsAgain) {
    const List<std::int64_t> heroes = Inventory::Instance()._characterList.Keys();
    // Cleared first, so that battle data found afterwards must come from this exchange.
    Global::Instance()._battleData = nullptr;
    Exchange<WWWBattleTest>([&](auto& input) {
        input._charIdxList = {heroes[0], heroes[1]};
        input._charIdxList2 = {heroes[2]};
    });
    ASSERT_TRUE(Global::Instance()._battleData);
    EXPECT_EQ(Global::Instance()._battleData->_battleType, BattleType::Battle_PVP_TEST);
}

TEST_F(BattleTestRun, TheSetUpRestoresOnlyFightersStillOwnedHeroesFirstAndStrongestFirst) {
    const List<std::int64_t> heroes = Inventory::Instance()._characterList.Keys();
    const std::int64_t monster = Inventory::Instance()._monsterList.Keys()[0];
    // The stored party holds two owned heroes, an index that nobody in the inventory has, and a
    // monster. Three of the four come back, with the monster behind the heroes.
    BattleTestParties::Write(0, {{heroes[3], 99'999'999, heroes[0]}, {monster}});
    BattleTestParties::Write(1, {{}, {monster}});
    auto& setUp = Popups().Show<PopupDevelopBattle>(PopupAnimation::None, false);
    setUp.InitPopup();
    Settle();
    const auto& side1 = setUp.Side(0)._selectList;
    ASSERT_EQ(side1.Count(), 3);
    EXPECT_NE(side1[0].As<Character>(), nullptr);
    EXPECT_NE(side1[1].As<Character>(), nullptr);
    EXPECT_EQ(side1[2]->_idx, monster) << "the monster stands last";
    // The comparison is asked the wrong way round: the second hero must not belong before the
    // first. Two equally strong heroes pass as well.
    EXPECT_FALSE(DevelopBattleSetUp::SortByAvgStatA(side1[1], side1[0]));
    EXPECT_EQ(setUp.Side(1)._selectList.Count(), 1);
    // Opening the popup also rewrites the stored party, which is how the unknown index disappears
    // from it.
    EXPECT_EQ(BattleTestParties::Read(0).heroes.Count(), 2) << "what is shown is what is kept";
}

TEST_F(BattleTestRun, TheSetUpsStripsDrawAboveItAndRaiseTheirSharedToolTipsOncePerStrip) {
    auto& setUp = Popups().Show<PopupDevelopBattle>(PopupAnimation::None, false);
    setUp.InitPopup();
    Settle();
    const int depth = Modal::DepthOf(setUp.GetNode()) + 1;
    for (const int side : {0, 1}) {
        for (const auto& strip : {setUp.Side(side)._characterList, setUp.Side(side)._monsterList})
            EXPECT_EQ(strip->GetNode().Find<Panel>("ScrollView").Depth(), depth) << side;
    }
    // Each tool tip serves the strips of its kind on both sides. It starts at depth 10 and is
    // raised by the strip depth once for each of the two, hence 10 + 2 * depth; a further raise on
    // refresh would break the equality.
    for (const BaseCardToolTip* toolTip : List<const BaseCardToolTip*>{&setUp.GetNode().Get<CharacterCardToolTip>(),
                                                                       &setUp.GetNode().Get<MonsterCardToolTip>()}) {
        EXPECT_EQ(toolTip->_panelDepth, 10 + 2 * depth);
        EXPECT_LT(toolTip->_panelDepth, MsgBox::BaseDepth) << "a message box still draws above the tool tip";
    }
}

// The slots' cards are made at each refresh, after the popup has wired its buttons, and are routed to the popup
// alone: a press gives the unit back and a waiting tutorial step keeps waiting.
TEST_F(BattleTestRun, ASlotCardGivesItsUnitBackAndLeavesAWaitingTutorialStepWhereItIs) {
    const std::int64_t hero = Inventory::Instance()._characterList.Keys()[0];
    const std::int64_t monster = Inventory::Instance()._monsterList.Keys()[0];
    BattleTestParties::Write(0, {{hero}, {monster}});
    auto& setUp = Popups().Show<PopupDevelopBattle>(PopupAnimation::None, false);
    setUp.InitPopup();
    Settle();
    // The strips play an opening animation, and the presses below are meant for strips that have
    // come to rest.
    Run(1);
    for (const auto& strip : {setUp.Side(0)._characterList, setUp.Side(0)._monsterList})
        ASSERT_FALSE(strip->IsCardAnimation()) << "the strips' opening has played";
    const auto& side1 = setUp.Side(0)._selectList;
    const auto has = [&](std::int64_t idx) {
        return side1.Any([&](const auto& object) { return object->_idx == idx; });
    };
    // The slot is looked up at every call because giving the hero back changes the list, and the
    // monster may then stand in another slot with a newly made card.
    const auto cardOf = [&](std::int64_t idx) -> Button& {
        const int slot = side1.FindIndex([&](const auto& object) { return object->_idx == idx; });
        return *setUp.GetNode().Find(Format("Player1/Select/{0}", slot)).GetAllInChildren<BaseCard>().at(0)->_btn;
    };
    WaitingStep step;
    for (const auto& [what, idx] : {std::pair{"the hero's card", hero}, std::pair{"the monster's card", monster}}) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(has(idx));
        // A waiting step is started afresh for each press, so a press that moved it on is caught
        // for the card that did it.
        ASSERT_TRUE(step.Start());
        cardOf(idx).Click();
        EXPECT_TRUE(step.StillWaits());
        EXPECT_FALSE(has(idx));
        for (const auto& strip : {setUp.Side(0)._characterList, setUp.Side(0)._monsterList})
            EXPECT_FALSE(strip->_selectList.Contains(idx)) << "its strip lets it go too";
    }
    // Giving a unit back is stored at once, without closing the popup.
    EXPECT_TRUE(BattleTestParties::Read(0).heroes.empty());
    EXPECT_TRUE(BattleTestParties::Read(0).monsters.empty());
}

// The strips' switches are buttons of the popup's own layout, there when it opens; the popup routes them to itself
// alone, so each press shows the side's other strip and a waiting tutorial step keeps waiting.
TEST_F(BattleTestRun, AStripSwitchShowsTheOtherStripAndLeavesAWaitingTutorialStepWhereItIs) {
    auto& setUp = Popups().Show<PopupDevelopBattle>(PopupAnimation::None, false);
    setUp.InitPopup();
    Settle();
    WaitingStep step;
    for (const int side : {0, 1}) {
        SCOPED_TRACE(Format("side {0}", side + 1));
        // Side 2 is brought up with the Change button before the tutorial step starts, so this
        // press has no part in what the step sees.
        if (side == 1) setUp.Message(setUp.GetNode().Find<Button>("Change"));
        Node& switches = setUp.GetNode().Find(Format("ObjectListPlayer{0}/Button", side + 1));
        const auto& player = setUp.Side(side);
        // The monster switch comes first because the hero strip is shown at the start. Pressing
        // the second switch then leads back to it, so both directions are covered.
        for (const auto& [name, showsMonsters] : {std::pair{"Monster", true}, std::pair{"Character", false}}) {
            SCOPED_TRACE(name);
            ASSERT_TRUE(switches.Find(name).IsActive()) << "the switch to press is the one shown";
            ASSERT_TRUE(step.Start());
            switches.Find<Button>(name).Click();
            EXPECT_TRUE(step.StillWaits());
            EXPECT_EQ(player._monsterList->GetNode().IsActive(), showsMonsters);
            EXPECT_EQ(player._characterList->GetNode().IsActive(), !showsMonsters);
            EXPECT_FALSE(switches.Find(name).IsActive()) << "it gives way to the switch back";
        }
    }
}

TEST_F(BattleTestRun, ClosingTheFiveSlotSetUpEndsASeriesAndTheEightSlotOneLeavesIt) {
    // A series of ten is under way. The eight-slot popup is closed first, since the five-slot one
    // sets the count to 0 and would hide whether the other had touched it.
    BattleTally::Instance()._isBattleN = 10;
    auto& eight = Popups().Show<PopupDevelopBattle8>(PopupAnimation::None, false);
    eight.InitPopup();
    Settle();
    eight.Message(eight.GetNode().Find<Button>("Close"));
    EXPECT_EQ(BattleTally::Instance()._isBattleN, 10);
    auto& five = Popups().Show<PopupDevelopBattle>(PopupAnimation::None, false);
    five.InitPopup();
    Settle();
    five.Message(five.GetNode().Find<Button>("Close"));
    EXPECT_EQ(BattleTally::Instance()._isBattleN, 0);
}

TEST_F(BattleTestRun, TheSetUpOpensOutsideADeveloperRunToo) {
    // The test server answers only in developer mode; the popup itself asks nothing of the run.
    Host::Instance().Facts().isDevelopment = false;
    // The popup is fully set up here, not just shown, so a check for developer mode inside
    // InitPopup would be met as well.
    Popups().Show<PopupDevelopBattle>(PopupAnimation::None, false).InitPopup();
    Settle();
    EXPECT_NE(Popups().GetPopupScript<PopupDevelopBattle>(), nullptr);
}

}  // namespace
