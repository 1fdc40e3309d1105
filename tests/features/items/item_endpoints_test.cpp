#include "features/items/item_endpoints.h"

#include "features/heroes/popup_character_get.h"
#include "features/heroes/popup_enchant_skill.h"
#include "features/items/popup_item_divide.h"
#include "features/items/popup_item_equip.h"
#include "features/items/popup_item_info.h"
#include "features/items/popup_item_sell.h"
#include "features/items/popup_item_upgrade.h"
#include "features/mail/popup_mail_get.h"
#include "model/character.h"
#include "net/web/www_request.h"
#include "support/draws.h"
#include "support/game/account.h"
#include "support/rules/tables.h"
#include "ui/cards/cards.h"
#include "ui/effects/town_effects.h"
#include "ui/popup/popup_manager.h"

namespace {

class Items : public VeteranTest {
protected:
    // The bag and the failure counts are fetched before each test body, since the tests look up
    // pieces and counts from their first lines on.
    Items() {
        SendRequest<WWWGetItem>();
        SendRequest<WWWEnchantItemFailList>();
        Settle();
    }

    // Searches the bag by design and gives null when there is none. Worn pieces are not found
    // here, which is how the equipment test tells that a sword has come back. The result is the
    // bag's own object, so a later answer's changes can be read from it.
    static Shared<Item> Held(int designId) {
        return Inventory::Instance()._itemList.Values().Find(
            [&](const auto& item) { return item->_designId == designId; });
    }

