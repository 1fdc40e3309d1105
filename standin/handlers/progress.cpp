/*
 * Keeps an account's missions, unions and titles, and pays out their rewards. Records are created
 * on first access and handed around as references into the account, so writing through them
 * changes the stored state. Progress requests move the counters, and claims are checked against
 * them and the design tables before anything is granted. Titles depend on the other two areas,
 * since some are earned by an established union or a rewarded mission. The developers' reset at
 * the end works on the same mission board as the regular requests.
 */
#include "design/core/heroes/lord/design_honor.h"
#include "design/core/heroes/lord/design_title.h"
#include "design/core/items/design_item.h"
#include "design/core/missions/design_battle_pass_mission_list.h"
#include "design/core/missions/design_mission.h"
#include "design/feature/guild/design_union.h"
#include "design/feature/guild/design_union_level.h"
#include "design/table_manager.h"
#include "foundation/util.h"
#include "protocol/devtools/developer_records.h"
#include "protocol/missions/mission_records.h"
#include "protocol/titles/title_records.h"
#include "protocol/union/union_records.h"
#include "standin/handler.h"
#include "standin/handlers/progress_parts.h"

// Finds or creates the account's record of a union and returns a reference to the stored one. The
// id must have a row in both union tables, because the function type is read from the level table
// below.
UnionDataParam& Unions::Of(Account& account, int unionId) {
    Require(Tables().GetDesignUnion(unionId) && Tables().GetDesignUnionLevel(unionId), "No such union");
    // This is a reference to the map's own entry, which is empty for a new id. Assigning to it
    // below is what puts the new record in the map.
    Shared<UnionDataParam>& record = account.Part<Unions>()._byId.GetOrAdd(unionId);
    // A union's bonus is shown at its first level before it is established.
    if (!record) {
        record = MakeShared<UnionDataParam>();
        record->_level = 1;
    }
    // Written on each access, not just at creation, so an older record follows the table.
    record->_unionId = unionId;
    record->_functionType = static_cast<std::int16_t>(Tables().GetDesignUnionLevel(unionId)->_functionType);
    return *record;
}

