/*
 * Fills the requests about the other world's cities and applies their answers: city info,
 * registrations, guard posts, sanctums, tiles, fortresses, the town and its trade centre. Requests
 * for the city being looked at take its ids from GameData just before sending. Answers go into
 * Inventory, after which the map, the open popups and the union's progress are brought up to date.
 * The trade centre's buy, refill and upgrade answers write into the held town, so WWWGetOtherTown
 * or WWWCreateCity must have stored one before them.
 */
#include "features/other_world/other_world_endpoints.h"

#include "app/scene_director.h"
#include "design/feature/other_world/design_other_world.h"
#include "design/table_manager.h"
#include "features/essence/popup_other_sanctum_abandon.h"
#include "features/events/event_buff_manager.h"
#include "features/heroes/popup_character_info.h"
#include "features/mail/popup_mail_get.h"
#include "features/missions/mission_endpoints.h"
#include "features/other_world/other_world_scene.h"
#include "features/other_world/popup_other_world_report.h"
#include "features/other_world/popup_other_world_town.h"
#include "features/other_world/popup_trade_center.h"
#include "features/other_world/popup_watch_house.h"
#include "features/other_world/popup_world_map.h"
#include "features/world/world_scene.h"
#include "foundation/texts.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/union_manager.h"
#include "ui/effects/town_effects.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

namespace {

// Lists the worlds of the design table, not those where the player has a city, so requests built
// from it cover every world the game defines.
List<int> OtherWorldIds() {
    List<int> ids;
    for (const auto& world : Tables().getOtherWorldList()) ids.Add(static_cast<int>(world->_id));
    return ids;
}

void OpenSanctumAbandon() { Popups().Show<PopupOtherSanctumAbandon>().InitPopup(); }

/// The city being looked at, as the answers that touch it name it.
template <class Input>
void FillCurrentCity(Input& input) {
    const GameData& account = GameData::Instance();
    input._worldId = account._otherWorldID;
    input._cityId = account._otherWorldCityID;
    // The two index fields are filled only for input types that declare them. For the others the
    // branch is dropped at compile time, which lets one helper serve the tile, fortress and town
    // requests.
    if constexpr (requires { input._cityIdx; }) input._cityIdx = account._otherWorldCityIdx;
    if constexpr (requires { input._worldIdx; }) input._worldIdx = account._otherWorldIdx;
}

void RefreshMap() {
    OtherWorldScene::IfMap(&OtherWorldManager::UpdateTownState);
    // Redraws all tiles, for answers that may touch many of them. A change to a single post passes
    // its own tile id instead, as in WWWDeployGuardpost.
    OtherWorldScene::IfMap(&OtherWorldManager::UpdateWorldState, OtherWorldManager::kEveryTile);
}

}  // namespace

void WWWGetCityInfo::OnSuccess() { Inventory::Instance().SetCityInfo(_outputParam._cityInfoList); }

void WWWGetRegistration::Req() {
    _inputParam._worldIdList = OtherWorldIds();
    Endpoint::Req();
}

void WWWGetRegistration::OnSuccess() { Inventory::Instance().SetRegistration(_outputParam._registrationParam); }

void WWWGetGuardpost::Req() {
    _inputParam._worldId = GameData::Instance()._otherWorldID;
    _inputParam._cityId = GameData::Instance()._otherWorldCityID;
    Endpoint::Req();
}

void WWWGetGuardpost::OnSuccess() {
    Inventory::Instance().setGuardPostListData(_outputParam._list);
    // The check takes no arguments and so works from state already held; it has to follow the
    // storing of the posts.
    UnionManager::Instance().CheckGuardPostCount();
}

void WWWGetNewEssence::Req() {
    // A chosen world below 1 means all of them: 0 sends every id of the design table, while 3
    // sends a list with 3 alone.
    _inputParam._worldIdList = _inputParam._selectWorld < 1 ? OtherWorldIds() : List<int>{_inputParam._selectWorld};
    Endpoint::Req();
}

