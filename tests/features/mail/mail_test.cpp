#include "design/core/heroes/design_character.h"
#include "design/core/heroes/design_character_job.h"
#include "design/core/items/design_item.h"
#include "design/core/items/design_item_type.h"
#include "design/core/monsters/design_monster.h"
#include "design/core/monsters/design_monster_enchant.h"
#include "design/table_manager.h"
#include "features/heroes/popup_character_choose_get.h"
#include "features/items/popup_item_choose_get.h"
#include "features/mail/popup_mail.h"
#include "features/mail/popup_mail_choices.h"
#include "features/mail/popup_mail_get.h"
#include "features/monsters/popup_monster_choose_get.h"
#include "foundation/util.h"
#include "model/monster.h"
#include "platform/graphics/text_layout.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "state/inventory.h"
#include "support/game/account.h"
#include "support/game/screens.h"
#include "ui/cards/cards.h"
#include "ui/popup/popup_class.h"
#include "ui/popup/popup_manager.h"

namespace {

using Use = DesignItemData::functionType;

Shared<Storage> Entry(int itemId, int count = 1, std::int64_t idx = 1) {
    auto entry = MakeShared<Storage>();
    entry->_idx = idx;
    entry->_itemId = itemId;
    entry->_count = count;
    return entry;
}

DesignItemData Ticket(Use use, int value, List<int> conditions = {}) {
    DesignItemData ticket;
    ticket._useFunctionType = use;
    ticket._useFunctionValue = value;
    ticket._useFunctionConditionList = std::move(conditions);
    return ticket;
}

using MailRules = ScreenTest;

/// A ticket's choice box, as the mailbox opens it, with the paths of its parts.
struct ChoiceBox {
    PopupType type;
    int ticket;
    std::string_view claim;
    int nothingChosenText;

