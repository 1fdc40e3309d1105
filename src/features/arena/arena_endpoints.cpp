#include "features/arena/arena_endpoints.h"

#include "design/core/missions/design_mission_list.h"
#include "design/core/ranking/design_ranking_mode.h"
#include "design/table_manager.h"
#include "foundation/util.h"
#include "net/chains/feature_requests.h"
#include "state/game_data.h"
#include "state/hooks.h"
#include "state/records/server_time.h"

namespace {

template <class T>
Shared<T> WithTimes(T period) {
    period._startTime = ParseServerTime(period._strStartTime);
    period._endTime = ParseServerTime(period._strEndTime);
    return MakeShared<T>(std::move(period));
}

void ReopenArena() { NotBuilt(); }

}  // namespace

void WWWGetPvpMyRank::OnSuccess() {
    using Seasons = GetPvpMyRankParamInput::eType;
    GameData& account = GameData::Instance();
    if (_inputParam._type != Seasons::prevSeason) {
        account._curPvpInfo = WithTimes(_outputParam._curPvpInfo);
        account._curPvpInfo->_dailyGradeRewardTime = ParseServerTime(_outputParam._curPvpInfo._strDailyGradeRewardTime);
    }
    if (_inputParam._type != Seasons::curSeason) account._prevPvpInfo = WithTimes(_outputParam._prevPvpInfo);
    account._getPvpRankTime = Util::GetCurrentTime();
    account._pvpParty = MakeShared<PvpParty>(_outputParam._pvpParty);
    if (const auto rank = Tables().getRankByPoint(account._curPvpInfo->_rankPoint)) {
        Hooks::Reports().SendMissionProgress(DesignMissionListData::Condition::Ranking_RankUp, rank->_rank, true, 0);
    }
    if (_openPopup) ReopenArena();
}

void WWWGetEventPvpInfo::OnSuccess() {
    FeatureRequests::LastGetTimes::Instance().eventPvpInfo = Util::GetCurrentTime();
    if (_outputParam._eventPvp._idx > 0) GameData::Instance()._eventPvp = WithTimes(_outputParam._eventPvp);
}

bool WWWGetEventPvpInfo::OnFailure(STATE result) {
    FeatureRequests::LastGetTimes::Instance().eventPvpInfo = Util::GetCurrentTime();
    return false;
}

void RequestArenaPopup() {
    auto& www = WebConnector::Instance().Add<WWWGetPvpMyRank>();
    www._openPopup = true;
    www.Req();
}