void WWWGetNewEssence::OnSuccess() {
    Inventory::Instance().SetNewEssenceList(_outputParam._essenceDataList);
    // The popup gets no list of its own, so it opens only after the sanctums are stored, and only
    // in the scene it belongs to.
    if (SceneDirector::IsScene("OtherWorld")) OpenSanctumAbandon();
    // Back to 0, which Req reads as every world, so an earlier choice does not narrow a later
    // request made through this object.
    _inputParam._selectWorld = 0;
    GameData::Instance().SaveNewObjectData();
}

void WWWCreateWorld::OnSuccess() { Inventory::Instance().AddCityInfo(_outputParam._cityDataList); }

// Sets up the new city entirely from the answer: the held city info gets its indices, a town
// record is built, the world's registration is filled in, and then the scene changes.
void WWWCreateCity::OnSuccess() {
    Inventory& inventory = Inventory::Instance();
    const CreateCityParamOutput& out = _outputParam;
    // The chooser asks only for a city whose info it holds, without a lord yet.
    const auto city = inventory.GetCityInfo(out._cityId);
    // The city info was held before the city had a lord or buildings, so their indices are written
    // into it now.
    city->_lordIdx = out._lordData->_lordIdx;
    city->_registrationIdx = out._registrationData->_registrationIdx;
    city->_tradeCenterIdx = out._tradeCenterData->_idx;
    // Converted before the trade centre goes into the town record below, so that the held town has
    // a usable time from the start.
    out._tradeCenterData->_remainTradeUpdateTime =
        Util::gettimeof64bit(out._tradeCenterData->_remainTradeUpdateTimeDouble);
    // Puts together the same kind of record that WWWGetOtherTown receives, so the town is held
    // without a second request.
    GetOtherTownParamOutput town;
    town._worldId = out._worldId;
    town._cityId = out._cityId;
    town._lordData = out._lordData;
    town._registrationData = out._registrationData;
    town._tradeCenterData = out._tradeCenterData;
    inventory.SetOtherTownParam(town);
    auto registration = inventory.GetRegistration(out._worldId);
    // Registrations are looked up by world. One that exists keeps its ids and level and takes only
    // the hero list; a missing one is made from the answer.
    if (!registration) {
        registration = MakeShared<RegistrationParam>();
        registration->_worldId = out._worldId;
        registration->_cityId = out._cityId;
        registration->_registrationData->_registrationIdx = out._registrationData->_registrationIdx;
        registration->_registrationData->_registrationId = out._registrationData->_registrationId;
        registration->_registrationData->_level = out._registrationData->_level;
        inventory.SetRegistration(registration);
    }
    registration->_registrationData->_characterList = out._registrationData->_characterList;
    // Comes last, so the scene being loaded finds the city, town and registration already stored.
    SceneDirector::ChangeScene("World", SceneDirector::LoadingType::Normal);
}

void WWWGetTile::Req() {
    FillCurrentCity(_inputParam);
    Endpoint::Req();
}

void WWWGetTile::OnSuccess() {
    Inventory& inventory = Inventory::Instance();
    // The flag is copied out before it is cleared on the next line; the other way round it would
    // be false every time. The city is then stored as no longer new, while GameData still
    // remembers that this entry was the first.
    GameData::Instance()._otherWorldIsNew = _outputParam._cityInfo->_isNew;
    _outputParam._cityInfo->_isNew = false;
    inventory.SetCityInfo(_outputParam._cityInfo);
    // An index of 0 or less means the answer brings no guard post, and storing it would add an
    // empty one.
    if (_outputParam._guardpost._idx > 0) inventory.SetGuardPost(_outputParam._guardpost);
    inventory.setOtherWorldTileListData(_outputParam._list);
    UnionManager::Instance().CheckGuardPostCount();
}

