/*
 * Opens the session and connects the player, then spreads the server's answer over the account's
 * state. A successful session either sends a waiting account move or goes on to connect.
 * Connecting fills its request from the device and the last login. Its answer then passes through
 * the funds, the timed points and the profile, and after them come the reports and the change of
 * scene. A rejected platform takes another path, which ends in a popup for moving the account.
 */
#include "app/account/session_endpoints.h"

#include "app/account/account_endpoints.h"
#include "app/account/account_screens.h"
#include "app/analytics/analytics_integration.h"
#include "app/analytics/crash_report_integration.h"
#include "app/global.h"
#include "app/providers/facebook_manager.h"
#include "app/providers/game_services_manager.h"
#include "app/scene_director.h"
#include "features/world/report/search_report_data_manager.h"
#include "foundation/log.h"
#include "foundation/util.h"
#include "platform/services/host.h"
#include "state/currency.h"
#include "state/game_data.h"
#include "state/hooks.h"
#include "state/inventory.h"
#include "state/records/server_time.h"
#include "ui/account/popup_name_input.h"
#include "ui/popup/popup_manager.h"

namespace {

// Runs when the answer marks the account as a guest. The stored game services ID is emptied
// whether or not that service is authenticated, while each `Logout` is called only if its provider
// is logged in.
void SignOutOfProviders() {
    if (FacebookManager::IsLogin()) FacebookManager::Instance().Logout(true);
    GameServicesManager::SetLoginID("");
    if (GameServicesManager::Instance().IsAuthenticated()) GameServicesManager::Instance().Logout();
}

}  // namespace

void WWWGetSession::OnSuccess() {
    WebConnector::Session()._isSession = true;
    // The exchange empties the slot before the request goes out, so a stored move is sent once.
    // The next session to open finds null there and connects instead.
    if (const Handle<WWWAccountMove> move = std::exchange(Global::Instance()._AccountMove, nullptr)) {
        move->Req();
    } else {
        WebConnector::Connect();
    }
}

void WWWConnect::Req() {
    const DeviceFacts& device = Host::Instance().Facts();
    const std::string& system = device.operatingSystem;
    _inputParam._loginType = Global::LastLoginType();
    _inputParam._userKey = Global::LastLoginID();
    // Android's text is cut at the first '/', so "Android 13/API 33" becomes "Android 13". Without
    // a slash `find` gives `npos`, and `substr` keeps the whole text.
    _inputParam._osType = device.platform == HostPlatform::Android ? system.substr(0, system.find('/')) : system;
    _inputParam._modelName = device.model;
    // The fields above must be filled before the base request runs.
    Endpoint::Req();
}

void WWWConnect::OnSuccess() {
    WebConnector::Session()._requestKey = _outputParam._requestKey;
    Global::Instance()._accountPermission = _outputParam._accountPermission;
    GameData::Instance()._userId = _outputParam._userId;
    SearchReportDataManager::Instance().KeepFor(_outputParam._userId);
    FriendsManager::Instance().KeepFor(_outputParam._userId);
    GameData::Instance()._userName = _outputParam._userName;
    ApplyFunds();
    ApplyTimedPoints();
    ApplyProfile();
    if (_outputParam._isGuest) SignOutOfProviders();
    // Must follow the three `Apply` steps: `Schedule` reads the gold, the cash and the points from
    // `GameData`, and every event record takes its user ID, honor points and creation time from
    // there.
    Report();
    Enter();
}

// Takes care of `STATE_INVALID_PLATFORM` alone and answers false for any other result. The user
// code comes from the failed answer, but the platform is set to this build's own before the popup
// opens.
bool WWWConnect::OnFailure(STATE result) {
    if (result != STATE::STATE_INVALID_PLATFORM) return false;
    // Edits the present record in place, since `ApplyProfile`, which puts a new one there, runs
    // only on success.
    UserInfoPramOutPutData& userInfo = *GameData::Instance()._userInfo;
    userInfo._userCode = _outputParam._userInfo._userCode;
    userInfo._word.clear();
    userInfo._platform = kPlatformName;
    userInfo._platformId = kPlatformId;
    Popups().Show(PopupType::AccountMovePWInput);
    return true;
}

void WWWConnect::ApplyFunds() const {
    GameData& account = GameData::Instance();
    const ConnectParamOutPut& answer = _outputParam;
    // Past the setter, which would report the whole fortune as just earned.
    account.gold = answer._gold;
    // Takes the same amount as the gold, so the two start out equal: an answer of 5000 leaves a
    // difference of zero.
    account._beforeMoney = answer._gold;
    Hooks::View().UpdateWorldTopInfo();
    account.set_cash(answer._cash);
    account.set_eventCash(answer._eventCash);
    // Not taken from the answer: the accumulated cash starts from zero at each connect.
    account.set_accumCash(0);
    account.set_actionPoint(answer._actionPoint);
    account._characterStorageMax = answer._characterStorageMax;
    account._monsterStorageMax = answer._monsterStorageMax;
    account._itemStorageMax = answer._itemStorageMax;
    account.set_honorPoint(answer._honorPoint);
    account._maxHonorPoint = answer._maxHonorPoint;
    account._industryPoint = answer._industryPoint;
    account._maxIndustryPoint = answer._maxIndustryPoint;
    account.industryActionPoint = answer._industryActionPoint;
    account._currency->SetCurrency(answer._currency);
}

