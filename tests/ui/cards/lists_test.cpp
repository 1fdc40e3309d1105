/*
 * Tests the card lists for heroes, monsters and items, the strip that picks units for a party, and
 * the helper that keeps strip and party in step. A typical test fills the account first, then
 * builds a list on a fresh stand, presses its buttons and compares object indexes. _viewList gives
 * what is shown and in which order, while the selection keeps the order of choosing. Time has to
 * be run by hand: strips fly their cards in after init, and what a press does depends on whether
 * that has ended.
 */
#include "design/table_manager.h"
#include "state/currency.h"
#include "support/game/waiting_step.h"
#include "ui/cards/card_fixture.h"
#include "ui/cards/lists/character_list.h"
#include "ui/cards/lists/item_list.h"
#include "ui/cards/lists/monster_list.h"
#include "ui/cards/lists/object_list_bottom.h"
#include "ui/cards/lists/party_pick.h"
#include "ui/cards/tool_tips/unit_tool_tips.h"
#include "ui/popup/popup_manager.h"

namespace {

// Shared helpers for the list tests. The callback that Open installs writes into the fixture, so
// _reported covers the lists opened through it; a test that calls init itself supplies its own
// callback.
class ListTest : public CardFixture {
protected:
    template <class T>
    T& Open(CardType type, int limit = 1) {
        // The frames run after init so that the cards exist before a test looks for them.
        auto& list = AddObjectList<T>(NewStand());
        list.init(type, 5, limit, [this](Button*, Shared<BaseObject> object) { _reported.push_back(object->_idx); });
        RunFrames();
        return list;
    }
    /// The order after a press on a button of the bar.
    static Indexes After(ObjectList& list, const std::string& button) {
        // The button is a path below SortObj, so "Filter/Ore" reaches a nested filter button in
        // the same way as "Level" reaches a sort button.
        Tap(list.Find("TopButton/PositionSortSet/SortObj/" + button));
        return IndexesOf(list._viewList);
    }
    // Looks the card up by object index, not by position, and dereferences the result at once, so
    // the object must be on a card at that moment.
    static void Pick(ObjectList& list, std::int64_t idx) { Tap(list.FindBaseCard(idx)->GetNode()); }
    static Indexes Chosen(const ObjectList& list) { return list.GetSelectedDictionary().Keys(); }

    // Indexes in the order the callback heard them. Releases are reported as well as choices, so
    // one object can appear several times.
    Indexes _reported;
};

// Needs 63 bits, and its low 32 bits are zero. A comparison that narrowed indexes to int would see
// 0 and put this hero before hero 4 where the two tie.
constexpr std::int64_t kHugeIdx = 1LL << 62;

/// Stands for the popup that holds a strip: it hears every press that no button handles itself.
class PressLog : public Component, public ButtonHandler {
public:
    void Message(Button& button) override { presses.Add(button.Name()); }

    List<std::string> presses;
};

}  // namespace

TEST_F(ListTest, HeroOrdersAndFilters) {
    OwnHero(1, 1, 1, 9);
    OwnHero(2, 7, 3, 2);
    OwnHero(kHugeIdx, 6, 2, 5);
    OwnHero(4, 6, 2, 5);
    // Hero 5 has the lowest grade, so only the new mark can put it in front when the highest grade
    // leads.
    OwnHero(5, 11, 1, 1)->_isNew = true;
    GameData::Instance().myLeaderInfo->_characterIdx = 1;
    auto& list = Open<CharacterList>(CardType::Character_Inventory_SelectItem);
    EXPECT_EQ(IndexesOf(list._viewList), (Indexes{5, 1, 2, 4, kHugeIdx})) << "new, leader, highest grade";
    // Pressing Grade turns the opening order round: grade 2 (heroes 4 and kHugeIdx) now comes
    // before grade 3 (hero 2), while the new hero and the leader keep their places in front.
    EXPECT_EQ(After(list, "Grade"), (Indexes{5, 1, 4, kHugeIdx, 2}));
    // Lowest level first, and the leader loses its place: levels 2, 5, 5 and 9 give heroes 2, 4,
    // kHugeIdx and 1. The tie at 5 goes to the lower index.
    EXPECT_EQ(After(list, "Level"), (Indexes{5, 2, 4, kHugeIdx, 1}));
    EXPECT_EQ(After(list, "Job"), (Indexes{5, 1, 2, 4, kHugeIdx}));
    EXPECT_EQ(After(list, "Filter/Search"), Indexes{2});
    // No card was picked here: after the filter, the one hero left in view is also the chosen one.
    EXPECT_EQ(Chosen(list), Indexes{2});
    EXPECT_EQ(After(list, "Filter/Management"), Indexes{5});

    After(list, "Filter/All");
    // The masks are set directly on the sort, which changes nothing in view until onSortAndFilter
    // rebuilds it.
    list.GetSort()._showFilter.Set(CharacterListSort::ShowFilter::Battle, 1 << 2);
    list.onSortAndFilter();
    EXPECT_EQ(IndexesOf(list._viewList), (Indexes{5, 2, 4, kHugeIdx})) << "only fighters are tested";
    // The Battle mask is still set, so this one narrows the view further. Hero 5, which the first
    // mask let through untested, drops out now.
    list.GetSort()._showFilter.Set(CharacterListSort::ShowFilter::JobGrade, 1 << 4);
    list.onSortAndFilter();
    EXPECT_EQ(IndexesOf(list._viewList), Indexes{2});
}

