/*
 * Checks the rules behind essences and then the popups that show them. The plain tests call static
 * functions with tables of inputs and expected results and open no popup. The screen tests put a
 * record into the Inventory, open a popup on it, let it settle and read the nodes or the record
 * back. Record and popup share one object: the reference that WorldFixture::AddEssence returns is
 * the record the popup is handed, so a change made through either is seen by the other. Player,
 * inventory, popups and requests are singletons, so a test sets what it depends on before it opens
 * a popup, and requests left in the queue are disposed of by the tests that queue them.
 */
#include "design/feature/essence/design_essence_production.h"
#include "design/table_manager.h"
#include "features/essence/essence_endpoints.h"
#include "features/essence/essence_views.h"
#include "features/essence/popup_supplier.h"
#include "features/essence/popup_supplier_buff.h"
#include "features/essence/popup_supplier_defense_party.h"
#include "features/essence/popup_supplier_fuel.h"
#include "features/essence/popup_supplier_manage.h"
#include "features/essence/popup_supplier_occupy.h"
#include "features/essence/popup_supplier_old.h"
#include "model/character.h"
#include "model/item.h"
#include "model/monster.h"
#include "net/web/web_connector.h"
#include "net/web/www_request.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/essence.h"
#include "support/game/screens.h"
#include "support/game/waiting_step.h"
#include "support/game/world_fixture.h"
#include "ui/cards/base_card.h"
#include "ui/cards/character_card.h"
#include "ui/cards/lists/item_list.h"
#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/cards/tool_tips/unit_tool_tips.h"
#include "ui/popup/popup_manager.h"