void WWWGetFortress::Req() {
    FillCurrentCity(_inputParam);
    Endpoint::Req();
}

void WWWGetFortress::OnSuccess() { Inventory::Instance().SetFortress(_outputParam._fortressDataList); }

void WWWGetOtherTown::Req() {
    FillCurrentCity(_inputParam);
    Endpoint::Req();
}

// Expects the answer to carry both a trade centre and a lord, since both are read whether or not
// the town is stored.
void WWWGetOtherTown::OnSuccess() {
    TradeCenterData& trade = *_outputParam._tradeCenterData;
    // Done before the town is stored, so the held record already has the converted time.
    trade._remainTradeUpdateTime = Util::gettimeof64bit(trade._remainTradeUpdateTimeDouble);
    // An answer without a valid world and city leaves the held town as it was.
    if (_outputParam._worldId > 0 && _outputParam._cityId > 0) Inventory::Instance().SetOtherTownParam(_outputParam);
    const LordData& lord = *_outputParam._lordData;
    UnionManager::Instance().SendFixProgressCount(UnionManager::Condition::LevelUp_Lord, lord._lordId, lord._level);
}

namespace {

void RefreshTown(int cityId) {
    if (PopupOtherWorldTown* town = PopupOtherWorldTown::FindOpen(cityId)) town->UpdateInfo();
}

/// The server refuses a price that an event buff lowered and it no longer does: the trade centre closes.
bool RepriceTradeCenter(WWWState result) {
    // Buying and refilling both come here on failure. Any other result returns false and changes
    // nothing on screen.
    if (result != WWWState::STATE_EVENT_NOT_SYNC) return false;
    Popups().Close(PopupType::OtherWorldTradeCenter);
    ToastTop(Texts::kEventChanged);
    // Asks for the buffs now in force, since the ones held gave a price the server refused.
    SendRequest<WWWGetEventBuff>();
    return true;
}

}  // namespace

void WWWGetTradeCenter::OnSuccess() {
    TradeCenterData& trade = *_outputParam._tradeCenterData;
    trade._remainTradeUpdateTime = Util::gettimeof64bit(trade._remainTradeUpdateTimeDouble);
}

void WWWBuyTradeCenter::OnSuccess() {
    GameData& account = GameData::Instance();
    const BuyTradeCenterParamOutput& out = _outputParam;
    // The gold spent is the gold held minus the gold the server reports, so it must be worked out
    // before set_gold overwrites the old amount. With 5000 held and 4200 returned, 800 is sent as
    // progress. A purchase that leaves gold unchanged gives 0 and sends nothing.
    if (const std::int64_t spent = account._gold() - out._gold; spent > 0) {
        UnionManager::Instance().SendProgress(UnionManager::Condition::Buy_TraceCenter, out._worldId, spent, false);
    }
    Inventory::Instance().changeItemListData(out._itemList);
    account.set_gold(out._gold);
    account.set_cash(out._cash);
    account.set_eventCash(out._eventCash);
    // Bound by reference, so the lines below change the held town itself. A town must be held at
    // this point.
    TradeCenterData& trade = *Inventory::Instance().GetOtherTownParam()->_tradeCenterData;
    trade._remainTradeCount = out._remainTradeCount;
    trade._remainTradeUpdateTimeDouble = out._remainTradeUpdateTimeDouble;
    // The raw and the converted time are written together so that they keep describing the same
    // moment.
    trade._remainTradeUpdateTime = Util::gettimeof64bit(out._remainTradeUpdateTimeDouble);
    trade._strItemTypeList = out._strItemTypeList;
    trade._strItemCountList = out._strItemCountList;
    if (auto* popup = Popups().GetPopupScript<PopupOtherWorldTradeCenter>()) {
        popup->UpdateTradeHistoryList();
        popup->UpdateInformation();
    }
    RefreshTown(account._otherWorldCityID);
    Popups().Show<PopupMailGet>().InitPopup(out._tradeItem, 0, 0, 0, 0);
    SceneDirector::Instance().UpdateMoneyInfo();
}

