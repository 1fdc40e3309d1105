#pragma once

#include "features/town/popup_npc_setting.h"
#include "ui/popup/popup_base.h"

/// The town themes on sale, one shown at a time.
class PopupShopTownThema : public Popup<PopupType::ShopTownThema> {
public:
    void UpdateInfo(int townThemaId) { NotBuilt::Quietly(); }
};

/// The facility looks on sale, one shown at a time.
class PopupShopFacilityThema : public Popup<PopupType::ShopFacilityThema> {
public:
    /// The looks of the facility on a town slot.
    void InitPopup(std::int16_t slot) { NotBuilt(); }
    void UpdateInfo(int facilityThemaId) { NotBuilt::Quietly(); }
    void UpdateSelect(int themaId) { NotBuilt::Quietly(); }
    int _curSelectThemaId = 0;
};

/// Buys an adviser.
class PopupShopNPC : public Popup<PopupType::ShopNPC> {
public:
    void InitPopup(int npcId, bool isNextWorldSceneShowEffect) { NotBuilt(); }
    bool _isNextWorldSceneShowEffect = false;
};