    // Without a hero index the piece is taken as lying in the bag; with one it is taken as worn in
    // the given slot.
    void Upgrade(const Item& piece, std::int64_t heroIdx = 0, int slot = 0) {
        const auto hero = Inventory::Instance().GetCharacterDataOnlyOwner(heroIdx);
        Exchange<WWWEnchantItem>([&](auto& input) {
            // A worn piece goes out with index 0 and is named by hero and slot instead. Its
            // design, level and option are sent either way, for the server to compare with what it
            // holds.
            input._targetItemIdx = heroIdx > 0 ? 0 : piece._idx;
            input._targetItemId = piece._designId;
            input._targetItemEnchantLevel = static_cast<std::uint8_t>(piece._enchantLevel);
            input._targetItemMagicId = piece._magicId;
            input._targetCharacterIdx = heroIdx;
            input._targetCharacterId = hero ? hero->_designId : 0;
            input._targetCharacterEquipSlot = static_cast<std::uint8_t>(slot);
        });
        // Clears away what the answer opened, so that the next upgrade starts from a bare screen.
        Popups().CloseAllPopup();
    }
};

TEST_F(Items, FailedUpgradesAreCountedByTargetUntilOneSucceeds) {
    const auto ring = Held(1014);  // its first level takes no material
    ASSERT_TRUE(ring);
    GameData& account = GameData::Instance();
    // One outcome is used up by each upgrade, in this order, so the three words match the three
    // calls below.
    _standIn.Tell({"upgrade-outcome", "failure", "failure", "success"});
    Upgrade(*ring);
    EXPECT_EQ(account.getEnchantItemFail(ring->_idx)->_fail, 1);
    Upgrade(*ring);
    EXPECT_EQ(account.getEnchantItemFail(ring->_idx)->_fail, 2);
    EXPECT_EQ(ring->_enchantLevel, 0);
    Upgrade(*ring);
    // Success removes the entry altogether instead of setting its count to zero.
    EXPECT_FALSE(account.isEnchantItemFail(ring->_idx));
    EXPECT_EQ(ring->_enchantLevel, 1);

    // A worn piece is known by its hero and slot, never by an index.
    const auto hero = Inventory::Instance().GetCharacterDataOnlyOwner(Inventory::Instance()._characterList.Keys()[0]);
    // The account may already hold failures for this slot, so the check is for one more than
    // before, not for a fixed count.
    const int before = account.getEnchantItemFail(hero->_idx, 1)->_fail;
    _standIn.Tell({"upgrade-outcome", "failure"});
    Upgrade(*hero->_itemSlot1, hero->_idx, 1);
    EXPECT_EQ(account.getEnchantItemFail(hero->_idx, 1)->_fail, before + 1);
    EXPECT_EQ(account.getEnchantItemFail(hero->_idx, 1)->_itemIdx, 0);
}

// The screen stays closed to presses from the request until its effect has been closed, not only until the answer.
TEST_F(Items, TheUpgradeScreenWaitsForItsEffectToClose) {
    const auto ring = Held(1014);              // its first level takes no material
    GameData::Instance().set_gold(2'500'000);  // as the server holds it
    auto& popup = Popups().Show<PopupItemUpgrade>(PopupAnimation::None);
    popup.InitPopup(ring->_idx);
    Settle();
    popup.Message(popup.Find<Button>("UpgradeRoot/UpgradeGo"));
    Settle();
    // Looked up once the answer has settled: from here on it is the effect, no longer the request,
    // that keeps the screen closed to presses.
    auto* effect = Popups().GetPopupScript<PopupFXItemEnchant>();
    ASSERT_NE(effect, nullptr);
    popup.Message(popup.Find<Button>("Close"));
    EXPECT_TRUE(Popups().IsOpenPopup(PopupType::ItemUpgrade));

    // One press need not be enough to close the effect. Each turn looks it up afresh, so the
    // pointer is used just while an effect is still open.
    while (Popups().GetPopupScript<PopupFXItemEnchant>()) {
        effect->Message(effect->Find<Button>("Close"));
        Run(0.5f);
    }
    popup.Message(popup.Find<Button>("Close"));
    Run(0.5f);
    EXPECT_FALSE(Popups().IsOpenPopup(PopupType::ItemUpgrade));
}

// A new magic option's effect plays its whole clip over the piece, above the rest of the screen, and the screen takes
// no press until it has gone.
TEST_F(Items, TheNewOptionsEffectHoldsTheForgeUntilItHasPlayed) {
    // Opens the screen with no piece, goes to the enchant tab and ends an enchant by hand, so the
    // effect starts without a request. It is called twice, because the first popup is closed by
    // the time the drawing order is checked.
    const auto enchanted = [this]() -> PopupItemUpgrade& {
        auto& popup = Popups().Show<PopupItemUpgrade>(PopupAnimation::None);
        popup.InitPopup(0);
        popup.Message(popup.Find<Button>("Tab/Enchant/Off"));
        Settle();
        popup.EndEnchant();
        return popup;
    };
    PopupItemUpgrade* popup = &enchanted();
    // The listed times serve the failure message; the clock moves by the run of 0.3 s in each
    // pass. Presses at 0.3 to 1.2 s are refused and the one at 1.5 s is taken, so the effect has
    // to end between the last two.
    for (const double at : {0.3, 0.6, 0.9, 1.2}) {
        Run(0.3f);
        popup->Message(popup->Find<Button>("Close"));
        ASSERT_TRUE(Popups().IsOpenPopup(PopupType::ItemUpgrade)) << "a press at " << at << " s";
    }
    Run(0.3f);
    popup->Message(popup->Find<Button>("Close"));
    Run(0.5f);
    EXPECT_FALSE(Popups().IsOpenPopup(PopupType::ItemUpgrade));

    popup = &enchanted();
    Node& holder = popup->Find("EnchantRoot/MainItem/BG");
    ASSERT_EQ(holder.ChildCount(), 1);
    Run(0.3f);
    Node& effect = holder.Child(0);
    // What is drawn later covers what came before, so a higher first draw means that the effect
    // lies on top of the card and of the button.
    EXPECT_GT(FirstDrawn(effect), FirstDrawn(popup->Find("EnchantRoot/MainItem/ItemCard")));
    EXPECT_GT(FirstDrawn(effect), FirstDrawn(popup->Find("EnchantRoot/EnchantGo")));
    Popups().CloseAllPopup();
}

TEST_F(Items, TheStandInRefusesATargetThatIsNotAsHeld) {
    const auto ring = Held(1014);
    // A copy is altered so that the bag's ring stays at level 0 while the request claims level 3.
    // The refusal must neither raise the ring nor count as a failed upgrade.
    auto changed = ring->Copy();
    changed->_enchantLevel = 3;
    Upgrade(*changed);
    EXPECT_EQ(ring->_enchantLevel, 0);
    EXPECT_FALSE(GameData::Instance().isEnchantItemFail(ring->_idx));
}

// The arrays are flattened into one named field per slot: index 0 becomes Slot1, index 5 RingSlot1
// and index 7 EarringSlot1. Values left unset are written too, as zeros.
TEST_F(Items, TheEquipmentChangeNamesEverySlotOnTheWire) {
    EquipCharacterItemParamInput input;
    input._characterIdx = 7;
    input._before[0]._id = 1001;
    input._after[0]._id = 1002;
    input._after[0]._isAttribution = 1;
    input._after[5]._level = 4;
    input._before[7]._magicClient = 9;
    const std::string json = ToJson(input);
    for (const char* part :
         {R"("_beforeSlot1":1001)", R"("_afterSlot1":1002)", R"("_afterIsAttribution1":1)",
          R"("_afterRingSlot1EnchantLevel":4)", R"("_beforeEarringSlot1MagicClient":9)", R"("_afterMagicClient5":0)"}) {
        EXPECT_NE(json.find(part), std::string::npos) << part;
    }
    // The order of the fields is checked as well: the attribution flags of the five main slots
    // follow their other fields and come before the ring's.
    EXPECT_LT(json.find("_afterMagicClient5"), json.find("_afterIsAttribution1"));
    EXPECT_LT(json.find("_afterIsAttribution5"), json.find("_beforeRingSlot1"));
    EXPECT_EQ(FromJson<EquipCharacterItemParamInput>(json)._after[5]._level, 4);
}

TEST_F(Items, AHeroTakesAPieceFromTheBagAndGivesItsOldOneBack) {
    const auto hero = Inventory::Instance().GetCharacterDataOnlyOwner(Inventory::Instance()._characterList.Keys()[0]);
    const auto boots = Held(1010);
    ASSERT_TRUE(boots);
    // Noted before the exchange, which empties the slot.
    const int oldSword = hero->_itemSlot1->_designId;
    Exchange<WWWEquipCharacterItem>([&](auto& input) {
        input._characterIdx = hero->_idx;
        const auto worn = hero->Equipment();
        for (int slot = 0; slot < Character::kEquipmentSlotCount; ++slot) {
            // Both sides start from what is worn, so a slot that is not touched below names the
            // same piece before and after.
            input._before[slot] = {worn[slot]->_designId, static_cast<std::uint8_t>(worn[slot]->_enchantLevel),
                                   worn[slot]->_magicId, worn[slot]->_magicClientId};
            input._after[slot] = input._before[slot];
        }
        // Index 2 is the third slot. Replacing the id alone leaves the level and options copied
        // from the piece worn there.
        input._after[2]._id = 1010;
        // A row of zeros takes the piece off.
        input._after[0] = {};
    });
    EXPECT_EQ(hero->_itemSlot3->_designId, 1010);
    // An empty slot still holds an item, with design 0, so it can be read without a null check.
    EXPECT_EQ(hero->_itemSlot1->_designId, 0);
    EXPECT_FALSE(Inventory::Instance().GetItemData(boots->_idx));
    const auto sword = Held(oldSword);
    ASSERT_TRUE(sword);
    EXPECT_EQ(sword->_enchantLevel, 2);
    // The sword's failed upgrades follow it into the bag.
    EXPECT_TRUE(GameData::Instance().isEnchantItemFail(sword->_idx));
}

// The share is cut down to a whole number and then raised to at least one: 0.5 of 5 is 2.5 and
// takes 2, while 0 of 5 takes 1.
TEST(ItemDivideTest, TheSliderTakesAtLeastOneAndTruncatesInDouble) {
    struct Case {
        float value;
        std::int64_t max, taken;
    };
    for (const Case& each : {Case{1, 5, 5}, Case{0, 5, 1}, Case{0.5f, 5, 2}, Case{0.99f, 100, 99},
                             Case{0.5f, 40'000'001, 20'000'000}, Case{1, 1, 1}}) {
        EXPECT_EQ(PopupItemDivide::TakenAt(each.value, each.max), each.taken) << each.value << " of " << each.max;
    }
    EXPECT_FLOAT_EQ(PopupItemDivide::SliderAt(2, 5), 0.4f);
    // A stack of none puts the slider at 0 and does not divide by zero.
    EXPECT_FLOAT_EQ(PopupItemDivide::SliderAt(1, 0), 0.f);
}

}  // namespace

