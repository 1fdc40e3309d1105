/*
 * Shows a gacha's web picture and turns taps on it into a selection in the shop. Init looks for an
 * image at hand and otherwise schedules a download that writes straight into the texture; OnUpdate
 * watches for it and sets Finish, the state that Message waits for.
 */
#include "features/gacha/comp_shop_gatcha_promotion.h"

#include "features/gacha/gacha_manager.h"
#include "features/gacha/popup_shop_gatcha.h"
#include "net/content/data_container.h"
#include "net/content/down_load_texture.h"
#include "net/content/res_manager.h"
#include "protocol/gacha/gacha_records.h"
#include "ui/popup/popup_manager.h"

REGISTER_COMPONENT(CompShopGatchaPromotion);

namespace {

constexpr float kDownloadDelay = 0.1f;

}  // namespace

void CompShopGatchaPromotion::OnCreate() {
    _tex = GetNode().TryFind<Texture>("");
    if (!_tex) _tex = GetNode().TryFind<Texture>("Tex");
    // Cleared because OnUpdate takes an image on the texture as the sign that the download is
    // done.
    if (_tex) _tex->SetImage(nullptr);
}

std::string CompShopGatchaPromotion::UrlOf(const GachaGroup& group, ImageType imageType) {
    if (imageType == ImageType::Button) {
        const std::string* url = InServiceLanguage(group._buttonUrl, group._buttonUrlJpn, group._buttonUrlEng,
                                                   group._buttonUrlChn, group._buttonUrlChnSimple);
        return url ? *url : group._buttonUrl;
    }
    if (imageType == ImageType::Banner) {
        const std::string* url = InServiceLanguage(group._bannerUrl, group._bannerUrlJpn, group._bannerUrlEng,
                                                   group._bannerUrlChn, group._bannerUrlChnSimple);
        // With no address, Init has already taken the new group but leaves picture, state and link
        // alone.
        return url ? *url : "";
    }
    return "";
}

void CompShopGatchaPromotion::InitButton(const Shared<GachaGroup>& gachaGroup, bool enabledLink) {
    Init(gachaGroup, ImageType::Button, enabledLink);
}

void CompShopGatchaPromotion::InitBanner(const Shared<GachaGroup>& gachaGroup) {
    Init(gachaGroup, ImageType::Banner, true);
}

void CompShopGatchaPromotion::Init(const Shared<GachaGroup>& gachaGroup, ImageType imageType, bool isLinked) {
    if (!gachaGroup) return;
    // The picture shown so far stays, and a tap on it selects the new gacha, until the new one is in place.
    _gachaGroup = gachaGroup;
    const std::string url = UrlOf(*gachaGroup, imageType);
    if (url.empty()) return;
    _imageType = imageType;
    Shared<Image> image = ResManager::GetDownloadTexture(url);
    if (!image) {
        image = DownLoadTexture::Instance().LoadTexture(url);
        if (image) DataContainer::Instance().AddWebImage(url, image);
    }
    if (image) {
        if (_tex) _tex->SetImage(image);
        _state = State::Finish;
    } else {
        // The download builds its address from the fields when it starts, so a second Init within
        // the 0.1 s decides what is fetched.
        Delay(kDownloadDelay, &CompShopGatchaPromotion::StartPromotionDownload);
    }
    // std::exchange returns the old flag, so the buttons are routed once however often Init runs.
    // An unlinked Init does not touch the flag, and a later linked one can still route them.
    if (isLinked && !std::exchange(_isLinked, true))
        Button::RouteAll(GetNode(), this, &CompShopGatchaPromotion::Message);
}

void CompShopGatchaPromotion::StartPromotionDownload() {
    if (!_gachaGroup || !_tex) return;
    DownLoadTexture::Instance().Add(UrlOf(*_gachaGroup, _imageType), _tex.Get(), true);
    _state = State::Start;
}

void CompShopGatchaPromotion::OnUpdate() {
    if (_state == State::Start && _tex && _tex->GetImage()) _state = State::Finish;
}

void CompShopGatchaPromotion::Message(Button&) {
    if (_state != State::Finish || !_gachaGroup) return;
    if (auto* shop = Popups().GetPopupScript<PopupShopGatcha>()) shop->SelectButton(_gachaGroup);
}
