#include "design/table_manager.h"
#include "foundation/util.h"
#include "protocol/world/world_records.h"
#include "standin/handler.h"
#include "standin/handlers/ranking_parts.h"

namespace {

// The client adds the home area itself, and hears of no area before its guards are beaten.
const Handler kGetWorld("content/world/getWorld/", [](Account& account, const WWWParamInput&,
                                                      GetWorldParamOutput& out) {
    out._listData = account._areas.Where([](const Account::Area& area) {
        return area._worldId != World::kStartWorldId && area._state >= World::eExploreState::open;
    });
});

const Handler kGetRumor("content/World/getRumor/", [](Account&, const GetRumorParamInput&, GetRumorParamOutput& out) {
    const DateTime today = Util::GetCurrentTime().Date();
    out._rumorScheduleId = static_cast<std::uint8_t>(static_cast<int>(today.DayOfWeek()) + 1);
    out._strRumorOpenDate = today.ToString();
});

const Handler kGetUser("content/world/getUser/", [](Account& account, const GetUserParamInput& in,
                                                    GetUserParamOutput& out) {
    const bool isSelf =
        in._userName == account._profile._userName || in._userName == account._profile._userInfo._userCode;
    // The lords of the honour ranking can be found by name.
    out._OtherUserId = isSelf ? GetUserParamOutput::kSelf : RankedLords::FindByName(account, in._userName);
});

const Handler kGetMonsterEvent("content/world/getMonsterEvent/",
                               [](Account&, const WWWParamInput&, WWWGetMonsterEventParamOutput&) {});

/// Lets a monster stand in an area for an hour and a half. The client learns of it with its next login.
const StandInCommand kFindMonster("find-monster", [](const StandInCommand::Words& words) {
    Account::Area& area = Accounts::Instance().Latest().GetArea(ParseInt(words[0]));
    area._findMonsterId = ParseInt(words[1]);
    area._findMonsterLimitDouble = Util::gettimeof64bit(Util::GetCurrentTime().AddMinutes(90));
    return std::string();
});

}  // namespace
