/*
 * Lets the player choose which heroes hold the places of a city's registration building, end their
 * rests for a price, and raise the building a level. The chosen heroes live in `_selectList`: the
 * strip at the bottom adds to it through `SelectCard`, a press on a placed card takes from it
 * through `UnSelectCard`, and both end in `UpdateCharacterList`, which redraws the places. Nothing
 * is sent while the player chooses; `CommitSelection` compares the list with the registered one
 * when the popup is closed by its buttons. Both popups read the building from the town that the
 * inventory holds, so that town has to be loaded before they open.
 */
#include "features/other_world/popup_other_world_registration.h"

#include "design/feature/town/design_facility_level.h"
#include "design/table_manager.h"
#include "features/events/event_buff_manager.h"
#include "features/friends/friends_manager.h"
#include "features/other_world/lord_endpoints.h"
#include "features/shop/popup_quick_shop_list.h"
#include "foundation/texts.h"
#include "state/currency.h"
#include "state/expedition_info.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/cards/cards.h"
#include "ui/cards/lists/object_list_bottom.h"
#include "ui/cards/lists/party_pick.h"
#include "ui/cards/tool_tips/unit_tool_tips.h"
#include "ui/common/popup_buy_sell.h"
#include "ui/costs/check_consume_lists.h"
#include "ui/costs/check_consume_production.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/modal.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kTextStillResting = 53683;
constexpr int kTextRegistrationTopLevel = 53684;
constexpr int kTextNobodyResting = 104608;
constexpr int kTextPlaces = 104801;
constexpr int kTextRestHours = 104802;

// Gives null when the inventory holds no town. The town is the one loaded last, not one looked up
// by city id, so callers fetch it again when they need the present level or heroes.
Shared<CharacterRegistrationData> TownRegistration() {
    const auto town = Inventory::Instance().GetOtherTownParam();
    return town ? town->_registrationData : nullptr;
}

// `above` counts levels from the present one: 0 gives the row in force, 1 the row an upgrade would
// lead to. A null result for 1 is how both popups learn that the building is at its top level.
Shared<DesignFacilityLevelData> LevelRow(const CharacterRegistrationData& registration, int above = 0) {
    return Tables().GetFacilityLevel(registration._registrationId, registration._level + above);
}

// A result above 0 means that the discount runs in this world; callers take 0 or less as no event.
int ResurrectionBuff(int worldId) {
    return EventBuffManager::Instance().GetPlayerBuffValue(EventBuff::type::down_otherworld_resurrection_price,
                                                           {._otherWorldId = worldId});
}

}  // namespace

// Without a city named, the registry of the city shown, as its town's menu opens it.
REGISTER_POPUP_WITH(PopupOtherWorldRegistration, [](PopupOtherWorldRegistration& popup, const auto& words) {
    popup.InitPopup(words.HasIndex(0) ? ParseInt(words[0]) : GameData::Instance()._otherWorldCityID);
});
REGISTER_POPUP(PopupOtherWorldRegistrationUpgrade);

// ---- The rules.

bool PopupOtherWorldRegistration::IsChanged(const List<std::int64_t>& selected, const List<std::int64_t>& registered) {
    if (selected.empty() || selected.Count() != registered.Count()) return true;
    return selected.Any([&](std::int64_t idx) { return !registered.Contains(idx); });
}

// The first supply figure of a level row is the number of places; the upgrade popup reads the same
// figure for its "before" and "after" labels.
int PopupOtherWorldRegistration::Places(const CharacterRegistrationData& registration) {
    const auto row = LevelRow(registration);
    return row && !row->_supply.empty() ? row->_supply.front() : 0;
}

// Without a buff the price passes through untouched in 64 bits; the discount works on an `int`, so
// a discounted price has to fit one.
std::int64_t PopupOtherWorldRegistration::RevivePrice(std::int64_t price, int buff) {
    return buff > 0 ? CheckConsumeTradeCenter::Discounted(static_cast<int>(price), buff) : price;
}

// ---- The building.

int PopupOtherWorldRegistration::WorldId() const {
    const auto city = Inventory::Instance().GetCityInfo(_cityId);
    return city ? city->_worldId : GameData::Instance()._otherWorldID;
}

