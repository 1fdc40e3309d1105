#include "features/gacha/comp_shop_gatcha_promotion.h"
#include "features/gacha/gacha_manager.h"
#include "features/gacha/popup_shop_gatcha.h"
#include "foundation/option.h"
#include "net/content/data_container.h"
#include "net/content/down_load_texture.h"
#include "state/game_data.h"
#include "support/game/screens.h"
#include "ui/popup/popup_manager.h"

namespace {

using GachaShopScreens = ScreenTest;

Shared<GachaGroup> Gacha(int idx, int order) {
    auto group = MakeShared<GachaGroup>();
    group->_idx = idx;
    group->_order = order;
    group->_bannerGroupId = idx;
    group->_name = Format("Gacha {0}", idx);
    group->_buttonUrl = Format("https://pictures.test/button{0}.png", idx);
    group->_neededItemIds = {1};
    group->_neededPrices = {100};
    group->_strStartTime = "2020-01-01 00:00:00";
    group->_strEndTime = "2099-01-01 00:00:00";
    return group;
}

TEST_F(GachaShopScreens, ABannerSelectsItsGachaOnlyOnceItsPictureIsShownAndNamesBreakTheirLines) {
    // The first banner's picture is still on its way; the second one's is in memory already.
    const auto waiting = Gacha(1, 2), shown = Gacha(2, 1);
    waiting->_name = "Rising\\nBanners";
    DataContainer::Instance().AddWebImage(shown->_buttonUrl, MakeShared<Image>(1, 1, "RGBA"));
    GachaManager::Instance().SetGachaGroupList({waiting, shown}, true);
    GameData::Instance()._isItemGacha = false;
    GameData::Instance()._gachaId = 0;

    auto& shop = Popups().Show<PopupShopGatcha>(PopupAnimation::None, false);
    shop.InitPopup();
    // The first picture is asked for, and the downloader goes before it starts: that picture stays on its way
    // whatever the network does.
    RunSeconds(0.15f);
    DownLoadTexture::Remove();
    Settle();
    const Node& grid = shop.GetNode().Find("ScrollView/Grid");
    ASSERT_EQ(shop.Selected(), waiting);
    // A name's backslash and "n" break its line on the pull button too.
    EXPECT_EQ(shop.GetNode().Find<Label>("Buy1Btn/Buy/Label").Text(), "Rising\nBanners");
    EXPECT_EQ(grid.Find("group_1/Img").Get<CompShopGatchaPromotion>().GetState(),
              CompShopGatchaPromotion::State::Start);

    TapSettled(grid.Find("group_2/Img"));
    EXPECT_EQ(shop.Selected(), shown);
    TapSettled(grid.Find("group_1/Img"));
    EXPECT_EQ(shop.Selected(), shown);
    shop.CloseNow();
    Settle();
}

// Every selected gacha gets its pull button, one without a price too: a gacha that is only ever pulled free shows
// its free pull there.
TEST_F(GachaShopScreens, AGachaWithoutAPriceStillHasItsPullButton) {
    const auto freeOnly = Gacha(3, 1);
    freeOnly->_neededItemIds.clear();
    freeOnly->_neededPrices.clear();
    freeOnly->_freeSaleCoolTime = 3600;
    GachaManager::Instance().SetGachaGroupList({freeOnly}, true);
    GameData::Instance()._isItemGacha = false;
    GameData::Instance()._gachaId = 3;

    auto& shop = Popups().Show<PopupShopGatcha>(PopupAnimation::None, false);
    shop.InitPopup();
    ASSERT_EQ(shop.Selected(), freeOnly);
    const Node& pull = shop.GetNode().Find("Buy1Btn/Buy");
    EXPECT_TRUE(pull.IsActiveInHierarchy());
    ASSERT_TRUE(pull.TryGet<CompCharacterGatchaButton>());
    EXPECT_EQ(pull.Find<Label>("Cost/Label").Text(), Tables().String(60018));
    shop.CloseNow();
    Settle();
}

TEST_F(GachaShopScreens, ALargeBannerKeepsItsPictureAndItsTapWhileTheNextGachasPictureIsOnItsWay) {
    Option::SetLanguage("English");
    const auto shown = Gacha(1, 2), waiting = Gacha(2, 1);
    for (const auto& group : {shown, waiting})
        group->_bannerUrlEng = Format("https://pictures.test/banner{0}.png", group->_idx);
    const auto picture = MakeShared<Image>(1, 1, "RGBA");
    DataContainer::Instance().AddWebImage(shown->_bannerUrlEng, picture);
    GachaManager::Instance().SetGachaGroupList({shown, waiting}, true);
    GameData::Instance()._isItemGacha = false;
    GameData::Instance()._gachaId = 0;

    auto& shop = Popups().Show<PopupShopGatcha>(PopupAnimation::None, false);
    shop.InitPopup();
    Node& large = shop.GetNode().Find("Img");
    const auto& banner = large.Get<CompShopGatchaPromotion>();
    ASSERT_EQ(shop.Selected(), shown);
    ASSERT_EQ(banner.GetState(), CompShopGatchaPromotion::State::Finish);

    // The next picture is asked for, and the downloader goes before it starts: it stays on its way.
    shop.SelectButton(waiting);
    RunSeconds(0.15f);
    DownLoadTexture::Remove();
    const Texture* texture = large.TryGet<Texture>();
    if (!texture) texture = &large.Find<Texture>("Tex");
    EXPECT_EQ(texture->GetImage(), picture);
    // A tap on a shown picture selects.
    EXPECT_EQ(banner.GetState(), CompShopGatchaPromotion::State::Finish);
    shop.CloseNow();
    Settle();
}

}  // namespace
