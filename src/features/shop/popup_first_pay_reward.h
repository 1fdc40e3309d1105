#pragma once

#include "ui/popup/popup_base.h"

/// The bonus of a first purchase: its goods, a banner, and the way to claim it or to the shop.
class PopupFirstpayReward : public Popup<PopupType::FirstpayReward> {
public:
    enum class State { None, Start, Finish };
    enum class LinkType { None, Shop, Reward };

    void InitPopup();
    void Message(Button& button) override;

private:
    void OnUpdate() override;
    void StartPromotionDownload();
    std::string BannerUrl() const;

    State _state = State::None;
    LinkType _link = LinkType::None;
};