    Node& Open() const {
        PopupClass::Open(type, {std::to_string(ticket)});
        RunSeconds(0.5f);
        return *Popups().GetPopup(type);
    }
};

const ChoiceBox kHeroBox{PopupType::CharacterChooseGet, 6014, "CharacterInfo/Choose", 53650};
const ChoiceBox kMonsterBox{PopupType::MonsterChooseGet, 6015, "MonsterInfo/Choose", 53667};
const ChoiceBox kItemBox{PopupType::ItemChooseGet, 6016, "Info/ItemGet", 53666};

TEST_F(MailRules, TimeLeftCountsDownToOneMinuteAndStaysThere) {
    const DateTime now = Util::GetCurrentTime();
    Storage entry;
    entry._createTime = now;
    EXPECT_EQ(PopupMail::PeriodText(entry, now), "No expiry");
    entry._remainHour = 1;
    const List<std::pair<int, std::string>> cases{
        {-30, "1 min"}, {-(59 * 60 + 30), "59 min"}, {-(55 * 60), "55 min"}, {0, "1 min"}, {3600 * 5, "1 min"}};
    for (const auto& [shift, text] : cases) EXPECT_EQ(PopupMail::PeriodText(entry, now.AddSeconds(3600 + shift)), text);
    entry._remainHour = 24 * 3 + 7;
    EXPECT_EQ(PopupMail::PeriodText(entry, now.AddMinutes(1)), "3 d 6 h");
    entry._remainHour = 5;
    EXPECT_EQ(PopupMail::PeriodText(entry, now.AddMinutes(10)), "4 h 50 min");
}

TEST_F(MailRules, ReceiveAllTakesAtMostAHundredPlainEntriesInOrder) {
    List<Shared<Storage>> entries;
    for (int i = 0; i < 130; ++i) entries.Add(Entry(i % 2 == 0 ? 3001 : 1, 1, 1000 - i));
    entries.Insert(0, Entry(6014));   // a ticket waits to be opened by hand
    entries.Insert(3, Entry(99999));  // an item that the tables do not know
    entries.Insert(5, nullptr);
    const auto taken = PopupMail::PlainEntries(entries);
    ASSERT_EQ(taken.Count(), 100);
    EXPECT_EQ(taken.front()->_idx, 1000);
    EXPECT_EQ(taken.back()->_idx, 901);
}

TEST_F(MailRules, ReceiveButtonsSayWhatTheEntryDoes) {
    const List<std::pair<int, int>> cases{{1, 55511},    {3001, 55511}, {6018, 55515}, {6009, 55515}, {6014, 55516},
                                          {6017, 55516}, {6021, 55516}, {6026, 55516}, {6023, 55511}};
    for (const auto& [itemId, textId] : cases) {
        EXPECT_EQ(PopupMail::ChangeGetMailButtonMsg(Tables().GetDesignItem(itemId).Get()), textId) << itemId;
    }
    EXPECT_EQ(PopupMail::ChangeGetMailButtonMsg(nullptr), 55511);
}

TEST_F(MailRules, ReceivedItemsSumByDesignButEquipmentStaysApart) {
    const auto pieces =
        PopupMailGetAll::distinctItemId({DisplayItem(3001, 2), DisplayItem(1001, 1, 3), DisplayItem(3001, 5),
                                         DisplayItem(1001, 1), DisplayItem(3001, 1)});
    ASSERT_EQ(pieces.Count(), 3);
    EXPECT_EQ(pieces[0]->_designId, 1001);
    EXPECT_EQ(pieces[0]->_enchantLevel, 3);
    EXPECT_EQ(pieces[1]->_designId, 1001);
    EXPECT_EQ(pieces[2]->_designId, 3001);
    EXPECT_EQ(pieces[2]->_count, 8);
}

TEST_F(MailRules, HeroTicketsOfferTheirJobTypeAndRefuseOthers) {
    using Filter = PopupCharacterChooseGet::Filter;
    const auto explorers = Ticket(Use::chooseCharacter, 0, {2});
    EXPECT_TRUE(PopupCharacterChooseGet::Allows(explorers, Filter::Search));
    for (const Filter other : {Filter::All, Filter::Battle, Filter::Management}) {
        EXPECT_FALSE(PopupCharacterChooseGet::Allows(explorers, other));
        EXPECT_TRUE(PopupCharacterChooseGet::Offered(explorers, other).empty());
    }
    const auto offered = PopupCharacterChooseGet::Offered(explorers, Filter::Search);
    ASSERT_FALSE(offered.empty());
    for (const int id : offered) {
        EXPECT_EQ(Tables().GetDesignCharacterJob(Tables().GetDesignCharacter(id)->_job)->_type, 2) << id;
    }
    const auto any = Ticket(Use::chooseCharacter, 0);
    EXPECT_GT(PopupCharacterChooseGet::Offered(any, Filter::All).Count(), offered.Count());
    EXPECT_FALSE(PopupCharacterChooseGet::Offered(any, Filter::All).Contains(13));  // the lord
}

TEST_F(MailRules, MonsterTicketsSortByGradeThenLevelAndKeepTheirGroup) {
    const auto any = PopupMonsterChooseGet::Offered(Ticket(Use::chooseMonster, 0), 1, false);
    ASSERT_GE(any.Count(), 2);
    for (int i = 1; i < any.Count(); ++i) {
        const auto& before = *TableOf<DesignMonster>().GetMonster(any[i - 1]);
        const auto& after = *TableOf<DesignMonster>().GetMonster(any[i]);
        EXPECT_TRUE(before._grade > after._grade || (before._grade == after._grade && before._level >= after._level));
        EXPECT_LE(before._grade, 8);
        EXPECT_EQ(after._fightType, 1);
    }
    const auto ascending = PopupMonsterChooseGet::Offered(Ticket(Use::chooseMonster, 0), 1, true);
    EXPECT_EQ(TableOf<DesignMonster>().GetMonster(ascending.front())->_grade,
              TableOf<DesignMonster>().GetMonster(any.back())->_grade);
    for (const int id : PopupMonsterChooseGet::Offered(Ticket(Use::chooseMonster, 4), 1, false)) {
        EXPECT_EQ(TableOf<DesignMonster>().GetMonster(id)->_grade, 4);
    }
    // A ticket that names a group offers its members, whose grades need not be the group's number.
    List<int> group;
    for (int type = 1; type <= 5; ++type)
        group.Append(PopupMonsterChooseGet::Offered(Ticket(Use::chooseMonsterNew, 2), type, true));
    group.SortBy([](int id) { return id; });
    EXPECT_EQ(group, (List<int>{109, 110, 111, 112, 113, 114, 115, 116}));
}

// The claim goes through the mailbox; with the mailbox gone the box asks for nothing and closes all the same.
TEST_F(MailRules, AClaimWithTheMailboxClosedClosesTheBox) {
    const auto claim = [](PopupBase& box, PopupType type, std::string_view buttonName) {
        Settle();
        const auto buttons = box.GetNode().GetAllInChildren<Button>();
        Button* button = buttons.Find([&](Button* each) { return each->Name() == buttonName; });
        ASSERT_NE(button, nullptr) << buttonName;
        box.Message(*button);
        Settle();
        EXPECT_FALSE(Popups().IsOpenPopup(type)) << buttonName;
        EXPECT_EQ(ToastText(), "") << buttonName;
    };
    Popups().Show<PopupCharacterChooseGet>().InitPopup(Entry(6014), nullptr);
    claim(*Popups().GetPopupScript<PopupCharacterChooseGet>(), PopupType::CharacterChooseGet, "Choose");
    Popups().Show<PopupMonsterChooseGet>().InitPopup(Entry(6015), nullptr);
    claim(*Popups().GetPopupScript<PopupMonsterChooseGet>(), PopupType::MonsterChooseGet, "Choose");
    Popups().Show<PopupItemChooseGet>().InitPopup(Entry(6016), nullptr);
    claim(*Popups().GetPopupScript<PopupItemChooseGet>(), PopupType::ItemChooseGet, "ItemGet");
}

TEST_F(MailRules, EquipmentTicketsFilterByKindAndGrade) {
    const auto rings = PopupItemChooseGet::Offered(Ticket(Use::chooseEquipItem, 0), 51, false);
    ASSERT_FALSE(rings.empty());
    for (const int id : rings) EXPECT_TRUE(Tables().GetDesignItem(id)->GetItemType()->IsAccessoryRingType()) << id;
    for (const int id : PopupItemChooseGet::Offered(Ticket(Use::chooseEquipItem, 3), 0, false)) {
        EXPECT_EQ(Tables().GetDesignItem(id)->_grade, 3);
        EXPECT_EQ(Tables().GetDesignItem(id)->_type, 1);
    }
    EXPECT_EQ(PopupItemChooseGet::Offered(Ticket(Use::chooseEquipItemNew, 3), 0, true), (List<int>{1002, 1001, 1003}));
}

/// The designs of the list's first row, in the order shown.
List<int> FirstRow(const Node& popup) {
    List<int> shown;
    for (const Node* cell : popup.Find("ScrollView/Col/0/Grid").Children()) {
        if (!cell->IsActive()) continue;
        for (const Node* child : cell->Children()) {
            if (const auto* card = child->TryGet<BaseCard>()) shown.Add(card->_data->_designId);
        }
    }
    return shown;
}

// The grade order is the only one the boxes take, so its button stays lit, under the pointer too, whichever way it
// turns. The other order's button beside it stays grey, with the arrow it opened with, and a press on it changes
// nothing.
TEST_F(MailRules, TheGradeButtonOfTheMonsterAndItemBoxesIsLit) {
    const std::pair<std::string, std::string> lit{"subbt01-yellow", "subbt01-yellow"};
    const std::pair<std::string, std::string> grey{"subbt01-gray", "subbt01-gray"};
    // Offers of several grades, so that an order that turns shows.
    Tables().GetDesignItem(kMonsterBox.ticket)->_useFunctionValue = 0;
    Tables().GetDesignItem(kItemBox.ticket)->_useFunctionValue = 0;
    for (const auto& monster : TableOf<DesignMonster>()._dicDesignMonster.Values()) monster->_fightType = 1;
    const List<std::pair<ChoiceBox, std::string_view>> boxes{{kMonsterBox, "tri-up"}, {kItemBox, "tri"}};
    for (const auto& [box, otherArrow] : boxes) {
        Node& popup = box.Open();
        const std::string otherName = box.type == PopupType::MonsterChooseGet ? "Level" : "Name";
        Node* other = popup.TryFind(otherName);
        ASSERT_NE(other, nullptr) << box.claim;
        for (int press = 0; press < 2; ++press) {
            Node& grade = popup.Find("Grade");
            EXPECT_EQ(grade.Get<Button>().NormalSprite(), "subbt01-yellow") << box.claim;
            EXPECT_EQ(HoverAndPressedSprites(grade), lit) << box.claim;
            EXPECT_EQ(other->Get<Button>().NormalSprite(), "subbt01-gray") << box.claim;
            EXPECT_EQ(HoverAndPressedSprites(*other), grey) << box.claim;
            EXPECT_EQ(other->Find<Sprite>("Arrow").SpriteName(), otherArrow) << box.claim;
            const std::string gradeArrow(grade.Find<Sprite>("Arrow").SpriteName());
            const List<int> shown = FirstRow(popup);
            ASSERT_GE(shown.Count(), 2) << box.claim;
            TapSettled(*other);
            EXPECT_EQ(FirstRow(popup), shown) << box.claim;
            EXPECT_EQ(grade.Find<Sprite>("Arrow").SpriteName(), gradeArrow) << box.claim;
            TapSettled(grade);
            EXPECT_NE(FirstRow(popup), shown) << box.claim;
        }
        Popups().CloseAllPopup();
        Settle();
    }
}

// With nothing on offer the list shows no card, and the claim button beside it asks for a choice.
TEST_F(MailRules, AnEmptyOfferShowsNoCardAndTheClaimAsksForAChoice) {
    for (const ChoiceBox& box : {kHeroBox, kMonsterBox, kItemBox}) {
        Tables().GetDesignItem(box.ticket)->_useFunctionValue = 9;  // a grade that no design has
        const Node& popup = box.Open();
        for (const Node* row : popup.Find("ScrollView/Col").Children()) {
            for (const Node* cell : row->Find("Grid").Children()) EXPECT_FALSE(cell->IsActive()) << box.claim;
        }
        Tap(popup.Find(box.claim));
        RunSeconds(0.1f);
        EXPECT_EQ(ToastText(), Tables().String(box.nothingChosenText)) << box.claim;
        EXPECT_TRUE(Popups().IsOpenPopup(box.type)) << box.claim;
        Popups().CloseAllPopup();
        Settle();
    }
}

// A new hero list only forgets its cards: over a filter that offers nothing the earlier choice stands, and "Choose"
// claims it. The item and monster boxes clear the choice with each new filter.
TEST_F(MailRules, OnlyTheHeroBoxKeepsItsChoiceOverAFilterThatOffersNothing) {
    for (const auto& hero : TableOf<DesignCharacter>()._dicDesignCharacter.Values()) {
        const auto job = Tables().GetDesignCharacterJob(hero->_job);
        if (job && job->_type == 2) hero->_ticketDate = Util::GetCurrentTime().AddDays(30);
    }
    const auto pick = [](std::string_view path) { TapSettled(Popups().GetPopup(PopupType::GearFilter)->Find(path)); };
    struct Case {
        ChoiceBox box;
        std::function<void(Node&)> showNothing;
        bool keepsChoice;
    };
    const List<Case> cases{
        {kHeroBox, [](Node& popup) { TapSettled(popup.Find("Filter/Search")); }, true},
        {kMonsterBox, [](Node& popup) { TapSettled(popup.Find("Filter/3")); }, false},
        {kItemBox,
         [&](Node& popup) {
             TapSettled(popup.Find("Sort"));
             pick("GearFilterBtn/Filter/52");
             pick("OK");
         },
         false},
    };
    for (const Case& c : cases) {
        Node& popup = c.box.Open();
        c.showNothing(popup);
        TapSettled(popup.Find(c.box.claim));
        Settle();
        EXPECT_EQ(ToastText(), c.keepsChoice ? "" : Tables().String(c.box.nothingChosenText)) << c.box.claim;
        EXPECT_EQ(Popups().IsOpenPopup(c.box.type), !c.keepsChoice) << c.box.claim;
        Popups().CloseAllPopup();
        Settle();
    }
}

// A tapped card of the item and monster boxes glides towards the middle of the list; the hero box's list stays put.
TEST_F(MailRules, ATappedCardIsScrolledToExceptInTheHeroBox) {
    Tables().GetDesignItem(kMonsterBox.ticket)->_useFunctionValue = 0;
    Tables().GetDesignItem(kItemBox.ticket)->_useFunctionValue = 0;
    for (const auto& monster : TableOf<DesignMonster>()._dicDesignMonster.Values()) monster->_fightType = 1;
    for (const auto& [box, scrolls] : {std::pair{kHeroBox, false}, {kMonsterBox, true}, {kItemBox, true}}) {
        Node& popup = box.Open();
        auto& list = popup.Find<ScrollView>("ScrollView");
        // A view a row and a half high about the same middle, so that the second row lies partly below it.
        const float rowHeight = popup.Find<Recycler>("ScrollView/Col").ItemSize();
        Panel& panel = list.GetPanel();
        const Vec2 middle = panel.View().Centre() - panel.ClipOffset();
        panel.SetClipRegion(Rect::Around(middle, {panel.View().Width(), 1.6f * rowHeight}));
        list.ResetPosition();
        const Vec2 before = list.Position();
        Tap(*popup.Find("ScrollView/Col/1/Grid").Children()[0]);
        RunSeconds(1);
        EXPECT_EQ(list.Position() != before, scrolls) << box.claim;
        Popups().CloseAllPopup();
        Settle();
    }
}

// With no hero that the enchant fits, the list says so and "Enchant", left in sight, asks for a hero.
TEST_F(MailRules, AnEnchantWithoutAFittingHeroAsksForAHero) {
    PopupClass::Open(PopupType::CharacterEnchantItem, {"6022"});
    Settle();
    const Node& popup = *Popups().GetPopup(PopupType::CharacterEnchantItem);
    EXPECT_TRUE(popup.Find("NoCharacter").IsActive());
    EXPECT_FALSE(popup.Find("Info").IsActive());
    Tap(*popup.TryFindDeep("Enchant"));
    RunSeconds(0.1f);
    EXPECT_EQ(ToastText(), Tables().String(53650));
}

/// The mailbox open on its first tab, over a stand-in that holds a page and a little more of mail and one auction
/// entry.
class MailOnline : public VeteranTest {
protected:
    MailOnline() {
        _standIn.Tell({"mail", "3001", "1", "11", "normal", "0", "65"});
        _standIn.Tell({"mail", "1001", "1", "1", "auction"});
        _mail = &Popups().Show<PopupMail>(PopupAnimation::None, false);
        _mail->InitPopup();
        Settle();
    }