TEST_F(ListTest, EnchantMaterialsAreSpareCopiesCheapestFirst) {
    const auto target = OwnHero(1, 1, 5);
    OwnHero(2, 1, 1);
    OwnHero(3, 1, 4);
    OwnHero(4, 1, 3);
    OwnHero(5, 1, 3);
    OwnHero(6, 1, 3)->_isLock = true;
    OwnHero(7, 2, 3);
    auto& list = AddObjectList<CharacterList>(NewStand());
    // Set before the enchant list is built, because the grade decides which copies count as
    // usable.
    list._needCharacterGrade = 3;
    list.initEnchantList(target, CardType::Character_Enchant_SelectItem, 5, 1, {});
    // The target, the locked copy 6 and hero 7 of another kind are left out. Copies 5 and 4 just
    // meet grade 3, copy 3 exceeds it with 4, and copy 2 falls short with grade 1, so it goes last
    // and its card is marked impossible.
    EXPECT_EQ(IndexesOf(list._viewList), (Indexes{5, 4, 3, 2}));
    EXPECT_TRUE(Shows(*list.FindBaseCard(2), "On/impossible"));
}

TEST_F(ListTest, StaffingListRefusesOtherJobs) {
    OwnHero(1, 1);
    OwnHero(2, 10);
    auto& list = Open<CharacterList>(CardType::Character_Dungeon_SelectItem);
    // Pressing All does not widen the view: hero 1 stays out and a toast answers the press.
    EXPECT_EQ(After(list, "Filter/All"), Indexes{2});
    EXPECT_EQ(ToastText(), Tables().String(53565));
}

TEST_F(ListTest, MonsterOrdersAndFilters) {
    OwnMonster(1, 101);  // Bog Slime: grade 1, forest.
    OwnMonster(2, 107);  // Ember Imp: grade 2, fire.
    OwnMonster(3, 103);  // Mire Wolf: grade 1, forest.
    // The same kind as monster 1 but with a third argument of 2, which brings it to the front
    // under Level; the other three then stand by index.
    OwnMonster(4, 101, 2);
    auto& list = Open<MonsterList>(CardType::Monster_Inventory_SelectItem);
    EXPECT_EQ(IndexesOf(list._viewList), (Indexes{2, 4, 3, 1}));
    EXPECT_EQ(After(list, "Level"), (Indexes{4, 1, 2, 3}));
    EXPECT_EQ(After(list, "Filter/Fire"), Indexes{2});
    // A filter that matches nothing gives an empty view, not the previous one.
    EXPECT_EQ(After(list, "Filter/Moon"), Indexes{});
}

TEST_F(ListTest, ItemOrdersAndFilters) {
    OwnItem(1, 1001);  // Iron Longsword: grade 1.
    OwnItem(2, 1011);  // Warden's ring: grade 3.
    OwnItem(3, 2002);  // Silver Ore: grade 2.
    // A second Iron Longsword whose fourth argument is 3. It goes before the plain one both in the
    // opening order and under Name, where the two names tie.
    OwnItem(4, 1001, 1, 3);
    auto& list = Open<ItemList>(CardType::Item_Inventory_SelectItem);
    EXPECT_EQ(IndexesOf(list._viewList), (Indexes{2, 3, 4, 1}));
    EXPECT_EQ(After(list, "Name"), (Indexes{4, 1, 3, 2}));
    EXPECT_EQ(After(list, "Filter/Ore"), Indexes{3});
    // The name order chosen earlier survives the change of filter: Iron Longsword twice, then
    // Warden's ring.
    EXPECT_EQ(After(list, "Filter/Equip"), (Indexes{4, 1, 2}));
    // Takes effect without a separate onSortAndFilter call, and of the gear in view only the ring
    // has sub type 51.
    list.ResultEquipFilter(51);
    EXPECT_EQ(IndexesOf(list._viewList), Indexes{2});
}

