/*
 * Decides for each kind of event whether it runs, whether its page was read and whether a reward
 * waits. The player's progress hangs on the event as _userData, and UserData casts it to the
 * kind's own type, giving null when it is missing or of another kind. For access events
 * isRewardState also rewrites the state of the rows, so it has to run before _isComplete or
 * _remainSeconds is read.
 */
#include "state/records/event_list.h"

#include "design/core/heroes/lord/design_honor.h"
#include "design/table_manager.h"
#include "foundation/util.h"
#include "platform/services/settings.h"
#include "state/game_data.h"
#include "state/hooks.h"

namespace {

// Joins a calendar day of the event to a time of day. Day 1 is the start date itself, and day 0 is
// treated alike. With a start on 10 May, day 3 and a clock of 18:30, the result is 12 May 18:30;
// the start's own time of day is dropped.
DateTime OnEventDay(EventList::eventType type, DateTime eventStart, int day, double clockTime) {
    if (type != EventList::eventType::access) return {};
    const DateTime clock = Util::gettimeof64bit(clockTime);
    return eventStart.Date() + TimeSpan(std::max(day - 1, 0), clock.Hour(), clock.Minute(), 0);
}

}  // namespace

bool EventList::IsRunning() const {
    const DateTime now = Util::GetCurrentTime();
    // Both ends count as inside, and an event without a positive index never runs.
    return _eventIdx > 0 && _eventStartTime() <= now && now <= _eventEndTime();
}

std::string EventList::ReadMarkKey() const {
    // The user id keeps the marks of several accounts on one device apart.
    return Format("{0}_NewEvent_Read_{1}", GameData::Instance()._userId, _eventIdx);
}

bool EventList::GetRead() const { return !Settings::Instance().GetString(ReadMarkKey()).empty(); }

int EventLogin::GetLoginEventSuccessCount() const {
    const auto* progress = UserData<EventLoginUserData>();
    // Entries with day 0 are not counted, even if stamped.
    return progress ? progress->_listData.CountIf([](const auto& day) { return day._day != 0 && day._checkDay; }) : 0;
}

bool EventLogin::isRewardState() {
    const auto* progress = UserData<EventLoginUserData>();
    if (!progress) return false;
    // One stamped day with an unclaimed reward is enough; the final reward is looked at only when
    // no such day is left.
    if (progress->_listData.Any([](const auto& day) { return day._checkDay && !day._checkDayReward; })) return true;
    return progress->IsFinalRewardOpen() && GetLoginEventSuccessCount() >= _successCount;
}

bool EventLogin::IsAllReward() const {
    const auto* progress = UserData<EventLoginUserData>();
    // Without progress nothing is left to take, which matches isRewardState returning false.
    if (!progress) return true;
    const int taken = progress->_listData.CountIf([](const auto& day) { return day._checkDayReward; });
    // IsFinalRewardOpen is also false when there is no final reward, so such an event is done once
    // the daily rewards are taken.
    return taken >= _rewardData.Count() && !progress->IsFinalRewardOpen();
}

bool EventHonor::isRewardState() {
    const auto* progress = UserData<EventHonorUserData>();
    if (!progress) return false;
    // _rewardHonor holds a row index, not points, so the player's points are first turned into the
    // index of their honour row.
    const int reached = Tables().GetDesignHonorByPoint(GameData::Instance().honorPoint)->_index;
    for (int step = 0; step < _honorRewardList.Count(); ++step) {
        if (reached >= _honorRewardList[step]._rewardHonor && !progress->IsTaken(step)) return true;
    }
    return false;
}

bool EventHonorUserData::isClear() const {
    // The steps come from the event copy held in the progress, not from the event that owns this
    // progress.
    for (int step = 0; step < _curEvent._honorRewardList.Count(); ++step) {
        if (!IsTaken(step)) return false;
    }
    // With no steps the loop passes at once; an empty reward list must still not count as cleared.
    return !_rewardList.empty();
}