// Stores each kind of points together with its update time, so both must come from the same
// answer. The PVP time arrives as text and goes through `ParseServerTime`, while the other three
// arrive as numbers.
void WWWConnect::ApplyTimedPoints() const {
    GameData& account = GameData::Instance();
    const ConnectParamOutPut& answer = _outputParam;
    account.pvpActionPoint = answer._pvpActionPoint;
    account._pvpActionPointUpdateTime = ParseServerTime(answer._strPvpActionPointUpdateTime);
    account.auctionActionPoint = answer._auctionActionPoint;
    account._auctionActionPointUpdateTime = Util::gettimeof64bit(answer._auctionActionPointUpdateTimeDouble);
    account.exploreActionPoint = answer._exploreActionPoint;
    account._exploreActionPointUpdateTime = Util::gettimeof64bit(answer._exploreActionPointUpdateTimeDouble);
    account.newBossAP = answer._newBossAP;
    account._newBossAPTime = Util::gettimeof64bit(answer._newBossAPTimeDouble);
}

// Not const like the other steps, because it writes the converted times into `_outputParam` itself
// before the town and game records are passed on.
void WWWConnect::ApplyProfile() {
    GameData& account = GameData::Instance();
    ConnectParamOutPut& answer = _outputParam;
    account._createTime = Util::gettimeof64bit(answer._createTimeDouble);
    account._lastLogoutTime = Util::gettimeof64bit(answer._lastLogoutTimeDouble);
    account._guildId = answer._guildId;
    account._guildPosition = answer._guildPosition;
    account._isGuest = answer._isGuest;
    account._isAppleSign = answer._isAppleSign;
    // A new object replaces the old one, so a pointer kept from an earlier connect still shows the
    // earlier values.
    account._userInfo = MakeShared<UserInfoPramOutPutData>(answer._userInfo);
    account.myLeaderInfo = MakeShared<LeaderInfo>(answer._leaderInfo);

    TownStatePramOutPutData& town = answer._data;
    town._reportTime = Util::gettimeof64bit(town._reportTimeDouble);
    town._themaBuyTime = Util::gettimeof64bit(town._themaBuyTimeDouble);
    Inventory::Instance().GetTownState(false)->SetTownState(town);

    UserInformationPramOutPutData& gameInfo = answer._userGameInfo;
    // Both dates must be converted before the shared record is built from `gameInfo` below, or
    // that record would be made without them.
    gameInfo._guildJoinCntDate = Util::gettimeof64bit(gameInfo._guildJoinCntDateDouble);
    gameInfo._guildAttendRewardDate = Util::gettimeof64bit(gameInfo._guildAttendRewardDateDouble);
    account._guildAttendRewardDate = gameInfo._guildAttendRewardDate;
    account._userGameInfo = MakeShared<UserInformationPramOutPutData>(gameInfo);
}

// The user ID is set before any event goes out. When both flags are set, `schedule` is sent ahead
// of `login_new`.
void WWWConnect::Report() const {
    AnalyticsIntegration& analytics = AnalyticsIntegration::Instance();
    const std::string userId = std::to_string(_outputParam._userId);
    const AccountPermission permission = _outputParam._accountPermission;
    analytics.LogUserId(userId);
    CrashReportIntegration::Instance().LogUserId(userId);
    // Writes the permission twice, first as its number and then as the formatter renders the enum.
    CrashReportIntegration::Instance().LogUserPermission(Format("{0},{1}", ToInt(permission), permission));
    if (_outputParam._isFirstSchedule) analytics.Schedule();
    if (_outputParam._bCreated) analytics.CreateAccount();
}

void WWWConnect::Enter() const {
    // A player without a name stops at the popup: no login is reported, the event scheduler is not
    // started and the scene stays as it is.
    if (_outputParam._userName.empty()) {
        Popups().Show<PopupNameInput>().InitPopup();
        Log::Normal("PopupNameInput.InitPopup");
        return;
    }
    Log::Format("WWWConnect - Analytics - {0}, {1}", _inputParam._osType, _inputParam._modelName);
    // These are the values `Req` stored, so an Android system text is already cut at its slash.
    AnalyticsIntegration::Instance().Login(_outputParam._isGuest, _inputParam._osType, _inputParam._modelName);
    AccountScreens::StartEventScheduler();
    SceneDirector::ChangeScene("World", SceneDirector::LoadingType::Normal);
    Log::Normal("WWWConnect End - SceneDirector.ChangeScene - World");
}