    Button& MoreButton() {
        _mail->Find<ScrollView>("Normal/ScrollView").SetScrollAmount({0, 1});
        Run(0.2f);
        const auto buttons = _mail->GetNode().Find("Normal").GetAllInChildren<Button>();
        Button* more = buttons.Find(
            [](Button* each) { return each->Name() == "MoreBtn" && each->GetNode().IsActiveInHierarchy(); });
        if (!more) throw std::runtime_error("the list has no More button in view");
        return *more;
    }

    static int Held(MailTab tab) { return Inventory::Instance().GetListStorage(tab).Count(); }

    PopupMail* _mail = nullptr;
};

// Until a tab's first page has come the tab on screen is still the current one, so that its More button pages it.
TEST_F(MailOnline, TheTabOnScreenStaysCurrentUntilTheOtherTabsFirstPageComes) {
    ASSERT_EQ(Held(MailTab::eNormal), GetStorageParamInput::countEachPage);
    Button& more = MoreButton();
    _mail->GetMail(MailTab::eAuction);
    _mail->Message(more);
    Settle();
    EXPECT_GT(Held(MailTab::eNormal), GetStorageParamInput::countEachPage);
    EXPECT_EQ(Held(MailTab::eAuction), 1);
    EXPECT_TRUE(_mail->GetNode().Find("Auction").IsActive());
}

// Receive all is asked in a box: the box's "Yes" is the request's button, locked while it runs, and the mailbox's
// own button stays as it was.
TEST_F(MailOnline, ReceiveAllLocksTheQuestionsYesAndNotTheMailboxsButton) {
    Button& all = _mail->Find<Button>("OK");
    Tap(all.GetNode());
    Run(0.5f);
    const Node* box = Engine::Instance().SceneRoot().TryFindDeep("Msg_MsgBox_Two");
    ASSERT_NE(box, nullptr);
    Button* yes = box->GetAllInChildren<Button>().Find([](Button* each) { return each->Name() == "Yes"; });
    ASSERT_NE(yes, nullptr);
    TakePosts();
    Tap(yes->GetNode());
    EXPECT_FALSE(yes->IsEnabled());
    EXPECT_TRUE(all.IsEnabled());
    Settle();
    EXPECT_THAT(TakePosts(), testing::Contains("content/Storage/recvStorage/"));
}

// An operator's message may carry markup, and the row draws it: what a mailbox entry says is the operator's, never a
// player's.
TEST_F(MailOnline, AnOperatorsMessageIsDrawnWithItsMarkup) {
    const auto entry = Inventory::Instance().GetListStorage(MailTab::eNormal).front();
    entry->_strWebLanguage = "[FFD24A]Festival[-] gift";
    _mail->receiveEnd(true);
    Settle();
    const Node* row = _mail->Find("Normal/ScrollView").TryFindDeep("0");
    ASSERT_NE(row, nullptr);
    const Label& text = row->Find("On").Find<Label>("Text");
    EXPECT_EQ(text.Text(), entry->_strWebLanguage);
    std::string drawn;
    for (const TextRun& run : text.Lines()->Runs()) drawn += run.text;
    EXPECT_EQ(drawn.find('['), std::string::npos) << drawn;
    EXPECT_NE(drawn.find("Festival"), std::string::npos) << drawn;
}

// The received card shows the item as it is given, and so as the player's only when it is given as theirs: by an
// index of its own or by the flag of a display item.
TEST_F(MailRules, TheReceivedCardShowsTheItemAsGiven) {
    const struct {
        std::int64_t idx;
        bool isCondition;
        bool isDrawn;
    } cases[] = {{0, false, false}, {0, true, true}, {77, false, true}};
    for (const auto& [idx, isCondition, isDrawn] : cases) {
        auto item = MakeShared<Item>();
        item->_designId = 3001;
        item->_count = 4;
        item->_idx = idx;
        item->_isCondition = isCondition;
        auto& popup = Popups().Show<PopupMailGet>(PopupAnimation::None, false);
        popup.InitPopup(item, 0, 0, 0, 0);
        Settle();
        const auto cards = popup.Find("ItemPosition").GetAllInChildren<ItemCard>();
        ASSERT_EQ(cards.Count(), 1);
        EXPECT_EQ(cards[0]->GetItem(), item) << idx << isCondition;
        EXPECT_EQ(cards[0]->Find("On").IsActive(), isDrawn) << idx << isCondition;
        Popups().CloseAllPopup();
        Settle();
    }
}

// With no hero that can take the title higher, the box says so and stops: the hero pane stays as the layout has it,
// its comparison shown and naming nobody.
TEST_F(MailRules, AnHonourTitleWithoutAFittingHeroSaysSoAndNamesNobody) {
    Inventory::Instance().Clear();
    auto& popup = Popups().Show<PopupMailBoxHonorUp>(PopupAnimation::None, false);
    popup.InitPopup(Entry(6023), nullptr);
    Settle();
    EXPECT_TRUE(popup.Find("NoData").IsActive());
    EXPECT_TRUE(popup.Find("Info").IsActive());
    EXPECT_EQ(popup.TryFind("PositionList/CharacterList"), nullptr);
    EXPECT_TRUE(popup.Find("Info/PromotionInfo").IsActive());
    for (const char* label : {"Info/Name", "Info/PromotionInfo/Honor/Before", "Info/PromotionInfo/Honor/After",
                              "Info/PromotionInfo/StatLabel", "Info/PromotionInfo/Stat1/Before"})
        EXPECT_EQ(popup.Find<Label>(label).Text(), "") << label;
    Popups().CloseAllPopup();
    Settle();
}

using MailTargets = VeteranTest;

// The comparison stands from the opening, with empty cards and nothing named or counted, until the list chooses its
// first hero by itself a moment later; a list with no hero puts it away, and "Promotion", left in sight, asks for one.
TEST_F(MailTargets, ThePromotionComparisonStandsEmptyUntilTheFirstHeroIsChosen) {
    constexpr const char* kFilled[] = {"Name",
                                       "PromotionInfo/BeforeJobLabel",
                                       "PromotionInfo/AfterJobLabel",
                                       "PromotionInfo/MaxLevel/Label1",
                                       "PromotionInfo/MaxLevel/Label2",
                                       "PromotionInfo/ItemSlot/Label1",
                                       "PromotionInfo/SkillSlot/Label2",
                                       "PromotionInfo/StatLabel"};
    for (const bool hasHeroes : {true, false}) {
        SCOPED_TRACE(hasHeroes ? "heroes" : "none");
        if (!hasHeroes) Inventory::Instance().Clear();
        auto& popup = Popups().Show<PopupUsePromotionItem>(PopupAnimation::None, false);
        popup.InitPopup(Entry(6021), nullptr);
        RunFrames(1);
        const Node& info = popup.Find("Info");
        EXPECT_EQ(info.IsActive(), hasHeroes);
        for (const char* label : kFilled) EXPECT_EQ(info.Find<Label>(label).Text(), "") << label;
        for (const char* box : {"BeforeCard", "AfterCard"}) {
            const auto cards = info.Find(box).GetAllInChildren<CharacterCard>();
            ASSERT_EQ(cards.Count(), 1) << box;
            EXPECT_FALSE(cards[0]->Find("On").IsActive()) << box;
        }
        RunSeconds(0.3f);
        EXPECT_EQ(info.IsActive(), hasHeroes);
        for (const char* label : kFilled) EXPECT_EQ(info.Find<Label>(label).Text().empty(), !hasHeroes) << label;
        if (!hasHeroes) {
            for (const Button* button : popup.GetNode().GetAllInChildren<Button>())
                if (button->Name() == "Promotion") Tap(button->GetNode());
            RunSeconds(0.1f);
            EXPECT_EQ(NewestToastText(), Tables().String(53650));
        }
        Popups().CloseAllPopup();
        Settle();
    }
}

// A monster's enchant cost other than gold is an essence, drawn with the icon of its extra currency and never with the
// picture of an item that shares its number.
TEST_F(MailTargets, AMonsterEnchantCostsEssenceWithItsCurrencyIcon) {
    const auto ticket = Tables().GetDesignItem(6024);
    const auto monsters =
        PopupMailBoxMonsterUpgrade::SortAndFilter(Inventory::Instance().GetMonsterDataWithEnchantLevel(
                                                      ticket->_useFunctionValue, ticket->_useFunctionCondition()),
                                                  1, false);
    ASSERT_FALSE(monsters.empty());
    const auto step = Tables().GetMonsterEnchant(monsters[0]->_designId, monsters[0]->_enchantLevel + 1);
    ASSERT_TRUE(step);
    const struct {
        int type;
        const char* icon;
    } cases[] = {{204, "gem-purple"}, {201, "gem-red"}, {303, ""}};
    for (const auto& [type, icon] : cases) {
        step->_needItemTypeList = {1, type};
        step->_needItemValueList = {1500, 7};
        auto& popup = Popups().Show<PopupMailBoxMonsterUpgrade>(PopupAnimation::None, false);
        popup.InitPopup(Entry(6024), nullptr);
        Settle();
        const Node& essence = popup.Find("MonsterEnchant/BottomInfo/Essence");
        EXPECT_TRUE(essence.IsActive()) << type;
        EXPECT_EQ(essence.Find<Label>("Label").Text(), Format(Tables().String(103110), 7)) << type;
        EXPECT_EQ(essence.Find<Sprite>("Icon").SpriteName(), icon) << type;
        EXPECT_EQ(popup.Find<Sprite>("MonsterEnchant/BottomInfo/Gold/Icon").SpriteName(), "resourceicon-gold");
        Popups().CloseAllPopup();
        Settle();
    }
}

// The enchant's panel stands from the opening, its large card an empty slot until a monster is chosen; with no
// monster that the item fits it says nothing of a monster, a level or a price.
TEST_F(MailTargets, TheEnchantPanelStandsFromTheOpeningAndIsEmptyWithNoMonster) {
    for (const bool hasMonsters : {true, false}) {
        SCOPED_TRACE(hasMonsters ? "monsters" : "none");
        if (!hasMonsters) Inventory::Instance().Clear();
        auto& popup = Popups().Show<PopupMailBoxMonsterUpgrade>(PopupAnimation::None, false);
        popup.InitPopup(Entry(6024), nullptr);
        Settle();
        const Node& panel = popup.Find("MonsterEnchant");
        EXPECT_TRUE(panel.IsActive());
        EXPECT_EQ(popup.Find("NoData").IsActive(), !hasMonsters);
        const auto cards = panel.Find("PositionCharacterCard").GetAllInChildren<MonsterCard>();
        ASSERT_EQ(cards.Count(), 1);
        EXPECT_EQ(cards[0]->Find("On").IsActive(), hasMonsters);
        if (!hasMonsters) {
            for (const Label* label : panel.GetAllInChildren<Label>()) {
                if (!label->GetNode().IsActiveInHierarchy()) continue;
                EXPECT_EQ(label->Text().find_first_of("{0123456789"), std::string::npos) << label->Text();
            }
        }
        Popups().CloseAllPopup();
        Settle();
    }
}

}  // namespace
