/*
 * Applies the server's arena answers to the account in GameData and passes the results on to the
 * arena popups. Season and event records are stored as new shared objects with their time strings
 * parsed, and a change of rank is found by looking up two point totals in the tables. The ranking
 * and record lists page through counters kept in Global: Req sends the counter and OnSuccess
 * advances it, so page 0 starts a list and later pages go to the popup already open. Several
 * handlers read _curPvpInfo or _prevPvpInfo directly, so a standing must have been stored first,
 * as WWWGetPvpMyRank does.
 */
#include "features/arena/arena_endpoints.h"

#include "app/analytics/analytics_integration.h"
#include "app/scene_director.h"
#include "battle/flow/requests/battle_answers.h"
#include "design/core/heroes/lord/design_honor.h"
#include "design/core/ranking/design_ranking_mode.h"
#include "design/table_manager.h"
#include "features/arena/popup_pvp.h"
#include "features/arena/popup_pvp_party_change.h"
#include "features/arena/popup_pvp_ranking.h"
#include "features/arena/popup_pvp_record.h"
#include "features/arena/popup_pvp_reward.h"
#include "features/arena/popup_pvp_searching.h"
#include "features/guild/guild_endpoints.h"
#include "features/mail/mailbox_endpoints.h"
#include "features/missions/mission_endpoints.h"
#include "features/world/world_scene.h"
#include "foundation/util.h"
#include "net/chains/feature_requests.h"
#include "state/game_data.h"
#include "state/hooks.h"
#include "state/inventory.h"
#include "state/records/server_time.h"
#include "ui/common/popup_interaction_wait.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

using namespace BattleAnswers;

namespace {

constexpr int kTextDefenceSaved = 58509;

// Takes the record by value and parses the times into that copy, so the answer it came from stays
// unchanged. T needs both times as strings and as parsed fields.
template <class T>
Shared<T> WithTimes(T period) {
    period._startTime = ParseServerTime(period._strStartTime);
    period._endTime = ParseServerTime(period._strEndTime);
    return MakeShared<T>(std::move(period));
}

// Adds the daily reward time, which WithTimes does not parse. The previous season is stored
// through WithTimes alone.
Shared<PvpInfo> SeasonWithTimes(const PvpInfo& season) {
    auto stored = WithTimes(season);
    stored->_dailyGradeRewardTime = ParseServerTime(season._strDailyGradeRewardTime);
    return stored;
}

// Gives 0 when the table has no rank for the points, so two totals without a rank compare as
// equal.
int RankOfPoints(int points) {
    const auto rank = Tables().getRankByPoint(points);
    return rank ? rank->_rank : 0;
}

std::string RankNameOf(int points) {
    const auto rank = Tables().getRankByPoint(points);
    return rank ? Tables().String(rank->_rankName) : std::string();
}

void ReopenArena() {
    Popups().Close(PopupType::Pvp);
    Popups().Show<PopupPvp>().InitPopup();
}

}  // namespace

void WWWMatching::OnSuccess() {
    // Other states leave the account untouched but are still passed to the searching popup below.
    if (_outputParam._matchInfo._state == MatchInfo::eState::completed) TakeMatch();
    Popups().IfOpen(&PopupPvpSearching::recvMatch, _outputParam._matchInfo);
}

bool WWWMatching::OnFailure(STATE) {
    Popups().IfOpen(&PopupPvpSearching::recvCancle);
    return false;
}

// A search paid with action points or money sets the refresh count to the configured number plus
// one, and other searches count it down. With 3 configured, a paid match sets 4 and the next
// unpaid one leaves 3.
void WWWPvpMatching::TakeMatch() {
    using Consume = PvpMatchingInput::eConsumeType;
    GameData& account = GameData::Instance();
    const Consume paid = _inputParam._consumeType;
    if (paid == Consume::ap || paid == Consume::money) {
        // The count is eight bits wide, so the configured number must not exceed 254: 255 plus one
        // would be stored as 0.
        account._pvpRefreshCount = static_cast<std::uint8_t>(Tables().GameConfigInt("RANKING_MATCHCHANGE") + 1);
    } else if (account._pvpRefreshCount > 0) {
        // The test above stops at zero, because the unsigned count would otherwise wrap to 255.
        --account._pvpRefreshCount;
    }
    // The balances are the server's totals and replace the held ones; nothing is subtracted here.
    account.set_gold(_outputParam._gold);
    account.set_cash(_outputParam._cash);
    account.set_eventCash(_outputParam._eventCash);
    account.pvpActionPoint = _outputParam._pvpActionPoint;
    account._pvpActionPointUpdateTime = ParseServerTime(_outputParam._strPvpActionPointUpdateTime);
}

