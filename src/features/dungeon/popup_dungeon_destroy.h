#pragma once

#include "app/providers/ads_integration.h"
#include "ui/popup/popup_base.h"

class ItemCardDropToolTip;
struct DesignDungeonData;

/// Clears away a found dungeon: by a battle against its guards, by paying its price in gold, or by an advert where
/// the server granted one for the area.
class PopupDungeonDestroy : public Popup<PopupType::DungeonDestroy> {
public:
    void InitPopup(std::int64_t worldIdx, int worldId, int dungeonId);
    void Message(Button& button) override;
    void OnAds(AdsIntegration::Outcome outcome);
    void OnAdsNotShow();
    /// The buy popup's "Ok".
    void SendNegotiationCancelOccupyDungeon();
    void OnAdsNegotiate() {}

    /// A count of what clearing yields, after the player's industries.
    static std::int64_t RewardCount(int count);

private:
    bool RefuseWhenFull() const;
    void SendAdsReward();

    std::int64_t _worldIdx = 0;
    int _worldId = 0;
    Shared<DesignDungeonData> _designDungeon;
    Handle<ItemCardDropToolTip> _itemDropToolTip;
};

/// What clearing a found dungeon brought.
class PopupDungeonDestroyReward : public Popup<PopupType::DungeonDestroyReward> {
public:
    void InitPopup(bool isNegotiationCancel, int dungeonId, bool isAds);
    void Message(Button& button) override;
};