TEST_F(ListTest, AnItemListsSortTakesASubTypeOnlyWhereItIsHandedOn) {
    OwnItem(1, 1001);  // Iron Longsword.
    OwnItem(2, 1011);  // Warden's ring.
    auto& list = Open<ItemList>(CardType::Item_Inventory_SelectItem);
    list.SetFilterType(51);
    list.onSortAndFilter();
    EXPECT_EQ(IndexesOf(list._viewList), Indexes{2});
    EXPECT_EQ(list._filterType, 0) << "the list's own, which the gear filter opens on, stays";

    // Clears the sub type handed to the sort, so that 51 is then present only in the list's own
    // field. Both items staying in view shows that a rebuild does not read that field.
    list.ResultEquipFilter(0);
    list._filterType = 51;
    list.onSortAndFilter();
    EXPECT_EQ(IndexesOf(list._viewList), (Indexes{2, 1})) << "a rebuild hands on only what it leaves out";
}

TEST_F(ListTest, CloneInventoryLeavesTheAccountAlone) {
    const auto ore = OwnItem(1, 2001, 5);
    auto& list = AddObjectList<ItemList>(NewStand());
    // Must be set before init, so that the list works on its own copy of the inventory from the
    // start.
    list._isCloneInventory = true;
    list.init(CardType::Item_Sell_SelectItem, 7, 1, {});
    list.addCloneItem(DisplayItem(1001), 1);
    list.addCloneItem(DisplayItem(1002), 1);
    list.delClonetem(ore, 5);
    list.delClonetem(DisplayItem(1001), 1);
    // Added items get negative indexes, which cannot meet those of owned items: 1001 became -1 and
    // 1002 became -2. Taking out the ore and 1001 leaves -2.
    EXPECT_EQ(Indexes(list._cloneInventory.Keys()), Indexes{-2});
    EXPECT_EQ(ore->_count, 5);
}

TEST_F(ListTest, SelectionKeepsItsOrderAndLimit) {
    for (int idx = 1; idx <= 5; ++idx) OwnHero(idx, 1)->_isLock = idx == 5;
    auto& list = Open<CharacterList>(CardType::Character_Sell_SelectItem, 3);
    // Five presses for three places: hero 5 is refused as locked, and hero 4 because 3, 1 and 2
    // already fill the limit.
    for (const int idx : {3, 5, 1, 2, 4}) Pick(list, idx);
    EXPECT_EQ(Chosen(list), (Indexes{3, 1, 2}));
    EXPECT_EQ(ToastText(), Tables().String(53740));

    // Releasing by call leaves a gap, 3, _, 2, which the next choice fills.
    list.releaseSeletedCard(1);
    Pick(list, 4);
    EXPECT_EQ(Chosen(list), (Indexes{3, 4, 2})) << "a released place is taken again";
    // A second press on a chosen card releases it too, but closes its place: 3, 4, 2 becomes 3, 2,
    // and hero 1 then goes last.
    Pick(list, 4);
    Pick(list, 1);
    EXPECT_EQ(Chosen(list), (Indexes{3, 2, 1}));
    // The call that released hero 1 is reported like a press, which gives the second 1. The
    // refused presses on 5 and 4 are missing, since the owner hears only of changes to the
    // selection.
    EXPECT_EQ(_reported, (Indexes{3, 1, 2, 1, 4, 4, 1}));
    EXPECT_FALSE(Shows(*list.FindBaseCard(4), "On/Select"));
}