void WWWBattlePvp::OnSuccess() {
    const auto& answer = _outputParam;
    GameData& account = GameData::Instance();
    // Without an honor row for the player's points only this outcome report is skipped; the rest
    // of the answer is still applied.
    if (const auto honor = Tables().GetDesignHonorByPoint(account._honorPoint())) {
        const std::string title = Format("{0} {1}", Tables().String(honor->_name), Tables().String(honor->_subName));
        ReportOutcomeOrDraw("battle_pvp", answer, title);
    }
    ReportFought();
    account._isWorldPvpPopup = true;
    SetItemsAndBalances(answer);
    KeepRecord();
    // When the answer carries no rank change the held season stays as it was, and the win mission
    // inside TakeRankChange is not reported either.
    if (answer._isRank) TakeRankChange();
    ReportMission(MissionGoal::Play_Ranking);
    CheckUnions(answer);
    account._pvpParty = MakeShared<PvpParty>(answer._pvpParty);
    Close(answer);
}

void WWWBattlePvp::TakeRankChange() {
    GameData& account = GameData::Instance();
    // Must be read before _curPvpInfo is replaced at the end, since the old points are gone after
    // that.
    const int before = account._curPvpInfo->_rankPoint;
    const int after = _outputParam._curSeasonInfo._rankPoint;
    account._prevRankPoint = before;
    account._curRankPoint = after;
    // Below the first grade's threshold a player has no grade to leave.
    if (RankOfPoints(before) != RankOfPoints(after) && before > 1000) {
        // Reached by a fall as well as a rise. An old total of 1001 can flag a change, while
        // exactly 1000 cannot, even if the two ranks differ.
        account._isRankChange = true;
        WWWMissionProgress::SendProgress(MissionGoal::Ranking_RankUp, RankOfPoints(after), true);
    }
    account._curPvpInfo = SeasonWithTimes(_outputParam._curSeasonInfo);
    // The test is for not having lost, so every other outcome counts towards the mission.
    if (!IsLost()) ReportMission(MissionGoal::Ranking_Win);
}

void WWWBattlePvpFriendShip::OnSuccess() {
    WorldScene::IfCurrent(&WorldScene::UpdateTopInfo);
    KeepRecord();
    UnionManager::Instance().CheckBattleUnionList(_outputParam);
    ReportUnion(UnionGoal::Guild_FriendShip_Count);
    // A friendly battle is sent as a ranking one, and reported as what it is.
    ReportBattle(BattleType::Battle_PVP_FriendShip, _outputParam);
    ReleaseFriends(_outputParam);
}

void WWWPvpChangeParty::OnSuccess() {
    // Stored first because both popups below are called without data and get no party from this
    // handler.
    GameData::Instance()._pvpParty = MakeShared<PvpParty>(_outputParam._pvpParty);
    Popups().IfOpen(&PopupPvpPartyChange::refreshPvpParty);
    Popups().IfOpen(&PopupPvp::updateDefenceList);
    ToastCenter(kTextDefenceSaved);
}

void WWWGetPvpMyRank::OnSuccess() {
    using Seasons = GetPvpMyRankParamInput::eType;
    GameData& account = GameData::Instance();
    // Both tests work by exclusion: a request for one season leaves the other as held, and a type
    // that is neither of the two replaces both.
    if (_inputParam._type != Seasons::prevSeason) account._curPvpInfo = SeasonWithTimes(_outputParam._curPvpInfo);
    if (_inputParam._type != Seasons::curSeason) account._prevPvpInfo = WithTimes(_outputParam._prevPvpInfo);
    account._getPvpRankTime = Util::GetCurrentTime();
    account._pvpParty = MakeShared<PvpParty>(_outputParam._pvpParty);
    // Runs for a request for the previous season too, so the current season must already be held
    // by then.
    if (const auto rank = Tables().getRankByPoint(account._curPvpInfo->_rankPoint)) {
        Hooks::Reports().SendMissionProgress(DesignMissionListData::Condition::Ranking_RankUp, rank->_rank, true, 0);
    }
    // Comes last so that the arena opens on the standing and party stored above.
    if (_openPopup) ReopenArena();
}

void WWWGetPvpRank::Req() {
    // The page is taken from the shared counter at the moment of sending, so whoever wants the
    // list from the top must set the counter to 0 beforehand.
    _inputParam.loadedPageNumber = Global::Instance()._loadedPageNumberPvp;
    Endpoint::Req();
}

void WWWGetPvpRank::OnSuccess() {
    // A reference, so it still holds the page just received until the increment at the end. Page 0
    // fills the static list and raises the counter to 1; the next answer then goes to recvEnd. An
    // answer that fails does not advance it, so the same page is asked for again.
    int& page = Global::Instance()._loadedPageNumberPvp;
    if (page > 0) {
        Popups().IfOpen(&PopupPvpRanking::recvEnd, _outputParam._listData);
    } else {
        PopupPvpRanking::_listData = _outputParam._listData;
        SendRequest<WWWGetGuildId>([](auto& input) { input._isOpenGuild = true; });
    }
    ++page;
}

