#pragma once

#include "platform/widgets/widgets.h"

struct GachaGroup;
class Texture;

/// A gacha's picture from the web, kept in memory and in the file cache: the small one of a banner entry and of the
/// confirmation's icon, or the large banner. A tap on a shown picture selects the gacha in the shop.
class CompShopGatchaPromotion : public Component, public ButtonHandler {
public:
    enum class State { None, Start, Finish };
    enum class ImageType { None, Banner, Button };

    /// With `enabledLink`, a tap selects the gacha.
    void InitButton(const Shared<GachaGroup>& gachaGroup, bool enabledLink);
    void InitBanner(const Shared<GachaGroup>& gachaGroup);
    const Shared<GachaGroup>& GetData() const { return _gachaGroup; }
    State GetState() const { return _state; }
    void StartPromotionDownload();
    void Message(Button& button) override;

    /// The picture's address for the service language; none for a banner in a language without its own.
    static std::string UrlOf(const GachaGroup& gachaGroup, ImageType imageType);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Init(const Shared<GachaGroup>& gachaGroup, ImageType imageType, bool isLinked);

    Handle<Texture> _tex;
    Shared<GachaGroup> _gachaGroup;
    State _state = State::None;
    ImageType _imageType = ImageType::None;
    bool _isLinked = false;
};
