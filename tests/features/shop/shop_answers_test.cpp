#include "app/scene_director.h"
#include "features/shop/advert_rewards.h"
#include "features/shop/shop_endpoints.h"
#include "net/web/popup_check_net.h"
#include "state/game_data.h"
#include "support/game/account.h"
#include "support/support.h"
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

// The shop opens as its scene is entered; the banners that the scene's chain fetches meanwhile come when they come,
// here after a failure and its retry.
TEST_F(ShopAnswers, TheShopSceneOpensItsShopWithoutWaitingForTheBanners) {
    _standIn.Tell({"fail-once", "getShopBanner", "result", "0"});
    GameData::Instance()._isGotoGatcha = false;
    Engine::Instance().LoadScene("Shop");
    Run(0.2f);
    ASSERT_TRUE(Popups().IsOpenPopup(PopupType::CheckNet));
    SceneDirector::GetCurScene()->EnterScene();
    Run(0.2f);
    EXPECT_TRUE(Popups().IsOpenPopup(PopupType::Shop));
    Run(5);
    EXPECT_FALSE(Popups().IsOpenPopup(PopupType::CheckNet));
    EXPECT_TRUE(Popups().IsOpenPopup(PopupType::Shop));
}

}  // namespace