namespace {

using Screens = ScreenTest;

// The id is what ends up in a defence slot, where 0 stands for an empty one, so a case needs
// distinct ids other than 0. The base type lets heroes and monsters share one list.
Shared<BaseObject> HeroOf(std::int64_t idx, int designId = 1) {
    auto hero = Character::Create(designId);
    hero->_idx = idx;
    return hero;
}

// Differs from HeroOf in the created type alone; the layout has to tell the two apart by the
// object, since the id carries no hint of its kind.
Shared<BaseObject> MonsterOf(std::int64_t idx, int designId = 101) {
    auto monster = Monster::Create(designId);
    monster->_idx = idx;
    return monster;
}

// The gap falls between the two kinds: heroes 1 and 2 with monsters 3 and 4 give 1, 2, 0, 3, 4.
// Monsters are pushed to the end but keep their order, so 5, 6, 7 become 0, 0, 5, 6, 7 and are not
// reversed. An empty slot has id 0 and is not marked as a monster.
TEST(EssenceDefenceParty, HeroesFillFromTheFirstSlotAndMonstersFromTheLast) {
    struct Case {
        List<Shared<BaseObject>> sorted;
        List<bool> isMon;
        List<std::int64_t> slots;
    };
    // The lists are given with heroes ahead of monsters; no case mixes the order.
    const Case cases[] = {
        {{HeroOf(1), HeroOf(2), MonsterOf(3), MonsterOf(4)}, {false, false, false, true, true}, {1, 2, 0, 3, 4}},
        {{MonsterOf(5), MonsterOf(6), MonsterOf(7)}, {false, false, true, true, true}, {0, 0, 5, 6, 7}},
        {{HeroOf(1), HeroOf(2), HeroOf(3), HeroOf(4), HeroOf(5)}, {false, false, false, false, false}, {1, 2, 3, 4, 5}},
        {{}, {false, false, false, false, false}, {0, 0, 0, 0, 0}},
    };
    for (const Case& each : cases) {
        const auto layout = PopupSupplierDefenseParty::LayOut(each.sorted);
        EXPECT_EQ(layout._isMon, each.isMon);
        EXPECT_EQ(layout._defSlot, each.slots);
    }
}

// A pick may overshoot the room by part of a piece: 650 at 100 each allows 7, the first count that
// reaches it. When dropped, an exact fit allows one more, so 700 gives 8 where a pick gives 7,
// while 650 still gives 7. The stack caps both: 3 pieces into a room of 300 would allow 4 when
// dropped, but give 3.
TEST(EssenceFuel, ThePickerStopsWhereTheRemainderIsReached) {
    struct Case {
        std::int64_t count, unit, room;
        bool isDropped;
        std::int64_t most;
    };
    // 1000 left of which 300 and then 350 are loaded; a stack of ten worth 100 a piece.
    const Case cases[] = {
        {10, 100, 700, false, 7}, {10, 100, 700, true, 8},    {10, 100, 650, false, 7},
        {10, 100, 650, true, 7},  {10, 100, 5000, false, 10}, {3, 100, 300, true, 3},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(PopupSupplierFuel::PickerMaximum(each.count, each.unit, each.room, each.isDropped), each.most)
            << each.room << (each.isDropped ? " dropped" : " picked");
    }
    // A piece worth nothing is refused before the picker opens; the rule itself does not divide by it.
    EXPECT_EQ(PopupSupplierFuel::PickerMaximum(10, 0, 700, false), 10);
    // Half of 75 is 37.5, and the fraction is dropped. A second argument of 0 has to yield 0 and
    // must not be divided by.
    EXPECT_EQ(Item::FuelValue(75, 2), 37);
    EXPECT_EQ(Item::FuelValue(75, 0), 0);
}

// The share is passed as a float and the result is cut to a whole number: 7 times 0.3 is 2.1,
// which gives 2. An empty essence yields 0.
TEST(EssenceOccupy, AVictoryTakesItsShareInSinglePrecision) {
    EXPECT_EQ(PopupSupplierOccupy::PlunderOf(1000, 0.3f), 300);
    EXPECT_EQ(PopupSupplierOccupy::PlunderOf(0, 0.3f), 0);
    EXPECT_EQ(PopupSupplierOccupy::PlunderOf(7, 0.3f), 2);
}

TEST_F(Screens, TheDesignsDefenceIsWrittenIntoTheRecord) {
    Essence essence;
    essence._essenceId = 1;
    essence._owner._userId = 900;
    essence._owner._defSkill = 30;
    // Each field checked below gets a value that the design's defence must overwrite, so a
    // leftover from the earlier defender would show. The reference is read again after the call,
    // which relies on the entries being changed in place.
    EssenceDefencer& first = essence._owner._defencer[0];
    first._defSlot = 77;
    first._charId = 5;
    first._charGrade = 3;
    first._charLv = 40;
    first._charEnchantLv = 2;
    first._isBlind = true;
    ApplyDesignDefence(essence);
    const auto design = essence.GetDesignEssenceProduction();
    // The lines below read through the design, so a missing one has to end the test here.
    ASSERT_TRUE(design);
    EXPECT_EQ(essence._owner._defSkill, design->_buffSkillList.Get(0));
    EXPECT_EQ(first._charId, design->_defenseMonsterList.Get(0));
    EXPECT_EQ(first._defSlot, 0);
    EXPECT_EQ(first._charGrade, 0);
    EXPECT_EQ(first._charLv, 0);
    EXPECT_EQ(first._charEnchantLv, 0);
    EXPECT_FALSE(first._isBlind);
    EXPECT_EQ(essence._owner._defencer[4]._charId, 0);
    // The defence is replaced but the owner is not: the user id set above has to survive the call.
    EXPECT_EQ(essence._owner._userId, 900);
}

TEST_F(Screens, TheShieldShopOffersNoMoreThanBothListsHold) {
    // The empty entry between the two commas is dropped, not kept as a blank offer. That leaves
    // three times against six prices, and the prices are cut to the first three so that each time
    // has its price.
    SetGameConfig("ESSENSPRODUCTION_SHIELDITEMTIME", "60,240,,720");
    SetGameConfig("ESSENSPRODUCTION_SHIELDITEMPRICE", "10,30,70,130,240,400");
    auto [times, costs] = PopupSupplierShieldShop::OfferLists();
    EXPECT_EQ(times, (List<std::string>{"60", "240", "720"}));
    EXPECT_EQ(costs, (List<std::string>{"10", "30", "70"}));
    // The six prices set above still stand. Seven times against six prices would leave six pairs,
    // so the expected five shows a limit of its own besides the shorter list.
    SetGameConfig("ESSENSPRODUCTION_SHIELDITEMTIME", "1,2,3,4,5,6,7");
    std::tie(times, costs) = PopupSupplierShieldShop::OfferLists();
    EXPECT_EQ(times.Count(), 5);
    EXPECT_EQ(costs.Count(), 5);
}

// The shield shop is left by its own "No" as by the frame's "Close".
TEST_F(Screens, TheShieldShopClosesByItsNoAndItsClose) {
    WorldFixture::AddEssence(3);
    for (const char* name : {"No", "Close"}) {
        // Each pass opens the shop anew, because the button tried before has closed it.
        auto& shop = Popups().Show<PopupSupplierShieldShop>();
        shop.InitPopup(Inventory::Instance()._essenceList.Get(3));
        Settle();
        const Node* button = shop.GetNode().TryFindDeep(name);
        ASSERT_TRUE(button) << name;
        Tap(*button);
        Settle();
        EXPECT_FALSE(Popups().IsOpenPopup(PopupType::SupplierShieldShop)) << name;
    }
}

}  // namespace