bool WWWBuyTradeCenter::OnFailure(STATE result) { return RepriceTradeCenter(result); }

void WWWInitTradeCenter::OnSuccess() {
    const InitTradeCenterParamOutput& out = _outputParam;
    Inventory::Instance().changeItemListData(out._itemList);
    TradeCenterData& trade = *Inventory::Instance().GetOtherTownParam()->_tradeCenterData;
    trade._remainTradeCount = out._remainTradeCount;
    trade._remainTradeUpdateTimeDouble = out._remainTradeUpdateTimeDouble;
    trade._remainTradeUpdateTime = Util::gettimeof64bit(out._remainTradeUpdateTimeDouble);
    // The refill starts a new count, so the record of what was bought is emptied before the popup
    // redraws its history.
    trade._strItemTypeList.clear();
    trade._strItemCountList.clear();
    if (auto* popup = Popups().GetPopupScript<PopupOtherWorldTradeCenter>()) {
        popup->UpdateTradeHistoryList();
        popup->UpdateInformation();
        popup->initProduction();
    }
    RefreshTown(GameData::Instance()._otherWorldCityID);
    SceneDirector::Instance().UpdateMoneyInfo();
}

bool WWWInitTradeCenter::OnFailure(STATE result) { return RepriceTradeCenter(result); }

void WWWUpgradeTradeCenter::OnSuccess() {
    const UpgradeTradeCenterParamOutput& out = _outputParam;
    Inventory::Instance().changeItemListData(out._itemList);
    // Only the level and the remaining count change here; the update time and the purchase history
    // of the held trade centre stay as they are.
    TradeCenterData& trade = *Inventory::Instance().GetOtherTownParam()->_tradeCenterData;
    trade._level = out._level;
    trade._remainTradeCount = out._remainTradeCount;
    RefreshTown(out._cityId);
    Popups().IfOpen(&PopupOtherWorldTradeCenterUpgrade::UpdateInfo);
    Popups().IfOpen(&PopupOtherWorldTradeCenter::UpdateInformation);
    Popups().Show<PopupFXFacilityUpgrade>(PopupAnimation::None, false).InitPopupTradeCenter(out._level);
    SceneDirector::Instance().UpdateMoneyInfo();
}

void SendDeployGuardpost(const GuardPost& post, std::int64_t charIdx, int charId, Button* button) {
    SendRequest<WWWDeployGuardpost>(
        [&](auto& input) {
            input._worldId = post._worldId;
            input._cityId = post._cityId;
            input._tileId = post._tileId;
            input._guardpostIdx = post._idx;
            input._guardpostId = post._guardpostId;
            input._charIdx = charIdx;
            input._charId = charId;
        },
        button);
}

void WWWDeployGuardpost::OnSuccess() {
    Inventory::Instance().SetGuardPost(_outputParam._data);
    UnionManager::Instance().CheckGuardPostBonusCharacter(_outputParam._data);
    // The hero chooser has done its work and closes; the watch house popup then redraws from the
    // post stored above.
    Popups().Close(PopupType::WatchHouseCharacter);
    Popups().IfOpen(&PopupWatchHouse::UpdateInfo);
    // Only the tile of this post has changed, so the rest of the map is not redrawn.
    OtherWorldScene::IfMap(&OtherWorldManager::UpdateWorldState, _outputParam._data._tileId);
    Popups().IfOpen(&PopupCharacterInfo::UpdateCharacterInfo, std::int64_t{0});
}