// The marks of the chosen go down before a press is weighed, and the pressed card's goes up as it is chosen: the
// owner hears of the press with the marks as they will stay.
TEST_F(ListTest, TheOwnerHearsOfAPressWithTheMarksAlreadyMoved) {
    for (const int idx : {1, 2}) OwnHero(idx, 1);
    auto& list = AddObjectList<CharacterList>(NewStand());
    List<std::pair<bool, bool>> marks;
    // Reads the marks from inside the callback, since looking after the press could not tell
    // whether they moved before or after the owner was told.
    list.init(CardType::Character_Inventory_SelectItem, 5, 1, [&](Button*, auto) {
        marks.push_back({Shows(*list.FindBaseCard(1), "On/Select"), Shows(*list.FindBaseCard(2), "On/Select")});
    });
    RunFrames();
    Pick(list, 1);
    Pick(list, 2);
    Pick(list, 2);
    // With a limit of one, choosing hero 2 replaces hero 1 without a refusal, and the third press
    // releases hero 2, so no mark is left.
    EXPECT_EQ(marks, (List<std::pair<bool, bool>>{{true, false}, {false, true}, {false, false}}));
}

// The first empty slot, and an index that the list does not show, are presses on nothing: they choose nothing but
// close the places that releases left, so that the next choice goes last.
TEST_F(ListTest, APressOnNothingClosesTheReleasedPlaces) {
    for (int idx = 1; idx <= 4; ++idx) OwnHero(idx, 1);
    auto& list = Open<CharacterList>(CardType::Character_Sell_SelectItem, 4);
    const auto firstEmptySlot = [&]() -> Node& {
        // Slots are named by position from 0, so with four heroes in view the first empty one is
        // "4". The check for an active node skips unused cards that may still carry that name.
        const std::string name = std::to_string(list.GetViewListCount());
        return list.Find("ScrollView/Col")
            .GetAllInChildren<BaseCard>()
            .Find([&](const BaseCard* card) { return card->GetNode().Name() == name && card->GetNode().IsActive(); })
            ->GetNode();
    };
    for (const int idx : {1, 2, 3}) Pick(list, idx);
    list.releaseSeletedCard(2);
    // Without this press hero 4 would take the gap in 1, _, 3. The press closes it to 1, 3, so
    // hero 4 goes last.
    Tap(firstEmptySlot());
    Pick(list, 4);
    EXPECT_EQ(Chosen(list), (Indexes{1, 3, 4}));

    list.releaseSeletedCard(3);
    list.SelectListFromObjectIdx(kHugeIdx);
    Pick(list, 2);
    EXPECT_EQ(Chosen(list), (Indexes{1, 4, 2}));
    // The two presses on nothing leave no entry; the second 2 and the second 3 come from the
    // release calls.
    EXPECT_EQ(_reported, (Indexes{1, 2, 3, 2, 4, 3, 2}));
}

TEST_F(ListTest, CallbackMayRebuildOrDestroyTheList) {
    OwnHero(1, 1);
    // Held by Handle because the second press destroys the list; the handle then tests false,
    // where a plain reference would dangle.
    Handle<CharacterList> list = AddObjectList<CharacterList>(NewStand());
    int calls = 0;
    list->init(CardType::Character_Inventory_SelectItem, 5, 1,
               [&](Button*, auto) { ++calls == 1 ? list->initList() : list->GetNode().DestroyNow(); });
    Pick(*list, 1);
    Pick(*list, 1);
    EXPECT_FALSE(list);
}

TEST_F(ListTest, GrowsAndShrinksWhileScrolled) {
    // The slots follow the heroes held. The list is built long enough to scroll: a new length keeps the recycler as
    // its set-up left it.
    GameData::Instance()._characterStorageMax = -5;
    for (int idx = 1; idx <= 200; ++idx) OwnHero(idx, 1);
    auto& list = Open<CharacterList>(CardType::Character_Inventory_SelectItem);
    // Sweeps a vertical line through the view. A point must hit a card, or lie in a gap with a
    // card 10 units further up. A card that is hit must hold the object its name points to, which
    // catches a recycled card with stale data. A failed ASSERT leaves only this lambda, not the
    // test.
    const auto expectCovered = [&](int count) {
        Settle();
        const Rect view = list.GetNode().WorldTransform().Bounds(list.GetNode().Get<Widget>().Bounds());
        for (float y = view.min.y + 12; y < view.max.y - 110; y += 39) {
            const Node* hit = Pointer::HitTest({0, y});
            const auto* card = hit ? hit->TryGet<BaseCard>() : nullptr;
            const bool isInGap = !card && Pointer::HitTest({0, y + 10})->TryGet<BaseCard>();
            ASSERT_TRUE(card || isInGap) << count << " heroes, at " << y;
            if (card) EXPECT_EQ(card->_data, list._viewList.Get(ParseInt(card->Name())));
        }
    };
    // From the second round on, the list is still scrolled to the end of the previous length, so
    // going from 200 to 40 leaves the old position past the new content. That is why coverage is
    // checked before scrolling again.
    for (const int count : {200, 40, 120}) {
        Inventory::Instance()._characterList.Clear();
        for (int idx = 1; idx <= count; ++idx) OwnHero(idx, 1);
        list.onSortAndFilter(CharacterFilter::max, false, false);
        RunSeconds(2);
        expectCovered(count);
        for (const float amount : {0.02f, 0.31f, 0.5f, 0.77f, 1.0f}) {
            list.getScrollView().SetScrollAmount({0, amount});
            expectCovered(count);
        }
        EXPECT_TRUE(list.FindBaseCard(count));
        // Cards are reused while scrolling, so their number stays small even with 200 heroes.
        EXPECT_LE(list.Find("ScrollView").GetAllInChildren<BaseCard>().Count(), 20);
    }
}