namespace {

// The answer names two defenders. Once it has been read and ToDateTime has run, the list has its
// full length, so code may index a slot without asking how many were sent.
TEST(EssenceRecord, AnAnswerWithFewerDefendersIsPaddedWithEmptySlots) {
    auto essence = FromJson<Essence>(R"({"_idx":4,"_owner":{"_defencer":[{"_charId":7},{"_charId":8}]}})");
    essence.ToDateTime();
    // Stops the test before index 4 is read from a list that may be too short.
    ASSERT_EQ(essence._owner._defencer.Count(), EssenceOwner::kDefencerCount);
    EXPECT_EQ(essence._owner._defencer[1]._charId, 8);
    EXPECT_EQ(essence._owner._defencer[4]._charId, 0);
}

}  // namespace

namespace {

// The checks have an order. A recall opens nothing, whoever holds the essence. The player's own
// essence goes by its kind, even while settling. Another's is refused while settling before its
// kind is looked at, so kinds 1 and 2 are both Refused. A kind other than 1 or 2 opens nothing.
TEST(EssenceOpening, ALiveEssenceOpensTheScreenOfItsHolderAndKind) {
    using enum WWWGetEssence::Screen;
    struct Case {
        bool isRecall, isOwn, isSettling;
        int kind;
        WWWGetEssence::Screen screen;
    };
    const Case cases[] = {
        {false, true, false, 1, Supplier},   {false, true, true, 2, SupplierOld}, {false, true, false, 3, None},
        {false, false, true, 1, Refused},    {false, false, true, 2, Refused},    {false, false, false, 1, Occupy},
        {false, false, false, 2, OccupyOld}, {false, false, false, 0, None},      {true, true, false, 1, None},
        {true, false, true, 1, None},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(WWWGetEssence::ScreenFor(each.isRecall, each.isOwn, each.isSettling, each.kind), each.screen)
            << each.isRecall << each.isOwn << each.isSettling << each.kind;
    }
}

// The limit itself is outside the window: 179 seconds after the change still counts as just
// changed, 180 seconds does not.
TEST(EssenceOpening, AnothersDefenceSettlesForThreeMinutes) {
    // The time is passed in, so the result does not hang on the clock. Starting many days after
    // tick 0 leaves room to subtract.
    const DateTime now = DateTime::FromTicks(0) + TimeSpan::FromDays(20000);
    Essence essence;
    essence._owner._defUpdateTime = now - TimeSpan::FromSeconds(179);
    EXPECT_TRUE(WWWGetEssence::IsDefenceJustChanged(essence, now));
    essence._owner._defUpdateTime = now - TimeSpan::FromSeconds(180);
    EXPECT_FALSE(WWWGetEssence::IsDefenceJustChanged(essence, now));
}

}  // namespace