// Can run again on a popup that is already built. The strip is then only set up anew with the
// present number of places, and `_selectList` keeps what the player had chosen; only the first run
// fills it from the registered heroes.
void PopupOtherWorldRegistration::InitPopup(int cityId) {
    FriendsManager::Instance().ClearFriendsBattleList();
    GameData::Instance().ClearDesignPeriodEvent();
    _cityId = cityId;
    const auto city = Inventory::Instance().GetCityInfo(cityId);
    _registrationData = TownRegistration();
    _registrationIdx = city->_registrationIdx;
    // Raised by the hero strip, as it is put above the popup.
    _characterToolTip = BaseCardToolTip::AddRaised<CharacterCardToolTip>(GetNode(), 0);
    _formDeployTab = Find("CharaterRoot");
    const int places = Places(*_registrationData);
    // The strip may report a choice later on, so the callback is tied to the life of this popup.
    const auto listSelected =
        WhileAlive([this](Shared<BaseObject> data, bool isSelect) { SelectCard(data, isSelect); });
    if (!_characterList) {
        ObjectListBottom& strip = ObjectListBottom::AddTo(_formDeployTab->Find("Prefab_CharacterListBot"));
        strip._toolTipScript = _characterToolTip.Get();
        strip.init(CardType::Character_Registration_SelectItem, places, listSelected, ObjectListBottom::Sort::Attack);
        // One above the popup's own depth, so that the strip is drawn over it.
        strip.ChangeDepth(Modal::DepthOf(GetNode()) + 1);
        // Has to be set before `UpdateRegistration`, which marks the registered heroes on the
        // strip through this handle.
        _characterList = strip;
        UpdateRegistration();
    } else {
        _characterList->init(CardType::Character_Registration_SelectItem, places, listSelected,
                             ObjectListBottom::Sort::Attack);
    }
    _isResurrectionEventBuff = ResurrectionBuff(city->_worldId) > 0;
    Show("Revive/HotTime", _isResurrectionEventBuff);
    UpdateCharacterList();
}

// Starts the selection from what is registered and marks the same heroes on the strip, so that
// both show one state.
void PopupOtherWorldRegistration::UpdateRegistration() {
    _selectList.clear();
    for (const std::int64_t idx : _registrationData->_characterList) {
        // An index of 0 in the registered list stands for no hero, so it has no character to look
        // up.
        if (idx == 0) continue;
        _selectList.Add(Inventory::Instance().GetCharacterData(idx));
        _characterList->Select(idx);
    }
}

// Rebuilds the places from nothing: one card for each chosen hero, then empty cards up to the
// number of places. With 5 places and 2 heroes the second loop runs for k = 2, 3 and 4 and adds
// three empty cards.
void PopupOtherWorldRegistration::UpdateCharacterList() {
    Grid& grid = _formDeployTab->Find<Grid>("CharacterSet");
    grid.GetNode().DestroyChildren();
    // Read again, since the level may have risen since the popup opened. `CommitSelection` later
    // compares against this same record.
    _registrationData = TownRegistration();
    const int places = Places(*_registrationData);
    Inventory& inventory = Inventory::Instance();
    for (int k = 0; k < _selectList.Count(); ++k) {
        const auto hero = _selectList[k].As<Character>();
        const auto wait = inventory.GetWaitBattleTime(hero->_idx);
        // A hero with no rest on record gets the default time, which clears a rest left over from
        // before. `UnSelectCard` relies on this value to tell who is still resting.
        hero->_waitBattleTime = wait ? wait->_limitTime : DateTime();
        Node& holder = grid.GetNode().AddChild(Format("{0}", k));
        ShowHeroCard(holder, hero, CardType::Character_Registration_SelectItem, _characterToolTip.Get());
        // Made after the popup has wired its buttons: a press gives the hero back and reports nothing to the director.
        for (Button* button : holder.GetAllInChildren<Button>())
            button->onClick.Set(this, &PopupOtherWorldRegistration::UnSelectCard);
    }
    for (int k = _selectList.Count(); k < places; ++k)
        ShowHeroCard(grid.GetNode().AddChild("Empty"), nullptr, CardType::Character_Registration_Selected);
    grid.Reposition();
    // Keeps the strip's limit equal to the places just drawn, also after the building has gained a
    // level.
    if (_characterList) _characterList->SetMaxCount(places);
}

