#include "design/core/items/design_item.h"
#include "features/auction/auction_endpoints.h"
#include "features/auction/auction_search.h"
#include "features/auction/popup_auction.h"
#include "features/auction/popup_auction_filters.h"
#include "features/auction/popup_auction_sell.h"
#include "foundation/texts.h"
#include "net/web/check_request_span_time.h"
#include "protocol/auction/auction_rules.h"
#include "support/game/screens.h"
#include "support/game/waiting_step.h"
#include "ui/cards/tool_tips/item_sources.h"
#include "ui/popup/popup_manager.h"

namespace {

using Sort = PopupAuction::eSort;
using Tab = PopupAuction::eTab;

TEST(AuctionRules, PagingStopsAtBothEndsAndAtTheLimit) {
    struct Case {
        const char* step;
        int page, maxPage, target;
    };
    const Case cases[]{
        {"Before", 1, 10, 0},         {"Before", 2, 10, 1},      {"Next", 9, 10, 10},     {"Next", 10, 10, 0},
        {"Minus5", 3, 10, 1},         {"Minus5", 1, 10, 0},      {"Minus5", 8, 10, 3},    {"Puls5", 3, 10, 8},
        {"Puls5", 8, 10, 10},         {"Puls5", 10, 10, 0},      {"Next", 2000, 2500, 0}, {"Puls5", 1998, 2500, 2500},
        {"Minus5", 2003, 2500, 1998}, {"Before", 2002, 2500, 0}, {"Other", 5, 10, 0},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(AuctionRules::PageAfter(each.step, each.page, each.maxPage, PopupAuction::kLastPage), each.target)
            << each.step << " from " << each.page << " of " << each.maxPage;
    }
}

TEST(AuctionRules, EachGradeToggleIsABitAndNoneIsNothing) {
    EXPECT_EQ(AuctionRules::GradeMask({}), 0);
    EXPECT_EQ(AuctionRules::GradeMask({false, true, false, true}), 0b1010);
    EXPECT_EQ(AuctionRules::GradeMask({true, true, true, true, true, true, true, true}), 0xFF);
}

class AuctionScreens : public ScreenTest {
protected:
    static void Press(PopupAuction& auction, const std::string& button) {
        auction.Message(auction.Find<Button>(button));
    }
    /// A page of one sale listing of a single item.
    static GetAuctionParamOutput OneListing(int itemId, std::uint8_t enchantLevel = 0) {
        GetAuctionParamOutput page;
        page._page = page._maxPage = 1;
        auto row = MakeShared<GetAuctionPramOutPutData>();
        row->_idx = 100;
        row->_itemId = itemId;
        row->_itemCount = 1;
        row->_enchantLevel = enchantLevel;
        row->_itemPrice = 1000;
        row->_type = GetAuctionPramOutPutData::kListing;
        page._listData.Add(row);
        return page;
    }
};

TEST_F(AuctionScreens, EachTabKeepsItsSortAndAPressTurnsOnlyThePressedKey) {
    auto& auction = Popups().Show<PopupAuction>(PopupAnimation::None, false);
    auction.InitPopup(PopupAuction::eTab::sell);
    // The first list runs from the dearest unit price, whatever the tab.
    EXPECT_EQ(auction.SortKey(), Sort::price_eachcount);
    EXPECT_FALSE(auction.IsAscending(Sort::price_eachcount));

    struct Step {
        const char* press;
        Sort key;
        bool ascending;
    };
    const Step steps[]{
        {"SortSet_Buy/Price1", Sort::price_eachcount, true},
        {"SortSet_Buy/Price1", Sort::price_eachcount, false},
        {"SortSet_Buy/Grade", Sort::grade, true},
        {"SortSet_Buy/Grade", Sort::grade, false},
        {"SortSet_Buy/Price2", Sort::price, false},
        {"SortSet_Buy/Price1", Sort::price_eachcount, false},
    };
    for (const Step& step : steps) {
        Press(auction, step.press);
        EXPECT_EQ(auction.SortKey(), step.key) << step.press;
        EXPECT_EQ(auction.IsAscending(step.key), step.ascending) << step.press;
    }

    // A tab starts its own sort anew: the market's listings run upwards by price, the player's own all upwards.
    Press(auction, "TabBuy/Off");
    EXPECT_EQ(auction.SortKey(), Sort::price_eachcount);
    EXPECT_TRUE(auction.IsAscending(Sort::price_eachcount));
    Press(auction, "TabSellList/Off");
    EXPECT_EQ(auction.Tab(), Tab::sell);
    EXPECT_FALSE(auction.IsAscending(Sort::price));
    Press(auction, "TabSell/Off");
    EXPECT_EQ(auction.Tab(), Tab::state);
    Press(auction, "SortSet_Sell/Grade");
    EXPECT_TRUE(auction.IsAscending(Sort::grade));
    Press(auction, "SortSet_Sell/Grade");
    EXPECT_FALSE(auction.IsAscending(Sort::grade));
    EXPECT_TRUE(auction.IsAscending(Sort::price_eachcount));
}

// The market's tabs put the empty-search text back into the field; the player's own tab empties it.
TEST_F(AuctionScreens, EveryTabPressForgetsTheTypedSearch) {
    auto& auction = Popups().Show<PopupAuction>(PopupAnimation::None, false);
    auction.InitPopup(PopupAuction::eTab::sell);
    Input& search = auction.Find<Input>("SortSet_Buy/NameInput");
    const std::string emptySearch = Tables().String(54104);
    EXPECT_EQ(search.Text(), emptySearch);
    for (const char* tab : {"TabBuy/Off", "TabSellList/Off", "TabSell/Off"}) {
        search.SetText("Essence");
        Press(auction, tab);
        EXPECT_EQ(search.Text(), std::string(tab) == "TabSell/Off" ? "" : emptySearch) << tab;
    }
}

// Only the empty-search text itself asks for the whole market; an emptied field searches every traded item.
TEST_F(AuctionScreens, AnEmptiedSearchFieldSearchesEveryTradedItem) {
    WebConnector::init();  // requests wait in their queue
    auto& auction = Popups().Show<PopupAuction>(PopupAnimation::None, false);
    auction.InitPopup(PopupAuction::eTab::buy);
    Input& field = auction.Find<Input>("SortSet_Buy/NameInput");
    const auto lastSent = [] {
        GetAuctionParamInput input;
        for (auto* www : WebConnector::Instance().GetNode().GetAllInChildren<WWWGetAuction>()) {
            input = www->_inputParam;
            www->Dispose();
        }
        return input;
    };
    lastSent();
    CheckRequestSpanTime::Init();
    Press(auction, "SortSet_Buy/Search");
    auto sent = lastSent();
    EXPECT_EQ(sent._search, "");
    EXPECT_EQ(sent._searchItemIdList.Count(), 0);

    field.SetText("");
    CheckRequestSpanTime::Init();
    Press(auction, "SortSet_Buy/Search");
    sent = lastSent();
    EXPECT_EQ(sent._search, "0");
    EXPECT_GT(sent._searchItemIdList.Count(), 0);
    for (const auto& design : TableManager::Get<DesignItem>()._rows)
        EXPECT_EQ(sent._searchItemIdList.Contains(design->_index), AuctionSearch::IsTraded(*design)) << design->_index;
}

TEST_F(AuctionScreens, ATypedPriceIsCappedByTheHighestSaleWhichMayPassTwoBillion) {
    SetGameConfig("AUCTION_MAXSALEGOLD", "5000000000");
    auto& sell = Popups().Show<PopupAuctionSell>(PopupAnimation::None, false);
    sell.InitPopup(0, 100, true, 1);
    Input& price = sell.Find<Input>("Price/Input");
    price.SetText("4000000000");
    EXPECT_EQ(price.Text(), Format(Tables().String(Texts::kPrice), std::int64_t{4000000000}));
    price.SetText("6000000000");
    EXPECT_EQ(price.Text(), Format(Tables().String(Texts::kPrice), std::int64_t{5000000000}));
}

TEST_F(AuctionScreens, APriceChosenOrOpenedWithIsCappedByTheHighestSaleAsATypedOneIs) {
    SetGameConfig("AUCTION_MAXSALEGOLD", "1000");
    const std::string capped = Format(Tables().String(Texts::kPrice), 1000);
    // A market price of 5000 makes bounds of 2500 and 10000, both above what may be asked.
    auto& sell = Popups().Show<PopupAuctionSell>(PopupAnimation::None, false);
    sell.InitPopup(0, 5000, true, 1);
    for (const char* press : {"", "Minimum", "Maximum"}) {
        if (*press) sell.Message(sell.Find<Button>(Format("Price/{0}", press)));
        EXPECT_EQ(sell.Find<Input>("Price/Input").Text(), capped) << press;
        EXPECT_EQ(sell.Find<Label>("PriceSum/Label").Text(), capped) << press;
    }
}

TEST_F(AuctionScreens, APriceThatIsNoLongerValidZeroesTheFiguresButLeavesTheTotal) {
    auto& sell = Popups().Show<PopupAuctionSell>(PopupAnimation::None, false);
    sell.InitPopup(0, 100, true, 1);
    ASSERT_EQ(sell.Find<Label>("PriceSum/Label").Text(), "100");
    sell.Find<Input>("Price/Input").SetText("none");
    for (const char* figure : {"Tex/Label", "Profit/Label", "Charge/Label"})
        EXPECT_EQ(sell.Find<Label>(figure).Text(), "0") << figure;
    EXPECT_EQ(sell.Find<Label>("PriceSum/Label").Text(), "100");
    sell.Message(sell.Find<Button>("OK"));
    EXPECT_EQ(ToastText(), Tables().String(54513));
}

// Each confirmation registers: only the request layer's own span between two of a kind holds a second one back.
TEST_F(AuctionScreens, EachConfirmedRegistrationIsSent) {
    WebConnector::init();  // requests wait in their queue
    auto& sell = Popups().Show<PopupAuctionSell>(PopupAnimation::None, false);
    sell.InitPopup(0, 100, true, 1);
    const auto sent = [] { return WebConnector::Instance().GetNode().GetAllInChildren<WWWSellAuction>().Count(); };
    sell.OnSell();
    EXPECT_EQ(sent(), 1);
    CheckRequestSpanTime::Init();  // as once the span has passed
    sell.OnSell();
    EXPECT_EQ(sent(), 2);
    for (auto* www : WebConnector::Instance().GetNode().GetAllInChildren<WWWData>()) www->Dispose();
}

TEST_F(AuctionScreens, OnlyAPickedKindRepaintsItsListAndTheRowOfAllStandsForNoKindOfItsOwn) {
    auto& filter = Popups().Show<PopupAuctionFilter>(PopupAnimation::None, false);
    // The rows lit in the list that shows, each with a white label over a blue button and the rest grey.
    const auto lit = [&](int mainType) {
        std::vector<std::string> names;
        const Node& list = filter.Find(Format("Filter2/Tab{0}", mainType + 1));
        EXPECT_TRUE(list.IsActive());
        for (const Node* row : list.Find("Position").Children()) {
            if (!row->IsActive()) continue;
            const bool isLit = row->Find<Button>("Button").NormalSprite() == "bigbt01-blue";
            EXPECT_EQ(row->Find<Label>("Button/Label").GetColor().r, isLit ? 1.0f : 0.471f) << row->Name();
            if (isLit) names.push_back(row->Name());
        }
        return names;
    };
    using Names = std::vector<std::string>;
    const auto pick = [&](const std::string& row) {
        filter.Message(filter.Find<Button>(Format("Filter2/Tab2/Position/{0}/Button", row)));
    };
    const auto mainType = [&](int button) { filter.Message(filter.Find<Button>(Format("Filter1/Button{0}", button))); };

    // A kind kept with no sub type names no row, not even the row of all.
    filter.InitPopup(1, 1, 0);
    EXPECT_EQ(lit(1), Names{});
    pick("1,2");
    EXPECT_EQ(lit(1), Names{"1,2"});
    // Another main type shows its list as it was made; coming back finds the first as it was left.
    mainType(3);
    EXPECT_EQ(lit(2), Names{"0,0"});
    mainType(2);
    EXPECT_EQ(lit(1), Names{"1,2"});
    pick("0,0");
    EXPECT_EQ(lit(1), Names{"0,0"});
}

TEST_F(AuctionScreens, GradeTogglesFollowAllAndNoGradeListsNothingWithoutAsking) {
    auto& grades = Popups().Show<PopupAuctionGrade>(PopupAnimation::None, false);
    std::array<bool, 8> all;
    all.fill(true);
    grades.InitPopup(all);
    struct Step {
        int grade;
        std::array<bool, 8> toggles;
    };
    const Step steps[]{
        {3, {false, true, true, false, true, true, true, true}},  // One off takes "all" with it.
        {3, {true, true, true, true, true, true, true, true}},    // The seven on again bring "all" back.
        {0, {}},                                                  // "All" off clears every grade.
        {5, {false, false, false, false, false, true, false, false}},
        {0, {true, true, true, true, true, true, true, true}},
    };
    for (const Step& step : steps) {
        grades.UpdateList(step.grade);
        EXPECT_EQ(grades.Toggles(), step.toggles) << "after grade " << step.grade;
    }

    auto& auction = Popups().Show<PopupAuction>(PopupAnimation::None, false);
    auction.InitPopup(PopupAuction::eTab::buy);
    auction.UpdateGrade({});
    EXPECT_TRUE(auction.Find("NoList_Buy").IsActive());
    EXPECT_EQ(auction.Find<Label>("Page/Page_Number").Text(), "1 / 1");
}

// A page that the server finds abnormal asks for the one before it, the first page too: the server's answer to
// page 0 is its own refusal, and the current page of -1 is never below 1.
TEST_F(AuctionScreens, ThePageBeforeIsAskedForEvenBelowTheFirst) {
    WebConnector::init();  // requests wait in their queue
    auto& auction = Popups().Show<PopupAuction>(PopupAnimation::None, false);
    auction.InitPopup(PopupAuction::eTab::buy);
    const auto sentPages = [] {
        List<int> pages;
        for (auto* www : WebConnector::Instance().GetNode().GetAllInChildren<WWWGetAuction>()) {
            pages.Add(www->_inputParam._page);
            www->Dispose();
        }
        return pages;
    };
    std::array<bool, 8> everyGrade;
    everyGrade.fill(true);
    auction.UpdateGrade(everyGrade);
    EXPECT_EQ(sentPages().back(), 1);
    auction.PrevPageRequestUpdateList(0);
    EXPECT_EQ(sentPages(), List<int>{0});
    auction.PrevPageRequestUpdateList(-1);
    EXPECT_EQ(sentPages(), List<int>{1});
}

TEST_F(AuctionScreens, APageOfTheMarketShowsItsRowsTheFirstChosenAndItsPlace) {
    SetGameConfig("AUCTION_COMMISSION", "500");
    GetAuctionParamOutput page;
    page._page = 3;
    page._maxPage = 12;
    for (int i = 0; i < PopupAuction::kCountPerPage; ++i) {
        auto row = MakeShared<GetAuctionPramOutPutData>();
        row->_idx = 100 + i;
        row->_itemId = 3001;
        row->_itemCount = i % 3;
        row->_itemPrice = 1000;
        row->_type = i == 0 ? GetAuctionPramOutPutData::kRequest : GetAuctionPramOutPutData::kListing;
        page._listData.Add(row);
    }
    auto& auction = Popups().Show<PopupAuction>(PopupAnimation::None, false);
    auction.InitPopup(PopupAuction::eTab::buy);
    auction.UpdateList(&page);
    const Node& list = auction.Find("PositionList");
    // The answer makes every row of the page at once and chooses the first.
    ASSERT_EQ(list.ChildCount(), 8);
    EXPECT_EQ(list.Child(0).Name(), "100,2");
    EXPECT_TRUE(list.Child(0).Find("Sellect").IsActive());
    EXPECT_EQ(auction.Find<Label>("Page/Page_Number").Text(), "3 / 12");
    // The request shows its price less the commission; every row of the market shows its unit price.
    EXPECT_EQ(auction.ShownPrice(*page._listData[0]), 950);
    for (int i = 0; i < PopupAuction::kCountPerPage; ++i)
        EXPECT_TRUE(list.Child(i).Find("Info/UnitPrice").IsActive()) << i;
    EXPECT_TRUE(Contains(list.Child(2).Find<Label>("Info/UnitPrice").Text(), "500"));
    EXPECT_TRUE(auction.Find("Info").IsActive());
}

TEST_F(AuctionScreens, AChosenLotIsNamedWithoutItsEnchantmentAndOnlyOneNeverTradedCarriesTheNote) {
    GetAuctionParamOutput page = OneListing(1001, 3);
    auto& auction = Popups().Show<PopupAuction>(PopupAnimation::None, false);
    auction.InitPopup(PopupAuction::eTab::buy);
    const auto design = Tables().GetDesignItem(1001);
    ASSERT_TRUE(design);
    const Node& top = auction.Find("Info/TopLabel");
    // The bag names a bound item, one kept by its owner and one the market refuses; the market notes only the first.
    for (const auto& [ban, isNoted] : {std::pair{0, false}, {1, true}, {2, false}, {3, false}}) {
        const_cast<DesignItemData&>(*design)._banAuction = ban;
        auction.UpdateList(&page);
        EXPECT_EQ(top.Find<Label>("Name").Text(), Tables().String(design->_name)) << ban;
        EXPECT_EQ(top.Find("AuctionInfo").IsActive(), isNoted) << ban;
        const Label& note = top.Find<Label>("AuctionInfo/Label");
        EXPECT_FALSE(note.LayoutText().empty());
        EXPECT_EQ(note.Text(), note.LayoutText()) << ban;
    }
    // An item unknown here writes none of its texts, and hides the notes.
    const std::string held = auction.Find<Label>("Info/InvenItem/Label").Text();
    GetAuctionParamOutput unknown = OneListing(999999);
    auction.UpdateList(&unknown);
    EXPECT_EQ(top.Find<Label>("Name").Text(), Tables().String(design->_name));
    EXPECT_EQ(auction.Find<Label>("Info/InvenItem/Label").Text(), held);
    EXPECT_FALSE(top.Find("AuctionInfo").IsActive());
}

TEST_F(AuctionScreens, ChangedHoldingsAndAFollowedSourceLinkClearTheChoice) {
    GetAuctionParamOutput page = OneListing(3001);
    auto& auction = Popups().Show<PopupAuction>(PopupAnimation::None, false);
    auction.InitPopup(PopupAuction::eTab::buy);
    const auto expectCleared = [&](const char* after) {
        EXPECT_TRUE(auction.Find("NoSellect").IsActive()) << after;
        EXPECT_FALSE(auction.Find("Info").IsActive()) << after;
        EXPECT_FALSE(auction.Find("PositionList").Child(0).Find("Sellect").IsActive()) << after;
    };
    auction.UpdateList(&page);
    ASSERT_TRUE(auction.Find("Info").IsActive());
    Popups().updateCount();
    expectCleared("holdings changed");

    auction.UpdateList(&page);
    ASSERT_TRUE(auction.Find("Info").IsActive());
    FollowSourceLink("3,0", 3001);  // A kind that opens nothing.
    expectCleared("source link followed");
}

// The market's rows and the category filter's rows are made after their popup has wired its buttons, so the director
// wires them: a press on a row, on its card or on a kind does its work and moves a waiting tutorial step on once, as
// the buttons that the filters' layouts bring with them do.
TEST_F(AuctionScreens, ARowsOrAFiltersButtonMovesAWaitingTutorialStepOnOnce) {
    GetAuctionParamOutput page = OneListing(3001);
    for (const int idx : {101, 102}) {
        auto row = MakeShared<GetAuctionPramOutPutData>(*page._listData[0]);
        row->_idx = idx;
        page._listData.Add(row);
    }
    const auto openMarket = [&]() -> PopupAuction& {
        auto& auction = Popups().Show<PopupAuction>(PopupAnimation::None, false);
        auction.InitPopup(PopupAuction::eTab::buy);
        auction.UpdateList(&page);
        return auction;
    };
    const auto chosen = [](const PopupAuction& auction, int place) {
        return auction.Find("PositionList").Child(place).Find("Sellect").IsActive();
    };
    const auto openKinds = []() -> PopupAuctionFilter& {
        auto& filter = Popups().Show<PopupAuctionFilter>(PopupAnimation::None, false);
        filter.InitPopup(1, 0, 0);
        return filter;
    };
    const auto lit = [](const Node& button) { return button.Get<Button>().NormalSprite() == "bigbt01-blue"; };
    const struct {
        const char* button;
        std::function<Button&()> press;
        std::function<bool()> didItsWork;
    } cases[] = {
        {"a market row", [&]() -> Button& { return openMarket().Find<Button>("PositionList/101,1/Row"); },
         [&] { return chosen(*Popups().GetPopupScript<PopupAuction>(), 1); }},
        {"a market row's card",
         [&]() -> Button& {
             return *openMarket().Find("PositionList/102,1/Info/PositionCard").GetAllInChildren<Button>().front();
         },
         [&] { return chosen(*Popups().GetPopupScript<PopupAuction>(), 2); }},
        {"a kind's row", [&]() -> Button& { return openKinds().Find<Button>("Filter2/Tab2/Position/1,2/Button"); },
         [&] { return lit(Popups().GetPopupScript<PopupAuctionFilter>()->Find("Filter2/Tab2/Position/1,2/Button")); }},
        {"a main type", [&]() -> Button& { return openKinds().Find<Button>("Filter1/Button3"); },
         [&] { return Popups().GetPopupScript<PopupAuctionFilter>()->Find("Filter2/Tab3").IsActive(); }},
        {"a grade",
         [&]() -> Button& {
             auto& grades = Popups().Show<PopupAuctionGrade>(PopupAnimation::None, false);
             grades.InitPopup({});
             return grades.Find<Button>("Filter1/Button3");
         },
         [&] { return Popups().GetPopupScript<PopupAuctionGrade>()->Toggles()[2]; }},
        {"an enchantment filter",
         [&]() -> Button& {
             auto& equipment = Popups().Show<PopupAuctionEquipFilter>(PopupAnimation::None, false);
             equipment.InitPopup();
             return equipment.Find<Button>("EnchantFilter/BG/EnchantOnly");
         },
         [&] { return lit(Popups().GetPopupScript<PopupAuctionEquipFilter>()->Find("EnchantFilter/BG/EnchantOnly")); }},
    };
    WaitingStep step;
    for (const auto& [button, press, didItsWork] : cases) {
        SCOPED_TRACE(button);
        Button& pressed = press();
        Settle();
        ASSERT_TRUE(step.Start());
        pressed.Click();
        EXPECT_TRUE(didItsWork());
        EXPECT_TRUE(step.MovedOnOnce());
        Popups().CloseAllPopup();
        Settle();
    }
}

}  // namespace