namespace {

// Rival owners in the tests below have the id 900, so they are not taken for this player.
constexpr int kPlayerId = 12;
// The text takes two numbers, what is left and the most the essence holds.
constexpr int kTextGauge = 66108;

/// The player's essence on area 3, three quarters left.
Essence& TakenEssence() {
    GameData::Instance()._userId = kPlayerId;
    Essence& essence = WorldFixture::AddEssence(3);
    essence._maxEssence = 1000;
    // This field counts what has been used up, not what is left: 1000 less 250 leaves the 750 that
    // the gauge is expected to show.
    essence._essence = 250;
    return essence;
}

// Slots are counted from 1 in the node names but from 0 in the record, so slot 2 shows
// _defencer[1]. The card is made while the popup is being set up, so call this after InitPopup.
Node& CardIn(PopupBase& popup, int slot) { return *popup.Find(Format("Defence/{0}/Card", slot)).Children()[0]; }

TEST_F(Screens, TheEssencePopupOpensTheFirstPlacementForWhicheverEssenceWasJustTaken) {
    Essence& essence = TakenEssence();
    // The mark names a different essence on purpose: the popup opens the placement for it all the
    // same. It must be back at 0 afterwards, or the next essence popup would open the placement
    // again.
    GameData::Instance()._occupyEssenceIdx = essence._idx + 1;
    auto& popup = Popups().Show<PopupSupplier>();
    popup.InitPopup(Inventory::Instance().GetEssence(essence._idx));
    Settle();
    EXPECT_TRUE(Popups().IsOpenPopup(PopupType::SupplierDefenseParty));
    EXPECT_EQ(GameData::Instance()._occupyEssenceIdx, 0);
    EXPECT_EQ(popup.Find<Label>("Gauge/Label").Text(), Format(Tables().String(kTextGauge), 750, 1000));
}

// The celebration of a taken essence plays out and asks for the essence, whose popup then opens; a tap on it closes it
// early, and the essence is not asked for.
TEST_F(Screens, TheTakenEssenceMayBeClosedBeforeItsCelebrationEnds) {
    for (const bool isClosedEarly : {false, true}) {
        SCOPED_TRACE(isClosedEarly ? "closed early" : "played out");
        WebConnector::init();  // requests wait in their queue
        const Essence& essence = TakenEssence();
        auto& popup = Popups().Show<PopupSupplierGet>(PopupAnimation::None, false);
        popup.InitPopup(essence._essenceId, 300, essence._idx);
        RunSeconds(0.5f);
        if (isClosedEarly) {
            Node* close = popup.GetNode().TryFind("Close");
            ASSERT_NE(close, nullptr) << "nothing closes the celebration";
            Tap(*close);
            RunSeconds(0.5f);
            EXPECT_FALSE(Popups().IsOpenPopup(PopupType::SupplierGet));
        }
        // Runs past the celebration's end in both passes, so that a request still sent after an
        // early close would be caught.
        RunSeconds(5);
        EXPECT_FALSE(Popups().IsOpenPopup(PopupType::SupplierGet));
        // A request is a component on the connector's node, so finding one there means that the
        // essence was asked for.
        const auto* asked = WebConnector::Instance().GetNode().TryGet<WWWGetEssence>();
        EXPECT_EQ(asked != nullptr, !isClosedEarly);
        // Clears the queue, so that a request from the first pass is not mistaken for one of the
        // second, which expects none.
        for (auto* www : WebConnector::Instance().GetNode().GetAllInChildren<WWWData>()) www->Dispose();
    }
}

// Each strip offers the other under its own button: the heroes' strip "Monster", the monsters' strip "Character".
TEST_F(Screens, EachStripOfTheDefencePartyOffersTheOtherUnderItsOwnButton) {
    Essence& essence = TakenEssence();
    auto& popup = Popups().Show<PopupSupplierDefenseParty>();
    popup.InitPopup(Inventory::Instance().GetEssence(essence._idx), false);
    Settle();
    Node& strips = popup.Find("ObjectList");
    // The strips are told apart by their order, heroes first and monsters second, so both must
    // exist before they are indexed.
    ASSERT_EQ(strips.ChildCount(), 2);
    Node& heroes = *strips.Children()[0];
    Node& monsters = *strips.Children()[1];
    // The popup has no switch of its own; changing strips depends wholly on the buttons within
    // them.
    EXPECT_FALSE(popup.TryFind("Switch"));
    EXPECT_TRUE(heroes.Find("Button/Monster").IsActive());
    EXPECT_FALSE(heroes.Find("Button/Character").IsActive());
    EXPECT_TRUE(monsters.Find("Button/Character").IsActive());
    EXPECT_FALSE(monsters.Find("Button/Monster").IsActive());

    Tap(heroes.Find("Button/Monster"));
    Settle();
    EXPECT_FALSE(heroes.IsActive());
    EXPECT_TRUE(monsters.IsActive());
    Tap(monsters.Find("Button/Character"));
    Settle();
    EXPECT_TRUE(heroes.IsActive());
    EXPECT_FALSE(monsters.IsActive());
}

// The strips' switches and the party's cards are made after the popup has wired its buttons and are routed to the
// popup alone: a press does its work and a waiting tutorial step keeps waiting.
TEST_F(Screens, TheDefencePartysSwitchesAndCardsDoTheirWorkAndLeaveAWaitingTutorialStepWhereItIs) {
    // Both units are put in the inventory because the record names a defender by id, and the popup
    // needs the held unit to show its card.
    constexpr std::int64_t kHero = 71, kMonster = 72;
    auto hero = Character::Create(1, 1);
    hero->_idx = kHero;
    Inventory::Instance().AddCharacter(hero);
    auto monster = Monster::Create(101, 0, 1);
    monster->_idx = kMonster;
    Inventory::Instance().AddMonster(monster);
    Essence& essence = TakenEssence();
    const auto open = [&](std::int64_t defender, bool isMonster) -> PopupSupplierDefenseParty& {
        // A new list of empty slots removes the defender of the case before, so that one party
        // member at most is chosen. The _isMon flag tells whether the id is a hero's or a
        // monster's.
        essence._owner._defencer = List<EssenceDefencer>(EssenceOwner::kDefencerCount);
        essence._owner._defencer[0]._defSlot = defender;
        essence._owner._defencer[0]._isMon = isMonster;
        auto& popup = Popups().Show<PopupSupplierDefenseParty>(PopupAnimation::None, false);
        popup.InitPopup(Inventory::Instance().GetEssence(essence._idx), false);
        Settle();
        return popup;
    };
    const auto strip = [](PopupBase& popup, int which) -> Node& { return *popup.Find("ObjectList").Children()[which]; };
    // Looks in the party's grid alone, so a selected card in one of the strips below is not
    // counted.
    const auto chosen = [](PopupBase& popup) {
        return popup.Find("Character/Grid").GetAllInChildren<BaseCard>().Where([](const BaseCard* card) {
            return card->getState();
        });
    };
    const auto isChosen = [&](PopupBase& popup) { return !chosen(popup).empty(); };
    // Takes the first chosen card without a check, so isChosen has to hold first; the loop asserts
    // it before the press.
    const auto chosenCard = [&](PopupBase& popup) -> Button& { return *chosen(popup)[0]->_btn; };
    // The button is looked up by a function and not stored, because each case opens a new popup
    // with new nodes.
    const struct {
        const char* what;
        std::int64_t defender;
        bool isMonster;
        std::function<Button&(PopupBase&)> find;
        std::function<bool(PopupBase&)> didItsWork;
    } cases[] = {
        {"the heroes' switch", kHero, false,
         [&](PopupBase& popup) -> Button& { return strip(popup, 0).Find<Button>("Button/Monster"); },
         [&](PopupBase& popup) { return strip(popup, 1).IsActive() && !strip(popup, 0).IsActive(); }},
        {"a hero's card", kHero, false, chosenCard, [&](PopupBase& popup) { return !isChosen(popup); }},
        {"a monster's card", kMonster, true, chosenCard, [&](PopupBase& popup) { return !isChosen(popup); }},
    };
    WaitingStep step;
    for (const auto& [what, defender, isMonster, find, didItsWork] : cases) {
        SCOPED_TRACE(what);
        auto& popup = open(defender, isMonster);
        ASSERT_TRUE(isChosen(popup));
        // Started just before the press, so that nothing done while opening the popup can count as
        // moving the step on.
        ASSERT_TRUE(step.Start());
        find(popup).Click();
        EXPECT_TRUE(step.StillWaits());
        EXPECT_TRUE(didItsWork(popup));
        // Compared as text: two char pointers would be compared by address.
        if (what == std::string_view("the heroes' switch")) {
            // And back, by the monsters' own switch.
            ASSERT_TRUE(step.Start());
            strip(popup, 1).Find<Button>("Button/Character").Click();
            EXPECT_TRUE(step.StillWaits());
            EXPECT_TRUE(strip(popup, 0).IsActive());
        }
        Popups().CloseAllPopup();
        Settle();
    }
}

// The fuel list's cards tell where an item is had; their tool tip draws ten above the popup, whose layer the list draws
// in.
TEST_F(Screens, TheFuelListsDropToolTipIsRaisedByThePopupsDepth) {
    Essence& essence = TakenEssence();
    auto& popup = Popups().Show<PopupSupplierFuel>();
    popup.InitPopup(Inventory::Instance().GetEssence(essence._idx));
    // Read from the popup and not written as a number, since the expected depths are relative to
    // it.
    const int depth = popup.GetNode().Get<Panel>().Depth();
    const auto* toolTip = popup.GetNode().TryGet<ItemCardDropToolTip>();
    ASSERT_TRUE(toolTip);
    // The list has to use the very tool tip that sits on the popup; one of its own would escape
    // the depth check below.
    EXPECT_EQ(popup.GetNode().TryGetInChildren<ItemList>()->_toolTipScript.Get(), toolTip);
    EXPECT_EQ(toolTip->_panelDepth, depth + 10);
}

// Both strips of the defence party draw one depth above the popup, and lift their tool tips by as much.
TEST_F(Screens, TheDefencePartysStripsAndTheirToolTipsLieOneAboveThePopup) {
    Essence& essence = TakenEssence();
    auto& popup = Popups().Show<PopupSupplierDefenseParty>();
    popup.InitPopup(Inventory::Instance().GetEssence(essence._idx), false);
    const int depth = popup.GetNode().Get<Panel>().Depth();
    for (const Node* strip : popup.Find("ObjectList").Children())
        EXPECT_EQ(strip->Find<Panel>("ScrollView").Depth(), depth + 1);
    // Ten above the strip, which itself lies one above the popup, hence 11.
    EXPECT_EQ(popup.GetNode().Get<CharacterCardToolTip>()._panelDepth, depth + 11);
    EXPECT_EQ(popup.GetNode().Get<MonsterCardToolTip>()._panelDepth, depth + 11);
}

TEST_F(Screens, AHideAnswerTurnsTheSwitchAndTheCountButLeavesTheCards) {
    Essence& essence = TakenEssence();
    auto& popup = Popups().Show<PopupSupplier>();
    popup.InitPopup(Inventory::Instance().GetEssence(essence._idx));
    Settle();
    // The handle lets go of a node that is destroyed, so the last check fails if UpdateBlind makes
    // the cards again instead of only turning the switch.
    const Handle<Node> card(&CardIn(popup, 2));
    essence._owner._defencer[1]._isBlind = true;
    popup.UpdateBlind();
    EXPECT_TRUE(popup.Find("Defence/2/HideBtn/On").IsActive());
    EXPECT_FALSE(popup.Find("Defence/2/HideBtn/Off").IsActive());
    EXPECT_TRUE(card);
}

// The defence cards are made, and the hide switches wired again, after the popup has wired its buttons; the director
// wires the whole defence grid to the popup, so a press on either does its work and moves a waiting tutorial step on
// once.
TEST_F(Screens, TheDefenceGridsButtonsDoTheirWorkAndMoveAWaitingTutorialStepOnOnce) {
    WebConnector::init();  // requests wait in their queue
    Essence& essence = TakenEssence();
    essence._owner._maxBlind = 1;
    auto& popup = Popups().Show<PopupSupplier>(PopupAnimation::None);
    popup.InitPopup(Inventory::Instance().GetEssence(essence._idx));
    Settle();
    const struct {
        const char* button;
        std::function<Button&()> find;
        std::function<bool()> isDone;
    } cases[] = {
        {"a defender's card", [&]() -> Button& { return CardIn(popup, 2).Get<Button>(); },
         [] { return Popups().IsOpenPopup(PopupType::SupplierDefenseParty); }},
        {"a hide switch", [&]() -> Button& { return popup.Find<Button>("Defence/1/HideBtn/Off"); },
         [] {
             // The request counts slots from 1 as the node names do, so the switch under
             // "Defence/1" sends 1, not the index 0 of the record.
             const auto* sent = WebConnector::Instance().GetNode().TryGet<WWWHideEssenceDefencer>();
             return sent && sent->_inputParam._slot == 1;
         }},
    };
    WaitingStep step;
    for (const auto& [button, find, isDone] : cases) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(step.Start());
        find().Click();
        EXPECT_TRUE(isDone());
        EXPECT_TRUE(step.MovedOnOnce());
        // The card's press leaves this popup open; it is closed so that the hide switch is pressed
        // with the essence popup in front again.
        Popups().Close(PopupType::SupplierDefenseParty);
        RunFrames();
    }
    // The hide request is still waiting and would otherwise be found by a later test that looks at
    // the queue.
    for (auto* www : WebConnector::Instance().GetNode().GetAllInChildren<WWWData>()) www->Dispose();
}