void WWWGetPvpRank2::Req() {
    Popups().Show<PopupInteractionWait>(PopupAnimation::None, false);
    Endpoint::Req();
}

void WWWGetPvpRank2::OnSuccess() {
    Popups().IfOpen(&PopupPvp::CallBack, _outputParam);
    // Takes down the wait popup that Req put up, after the arena has handled the answer.
    Popups().Close(PopupType::InteractionWait);
}

void WWWGetPvpRecord::Req() {
    _inputParam.loadedPageNumber = Global::Instance()._loadedPageNumberPvpRecord;
    Endpoint::Req();
}

void WWWGetPvpRecord::OnSuccess() {
    int& page = Global::Instance()._loadedPageNumberPvpRecord;
    // The first page opens the popup with its rows, and later ones are handed to it if it is still
    // open.
    if (page > 0) {
        Popups().IfOpen(&PopupPvpRecord::recvEnd, _outputParam._listData);
    } else {
        Popups().Show<PopupPvpRecord>().InitPopup(_outputParam._listData);
    }
    ++page;
    PvpInfo& season = *GameData::Instance()._curPvpInfo;
    // Both indexes take the same value, so comparing them shows no difference until one of them
    // moves again.
    season._updateRecordIdx = season._lastRecordIdx = _outputParam._updateRecordIdx;
    Popups().IfOpen(&PopupPvp::checkNewRecord, false);
}

void WWWGetPvpReward::Send(RankingRewardType type, Button* button) {
    SendRequest<WWWGetPvpReward>([&](auto& input) { input._type = type; }, button);
}

void WWWGetPvpReward::OnSuccess() {
    using Type = RankingRewardType;
    GameData& account = GameData::Instance();
    // Read for every reward type, including those of the current season, so the previous season
    // must be held whichever reward is received.
    const int previousPoints = account._prevPvpInfo->_rankPoint;
    const Type type = _inputParam._type;
    const std::string event = Format("pvp_reward_{0}", static_cast<int>(type));
    switch (type) {
    case Type::weeklyGrade:
        Analytics().LogRetention(event, RankNameOf(previousPoints));
        account._prevPvpInfo->_isWeeklyGradeReward = true;
        break;
    case Type::weeklyRank:
        Analytics().LogRetention(event, std::to_string(RankOfPoints(previousPoints)));
        account._prevPvpInfo->_isWeeklyRankingReward = true;
        ReportMission(MissionGoal::Ranking_Reward_Week);
        break;
    case Type::weeklyPlay:
        Analytics().LogRetention(event);
        account._curPvpInfo->_isWeeklyPlayReward = true;
        break;
    case Type::dailyGrade:
        Analytics().LogRetention(event, RankNameOf(previousPoints));
        // The daily reward keeps the time it was received, where the weekly ones set a flag.
        account._curPvpInfo->_dailyGradeRewardTime = Util::GetCurrentTime();
        ReportMission(MissionGoal::Ranking_Reward_Day);
        break;
    // A type without a case sets no flag, yet the storage check and the reward popup below still
    // run for it.
    default: break;
    }
    Inventory::Instance().CheckNewStorage();
    // Either list is enough to open the popup; with both empty neither the popup nor the storage
    // count request follows.
    if (!_outputParam._recvlistData.empty() || !_outputParam._recvEventlistData.empty()) {
        Popups().Show<PopupPvpGetReward>().InitPopup(static_cast<int>(type), _outputParam._recvlistData,
                                                     _outputParam._recvEventlistData);
        SendRequest<WWWGetStorageCount>();
    }
    Popups().IfOpen(&PopupPvp::updateRewardInfo);
}

void WWWGetEventPvpInfo::OnSuccess() {
    FeatureRequests::LastGetTimes::Instance().eventPvpInfo = Util::GetCurrentTime();
    if (_outputParam._eventPvp._idx > 0) GameData::Instance()._eventPvp = WithTimes(_outputParam._eventPvp);
}

bool WWWGetEventPvpInfo::OnFailure(STATE result) {
    // A failure is stamped just as an answer is, so the time tells when a request last ended, not
    // when it last succeeded.
    FeatureRequests::LastGetTimes::Instance().eventPvpInfo = Util::GetCurrentTime();
    return false;
}

void RequestArenaPopup() {
    auto& www = WebConnector::Instance().Add<WWWGetPvpMyRank>();
    // OnSuccess reads this flag from the request itself, so it is set before sending.
    www._openPopup = true;
    www.Req();
}