namespace {

TEST_F(Items, TheGradeLimitCountsTheMainSlotsAndTheCandidate) {
    const auto hero = Character::Create(1, 6);
    hero->_itemSlot1 = DisplayItem(1013);  // grade 5, though an earring: main slots count whatever they hold
    const auto gradeFive = DisplayItem(1013);
    const auto gradeFour = DisplayItem(1012);
    // With one grade 5 piece worn, a limit on 5 refuses another but lets a grade 4 through.
    // Listing both grades still allows the grade 4, since the worn 5 does not count against it,
    // and an empty text sets no limit.
    for (const auto& [limit, candidate, allowed] :
         {std::tuple{"5", gradeFive, false}, {"5", gradeFour, true}, {"4,5", gradeFour, true}, {"", gradeFive, true}}) {
        SetGameConfig("EquipLimitGrade", limit);
        EXPECT_EQ(PopupItemEquip::IsWithinGradeLimit(*hero, *candidate), allowed) << limit;
    }
}

TEST_F(Items, AnEquipmentChangeIsSentOnlyWhenASlotDiffers) {
    const auto before = Character::Create(1, 6);
    before->_idx = 5;
    before->_itemSlot1 = DisplayItem(1001, 1, 2);
    auto after = before->Copy();
    // With equal slots nothing is sent and the result is null.
    EXPECT_FALSE(PopupItemEquip::SendItemEquip(*before, *after));

    // Slots are given new items and not edited in place, so the pieces in the first hero stay as
    // they were even if the copy shares them.
    after->_itemSlot1 = MakeShared<Item>();
    after->_earringSlot1 = DisplayItem(1013);
    after->_earringSlot1->_isAttribution = true;
    const auto request = PopupItemEquip::SendItemEquip(*before, *after);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->_characterIdx, 5);
    EXPECT_EQ(request->_before[0]._id, 1001);
    EXPECT_EQ(request->_before[0]._level, 2);
    EXPECT_EQ(request->_after[0]._id, 0);
    // The first earring travels at index 7, and its flag goes out as the number 1.
    EXPECT_EQ(request->_after[7]._id, 1013);
    EXPECT_EQ(request->_after[7]._isAttribution, 1);
}

}  // namespace