namespace {

// Missions and groups sit in separate maps, so a group and a mission with the same id do not
// collide.
struct MissionBoard : Record {
    OrderedMap<int, GetMissionPramOutPutData> _missions;
    OrderedMap<int, GetMissionPramOutPutData> _groups;
    RECORD(Record, _missions, _groups)
};

/// The record of a mission or a group; a daily one starts afresh each day.
GetMissionPramOutPutData& MissionRecord(Account& account, int id, bool isGroup) {
    auto& board = account.Part<MissionBoard>();
    // A mission has no reset rule of its own here: it takes the type of the group that it belongs
    // to.
    const int groupId = isGroup ? id : RequireRow(Tables().GetMission(id), "mission")._missionGroupID;
    const auto& group = RequireRow(Tables().GetMissionGroup(groupId), "mission group");
    GetMissionPramOutPutData& record = (isGroup ? board._groups : board._missions).GetOrAdd(id);
    const DateTime now = Util::GetCurrentTime();
    // Calendar days are compared, not elapsed hours. Progress made at 23:59 is stale two minutes
    // later, while progress from 00:01 lasts until midnight.
    const bool isStale = Util::gettimeof64bit(record._progressTime).Date() != now.Date();
    // Clearing wipes the whole record, reward flag included, which makes a daily reward claimable
    // again. The fields below have to be filled after this, or they would be lost.
    if (isStale && group._type == DesignMissionData::MissionType::Daily) record = {};
    record._isGroup = isGroup;
    record._missionID = id;
    // A group counts as a single step, done or not done; a mission counts up to the value in its
    // row.
    record._maxValue = isGroup ? 1 : Tables().GetMission(id)->_missionValue;
    // Stamped on every access, even one that only wants to look. The record is then no longer
    // stale for the rest of the day, so it is cleared at most once a day.
    record._progressTime = Util::gettimeof64bit(now);
    return record;
}

// The answer type is a parameter because the same fields are filled in a single answer and in a
// row of the list answer.
template <class Answer>
void AdvanceMission(Account& account, int id, int value, Answer& out) {
    GetMissionPramOutPutData& record = MissionRecord(account, id, false);
    // The client sends a total, not an increase. The result never drops below the held value or
    // rises above the maximum: with 3 held and a maximum of 10, sending 2 keeps 3, 7 gives 7 and
    // 15 gives 10.
    record._curValue = std::clamp(value, record._curValue, record._maxValue);
    out._missionID = id;
    out._curValue = record._curValue;
    out._maxValue = record._maxValue;
    out._isReward = record._isReward;
    out._rewardTime = record._rewardTime;
    out._progressTime = record._progressTime;
}

void GetMissions(Account& account, const WWWParamInput&, GetMissionParamOutput& out) {
    // Only missions and groups that have a record are listed. Both go into one list, where each
    // record's group flag tells them apart.
    out._listData = account.Part<MissionBoard>()._missions.Values();
    out._listData.Append(account.Part<MissionBoard>()._groups.Values());
}

void ProgressMission(Account& account, const MissionProgressParamInput& in, MissionProgressParamOutput& out) {
    AdvanceMission(account, in._missionID, in._curValue, out);
}

void ProgressMissions(Account& account, const MissionProgressListParamInput& in, MissionProgressListParamOutput& out) {
    for (const auto& entry : in._dataList) {
        // The row is added first and then filled in place. A mission named twice gets two rows,
        // the second showing the value after both steps.
        AdvanceMission(account, entry._missionID, entry._curValue, out._dataList.emplace_back());
    }
}

bool IsMissionDone(Account& account, const Shared<DesignMissionListData>& mission) {
    // An honour mission is judged by the level itself: its value is the honour row to reach.
    if (mission->_missionCondition == DesignMissionListData::Condition::Honor_LevelUp) {
        const auto reached = Tables().GetDesignHonorByPoint(account._profile._honorPoint);
        const auto needed = Tables().GetDesignHonor(mission->_missionValue);
        // Grades are compared by their row index, so any grade past the needed one also counts.
        // Points above or below a missing row never pass.
        return reached && needed && reached->_index >= needed->_index;
    }
    // Going through the record accessor matters: it clears a daily mission left from an earlier
    // day, so old progress cannot complete it today.
    return MissionRecord(account, mission->_id, false)._curValue >= mission->_missionValue;
}

/// Whether what a reward grants fits: heroes and monsters need room in their quarters, boxes in the bag.
bool HasRoomFor(const Account& account, int rewardId, int count) {
    using Function = DesignItemData::functionType;
    const auto design = Tables().GetDesignItem(rewardId);
    // A reward id without an item row takes up no space; this also lets missions without a reward
    // pass.
    if (!design) return true;
    // Capacity is the configured base plus a fixed step for each extension bought. With a base of
    // 50 and a step of 5, three extensions would give 65. The prefix selects the pair of
    // configuration keys.
    const auto room = [](const char* prefix, int extensions) {
        return Tables().GameConfigInt(Format("{0}DEFAULT", prefix)) +
               extensions * Tables().GameConfigInt(Format("{0}EXTEND", prefix));
    };
    switch (design->_useFunctionType) {
    case Function::character:
    case Function::gachaCharacter:
        return account._heroes.Count() < room("INVENTORY_", account._profile._characterStorageMax);
    case Function::monster:
    case Function::gachaMonster:
        // The whole reward has to fit: with 48 monsters held and room for 50, two more are
        // accepted and three are refused.
        return account._monsters.Count() + count <= room("MONSTERINVENTORY_", account._profile._monsterStorageMax);
    default: return true;
    }
}

void RewardMission(Account& account, const MissionRewardParamInput& in, MissionRewardParamOutput& out) {
    // Fetched first, so that a daily record is renewed before its reward flag is tested. The
    // reference stays usable while the missions are checked: a group's record lies in the other
    // map, and a single mission's entry already exists.
    GetMissionPramOutPutData& record = MissionRecord(account, in._missionID, in._isGroup);
    // Generic because group rows and mission rows are different types that name their reward
    // alike. All checks come before the grant, so a refused claim gives nothing.
    const auto pay = [&](const auto& row, const DesignMissionList::Rows& needed) {
        Require(needed.All([&](const auto& mission) { return IsMissionDone(account, mission); }), "Not complete");
        Require(HasRoomFor(account, row->_rewardID, row->_rewardValue), "No room for the reward");
        // An id of zero means no item is given, yet the claim still succeeds and is marked as
        // taken.
        if (row->_rewardID > 0) account.Give(row->_rewardID, row->_rewardValue);
    };
    Require(!record._isReward, "Already taken");
    if (in._isGroup) {
        // The row needs no check, as fetching the record above has already required it. A group
        // asks that all its missions be complete, not that their own rewards be taken.
        const auto group = Tables().GetMissionGroup(in._missionID);
        pay(group, group->_designMissionList.Values());
    } else {
        // A single mission is its own and only condition.
        pay(Tables().GetMission(in._missionID), {Tables().GetMission(in._missionID)});
    }
    record._isReward = true;
    // Fills the counter for groups and honour missions, whose completion is not judged by this
    // value and which may still stand below the maximum.
    record._curValue = record._maxValue;
    out._isGroup = in._isGroup;
    out._missionID = in._missionID;
    // The progress time was stamped when the record was fetched, so the reward time is the time of
    // this request.
    out._rewardTime = record._rewardTime = record._progressTime;
    out._itemList = account.Changes();
}

const Handler kGetMission("content/mission/getMission/", &GetMissions);
const Handler kMissionProgress("content/mission/missionProgress/", &ProgressMission);
const Handler kMissionProgressList("content/mission/missionProgressList/", &ProgressMissions);
const Handler kMissionReward("content/mission/missionReward/", &RewardMission);

UnionDataParam& UnionRecord(Account& account, int unionId) { return Unions::Of(account, unionId); }

void GetUnions(Account& account, const GetUnionParamInput& in, GetUnionParamOutput& out) {
    // An id of zero asks for all records. The map is read directly, so asking for a union without
    // a record gives an empty list and does not create one.
    out._listData = account.Part<Unions>()._byId.Where(
        [&](const auto& record) { return in._unionId == 0 || record->_unionId == in._unionId; });
}

void ProgressUnion(Account& account, const UnionProgressParamInput& in, UnionProgressParamOutput& out) {
    UnionDataParam& record = UnionRecord(account, in._dataParam._unionId);
    const std::int64_t needed = Tables().GetDesignUnion(record._unionId)->_needValue;
    // The current value follows the client and may fall, while the last value keeps the highest
    // point reached. If 10 are needed, sending 12 stores 10 in both; sending 4 afterwards leaves 4
    // and 10.
    record._curValue = std::min(in._dataParam._curValue, needed);
    record._lastValue = std::max(record._lastValue, record._curValue);
    out._dataParam = record;
}

void EstablishUnion(Account& account, const UnionEstablishParamInput& in, UnionEstablishParamOutput& out) {
    UnionDataParam& record = UnionRecord(account, in._unionId);
    // Judged by the highest value reached, so a later drop of the current value does not take the
    // right away. A second attempt is refused.
    Require(!record._isEstablished && record._lastValue >= Tables().GetDesignUnion(in._unionId)->_needValue,
            "Cannot be established");
    record._isEstablished = true;
    record._level = 1;
    out._union = record;
}

void InvestInUnion(Account& account, const UnionInvestParamInput& in, UnionInvestParamOutput& out) {
    UnionDataParam& record = UnionRecord(account, in._unionId);
    // Looks up the row of the level to be reached: a union at level 1 needs row 2. At the top
    // level there is no such row, and the request is refused below.
    const auto next = Tables().GetDesignUnionLevel(in._unionId)->_InvestList.Get(record._level + 1);
    Require(record._isEstablished && next, "No level to reach");
    for (const auto& [itemId, count] : next->_needItemList) account.Take(itemId, count);
    // The level rises only after the items have been taken, and the answer carries the new level.
    out._unionId = in._unionId;
    out._unionLevel = ++record._level;
    out._itemList = account.Changes();
}

const Handler kGetUnion("content/union/getUnion/", &GetUnions);
const Handler kUnionProgress("content/union/unionProgress/", &ProgressUnion);
const Handler kUnionEstablish("content/union/unionEstablish/", &EstablishUnion);
const Handler kUnionInvest("content/union/unionInvest/", &InvestInUnion);

// One union established, one ready to be, and one under way.
const AccountSeed kVeteranUnions([](Account& account) {
    if (!account.IsVeteran()) return;
    for (const auto& [unionId, value] : {std::pair{3, 5}, {5, 20}, {1, 4}}) {
        // Both values are set, because establishing a union looks at the last value and not at the
        // current one.
        UnionRecord(account, unionId)._curValue = UnionRecord(account, unionId)._lastValue = value;
    }
    UnionRecord(account, 3)._isEstablished = true;
    UnionRecord(account, 3)._level = 1;
    MissionRecord(account, 202, false)._curValue = 1;
});

void GetTitles(Account& account, const WWWParamInput&, GetTitleParamOutput& out) {
    const auto& book = account.Part<TitleBook>();
    out._titleId = book._worn;
    out._titleRewardList = book._rewarded;
    out._titleProgressList = book._counters;
    // The title that every account holds is listed with a counter at its value, which the client's claim of its
    // reward looks for.
    for (const auto& [id, title] : TableManager::Get<DesignTitle>()._dicDesignTitle) {
        if (title->_getType != TitleType::Base) continue;
        // Type and condition together identify a counter. The search runs over the answer as it
        // grows, so two such titles with the same condition add just one row.
        const bool isCounted = out._titleProgressList.Any([&](const auto& counter) {
            return counter->_type == title->_getType && counter->_condition == title->_condition;
        });
        if (isCounted) continue;
        // Added to the answer alone; the account's own counters stay as they are.
        auto& counter = out._titleProgressList.emplace_back(MakeShared<TitleProgressData>());
        counter->_type = title->_getType;
        counter->_condition = title->_condition;
        counter->_curValue = title->_getValue;
    }
}

void ProgressTitle(Account& account, const TitleProgressParamInput& in, TitleProgressParamOutput& out) {
    // A reference into the answer, so filling the counter fills the answer as well.
    TitleProgressData& counter = out._titleProgressData;
    counter._type = in._data._eType;
    counter._condition = in._data._condition;
    // The sum is built from the client's own figures and capped at the title's value. For a title
    // that needs 10, 8 plus 5 gives 10 and counts as updated, while 10 plus 1 stays at 10 and does
    // not.
    counter._curValue =
        std::min(in._curValue + in._addValue, RequireRow(Tables().GetTitle(in._titleId), "title")._getValue);
    out._isUpdated = counter._curValue != in._curValue;
    auto& counters = account.Part<TitleBook>()._counters;
    // The old counter is removed before the new one is added, which keeps one counter per type and
    // condition. Titles that share both also share the counter.
    counters.RemoveIf(
        [&](const auto& held) { return held->_type == counter._type && held->_condition == counter._condition; });
    counters.Add(MakeShared<TitleProgressData>(counter));
}

/// Whether the account has earned the title, by its way of earning.
bool HoldsTitle(Account& account, const DesignTitleData& title) {
    // The meaning of the title's value depends on its type: a union id, a mission id, a collection
    // id or, in the default case, the count to reach.
    switch (title._getType) {
    case TitleType::Base: return true;
    case TitleType::Union: return UnionRecord(account, title._getValue)._isEstablished;
    // Completing the mission is not enough; its reward must have been taken.
    case TitleType::Mission: return MissionRecord(account, title._getValue, false)._isReward;
    case TitleType::Collection: return account.Part<CollectionClaims>()._collectionIds.Contains(title._getValue);
    default: {
        const auto& counters = account.Part<TitleBook>()._counters;
        return counters.Any([&](const auto& counter) {
            return counter->_type == title._getType && counter->_condition == title._condition &&
                   counter->_curValue >= title._getValue;
        });
    }
    }
}

void RewardTitle(Account& account, const GetTitleRewardParamInput& in, GetTitleRewardParamOutput& out) {
    const auto title = Tables().GetTitle(in._titleId);
    // Titles without a reward item or amount can be held and worn but not claimed.
    Require(title && title->_rewardItemType > 0 && title->_rewardItemValue > 0, "No such reward");
    Require(HoldsTitle(account, *title), "Not earned");
    auto& rewarded = account.Part<TitleBook>()._rewarded;
    out._titleId = in._titleId;
    out._isReceived = true;
    // Tells whether the reward had been claimed before. A repeated claim is answered normally but
    // leaves at the next line, so the reward is posted once.
    out._isData = rewarded.Contains(in._titleId);
    if (out._isData) return;
    rewarded.Add(in._titleId);
    // The reward goes to the mailbox and not straight into the account, so the answer has no list
    // of changed items.
    Mailbox::Post(account, title->_rewardItemType, title->_rewardItemValue);
}

void WearTitle(Account& account, const TitleChangeParamInput& in, TitleChangeParamOutput& out) {
    const auto title = Tables().GetTitle(in._titleId);
    // Only holding the title is required; its reward need not have been claimed.
    Require(title && HoldsTitle(account, *title), "Not held");
    out._titleId = account.Part<TitleBook>()._worn = in._titleId;
}

const Handler kGetTitle("content/title/getTitle/", &GetTitles);
const Handler kTitleProgress("content/title/titleProgress/", &ProgressTitle);
const Handler kTitleReward("content/title/getTitleReward/", &RewardTitle);
const Handler kTitleChange("content/title/titleChange/", &WearTitle);

}  // namespace

