/*
 * Fills the first-purchase popup from game config: bonus cards, a banner image and one of two
 * buttons. The banner comes from ResManager if it is there, then from a direct load that is also
 * registered with DataContainer, and failing both from a download queued a moment later. In that
 * last case OnUpdate watches the texture until an image appears. The claim record and the money
 * spent pick the button, and _link keeps that choice for Message.
 */
#include "features/shop/popup_first_pay_reward.h"

#include "design/table_manager.h"
#include "features/shop/popup_shop.h"
#include "features/shop/shop_endpoints.h"
#include "net/content/data_container.h"
#include "net/content/down_load_texture.h"
#include "net/content/res_manager.h"
#include "state/game_data.h"
#include "ui/cards/cards.h"
#include "ui/cards/tool_tips/tool_tips.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupFirstpayReward);

namespace {

// Parts that do not parse are left out and not kept as zero: "5,x,7" gives 5 and 7. InitPopup
// pairs types with values by index, so an unreadable part moves the pairs after it.
List<int> ConfigInts(std::string_view key) {
    List<int> values;
    for (const std::string& part : Split(Tables().GameConfig(key), ','))
        if (const auto value = TryParseInt(part)) values.Add(*value);
    return values;
}

}  // namespace

void PopupFirstpayReward::InitPopup() {
    Texture& banner = Find<Texture>("BannerPosition/Texture");
    // OnUpdate takes any image on this texture as the finished download, so an earlier one must go
    // first.
    banner.SetImage(nullptr);
    const List<int> types = ConfigInts("PUBonusItemType");
    const List<int> values = ConfigInts("PUBonusItemValue");
    // Lists of unequal length show what both name.
    const int count = std::min(types.Count(), values.Count());
    auto& toolTip = BaseCardToolTip::AddAbove<ItemCardToolTip>(GetNode());
    Find<Grid>("ItemGrid").Show(count, Find("CardTemplate"), [&](Node& holder, int index) {
        ShowItemCard(holder, DisplayItem(types[index], values[index]), CardType::Item_Normal, &toolTip);
    });
    const std::string url = BannerUrl();
    Shared<Image> image = ResManager::GetDownloadTexture(url);
    if (!image && !url.empty()) {
        image = DownLoadTexture::Instance().LoadTexture(url);
        if (image) DataContainer::Instance().AddWebImage(url, image);
    }
    if (image) {
        banner.SetImage(image);
        _state = State::Finish;
    } else {
        Delay(0.1f, &PopupFirstpayReward::StartPromotionDownload);
    }
    const GameData& account = GameData::Instance();
    const bool isClaimed = !account.GetClientSave(ClientSave::eType::FirstBuyReward).empty();
    const bool hasBought = account._accumRealMoney() >= 1;
    Show("GatRewardBtn", !isClaimed && hasBought);
    Show("ToShopBtn", !isClaimed && !hasBought);
    // A claimed bonus hides both buttons, so _link is left as it was.
    if (!isClaimed) _link = hasBought ? LinkType::Reward : LinkType::Shop;
}

std::string PopupFirstpayReward::BannerUrl() const {
    return Tables().String(ToInt32(Tables().GameConfigInt("PUBonusItemBanner")));
}

void PopupFirstpayReward::StartPromotionDownload() {
    DownLoadTexture::Instance().Add(BannerUrl(), &Find<Texture>("BannerPosition/Texture"), false);
    _state = State::Start;
}

void PopupFirstpayReward::OnUpdate() {
    if (_state == State::Start && Find<Texture>("BannerPosition/Texture").GetImage()) _state = State::Finish;
}

void PopupFirstpayReward::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "No" || name == "Close") Close();
    if (name == "GatRewardBtn") SendRequest<WWWGetFirstBuyReward>();
    if (name == "ToShopBtn" && _link == LinkType::Shop)
        Popups().Show<PopupShop>().InitPopup(GameData::Instance()._initShopTab);
}
