/*
 * Opens the popups that buy things for the town on a logged-in account and presses their buttons.
 * TownPurchases prepares the account; EachTownPurchase runs one double press over every popup in
 * the list at the end of the suite, and a last test opens a look that has no shop row. What was
 * sent is read through TakePosts, which also empties the record, so it is called before the step
 * to be counted.
 */
#include "design/table_manager.h"
#include "features/shop/popup_shop_thema.h"
#include "features/shop/shop_rows.h"
#include "net/chains/feature_requests.h"
#include "state/game_data.h"
#include "support/game/online.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr std::int16_t kInnSlot = 2;
constexpr int kBarnLook = 101;
constexpr int kInnsFirstLook = 1;
constexpr int kAdviser = 2;
constexpr int kHarvestTheme = 2;
constexpr int kLookSetRow = 421;

/// The veteran's town, with money enough for anything that it sells.
class TownPurchases : public OnlineTest {
protected:
    TownPurchases() {
        LogIn();
        using namespace FeatureRequests;
        // The popups read the town's state from the account, so these answers must be in before
        // one is opened; Settle waits for them all at once.
        for (Maker* request : {GetTown, GetNpc, GetTownThema, GetFacilityThema}) Send(request);
        Settle();
        GameData& account = GameData::Instance();
        account.gold = 1'000'000'000;
        account.cash = 1'000'000;
        account.honorPoint = 1'000'000;
        TakePosts();
    }
};

/// A popup that buys one thing for the town.
struct TownPurchase {
    // Also the last part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    std::string what;
    std::function<PopupBase&()> open;
    friend void PrintTo(const TownPurchase& purchase, std::ostream* out) { *out << purchase.what; }
};

class EachTownPurchase : public TownPurchases, public testing::WithParamInterface<TownPurchase> {};

TEST_P(EachTownPurchase, HoldsNoButtonAndASecondPressAtOnceIsNotSent) {
    // The button stays free while the request is out; the request layer's interval check refuses the second press,
    // and the busy sign holds off any later one.
    PopupBase& popup = GetParam().open();
    Run(0.5f);
    // Drops whatever opening the popup has sent, so that the count below covers the presses alone.
    TakePosts();
    Button* shown = nullptr;
    for (Button* button : popup.GetNode().GetAllInChildren<Button>()) {
        // A popup may hold several buttons named Buy for its different states; only one that is
        // visible, parents included, can be pressed.
        if (button->Name() == "Buy" && button->GetNode().IsActiveInHierarchy()) shown = button;
    }
    ASSERT_TRUE(shown);
    popup.Message(*shown);
    EXPECT_TRUE(shown->IsEnabled());
    // No frame runs between the two presses, so the second comes while the first request is still
    // out.
    popup.Message(*shown);
    Settle();
    EXPECT_EQ(TakePosts().CountIf([](const std::string& path) { return path == "content/item/buyItem/"; }), 1);
}

// InitPopup is called on the concrete type, whose parameters differ from popup to popup; the
// caller then gets the common base.
template <class T, class... Args>
PopupBase& Open(Args... args) {
    auto& popup = Popups().Show<T>(PopupAnimation::None, false);
    popup.InitPopup(args...);
    return popup;
}

INSTANTIATE_TEST_SUITE_P(
    Town, EachTownPurchase,
    testing::Values(
        TownPurchase{"Adviser", []() -> PopupBase& { return Open<PopupShopNPC>(kAdviser, false); }},
        TownPurchase{"TownTheme", []() -> PopupBase& { return Open<PopupShopTownThemaConfirm>(kHarvestTheme, false); }},
        TownPurchase{"FacilityLook",
                     []() -> PopupBase& { return Open<PopupShopFacilityThemaConfirm>(kInnSlot, kBarnLook); }},
        TownPurchase{"SetOfLooks",
                     []() -> PopupBase& {
                         // Written out instead of using Open, because the cell it passes is made
                         // inside the popup's own node, which exists only after Show.
                         auto& popup = Popups().Show<PopupShopFacilitySetConfirm>(PopupAnimation::None, false);
                         const auto row = Tables().getShop(kLookSetRow);
                         popup.InitPopup(row, ShopScreens::MakeCell(*row, popup.GetNode()));
                         return popup;
                     }}),
    [](const testing::TestParamInfo<TownPurchase>& info) { return info.param.what; });

TEST_F(TownPurchases, ALookWithoutAShopRowOfItsOwnIsLookedUpAllTheSame) {
    // Must stand before the popup is set up, since the lookup of row 0 happens there.
    const CapturedLog log;
    auto& popup = Popups().Show<PopupShopFacilityThemaConfirm>(PopupAnimation::None, false);
    popup.InitPopup(kInnSlot, kInnsFirstLook);
    EXPECT_TRUE(log.lines.Contains("No Data - getShop - 0"));
    EXPECT_TRUE(popup.Find("GoShop").IsActive());
}

}  // namespace