TEST_F(ListTest, ExtensionIsPricedByTier) {
    GameData& account = GameData::Instance();
    account.cash = 100;
    // The price follows the storage size: at 4 places, one extension costs 40.
    account._characterStorageMax = 4;
    auto& list = Open<CharacterList>(CardType::Character_Inventory_SelectItem);
    Tap(list.Find("TopButton/ListCount/Extend"));
    EXPECT_EQ(Popups().GetPopupScript<PopupBuySell>()->getPrice(), 40);
    EXPECT_EQ(Popups().GetPopupScript<PopupBuySell>()->getItemId(), CurrencyId::kEventCash);
}

TEST_F(ListTest, StripFiltersAndLimitsTheParty) {
    for (int id = 1; id <= 3; ++id) OwnHero(id, id);
    OwnHero(7, 7);
    auto& strip = ObjectListBottom::AddTo(NewStand());
    strip.init(CardType::Character_Battle_SelectItem, 2, {}, ObjectListBottom::Sort::Attack);
    // Hero 7 is owned but not offered for battle. The order by attack depends on the tables, so
    // only the members are compared.
    EXPECT_THAT(IndexesOf(strip._viewList), testing::UnorderedElementsAre(1, 2, 3));
    strip.Select(strip._viewList[0]->_idx);
    // Called while the cards still fly in, so it is ignored, whereas the Select just before it
    // counts.
    strip.UnSelect(strip._viewList[0]->_idx);
    RunSeconds(1);
    EXPECT_TRUE(Shows(strip, "ScrollView/Grid/0/On/Select")) << "nothing is unselected during the fly-in";

    // The card at 0 is already selected, so this press fills the limit of two and the next one is
    // refused with a toast.
    Tap(strip.Find("ScrollView/Grid/1"));
    Tap(strip.Find("ScrollView/Grid/2"));
    EXPECT_EQ(strip._selectList.Count(), 2);
    EXPECT_EQ(ToastText(), Tables().String(53526));

    Tap(strip.Find("JobButton/3"));
    EXPECT_EQ(IndexesOf(strip._viewList), Indexes{3});
    Tap(strip.Find("JobButton/5/Off"));
    EXPECT_TRUE(Shows(strip, "NoCharacter"));
    EXPECT_TRUE(strip.IsCardAnimation()) << "the fly-in under way plays to its end";
    RunSeconds(1);
    EXPECT_FALSE(strip.IsCardAnimation());
}

// A list and a strip are made after any popup has wired its buttons, so the director wires theirs: a press on a card,
// on the bar above a list or on a strip's filter does its own work and moves a waiting tutorial step on once.
TEST_F(ListTest, AListsOrAStripsButtonMovesAWaitingTutorialStepOnOnce) {
    for (int id = 1; id <= 3; ++id) OwnHero(id, id);
    auto& list = Open<CharacterList>(CardType::Character_Inventory_SelectItem);
    auto& strip = ObjectListBottom::AddTo(NewStand());
    strip.init(CardType::Character_Battle_SelectItem, 2, {}, ObjectListBottom::Sort::Attack, {},
               ObjectListBottom::SortCountry::Akeatalos);
    auto& monsters = ObjectListBottom::AddTo(NewStand());
    monsters.init(CardType::Monster_Dungeon_SelectItem, 2, {}, ObjectListBottom::Sort::None);
    RunSeconds(1);
    const struct {
        const char* button;
        Node& owner;
        const char* path;
    } cases[] = {
        {"a list's card", list.GetNode(), "ScrollView/Col/0/0"},
        {"a list's sort", list.GetNode(), "TopButton/PositionSortSet/SortObj/Grade"},
        {"a strip's card", strip.GetNode(), "ScrollView/Grid/0"},
        {"a strip's job", strip.GetNode(), "JobButton/3/Off"},
        {"a strip's country", strip.GetNode(), "Country/2/Off"},
        {"a strip's monster filter", monsters.GetNode(), "MonsterFilter/2ndFilter/Option"},
    };
    WaitingStep step;
    for (const auto& [button, owner, path] : cases) {
        SCOPED_TRACE(button);
        // Restarted for each case, so one button's press cannot count for the next.
        ASSERT_TRUE(step.Start());
        // The stands overlap, so the button is clicked rather than tapped.
        Button* pressed = owner.Find(path).TryGetInParents<Button>();
        ASSERT_TRUE(pressed);
        pressed->Click();
        EXPECT_TRUE(step.MovedOnOnce());
        // Clears away any popup the press opened before the next case begins.
        Popups().CloseAllPopup();
        RunFrames();
    }
}