TEST_F(Screens, TheAttackersViewWritesTheDesignsDefenceIntoTheHeldRecord) {
    GameData::Instance()._userId = kPlayerId;
    Essence& rivals = WorldFixture::AddEssence(3);
    // Set before the popup opens, because the design whose defence is written is looked up through
    // the record.
    rivals._essenceId = 6;
    rivals._owner._userId = 900;
    // Stands for a defender left from before; opening the view has to replace it with the design's
    // first monster.
    rivals._owner._defencer[0]._charId = 5;
    rivals._owner._defencer[0]._charGrade = 3;
    Popups().Show<PopupSupplierOld>().InitPopup(PopupSupplierOld::Type::Occupy, Inventory::Instance().GetEssence(3));
    const auto old = rivals.GetDesignEssenceProduction();
    EXPECT_EQ(rivals._owner._defencer[0]._charId, old->_defenseMonsterList.Get(0));
    EXPECT_EQ(rivals._owner._defSkill, old->_buffSkillList.Get(0));
}

// Both records start with the same defender, 5. Selecting the unheld one replaces it with the
// design's monster and clears its grade; selecting the held one must leave it, or looking at the
// list would wipe a defence that its owner has set.
TEST_F(Screens, TheListWritesTheDesignsDefenceOnlyIntoTheRecordOfAnEssenceThatNobodyHolds) {
    GameData::Instance()._userId = kPlayerId;
    Essence& unheld = WorldFixture::AddEssence(4);
    unheld._owner._userId = 0;
    unheld._owner._defencer[0]._charId = 5;
    unheld._owner._defencer[0]._charGrade = 3;
    Essence& own = WorldFixture::AddEssence(5);
    own._owner._defencer[0]._charId = 5;
    auto& list = Popups().Show<PopupSupplierManage>();
    list.InitPopup();
    list.UpdateInformation(5);
    list.UpdateInformation(4);
    const auto design = unheld.GetDesignEssenceProduction();
    EXPECT_EQ(unheld._owner._defencer[0]._charId, design->_defenseMonsterList.Get(0));
    EXPECT_EQ(unheld._owner._defencer[0]._charGrade, 0);
    EXPECT_EQ(unheld._owner._defSkill, design->_buffSkillList.Get(0));
    EXPECT_EQ(own._owner._defencer[0]._charId, 5);
}

