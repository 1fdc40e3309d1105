/*
 * Shows the first stored banner as a button that opens a web page. Shortly after creation it picks
 * the image and link for the player's language and starts the download; updates then watch for the
 * image, and presses are ignored until it is there. The banner list is read just once, so it must
 * be filled before that delay ends.
 */
#include "app/providers/web_view.h"
#include "design/core/language/design_service_language.h"
#include "design/table_manager.h"
#include "features/shop/shop_rows.h"
#include "foundation/option.h"
#include "net/content/down_load_texture.h"
#include "platform/services/host.h"
#include "state/game_data.h"
#include "state/records/shop.h"
#include "ui/popup/popup_manager.h"

/// Shows the first banner of the shop in the player's language, and opens its page when pressed.
class CompShopPromotion : public Component {
public:
    // Moves forward only: None until a download is asked for, Start while it runs, Finish once the
    // texture holds an image.
    enum class State { None, Start, Finish };

private:
    void OnCreate() override {
        _tex = GetNode().Find<Texture>("Texture");
        // OnUpdate takes any image as the end of the download, so one left from the layout must be
        // cleared first.
        _tex->SetImage(nullptr);
        _btn = GetNode().Get<Button>();
        _btn->onClick.Set(this, [this](Button&) { Message(); });
        Delay(0.1f, &CompShopPromotion::StartPromotionDownload);
    }

    void OnUpdate() override {
        if (_state == State::Start && _tex->GetImage()) _state = State::Finish;
    }

    void StartPromotionDownload() {
        const auto& banners = GameData::Instance()._shopBannerList;
        // The state stays None here, so no later update or press does anything.
        if (banners.empty()) return _btn->SetEnabled(false);
        const ShopBanner& banner = *banners[0];
        const auto language = TableManager::Get<DesignServiceLanguage>().Get(Option::GetLanguage());
        const std::string official = language ? language->strTypeOfficial() : "";
        std::string image;
        // The Japanese service reads the Korean columns.
        if (official == "English") std::tie(image, _linkID) = std::pair(banner._imageUrlEng, banner._linkEng);
        if (official == "Chinese") std::tie(image, _linkID) = std::pair(banner._imageUrlChn, banner._linkChn);
        if (official == "Chinese_Simple")
            std::tie(image, _linkID) = std::pair(banner._imageUrlChnSimple, banner._linkChnSimple);
        if (official == "Korean" || official == "Japanese")
            std::tie(image, _linkID) = std::pair(banner._imageUrl, banner._link);
        // A banner without a link is still downloaded and shown, but cannot be pressed.
        _btn->SetEnabled(!_linkID.empty());
        DownLoadTexture::Instance().Add(image, _tex.Get(), false);
        _state = State::Start;
    }

    void Message() {
        if (!Host::Instance().Facts().IsMobile() || _state != State::Finish) return;
        ShopScreens::OpenWebView(_linkID);
    }

    Handle<Texture> _tex;
    Handle<Button> _btn;
    std::string _linkID;
    State _state = State::None;
};

REGISTER_COMPONENT(CompShopPromotion);
