/*
 * Stores the answers to the login queries in the singletons that the rest of the game reads:
 * Global, Inventory, GameData, NoticeMsg and FacebookManager. Most handlers hand the received list
 * over as it is. The exceptions are the game config, which is regrouped by type, the push options,
 * which become booleans, and the friends, whose unknown rows are filled with defaults before an
 * open friends popup is told.
 */
#include "app/account/login_query_endpoints.h"

#include "app/account/account_endpoints.h"
#include "app/account/account_screens.h"
#include "app/global.h"
#include "app/providers/facebook_manager.h"
#include "foundation/util.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/messages/notice_msg.h"

namespace {

// The user id in a friend's row when the server has no account for that friend.
constexpr int kNoAccount = -1;

}  // namespace

void WWWGetGameConfig::OnSuccess() {
    auto& entries = Global::Instance()._dicGameConfig;
    // Emptied first because the loop appends; a second answer would otherwise double the entries
    // of each type.
    entries.Clear();
    for (const GameConfig& entry : _outputParam._list) entries.GetOrAdd(entry._type).Add(entry);
}

void WWWGetGuide::OnSuccess() {
    for (const int id : _outputParam._guideList) Inventory::Instance().AddGuide(id);
}

void WWWGetScenario::OnSuccess() {
    for (const int id : _outputParam._scenarioList) Inventory::Instance().AddScenario(id);
}

void WWWGetTutorial::OnSuccess() {
    for (const int group : _outputParam._tutorialData) Inventory::Instance().AddTutorial(group);
}

// The push token and guild id are read at sending time, so a guild joined since the object was
// made is included. Both must be set before the base call sends the input.
void WWWGetOption::Req() {
    FillPushToken(_inputParam);
    _inputParam._guildId = GameData::Instance()._guildId;
    Endpoint::Req();
}

void WWWGetOption::OnSuccess() {
    GameData& account = GameData::Instance();
    // The server sends these switches as numbers; any value other than 1 counts as off.
    account.pushEnable = _outputParam._pushEnable == 1;
    account._pushWorldBossEnable = _outputParam._pushWorldBossEnable == 1;
    account._pushRaidBossEnable = _outputParam._pushRaidBossEnable == 1;
}

void WWWGetUserOption::OnSuccess() { GameData::Instance()._isPvpAutoSave = _outputParam._isPvpAutoSave; }

void WWWGetShopBuyCount::OnSuccess() { Inventory::Instance().AddShopBuyCount(_outputParam._dataList); }

void WWWGetShopBuyCountForStep::OnSuccess() { Inventory::Instance().AddShopBuyCountForStep(_outputParam._dataList); }

void WWWGetGatchaBuyCount::OnSuccess() { Inventory::Instance().AddGachaBuyCount(_outputParam._dataList); }

void WWWGetItemGatchaBuyCount::OnSuccess() { Inventory::Instance().AddItemGachaBuyCount(_outputParam._dataList); }

void WWWGetNotice::OnSuccess() {
    for (const NoticeInfo& notice : _outputParam._listData) NoticeMsg::Instance().AddNotice(notice);
}

void WWWGetFriendsInfo::OnSuccess() {
    // Each row is a copy, so the defaults reach FacebookManager while the popup below gets the
    // answer as it was received.
    for (GetFriendsInfoData row : _outputParam._dataList) {
        if (row._userId == kNoAccount) {
            // The id is saved first because the reset wipes the whole row, and it is what still
            // identifies the friend.
            const std::string id = row._id;
            row = {};
            row._id = id;
            row._userId = kNoAccount;
            row._honorPoint = 1;
            row._lastLogoutTime = Util::gettimeof64bit(Util::GetCurrentTime());
        }
        FacebookManager::Instance().SetServerData(row);
    }
    AccountScreens::RecvFriendsServerData(_outputParam);
}