void WWWUpgradeGuardpost::OnSuccess() {
    Inventory::Instance().changeItemListData(_outputParam._itemList);
    Inventory::Instance().SetGuardPost(_outputParam._data);
    UnionManager::Instance().CheckGuardPostCount();
    Popups().IfOpen(&PopupWatchHouse::UpdateInfo);
    Popups().IfOpen(&PopupWatchHouseUpgrade::UpdateInfo);
    Popups()
        .Show<PopupFXFacilityUpgrade>(PopupAnimation::None, false)
        .InitPopupWatchHouse(_outputParam._data._guardpostLevel);
    SceneDirector::Instance().UpdateMoneyInfo();
}

void RequestCityReport(const CityInfoData* city, Button* button) {
    // Tested before the request because a report brings items, which need room in the storage.
    if (GameData::Instance().isItemFull(0)) return ToastCenter(Texts::kStorageFullForReport);
    if (!city) return;
    SendRequest<WWWReportOtherWorld>(
        [&](auto& input) {
            input._worldIdx = input._cityIdx = city->_worldIdx;
            input._worldId = city->_worldId;
            input._cityId = city->_cityId;
        },
        button);
}

// Shows the earnings and then resets the city's posts. The report popup is given the whole answer,
// so it has the amounts from before the reset.
void WWWReportOtherWorld::OnSuccess() {
    Inventory& inventory = Inventory::Instance();
    inventory.changeItemListData(_outputParam._itemList);
    RefreshMap();
    Popups().Show<PopupOtherWorldReport>().InitPopup(_outputParam);
    inventory.SetCityInfo(_outputParam._cityInfo);
    // Each post is taken by value, so clearing its counters changes the copy that is stored and
    // not the answer.
    for (GuardpostPramOutPutData post : _outputParam._list) {
        // The answer may list posts of other cities; those have not been collected and keep their
        // counters.
        if (post._cityId != _inputParam._cityId) continue;
        post._exploreCount = 0;
        post._exploreProfit = 0;
        inventory.SetGuardPost(post);
    }
    UnionManager::Instance().CheckGuardPostCount();
    Popups().IfOpen(&PopupWorldMap::UpdateState);
}

// What is applied depends on the scene. The other world takes everything, the world scene takes
// the city and guard posts, and anywhere else nothing is stored. Progress for found fortresses is
// sent in all cases.
void WWWCalcSchedule::OnSuccess() {
    Inventory& inventory = Inventory::Instance();
    const bool isInOtherWorld = SceneDirector::IsScene("OtherWorld");
    if (isInOtherWorld || WorldScene::Current()) {
        // The city info is taken only when the server says that it calculated turns; the guard
        // posts below are stored either way.
        if (_outputParam._isCalc) {
            inventory.SetCityInfo(_outputParam._cityInfo);
            WorldScene::IfCurrent(&WorldScene::UpdateOtherWorldNew);
        }
        for (const auto& post : _outputParam._guardpostList) inventory.SetGuardPost(post);
        UnionManager::Instance().CheckGuardPostCount();
        // Fortresses and tiles are kept only while the other world is on screen. They are stored
        // before RefreshMap so that the map draws the new state.
        if (isInOtherWorld) {
            for (const auto& fortress : _outputParam._fortList) inventory.SetFortress(fortress);
            for (const auto& tile : _outputParam._tileList) inventory.SetOtherWorldTile(tile);
        }
        if (isInOtherWorld) {
            RefreshMap();
            Popups().IfOpen(&PopupWatchHouse::UpdateInfo);
        } else {
            // Without city info in the answer, -1 is passed in place of a world id.
            Popups().IfOpen(&PopupWorldMap::UpdateNew, _outputParam._cityInfo ? _outputParam._cityInfo->_worldId : -1);
        }
    }
    // Outside the scene check, so finds made while the player is elsewhere still count: two
    // fortresses in the list send a progress of 2, an empty list sends nothing.
    if (const int found = _outputParam._fortList.Count(); found > 0) {
        WWWMissionProgress::SendProgress(WWWMissionProgress::Condition::Fortress_Find, found);
    }
}