DateTime EventAccessUserData::Reward::_rewardTime() const { return Util::gettimeof64bit(_rewardTimeDouble); }

DateTime EventAccess::EventAccessData::GetStartTime(eventType type, DateTime eventStart) const {
    return OnEventDay(type, eventStart, _day, _startTimeDouble);
}

DateTime EventAccess::EventAccessData::GetEndTime(eventType type, DateTime eventStart) const {
    return OnEventDay(type, eventStart, _day, _endTimeDouble);
}

bool EventAccess::EventAccessData::Sort(const EventAccessData& a, const EventAccessData& b) {
    // Day decides first, then start, then end. Equal rows are not before each other, as a sort
    // needs.
    return std::tie(a._day, a._startTimeDouble, a._endTimeDouble) <
           std::tie(b._day, b._startTimeDouble, b._endTimeDouble);
}

bool EventAccess::isRewardState() {
    const auto* progress = UserData<EventAccessUserData>();
    // Without progress the claims are empty, but the rows are still worked out.
    const auto claims = progress ? progress->_list : List<EventAccessUserData::Reward>{};
    _eventType == eventType::access ? CalcAccess(claims) : CalcAccessKeep(claims);
    // A claimed row is also marked complete, so _isReward has to be checked as well.
    return _list.Any([](const EventAccessData& row) { return row._isComplete && !row._isReward; });
}

void EventAccess::CalcAccess(const List<EventAccessUserData::Reward>& claims) {
    const DateTime now = Util::GetCurrentTime();
    // With no known entry time now stands in for it, so the time spent in the world is zero.
    const DateTime presentSince = Hooks::Queries().GetWorldEnterTime().value_or(now);
    const DateTime eventStart = _eventStartTime();
    for (EventAccessData& row : _list) {
        const DateTime start = row.GetStartTime(_eventType, eventStart), end = row.GetEndTime(_eventType, eventStart);
        row._isReward = claims.Any([&](const auto& claim) { return claim.rewardId == row._id; });
        // Achieved when the entry into the world lies within the window, now lies within it, or the window lies
        // within the time spent in the world. Beware: a window whose end comes before its start, one that crosses
        // midnight, is by these cases offered at every hour but its own.
        const bool isEntryWithin = start <= presentSince && presentSince <= end;
        const bool isNowWithin = start <= now && now <= end;
        const bool isSpentAcross = presentSince <= start && end <= now;
        row._isComplete = row._isReward || isEntryWithin || isNowWithin || isSpentAcross;
    }
}

void EventAccess::CalcAccessKeep(const List<EventAccessUserData::Reward>& claims) {
    const DateTime now = Util::GetCurrentTime();
    // A day is told by its day of the year alone.
    const auto today =
        claims.Where([&](const auto& claim) { return claim._rewardTime().DayOfYear() == now.DayOfYear(); });
    // Far enough back for the day's first row not to wait.
    DateTime lastClaim = now.AddDays(-2);
    for (const auto& claim : today) lastClaim = std::max(lastClaim, claim._rewardTime());

    bool isOneOffered = false;
    for (EventAccessData& row : _list) {
        // Only ever sets the flag, so one sent by the server stays. CalcAccess instead overwrites
        // it from the claims.
        row._isReward |= today.Any([&](const auto& claim) { return claim.rewardId == row._id; });
        // With _value1 at 30 and the last claim 10 minutes ago, 1800 - 600 leaves 1200 seconds.
        // Zero or less means the wait is over.
        row._remainSeconds = row._isReward ? 0 : row._value1 * 60.0 - (now - lastClaim).TotalSeconds();
        // At most one row is offered at a time, the first unclaimed one in list order whose wait
        // is over. Claiming it moves lastClaim forward, so the next row waits anew.
        const bool isOffered = !row._isReward && !isOneOffered && row._remainSeconds <= 0;
        row._isComplete = row._isReward || isOffered;
        isOneOffered |= isOffered;
    }
}