TEST_F(ListTest, AStripCardThatFliesInOpensItsToolTipAsARowCardDoesAndChoosesNothing) {
    OwnHero(1, 1);
    Node& stand = NewStand();
    // The log sits on the stand above the strip, where a press that the strip let through would
    // arrive.
    const auto& heard = stand.Add<PressLog>();
    auto& toolTip = stand.Add<CharacterCardToolTip>();
    auto& strip = ObjectListBottom::AddTo(stand);
    strip._toolTipScript = &toolTip;
    int reports = 0;
    // A type whose long press fires at the first frame, so that it comes while the card flies.
    strip.init(CardType::Character_Camp_SelectItem, 1, [&](Shared<BaseObject>, bool) { ++reports; });
    RunSeconds(0.15f);
    ASSERT_TRUE(strip.IsCardAnimation());
    const Node& flying = strip.Find("OpenEffect/Grid/Slot1").Child(0);
    Tap(flying);
    EXPECT_TRUE(strip._selectList.empty());
    EXPECT_EQ(reports, 0);
    EXPECT_TRUE(heard.presses.empty()) << "the strip's holder hears nothing of it";
    Hold(flying, 0.1f);
    // Checked again after the hold: had the fly-in ended meanwhile, the tool tip would prove
    // nothing about flying cards.
    ASSERT_TRUE(strip.IsCardAnimation());
    EXPECT_TRUE(toolTip._isActive);
    Release();
}

TEST_F(ListTest, PartyPickLimitsTheWholePartyAndGivesUnitsBack) {
    for (int id = 1; id <= 3; ++id) OwnHero(id, id);
    List<Shared<BaseObject>> party;
    auto& strip = ObjectListBottom::AddTo(NewStand());
    strip.init(CardType::Character_Battle_SelectItem, 3,
               [&](Shared<BaseObject> unit, bool isSelect) { PartyPick::OnStrip(party, 2, strip, unit, isSelect); });
    RunSeconds(1);
    for (const char* card : {"ScrollView/Grid/0", "ScrollView/Grid/1", "ScrollView/Grid/2"}) Tap(strip.Find(card));
    EXPECT_EQ(party.Count(), 2) << "the strip allows three, the party two";
    EXPECT_EQ(strip._selectList.Count(), 2) << "the refused card shows unpicked again";
    EXPECT_EQ(ToastText(), Tables().String(53526));

    Node& cards = NewStand();
    Node& second = cards.AddChild("1").AddChild("Button");
    // The slot is read from the name of the button's parent: "1" gives party[1], and "2" lies past
    // a party of two and gives nothing.
    EXPECT_EQ(PartyPick::UnitAt(party, second), party[1]);
    EXPECT_FALSE(PartyPick::UnitAt(party, cards.AddChild("2").AddChild("Button")));

    // A copy of the pointer, because giving the unit back removes its entry from the party.
    const Shared<BaseObject> first = party[0];
    strip.StartCardAnimation();
    // A refusal must leave both sides as they were; dropping the unit from the party alone would
    // leave it selected on the strip.
    EXPECT_FALSE(PartyPick::GiveBack(party, strip, first)) << "not while the cards fly in";
    EXPECT_EQ(party.Count(), 2);
    RunSeconds(1);
    EXPECT_TRUE(PartyPick::GiveBack(party, strip, first));
    EXPECT_FALSE(party.Contains(first));
    EXPECT_FALSE(strip._selectList.Contains(first->_idx));
}