void PopupOtherWorldRegistration::UpdateBottomCharacterList() {
    if (_characterList) _characterList->StartCardAnimation();
}

// Called by the strip when a hero is marked or unmarked there; the strip has its own mark by then,
// so only the list and the places have to follow.
void PopupOtherWorldRegistration::SelectCard(const Shared<BaseObject>& data, bool isSelect) {
    if (isSelect) {
        _selectList.Add(data);
    } else {
        _selectList.Remove(data);
    }
    UpdateCharacterList();
}

// Takes a hero off his place. An expedition under way blocks this for everyone and a running rest
// blocks it for that hero, each with a message; a press during the strip's card animation, or on a
// card with no hero behind it, is dropped silently.
void PopupOtherWorldRegistration::UnSelectCard(Button& button) {
    const auto& expedition = GameData::Instance()._expeditionInfo;
    if (expedition && expedition->_isExpedition) return ToastTop(Texts::kOtherLords);
    if (!_characterList || _characterList->IsCardAnimation()) return;
    const auto hero = PartyPick::UnitAt(_selectList, button.GetNode()).As<Character>();
    if (!hero) return;
    if (hero->_waitBattleTime > Util::GetCurrentTime()) return ToastCenter(kTextStillResting);
    // Hands over both the list and the strip, so that the hero leaves his place and can be picked
    // again below. The places are redrawn only afterwards, from the shortened list.
    PartyPick::GiveBack(_selectList, *_characterList, hero);
    UpdateCharacterList();
}

void PopupOtherWorldRegistration::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "No" || name == "Close") {
        // Before `Close`, as the selection exists only in this popup.
        CommitSelection();
        return Close();
    }
    if (name == "Upgrade") {
        // Asked before the upgrade popup opens, so that at the top level the player gets a message
        // instead.
        if (!LevelRow(*_registrationData, 1)) return ToastTop(kTextRegistrationTopLevel);
        return Popups().Show<PopupOtherWorldRegistrationUpgrade>().InitPopup(_cityId);
    }
    if (name == "Revive") OfferRevive();
}

// Sends the whole selection as the new list, not the differences. An empty selection counts as
// changed, so it is sent even when nobody was registered.
void PopupOtherWorldRegistration::CommitSelection() {
    const List<std::int64_t> selected = _selectList.Map([](const auto& hero) { return hero->_idx; });
    if (!IsChanged(selected, _registrationData->_characterList)) return;
    const GameData& account = GameData::Instance();
    SendRequest<WWWDeployRegistration>([&](auto& input) {
        input._worldId = account._otherWorldID;
        input._cityId = account._otherWorldCityID;
        input._registrationIdx = _registrationIdx;
        input._registrationId = _registrationData->_registrationId;
        input._characterList = selected;
    });
}

// Asks before anything is paid. The price is worked out here, once, and handed to the question;
// `ReviveCallBack` takes it back from there, so the price shown is the one checked.
void PopupOtherWorldRegistration::OfferRevive() {
    if (!Inventory::Instance().ExistwWaitBattleTime()) return ToastTop(kTextNobodyResting);
    const int buff = ResurrectionBuff(WorldId());
    if (buff > 0) _isResurrectionEventBuff = true;
    // A price setting that is missing or is no number counts as 0.
    const std::int64_t price = RevivePrice(TryParseLong(Tables().GameConfig("RESURRECTION_PRICE")).value_or(0), buff);
    auto& buySell = Popups().Show<PopupBuySell>();
    buySell.InitPopup(PopupBuySell::eType::Revive_Registration, price, CurrencyId::kEventCash);
    buySell._callBackScript =
        WhileAlive([this](Button& pressed, PopupBuySell& popup) { ReviveCallBack(pressed, popup); });
}

