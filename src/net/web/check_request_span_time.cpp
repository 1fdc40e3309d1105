/*
 * Refuses a request when one of the same class name was accepted less than 400 ms before. The
 * ticks of accepted requests are kept in a service, so they outlast the request objects, until
 * Init drops them. Requests that are asynchronous, that turn the check off in their format or
 * whose class is on the list pass without leaving a tick.
 */
#include "net/web/check_request_span_time.h"

#include "foundation/util.h"
#include "net/web/www_data.h"

namespace {

constexpr int kValidMilliSeconds = 400;

/// What the game sends in bursts on purpose.
constexpr std::string_view kUnthrottledActions =
    "MissionProgress GetWorldUser Tutorial GetAuction GetGuildTabList GetGuild AddGuildChat Scenario "
    "GetIncomeRanking GetWorldBoss GetStorage GetEssence CalcEssence Schedule ExpeditionMatching "
    "GetGuildMemberList GetPopularMonster CalcWorldCamp GetInfoWorldCamp ExpeditionQuick EnchantItem MagicItem "
    "GetStorageCount CalcSchedule GetTile GetGuardpost GetFortress GetWaitBattleTime GetOtherTown CalcNewEssence "
    "ReportWorldCamp2 CalcSuppressor ProfitFacility CalcEventEssence GetUnion GetFriendsList FriendShipMatching "
    "AgitFacilityDestroy GetEventBuff GetCombineList GetFreeGachaList GetGachaList EventLoginRefresh "
    "EventHonorReward EventLoginReward TitleProgress GetGuildNewBossReward UnionProgress GetEventEssence "
    "GetRaidSchedule GetCharRecommend GetFreeItemGachaList GetItemGachaList ProgressBattlePassMission ";

struct LastAcceptedRequests {
    OrderedMap<std::string, int> tickByClass;
};

}  // namespace

void CheckRequestSpanTime::Init() { DropService<LastAcceptedRequests>(); }

bool CheckRequestSpanTime::Check(const WWWData& www) {
    const std::string className = www.ClassName();
    if (!www._webFormat._isCheckRequestSpanTime || www._async || !isCheck(className)) return true;
    auto& accepted = Service<LastAcceptedRequests>().tickByClass;
    const int now = Util::GetTickCount();
    // A refusal leaves the stored tick alone, so the span runs from the last accepted request: of
    // three at 0, 300 and 450 ms, the second is refused and the third passes.
    if (const int* last = accepted.Find(className); last && now - *last < kValidMilliSeconds) return false;
    accepted.Set(className, now);
    return true;
}

bool CheckRequestSpanTime::isCheck(std::string_view className) {
    static const List<std::string> kUnthrottled =
        Split(kUnthrottledActions, ' ', EmptyPieces::Drop).Map([](const std::string& action) {
            // The list leaves out the prefix of the class names: its entry Schedule lets
            // WWWSchedule through.
            return "WWW" + action;
        });
    return !kUnthrottled.Contains(std::string(className));
}
