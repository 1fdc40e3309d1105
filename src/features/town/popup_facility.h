#pragma once

#include "ui/popup/popup_base.h"

class PopupFacility : public Popup<PopupType::Facility> {
public:
    void InitPopup(int facilityId, int slot, int productionId) { NotBuilt(); }
    void UpdateInformation() { NotBuilt::Quietly(); }
    void OnFacilityLevelUp() { NotBuilt::Quietly(); }
};

class PopupFacility2 : public Popup<PopupType::Facility2> {
public:
    void InitPopup(int facilityId, int slot, int productionId) { NotBuilt(); }
    void UpdateInformation() { NotBuilt::Quietly(); }
    void OnFacilityLevelUp() { NotBuilt::Quietly(); }
};

class PopupFacilityInfo : public Popup<PopupType::FacilityInfo> {
public:
    void InitPopup(int facilityId, int slot) { NotBuilt(); }
    void OnFacilityInfoLevelUp() { NotBuilt::Quietly(); }
};

class PopupFacilityInfoSpecial : public Popup<PopupType::FacilityInfo_Special> {
public:
    void InitPopup(int facilityId, int slot) { NotBuilt(); }
};

class PopupAlchemy : public Popup<PopupType::Alchemy> {
public:
    void InitPopup(int facilityId) { NotBuilt(); }
};

/// Raises a facility's level, with items or a ticket.
class PopupFacilityUpgrade : public Popup<PopupType::FacilityUpgrade> {
public:
    void InitPopup(std::int16_t slot, int prevFacilityId, int itemId) { NotBuilt(); }
    void UpdateInformation() { NotBuilt::Quietly(); }
};
