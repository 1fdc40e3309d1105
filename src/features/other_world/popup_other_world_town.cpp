/*
 * Opens and fills the town popup of a city, from which the player reaches the lord, the
 * registration building and the trade centre. A city's design names its popup type, and both
 * `Open` and `FindOpen` go through that name, so one class can serve several towns. `InitPopup`
 * sets what stays fixed and starts the tutorial steps, while `UpdateInfo` fills the figures that
 * change. `UpdateInfo` also writes to the shared trade centre record when its trades have been
 * renewed, so the trade centre popup sees the same state.
 */
#include "features/other_world/popup_other_world_town.h"

#include "design/core/heroes/design_character.h"
#include "design/core/heroes/domain/design_city.h"
#include "design/feature/other_world/design_other_world.h"
#include "design/feature/town/design_facility_level.h"
#include "design/table_manager.h"
#include "features/other_world/other_world_scene.h"
#include "features/other_world/popup_lord_info.h"
#include "features/other_world/popup_other_world_registration.h"
#include "features/other_world/popup_trade_center.h"
#include "features/tutorial/tutorial.h"
#include "foundation/util.h"
#include "state/action_points.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/other_world.h"
#include "ui/popup/popup_class.h"
#include "ui/popup/popup_manager.h"
#include "ui/rigs/object_rig.h"

namespace {

/// The popup type that a city's design names; a name that is no type gives `None`.
PopupType TownTypeOf(int cityId) {
    const auto city = Tables().getCity(cityId);
    return city ? Util::FindEnumValue<PopupType>(city->_popupbackTemplet) : PopupType::None;
}

// The class carries no popup type of its own, so each opener has to hand `Show` the type it stands
// for. A city whose design names a further town type needs its own entry here.
const PopupClass kTowns[] = {
    {PopupType::OtherWorldTown_Keibeon,
     [](const PopupClass::Arguments& words) {
         PopupClass::Init(Popups().Show<PopupOtherWorldTown>(PopupType::OtherWorldTown_Keibeon), words);
     }},
    {PopupType::OtherWorldTown_Winfred,
     [](const PopupClass::Arguments& words) {
         PopupClass::Init(Popups().Show<PopupOtherWorldTown>(PopupType::OtherWorldTown_Winfred), words);
     }},
    {PopupType::OtherWorldTown_Kordo,
     [](const PopupClass::Arguments& words) {
         PopupClass::Init(Popups().Show<PopupOtherWorldTown>(PopupType::OtherWorldTown_Kordo), words);
     }},
};

}  // namespace

// Does nothing when the city is unknown or its design names no popup type; callers get no sign of
// it.
void PopupOtherWorldTown::Open(int cityId) {
    const PopupType type = TownTypeOf(cityId);
    if (type == PopupType::None) return;
    Popups().Show<PopupOtherWorldTown>(type).InitPopup(cityId);
}

// The search goes by popup type; the city id serves only to find that type. An open popup of
// another class under the type gives null through `TryGet`.
PopupOtherWorldTown* PopupOtherWorldTown::FindOpen(int cityId) {
    const PopupType type = TownTypeOf(cityId);
    Node* popup = type == PopupType::None ? nullptr : Popups().GetPopup(type);
    return popup ? popup->TryGet<PopupOtherWorldTown>() : nullptr;
}