TEST_F(Screens, TheListKeepsASelectionWhoseRecordHasGoneAndSaysSoWhenItIsUsed) {
    GameData::Instance()._userId = kPlayerId;
    WorldFixture::AddEssence(3);
    WorldFixture::AddEssence(4);
    auto& list = Popups().Show<PopupSupplierManage>();
    list.InitPopup();
    Settle();
    // Removed after the list has been built, so its row is still there to be selected although no
    // record stands behind it.
    Inventory::Instance()._essenceList.Remove(4);
    list.UpdateInformation(4);
    EXPECT_TRUE(list.Find("ScrollView/Grid/4/Select").IsActive());
    list.Message(list.Find<Button>("SupplierInfo/ChangeBtn"));
    Settle();
    // The missing record is reported when the button is used, by a message box in place of the
    // buff popup, and not when the row is selected.
    EXPECT_TRUE(Engine::Instance().SceneRoot().TryFindDeep("Msg_MsgBox_One"));
    EXPECT_FALSE(Popups().IsOpenPopup(PopupType::SupplierBuff));
}

TEST_F(Screens, TheProducerIsShownByADisplayCopyThatIsNotOwned) {
    GameData::Instance()._userId = kPlayerId;
    Essence& own = WorldFixture::AddEssence(3);
    own._essenceId = 6;
    auto producer = Character::Create(1, 2, 5);
    // One id, 7, ties everything together: the unit, the essence's producer slot, the inventory's
    // key and the player's leader. A card that showed the held unit itself would therefore carry
    // the leader mark.
    producer->_idx = own._owner._manager._mngSlot1 = 7;
    Inventory::Instance()._characterList.Set(7, producer);
    GameData::Instance().myLeaderInfo->_characterIdx = 7;
    auto& popup = Popups().Show<PopupSupplierOld>();
    popup.InitPopup(PopupSupplierOld::Type::Supplier, Inventory::Instance().GetEssence(3));
    const auto& card = popup.Find("SupplierInfo/CharacterPosition/1").Get<CharacterCard>();
    ASSERT_TRUE(card.GetCharacter());
    // The copy keeps the design, so it looks the same, but has the id 0, so nothing that goes by
    // id can take it for the held unit.
    EXPECT_EQ(card.GetCharacter()->_idx, 0);
    EXPECT_EQ(card.GetCharacter()->_designId, 1);
    EXPECT_FALSE(card.Find("On/LeaderMark").IsActive()) << "the copy is not the player's leader";
}

}  // namespace
