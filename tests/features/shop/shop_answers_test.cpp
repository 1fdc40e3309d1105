#include "app/scene_director.h"
#include "features/shop/advert_rewards.h"
#include "features/shop/popup_shop.h"
#include "features/shop/shop_endpoints.h"
#include "foundation/option.h"
#include "net/web/popup_check_net.h"
#include "state/game_data.h"
#include "support/game/account.h"
#include "support/support.h"
#include "ui/messages/loading.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

namespace {

/// The answers of purchases and adverts, shaped by the stand-in's faults where needed.
class ShopAnswers : public VeteranTest {
protected:
    /// The lines logged at warning or error level while `action` runs.
    static List<std::string> Complaints(const std::function<void()>& action) {
        List<std::string> lines;
        const LogListener listener{[&](LogLevel level, std::string_view line) {
            if (level != LogLevel::Normal) lines.emplace_back(line);
        }};
        action();
        return lines;
    }
};

TEST_F(ShopAnswers, AnAdvertOfAKindWithoutABonusIsTakenQuietly) {
    for (const int kind : {10, 42}) {
        SCOPED_TRACE(kind);
        _standIn.Tell({"fail-once", "playAds", "json", Format(R"({{"_result":1,"_type":{0}}})", kind)});
        const auto complaints = Complaints([&] { Exchange<WWWPlayAds>([&](auto& input) { input._type = kind; }); });
        EXPECT_EQ(complaints, List<std::string>{});
        EXPECT_TRUE(TakePosts().Any([](const std::string& path) { return path.ends_with("getStorageCount/"); }));
    }
}

// Every advert looks up the shop row of the request, one that names none as well, and a miss is logged as any
// lookup's is.
TEST_F(ShopAnswers, AnAdvertWithoutAShopRowLogsTheMissedLookup) {
    const CapturedLog log;
    Exchange<WWWPlayAds>([](auto& input) { input._type = ToInt(AdsIntegration::eType::pub_refresh_1hour); });
    EXPECT_THAT(log.lines, testing::Contains("No Data - getShop - 0"));
}

// The clock mismatch is told by the common handling of answers, which opens its own popup.
TEST_F(ShopAnswers, APurchaseRefusedForTheClockIsNotLoggedAsAnError) {
    _standIn.Tell({"fail-once", "buyItem", "result", "38"});
    const auto complaints = Complaints([this] {
        SendRequest<WWWBuyItem>([](auto& input) { input._shopId = 1; });
        Settle();
    });
    EXPECT_EQ(complaints, List<std::string>{});
    EXPECT_TRUE(Popups().IsOpenPopup(PopupType::CheckNet));
    EXPECT_FALSE(MsgBox::Instance().IsMsgBoxOpen());
}

// The main shop opens only once its banners are in, also when their request failed and was tried again, so that its
// promotion finds the first banner on the first visit; the loading overlay ends meanwhile, so the network popup's
// retry and way back stay in sight.
TEST_F(ShopAnswers, TheShopSceneOpensItsShopOnceTheBannersAreIn) {
    Option::SetLanguage("English");
    _standIn.Tell({"fail-once", "getShopBanner", "result", "0"});
    GameData& account = GameData::Instance();
    account._isGotoGatcha = false;
    account._shopBannerList.clear();
    SceneDirector::ChangeScene("Shop", SceneDirector::LoadingType::Normal);
    for (int frame = 0; frame < 300 && !Popups().IsOpenPopup(PopupType::CheckNet); ++frame) Run(1 / 30.0f);
    ASSERT_TRUE(Popups().IsOpenPopup(PopupType::CheckNet));
    Run(0.5f);
    EXPECT_TRUE(SceneDirector::IsScene("Shop"));
    EXPECT_FALSE(SceneDirector::Instance().IsChangeScene());
    EXPECT_FALSE(Loading::Instance().GetNode().IsActive());
    EXPECT_FALSE(Popups().IsOpenPopup(PopupType::Shop));

    Run(5);
    EXPECT_FALSE(Popups().IsOpenPopup(PopupType::CheckNet));
    ASSERT_FALSE(account._shopBannerList.empty());
    ASSERT_TRUE(Popups().IsOpenPopup(PopupType::Shop));
    Run(0.5f);
    const Node* promotion = Popups().GetPopupScript<PopupShop>()->GetNode().TryFindDeep("Promotion");
    ASSERT_TRUE(promotion);
    EXPECT_TRUE(promotion->Get<Button>().IsEnabled());
}

// The way to the gacha shop fetches no banners and opens that shop at once.
TEST_F(ShopAnswers, TheWayToTheGachaShopFetchesNoBanners) {
    GameData::Instance()._isGotoGatcha = true;
    TakePosts();
    SceneDirector::ChangeScene("Shop", SceneDirector::LoadingType::FadeEffect);
    Run(2);
    EXPECT_TRUE(Popups().IsOpenPopup(PopupType::ShopGatcha));
    EXPECT_FALSE(TakePosts().Any([](const std::string& path) { return path.ends_with("getShopBanner/"); }));
    GameData::Instance()._isGotoGatcha = false;
}

}  // namespace