// Receives the buttons pressed in the question; whatever is not "Ok" does nothing here.
void PopupOtherWorldRegistration::ReviveCallBack(Button& button, PopupBuySell& popup) {
    if (button.Name() != "Ok") return;
    const GameData& account = GameData::Instance();
    // Both kinds of cash count together: 30 and 50 cover a price of 80, since only a smaller sum
    // is refused.
    if (account._cash() + account._eventCash() < popup.getPrice()) {
        MsgBox::Ask(Texts::kGemsShort, [] { PopupQuickShopList::QuickShop(CurrencyId::kEventCash); });
        return;
    }
    // Asked a second time, because the last rest may have run out while the question stood open.
    if (!Inventory::Instance().ExistwWaitBattleTime()) return ToastTop(kTextNobodyResting);
    SendRequest<WWWInitWaitBattleTime>(
        [&](auto& input) {
            input._worldId = WorldId();
            input._cityId = _cityId;
            input._registrationIdx = _registrationData->_registrationIdx;
            input._isEventBuff = _isResurrectionEventBuff;
        },
        &button);
}

void PopupOtherWorldRegistration::OnCharacterChanged(std::int64_t) {
    // Copied to a local first, since `CloseNow` ends this popup and the member should not be read
    // after it.
    const int cityId = _cityId;
    CloseNow();
    Popups().Show<PopupOtherWorldRegistration>().InitPopup(cityId);
}

// ---- Its upgrade.

void PopupOtherWorldRegistrationUpgrade::InitPopup(int cityId) {
    _cityId = cityId;
    const auto city = Inventory::Instance().GetCityInfo(cityId);
    _registrationIdx = city ? city->_registrationIdx : 0;
    _checkConsumeFacilityUpgrade = Find<CheckConsumeFacilityUpgrade>("Normal/Resource/CheckConsume");
    SetText("MaxLevel/Label", Tables().String(Texts::kCampAtTopLevel));
    UpdateInfo();
}

void PopupOtherWorldRegistrationUpgrade::UpdateMoneyInfo() {
    SetText("Money/Count", Format("{0:N0}", GameData::Instance()._gold()));
}

// Reads the building afresh at each call, so calling it after an upgrade is enough to show the new
// level. Both rows are needed: without either of them the popup shows only its top-level notice,
// and the cost is not set up.
void PopupOtherWorldRegistrationUpgrade::UpdateInfo() {
    UpdateMoneyInfo();
    const auto registration = TownRegistration();
    _designFacilityLevel = registration ? LevelRow(*registration) : nullptr;
    _designNextFacilityLevel = registration ? LevelRow(*registration, 1) : nullptr;
    const bool canRise = _designFacilityLevel && _designNextFacilityLevel;
    Show("Normal", canRise);
    Show("Upgrade", canRise);
    Show("MaxLevel", !canRise);
    if (!canRise) return;
    const auto describe = [this](const DesignFacilityLevelData& row, std::string_view level, std::string_view side) {
        FillText(Format("Normal/UpgradeBenefit/{0}", level), row._level);
        SetText(Format("Normal/UpgradeBenefit/{0}/Label1", side),
                Format(Tables().String(kTextPlaces), row._supply.Get(0, 0)));
        // The second supply figure is divided by 60.0 and not by 60, so that 90 reads as 1.5 hours
        // instead of 1. A row without that figure shows 0.
        SetText(Format("Normal/UpgradeBenefit/{0}/Label2", side),
                Format(Tables().String(kTextRestHours), row._supply.Get(1, 0) / 60.0));
    };
    describe(*_designFacilityLevel, "BeforeLevel", "Now");
    describe(*_designNextFacilityLevel, "AfterLevel", "After");
    // The cost comes from the row of the next level, the one being bought.
    _checkConsumeFacilityUpgrade->init(_designNextFacilityLevel, this);
}

void PopupOtherWorldRegistrationUpgrade::Message(Button& button) {
    if (button.Name() == "Close") return Close();
    if (button.Name() != "Upgrade") return;
    const auto registration = TownRegistration();
    const auto city = Inventory::Instance().GetCityInfo(_cityId);
    if (!registration || !city) return;
    // Relies on the cost that `UpdateInfo` set up; the button that leads here is shown only when
    // it did.
    if (!_checkConsumeFacilityUpgrade->CanPay()) return ToastTop(Texts::kCannotPayThat);
    SendRequest<WWWUpgradeRegistration>(
        [&](auto& input) {
            input._worldId = city->_worldId;
            input._cityId = city->_cityId;
            input._registrationId = registration->_registrationId;
            input._registrationIdx = _registrationIdx;
            // The level the building has now, not the one it rises to.
            input._level = registration->_level;
        },
        &button);
}