// Needs the town's data in the inventory beforehand, as the lord and both buildings are read from
// it without a fallback.
void PopupOtherWorldTown::InitPopup(int cityId) {
    constexpr int kTextRegistration = 104002;
    constexpr int kTextTradeCenter = 104003;
    _cityId = cityId;
    const auto world = Tables().getOtherWorld(GameData::Instance()._otherWorldID);
    SetText("CityName/Label", "");
    const auto town = Inventory::Instance().GetOtherTownParam();
    if (const auto lord = Tables().GetDesignCharacter(town->_lordData->_lordId)) {
        Node& place = Find("Menu/Lord/RigPosition");
        // Emptied before the rig is made, so that a second call does not leave two lords standing
        // in the same place.
        place.DestroyChildren();
        ObjectRig::Create(place).Init(lord->_rigFolder, lord->_rigData, ObjectRig::Animation::idle,
                                      Find<Widget>("Background"));
    }
    if (world) SetText("CityName/Label", Tables().String(world->_name));
    SetText("Menu/Registration/Label", Tables().String(kTextRegistration));
    SetText("Menu/TradeCenter/Label", Tables().String(kTextTradeCenter));
    UpdateInfo();
    // The first visit completes this step, and the map then drops its hint to touch the town.
    // Later visits skip both.
    if (!Tutorial::IsTutorialComplete(TutorialGroup::TouchOtherWorldTown)) {
        Tutorial::SendTutorial(TutorialGroup::TouchOtherWorldTown);
        OtherWorldScene::IfMap(&OtherWorldManager::UpdateTownTouch, false);
    }
    // The check may report back after the popup has gone, hence the callback tied to its life.
    Tutorial::CheckTutorial(TutorialGroup::FirstOtherWorldTown,
                            WhileAlive([this](TutorialGroup group) { EndTutorial(group); }));
}

void PopupOtherWorldTown::EndTutorial(TutorialGroup group) {
    // Passes control back to the scene, which decides on its next hint; other tutorial groups are
    // ignored.
    if (group == TutorialGroup::FirstOtherWorldTown) OtherWorldScene::IfCurrent(&OtherWorldScene::CheckTutorialTouch);
}

// Can be called again whenever the town's data has changed, as it reads everything from the
// inventory. It does more than draw: see the renewal of the trades below.
void PopupOtherWorldTown::UpdateInfo() {
    constexpr int kTextLordLevel = 104004;
    constexpr int kTextRegistered = 104005;
    constexpr int kTextTradesLeft = 104006;
    const GetOtherTownParamOutput& town = *Inventory::Instance().GetOtherTownParam();
    SetText("Menu/Lord/Lv", Format(Tables().String(kTextLordLevel), town._lordData->_level));
    const CharacterRegistrationData& registration = *town._registrationData;
    const auto places = Tables().GetFacilityLevel(registration._registrationId, registration._level);
    // Heroes registered against places at this level, for example 3 of 5. A missing level row
    // shows 0 places.
    SetText("Menu/Registration/Count", Format(Tables().String(kTextRegistered), registration._characterList.Count(),
                                              places && !places->_supply.empty() ? places->_supply.front() : 0));
    TradeCenterData& trade = *town._tradeCenterData;
    std::int16_t refreshed = 0;
    DateTime refreshTime;
    // Works out from the stored time and count whether trades have come back since; the last two
    // arguments receive the new count and the new time.
    Util::getRemainTradeTime(trade._remainTradeUpdateTime, trade._remainTradeCount, refreshed, refreshTime);
    // A result of 0 means nothing is due, and the record stays as it is. Otherwise count and time
    // are replaced and both lists emptied together. They hold what is left of each good, so with
    // them gone `ReadTradeHistory` gives an empty map and each good is back at its full limit.
    // Emptying one list alone would break their pairing by position.
    if (refreshed >= 1) {
        trade._remainTradeCount = refreshed;
        trade._remainTradeUpdateTime = refreshTime;
        trade._strItemTypeList.clear();
        trade._strItemCountList.clear();
    }
    SetText("Menu/TradeCenter/Count", Format(Tables().String(kTextTradesLeft), trade._remainTradeCount));
}

void PopupOtherWorldTown::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") return Close();
    if (name == "Lord") return Popups().Show<PopupLordInfo>().InitPopup(_cityId);
    if (name == "Registration") {
        return Popups().Show<PopupOtherWorldRegistration>().InitPopup(GameData::Instance()._otherWorldCityID);
    }
    if (name == "TradeCenter") return Popups().Show<PopupOtherWorldTradeCenter>().InitPopup(_cityId);
}