namespace {

TEST(EnchantSkillRules, ARerollEndsOnAFinalGrantOrOnAReservedSkill) {
    using Function = PopupEnchantSkill::SpecialSkillFunction;
    const List<int> reserved{7, 9};
    // A final grant ends on 3 although it is not reserved, and without a mode even the reserved 7
    // does not end the re-roll.
    for (const auto& [function, skillId, ends] : {std::tuple{Function::FinalGrant, 3, true},
                                                  {Function::CloseReservation, 9, true},
                                                  {Function::CloseReservation, 3, false},
                                                  {Function::None, 7, false}}) {
        EXPECT_EQ(PopupEnchantSkill::EndsReroll(function, reserved, skillId), ends) << skillId;
    }
    // A monster opened on the special slot, or a hero beyond its open slots, shows the first.
    EXPECT_EQ(PopupEnchantSkill::FirstSlot(6, false, 5, true), 1);
    // A hero keeps the special slot 6 although just three slots are open and the last argument is
    // false; with the same arguments slot 2 falls back to 1.
    EXPECT_EQ(PopupEnchantSkill::FirstSlot(6, true, 3, false), 6);
    EXPECT_EQ(PopupEnchantSkill::FirstSlot(4, true, 3, true), 1);
    EXPECT_EQ(PopupEnchantSkill::FirstSlot(2, true, 3, false), 1);
    EXPECT_EQ(PopupEnchantSkill::FirstSlot(2, true, 3, true), 2);
}

// An item that grants heroes or monsters shows them with their flourish, without a lock behind.
TEST_F(Items, AnItemsArrivalsOpenUnlocked) {
    const auto& inventory = Inventory::Instance();
    for (const bool isHero : {true, false}) {
        SCOPED_TRACE(isHero ? "heroes" : "monsters");
        useItemParamOutput output;
        output._result = WWWState::STATE_SUCCESS;
        if (isHero) {
            auto& row = output._characterList.emplace_back();
            row._idx = 900001;
            // The design of a hero already held is borrowed, so the arrival is one that the tables
            // know.
            row._characterId = inventory.getCharacterList().front()->_designId;
            row._grade = row._level = 1;
        } else {
            auto& row = output._monsterList.emplace_back();
            row._idx = 900002;
            row._monsterId = inventory.getMonsterList().front()->_designId;
        }
        auto& www = WebConnector::Instance().Add<WWWUseItem>();
        EXPECT_TRUE(www.Ack(WebReply{true, JsonDocument(ToJson(output))}));
        www.Dispose();
        const auto* arrival = Popups().GetPopupScript<PopupCharacterGet>();
        ASSERT_NE(arrival, nullptr);
        // The name belongs to the node that would hold the popup if it had been opened with a
        // lock.
        EXPECT_NE(arrival->GetNode().Parent()->Name(), "Popup_CharacterGet_Parent") << "no lock holds it";
        EXPECT_TRUE(Popups().IsOpenPopup(PopupType::CharacterGetFx));
        Popups().CloseAllPopup();
        // The queue is static and outlives the popups, so an arrival left in it could reach the
        // next pass.
        PopupCharacterGet::Queue().clear();
    }
}

// The one thing that a box sends to the mailbox shows on the received card, though the answer gives it no index.
TEST_F(Items, TheOneThingABoxMailsShowsOnTheReceivedCard) {
    useItemParamOutput output;
    output._result = WWWState::STATE_SUCCESS;
    // The row is given a design and a count but no index, so the card has to be made from those
    // two; its item keeps index 0.
    auto& row = output._toMailList.emplace_back();
    row._itemId = 3001;
    row._itemCount = 5;
    auto& www = WebConnector::Instance().Add<WWWUseItem>();
    EXPECT_TRUE(www.Ack(WebReply{true, JsonDocument(ToJson(output))}));
    www.Dispose();
    Settle();
    const auto* popup = Popups().GetPopupScript<PopupMailGet>();
    ASSERT_NE(popup, nullptr);
    const auto cards = popup->Find("ItemPosition").GetAllInChildren<ItemCard>();
    ASSERT_EQ(cards.Count(), 1);
    EXPECT_EQ(cards[0]->GetItem()->_idx, 0);
    EXPECT_EQ(cards[0]->GetItem()->_count, 5);
    EXPECT_TRUE(cards[0]->Find("On").IsActive());
    Popups().CloseAllPopup();
}

// A use lets go of the list's choice, so the next use of what the pane still shows finds nothing chosen: the pane is
// drawn again all the same, and once the stack is gone it no longer shows the item.
TEST_F(Items, TheBagsPaneLetsGoOfAStackThatTheSecondUseTookWhole) {
    auto& popup = Popups().Show<PopupItemInfo>(PopupAnimation::None);
    popup.InitPopup(false);
    RunSeconds(1);
    const ItemCard* card = popup.Find("Info/PositionCard").TryGetInChildren<ItemCard>();
    ASSERT_TRUE(card && card->GetItem());
    // A copy, because the answers change the item on the card and finally remove it, while its
    // name and design are needed to the end.
    const auto shown = card->GetItem()->Copy();
    const Label& name = popup.Find<Label>("Info/TopLabel/Name");
    // The answer carries what is left of the stack, not what was used: first 1, which keeps the
    // name in the pane, then 0, which empties it.
    for (const std::int64_t left : {std::int64_t{1}, std::int64_t{0}}) {
        useItemParamOutput output;
        output._result = WWWState::STATE_SUCCESS;
        output._listData.Add(shown->Copy());
        output._listData.back()->_count = left;
        auto& www = WebConnector::Instance().Add<WWWUseItem>();
        EXPECT_TRUE(www.Ack(WebReply{true, JsonDocument(ToJson(output))}));
        www.Dispose();
        EXPECT_EQ(name.Text(), left > 0 ? shown->getName() : "") << left << " left";
    }
    Popups().CloseAllPopup();
}

}  // namespace

