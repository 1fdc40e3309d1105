#pragma once

#include "ui/popup/popup_base.h"

/// Gives up a found dungeon, or negotiates it away.
class PopupDungeonDestroy : public Popup<PopupType::DungeonDestroy> {
public:
    void SendNegotiationCancelOccupyDungeon() { NotBuilt(); }
    void OnAdsNegotiate() { NotBuilt::Quietly(); }
};

/// What giving up or negotiating away a dungeon brought.
class PopupDungeonDestroyReward : public Popup<PopupType::DungeonDestroyReward> {
public:
    void InitPopup(bool isNegotiationCancel, int dungeonId, bool isAds) { NotBuilt::Quietly(); }
};