namespace {

/// The developers' mission reset: forgets a group with its missions, or every mission; or completes a group.
void ResetMissions(Account& account, const MissionResetParamInput& in, MissionResetParamOutput& out) {
    constexpr int kEveryMission = -1;
    auto& board = account.Part<MissionBoard>();
    out._isTestComplete = in._isTestComplete;
    out._missionID = in._missionID;
    // Completing works on a group id only and returns before the reset below. It fills the group's
    // missions and leaves the group's own record as it was.
    if (in._isTestComplete) {
        const auto group = Tables().GetMissionGroup(in._missionID);
        Require(group != nullptr, "No such mission group");
        for (const auto& [id, mission] : group->_designMissionList) {
            GetMissionPramOutPutData& record = MissionRecord(account, id, false);
            record._curValue = record._maxValue;
            // When the request asks for no reward, the flag is cleared, so the completed missions
            // can still be claimed by the regular request.
            record._isReward = !in._isNoReward;
            record._rewardTime = record._progressTime;
        }
        return;
    }
    if (in._missionID == kEveryMission) {
        board._groups.Clear();
        board._missions.Clear();
    } else {
        // As the client forgets it: the group's record, or else the mission's.
        Require(Tables().GetMissionGroup(in._missionID) || Tables().GetMission(in._missionID), "No such mission");
        // The mission map is touched only if no group record was removed. For an id present in
        // both maps, the first call forgets the group's record and a second one the mission's.
        if (!board._groups.Remove(in._missionID)) board._missions.Remove(in._missionID);
    }
}

const Handler kMissionReset("test/missionReset/", &ResetMissions);

}  // namespace