namespace {

TEST(ItemSellTest, SlotsArePackedInOrderByTwelvesSkippingEmptyOnes) {
    const auto piece = [](int idx, std::int64_t count) {
        auto item = MakeShared<Item>();
        item->_idx = idx;
        item->_count = count;
        return item;
    };
    List<Shared<Item>> slots;
    // The 25 pieces fill two packs of twelve and leave one for a third; the null and the piece
    // with count 0 take no place.
    for (int i = 1; i <= 25; ++i) slots.Add(piece(i, 1));
    slots.Insert(3, nullptr);
    slots.Add(piece(99, 0));
    const auto packs = PopupItemSell::Pack(slots);
    ASSERT_EQ(packs.Count(), 3);
    EXPECT_EQ(packs[0]._listData.Count(), 12);
    EXPECT_EQ(packs[1]._listData.Count(), 12);
    EXPECT_EQ(packs[2]._listData.Count(), 1);
    // The null went in at position 3, ahead of piece 4, so piece 4 moves up to that position once
    // the null is skipped.
    EXPECT_EQ(packs[0]._listData[3]->_idx, 4);
    EXPECT_EQ(packs[2]._listData[0]->_idx, 25);
    // With nothing to sell there are no packs at all, not one empty pack.
    EXPECT_TRUE(PopupItemSell::Pack({nullptr, piece(5, 0)}).empty());
}

// The bag is what the server holds, rows of designs this client lacks included, and takes them without a word.
TEST_F(Items, TheItemListReplacesTheBagWhateverItsDesigns) {
    // Scripts the answer to the next list request. The second row's design, 987654, is the one
    // that the client has no entry for.
    _standIn.Tell({"fail-once", "getItem", "json",
                   R"({"_result":1,"_listData":[{"_idx":900101,"_designId":3001,"_count":2},)"
                   R"({"_idx":900102,"_designId":987654,"_count":1}]})"});
    Run(0.5f);  // past the interval between two requests of one endpoint
    List<std::string> complaints;
    // Listens from here on, so what was logged while the account loaded is not held against the
    // exchange.
    const LogListener listener{[&](LogLevel level, std::string_view line) {
        if (level != LogLevel::Normal) complaints.emplace_back(line);
    }};
    Exchange<WWWGetItem>([](auto&) {});
    // The exact match also shows that the pieces loaded at the start are gone: the list replaces
    // the bag and is not merged into it.
    EXPECT_EQ(Inventory::Instance()._itemList.Keys(), (List<std::int64_t>{900101, 900102}));
    EXPECT_EQ(complaints, List<std::string>{});
}

}  // namespace
