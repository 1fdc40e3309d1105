/*
 * Checks how the collection book picks its first tab, places the stage markers, orders its entries
 * and counts what has been claimed. The first two are static rules tested with plain values. The
 * other tests replace the design tables and set any progress they need before they open the popup,
 * so that its first drawing shows them.
 */
#include "features/collections/popup_collection.h"

#include "features/collections/collection_func.h"
#include "features/collections/popup_collection_rewards.h"
#include "state/game_data.h"
#include "support/game/screens.h"
#include "ui/popup/popup_manager.h"

namespace {

using eType = PopupCollection::eType;
using CollectionBook = ScreenTest;

TEST(CollectionBookRules, TheStartingTabFallsBackThroughTheTabsThatHaveCollections) {
    struct Case {
        eType wanted;
        std::set<eType> withCollections;
        eType expected;
    };
    // The search moves on but not back: eMonster goes on to ePerfect, while eSpecial does not
    // return to eCharacter and ends on eEvent. That tab is also the answer when nothing has
    // collections.
    const Case cases[]{
        {eType::eCharacter, {eType::eCharacter, eType::eMonster}, eType::eCharacter},
        {eType::eCharacter, {eType::eMonster}, eType::eMonster},
        {eType::eCharacter, {eType::eEvent}, eType::eEvent},
        {eType::eCharacter, {}, eType::eEvent},
        {eType::eMonster, {eType::ePerfect}, eType::ePerfect},
        {eType::eSpecial, {eType::eCharacter}, eType::eEvent},
        // An event tab asked for is kept, even when it has nothing.
        {eType::eEvent, {eType::eCharacter}, eType::eEvent},
    };
    for (const Case& test : cases) {
        const auto countOf = [&](eType tab) { return test.withCollections.contains(tab) ? 1 : 0; };
        EXPECT_EQ(PopupCollection::StartingTab(test.wanted, countOf), test.expected) << ToInt(test.wanted);
    }
}

TEST(CollectionBookRules, StageMarkersSitAlongTheGauge) {
    // The gauge is 600 wide and a marker sits 5 before its point: 600 / 20 * 5 - 5 = 145.
    EXPECT_FLOAT_EQ(PopupCollection::MarkerX(5, 20, false), 145);
    EXPECT_FLOAT_EQ(PopupCollection::MarkerX(10, 20, false), 295);
    // The last stage is set further in, at 587 where the common rule would give 595.
    EXPECT_FLOAT_EQ(PopupCollection::MarkerX(20, 20, true), 587);
    // Single precision, the step first: 600 / 7 does not come out even.
    EXPECT_FLOAT_EQ(PopupCollection::MarkerX(3, 7, false), 600.0f / 7.0f * 3.0f - 5.0f);
}

TEST_F(CollectionBook, ListsToClaimFirstAndCountsStagesByTypeButTheWindowByGroup) {
    LoadTable("DesignCollectionGroup", R"(<Row id="1" type="1" rewardCondition="2,3" rewardPackageEvent="1,2"/>
                                          <Row id="2" type="1"/>)");
    LoadTable("DesignCollection", R"(
        <Row id="1" collectionGruopId="1" order="3" name="9130001" collectType="1" collectValue="1" collectGrade="1"
             collectLevel="1" collectEnchant="0" rewardType="2" rewardValue="30"/>
        <Row id="2" collectionGruopId="1" order="2" name="9130002" collectType="1" collectValue="2" collectGrade="1"
             collectLevel="1" collectEnchant="0" rewardType="2" rewardValue="30"/>
        <Row id="3" collectionGruopId="1" order="1" name="9130003" collectType="1" collectValue="3" collectGrade="1"
             collectLevel="1" collectEnchant="0" rewardType="2" rewardValue="30"/>
        <Row id="4" collectionGruopId="1" order="1" name="9130004" collectType="1" collectValue="4" collectGrade="1"
             collectLevel="1" collectEnchant="0" rewardType="2" rewardValue="30"/>
        <Row id="5" collectionGruopId="2" order="1" name="9130005" collectType="1" collectValue="5" collectGrade="1"
             collectLevel="1" collectEnchant="0" rewardType="2" rewardValue="30"/>)");
    GameData& account = GameData::Instance();
    for (const int hero : {1, 2, 5}) {
        // Meets the grade 1, level 1 and enchant 0 asked for in the table, so collections 1, 2 and
        // 5 are complete.
        CollectionFunc::UpdateCollection(CollectionFunc::eCollectType::eCharacter, hero, 1, 1, 0);
    }
    // Leaves 2 as the only complete one still to claim. Collection 5 lies in group 2, so it counts
    // for the type but not for group 1.
    account._collectionRewards = {1, 5};

    auto& book = Popups().Show<PopupCollection>();
    book.InitPopup(eType::eCharacter);
    Settle();
    List<int> order;
    for (const auto& collection : book.Listed()) order.Add(collection->_id);
    // Complete and waiting; then incomplete by order and id; then taken.
    EXPECT_EQ(order, (List<int>{2, 3, 4, 1}));

    // Two taken of the type (one in another group) open the first stage on the gauge...
    const Node& first = book.GetNode().Find("List_CompleteGauge/CompleteGauge/Progress/Markers/1,1,1");
    EXPECT_TRUE(first.Find("Treasure_Open").IsActive());
    // ...but its window counts this group alone.
    EXPECT_EQ(PopupCollectionCompleteReward::TakenInGroup(1), 1);
    auto& stage = Popups().Show<PopupCollectionCompleteReward>();
    stage.InitPopup(1, eType::eCharacter, 1);
    Settle();
    // Group 1 has one claim and the stage asks for 2, so the window offers Ok and no Accept,
    // although the gauge shows the same stage open.
    EXPECT_TRUE(stage.GetNode().Find("Ok").IsActive());
    EXPECT_FALSE(stage.GetNode().Find("Accept").IsActive());
}

TEST_F(CollectionBook, StagesThatNeedNothingFillTheGaugeAndKeepTheirMarkers) {
    LoadTable("DesignCollectionGroup", R"(<Row id="1" type="1" rewardCondition="0,0" rewardPackageEvent="1,2"/>)");
    auto& book = Popups().Show<PopupCollection>();
    book.InitPopup(eType::eCharacter);
    Settle();
    const Node& gauge = book.GetNode().Find("List_CompleteGauge/CompleteGauge/Progress");
    EXPECT_EQ(gauge.Find("Markers").ChildCount(), 2);
    // Nothing taken out of a top of 0 would be 0 / 0 as a plain ratio; the gauge reads full
    // instead.
    EXPECT_FLOAT_EQ(gauge.Get<Slider>().Value(), 1) << "nothing taken is not below a top of 0";
}

}  // namespace
