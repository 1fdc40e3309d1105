/*
 * Gives each seeded account a set of running events and answers the client's calls to list them,
 * claim their rewards and open random boxes. The events and the player's progress sit in separate
 * lists of the `RunningEvents` part, joined by event index, while `EventLedger` keeps the dates
 * those records lack. Listing first brings stamps, pictures and taken marks up to date, then fills
 * the answer. An event claim finds the running event, checks the progress, sets the taken mark,
 * and only then pays through the mailbox. Handlers, the account seed and the text commands are
 * registered by file-scope constants.
 */
#include "design/core/heroes/lord/design_honor.h"
#include "design/core/items/design_randombox.h"
#include "design/core/items/design_randombox_event.h"
#include "design/table_manager.h"
#include "foundation/util.h"
#include "protocol/events/event_records.h"
#include "standin/accounts.h"
#include "standin/handler.h"
#include "standin/handlers/progress_parts.h"
#include "standin/pictures.h"
#include "standin/site.h"
#include "state/currency.h"

namespace {
namespace event_desk {

using Kind = EventList::eventType;

/// What the events' own records do not say: when each login event last stamped a day, and the random boxes opened.
struct EventLedger : Record {
    // Keyed by event index; the value is a server date as "yyyy-MM-dd" text. `StampToday` compares
    // it as text, so whoever writes it has to keep that format.
    OrderedMap<int, std::string> _lastStampDate;
    // Keyed by box id, with the time in the `Util::gettimeof64bit` form. Only the latest opening
    // is kept, which is enough for both the daily check and the cooldown.
    OrderedMap<int, double> _boxOpenedAt;
    // The last index handed to a banner made by command. It is raised before use, so the first
    // such banner is 1001, well clear of the seeded 101 to 402.
    int _lastEventIdx = 1000;
    RECORD(Record, _lastStampDate, _boxOpenedAt, _lastEventIdx)
};

// Returns a reference into the account's own part, so a change made through it is a change to the
// account.
GetEventListParamOutput& Events(Account& account) { return account.Part<RunningEvents>()._events; }

DateTime Now() { return Util::GetCurrentTime(); }
std::string At(DateTime time) { return time.ToString(); }

/// The account's copy of an event that runs now, or the answer that the client's copy is out of date.
template <class Event>
Event& Running(const List<Shared<Event>>& events, int eventIdx) {
    // A missing event and an ended one get the same answer. The reference returned outlives this
    // local handle because the list goes on holding the event.
    const auto event = events.Find([&](const auto& held) { return held->_eventIdx == eventIdx; });
    Require(event && event->IsRunning(), "The event has ended or been replaced", WWWState::STATE_EVENT_NOT_SYNC);
    return *event;
}

// Finds the player's record for an event, or adds an empty one with that index, so callers need no
// null check. The list holds shared handles, so the reference stays good when further records are
// added.
template <class Progress>
Progress& ProgressOf(List<Shared<Progress>>& records, int eventIdx) {
    auto record = records.Find([&](const auto& held) { return held->_eventIdx == eventIdx; });
    if (!record) {
        record = records.emplace_back(MakeShared<Progress>());
        record->_eventIdx = eventIdx;
    }
    return *record;
}

// Sends the reward by mail and reports it in two parallel lists, where entry N of the types
// belongs to entry N of the values. It checks nothing itself: callers set their taken mark before
// they call it.
void Pay(Account& account, int itemId, int count, EventRewardParamOutput& out) {
    Mailbox::Post(account, itemId, count);
    out._rewardType.Add(itemId);
    out._rewardValue.Add(count);
}

// Fills the fields that all kinds of event share. The window runs from midnight yesterday to
// midnight `days` ahead: seeded on 10 May with 30 days, it lasts from 9 May 00:00 to 9 June 00:00.
// One name serves all the languages.
void Name(EventList& event, int idx, Kind kind, int order, std::string name, int days = 30) {
    event._eventIdx = idx;
    event._eventType = kind;
    event._orderNumber = order;
    event._strEventStartTime = At(Now().Date().AddDays(-1));
    event._strEventEndTime = At(Now().Date().AddDays(days));
    event._tabName = event._tabNameJpn = event._tabNameEng = event._tabNameChn = event._tabNameChnSimple =
        std::move(name);
}

// Finds the entry of a day or appends one, so asking about an unknown day leaves an entry behind.
// The reference points into the list itself: use it before another call can make the list grow.
EventLogin::EventLoginDayInfo& DayInfo(EventLoginUserData& progress, std::uint8_t day) {
    for (auto& info : progress._listData) {
        if (info._day == day) return info;
    }
    auto& info = progress._listData.emplace_back();
    info._day = day;
    return info;
}

// ---- Seeds: one event of every kind, with the player's progress in it.

void SeedLogin(Account& account, int idx, int layout, EventLogin::EVENT_TYPE type, int days, int needed,
               const std::string& name, int stampedDays) {
    auto& events = Events(account);
    auto event = MakeShared<EventLogin>();
    // The index also sets the place in the order: 101 gets 49, 102 gets 48 and 103 gets 47.
    Name(*event, idx, Kind::login, 50 - idx % 10, name);
    event->_conditionType = layout;
    event->_type = type;
    event->_eventDay = days;
    event->_successCount = needed;
    // The login event repeats its window in fields of its own, so these are copied after `Name`
    // has set the shared ones.
    event->_strStartTime = event->_strEventStartTime;
    event->_strEndTime = event->_strAllEndTime = event->_strEventEndTime;
    event->_name = event->_nameEng = event->_nameJpn = event->_nameChn = event->_nameChnSimple = name;
    event->_desc = event->_descEng = event->_descJpn = event->_descChn = event->_descChnSimple =
        Format("Log in on {0} days and a reward waits each time; {1} stamps earn the final one.", days, needed);
    static constexpr int kRewards[][2] = {
        {CurrencyId::kGold, 5000},  {209, 5}, {CurrencyId::kEventCash, 50}, {3001, 2}, {2001, 3},
        {CurrencyId::kGold, 20000}, {6011, 1}};
    for (int day = 1; day <= days; ++day) {
        auto& reward = event->_rewardData.emplace_back();
        reward._day = static_cast<std::uint8_t>(day);
        // The seven rewards repeat for longer events: day 8 gives (8 - 1) % 7 = 0, the first row
        // again, so a 14-day event runs through the table twice.
        reward._rewardType = kRewards[(day - 1) % 7][0];
        reward._rewardValue = kRewards[(day - 1) % 7][1];
    }
    // The reward for enough stamps is kept apart from the days; the client asks for it as day 0 in
    // `ClaimLoginDay`.
    auto& final = event->_successRewardData.emplace_back();
    final._rewardType = 6012;
    final._rewardValue = 1;
    events._listEventLogin.Add(event);

    // A new account was not there yesterday: it begins today, and today's login stamps its first day alone.
    const bool isNew = !account.IsVeteran();
    auto progress = MakeShared<EventLoginUserData>();
    progress->_eventIdx = idx;
    // `StampToday` counts a successive event's days from this date. Starting yesterday makes today
    // day 2 for a veteran, while a new account is on day 1.
    progress->_strLoginEventStartTime = At(Now().Date().AddDays(isNew ? 0 : -1));
    // The taken mark of the final reward. `ClaimLoginDay` refuses that reward when this entry is
    // absent.
    progress->_successRewardData.emplace_back();
    for (int day = 1; !isNew && day <= stampedDays; ++day) {
        auto& info = DayInfo(*progress, static_cast<std::uint8_t>(day));
        info._checkDay = true;
        // All stamped days but the last count as claimed. With two stamped days, day 1 is taken
        // and day 2 is still there to claim.
        info._checkDayReward = day < stampedDays;
    }
    events._listEventLoginUserData.Add(progress);
    // Yesterday's date differs from today's, so the next `StampToday` adds a stamp on top of the
    // seeded ones.
    if (!isNew) account.Part<EventLedger>()._lastStampDate.Set(idx, Now().Date().AddDays(-1).ToString("yyyy-MM-dd"));
}

// Adds the rank event and a progress record whose result slots match the reward steps by position.
void SeedHonor(Account& account) {
    auto event = MakeShared<EventHonor>();
    Name(*event, 201, Kind::honor, 40, "Climb the ranks");
    event->_strStartTime = event->_strEventStartTime;
    event->_strEndTime = event->_strEventEndTime;
    event->_honorMin = 100;
    event->_honorMax = 12000;
    for (const auto& [honor, itemId, count] :
         {std::tuple(3, CurrencyId::kGold, 3000), std::tuple(6, 209, 5), std::tuple(9, CurrencyId::kEventCash, 100),
          std::tuple(12, 6011, 1), std::tuple(15, 6012, 1)}) {
        auto& step = event->_honorRewardList.emplace_back();
        // A rank index that `ClaimHonor` compares with the honor table's `_index`, not a number of
        // honor points.
        step._rewardHonor = honor;
        step._rewardType = itemId;
        step._rewardValue = count;
    }
    Events(account)._listEventHonor.Add(event);
    auto progress = MakeShared<EventHonorUserData>();
    progress->_eventIdx = event->_eventIdx;
    progress->_curEvent = *event;
    // One slot for each step, in the same order: `ClaimHonor` uses a step's position in the reward
    // list as the index here.
    progress->_rewardList.resize(event->_honorRewardList.size());
    Events(account)._listEventHonorUserData.Add(progress);
}

/// A window of the event's `day`, at server clock times.
EventAccess::EventAccessData Window(int id, int day, int fromMinute, int toMinute, int itemId, int count) {
    EventAccess::EventAccessData row;
    row._id = id;
    row._day = static_cast<std::uint8_t>(day);
    // The date only carries the time of day; the event's day is in `_day`. For example, 20 * 60 +
    // 30 minutes becomes 20:30 on this date.
    const DateTime midnight(1970, 1, 1);
    row._startTimeDouble = Util::gettimeof64bit(midnight.AddMinutes(fromMinute));
    row._endTimeDouble = Util::gettimeof64bit(midnight.AddMinutes(toMinute));
    row._itemId = itemId;
    row._itemValue = count;
    return row;
}

// Adds two events of different kinds to the same list: windows at fixed clock times, and a chain
// of twelve rows that can be claimed again each day. Both start with no claims.
void SeedAccess(Account& account) {
    auto& events = Events(account);
    auto windows = MakeShared<EventAccess>();
    Name(*windows, 301, Kind::access, 30, "Evening watch");
    // The event began yesterday, so day 2 is today; the clock of scenarios starts at 21:00 server time.
    windows->_list = {Window(1, 1, 20 * 60, 21 * 60, CurrencyId::kGold, 2000),
                      Window(2, 2, 20 * 60 + 30, 21 * 60 + 30, 209, 3),
                      Window(3, 2, 22 * 60, 23 * 60, CurrencyId::kEventCash, 30),
                      Window(4, 3, 12 * 60, 13 * 60, CurrencyId::kGold, 5000)};
    events._listEventAccess.Add(windows);
    auto claims = MakeShared<EventAccessUserData>();
    claims->_eventIdx = windows->_eventIdx;
    events._listEventAccessUserData.Add(claims);

    auto chain = MakeShared<EventAccess>();
    Name(*chain, 302, Kind::accessKeep, 35, "Stay a while");
    // Rows get ids 11 to 22. The first has `_value1` 0, the next four 10 and the last seven 30.
    // Odd steps give gold and even ones item 209, growing with the step: step 3 is 3000 gold, step
    // 4 is four of 209.
    for (int id = 1; id <= 12; ++id) {
        EventAccess::EventAccessData row;
        row._id = 10 + id;
        row._value1 = id == 1 ? 0 : id < 6 ? 10 : 30;
        row._itemId = id % 2 ? CurrencyId::kGold : 209;
        row._itemValue = id % 2 ? 1000 * id : id;
        chain->_list.Add(row);
    }
    events._listEventAccess.Add(chain);
    auto chainClaims = MakeShared<EventAccessUserData>();
    chainClaims->_eventIdx = chain->_eventIdx;
    events._listEventAccessUserData.Add(chainClaims);
}

// The caption depends on the link type alone; a type outside the table, such as "5", reads "Go".
std::string CaptionOf(const std::string& linkType) {
    static const OrderedMap<std::string, std::string> kCaptions{
        {"1", "Open it"},   {"2", "Take me there"},   {"3", "Show me how"}, {"4", "See the event"},
        {"6", "Read more"}, {"8", "To the missions"}, {"9", "The notices"}};
    return kCaptions.Get(linkType, "Go");
}

// Builds a banner with one button for each link and adds it to the account before returning it.
// The picture addresses stay unset here; `HangPictures` fills them in when the events are listed.
Shared<EventBanner> MakeBanner(Account& account, int idx, int order, std::string name,
                               const List<std::pair<std::string, std::string>>& links) {
    auto banner = MakeShared<EventBanner>();
    Name(*banner, idx, Kind::Banner, order, std::move(name));
    for (const auto& [type, value] : links) {
        auto& button = banner->_buttonList.emplace_back();
        button._linkType = type;
        button._linkValue = value;
        button._buttonName = button._buttonNameJpn = button._buttonNameEng = button._buttonNameChn =
            button._buttonNameChnSimple = CaptionOf(type);
    }
    Events(account)._listEventBanner.Add(banner);
    return banner;
}

// Indices must differ across all kinds, not just within one, because `event-end` looks for an
// index in all four lists. The "Festival" banner links to login event 101 by its index, so the two
// have to change together. The last number of each login seed is the count of days already
// stamped, which applies to veterans only.
const AccountSeed kSeedEvents([](Account& account) {
    SeedLogin(account, 101, 1, EventLogin::EVENT_TYPE::SuccessiveDay, 7, 5, "Daily welcome", 1);
    SeedLogin(account, 102, 2, EventLogin::EVENT_TYPE::AccrueDay, 14, 3, "Fortnight of gifts", 2);
    SeedLogin(account, 103, 3, EventLogin::EVENT_TYPE::TargetDay, 5, 2, "Short stay", 0);
    SeedHonor(account);
    SeedAccess(account);
    MakeBanner(account, 401, 20, "New heroes", {{"8", "1"}});
    MakeBanner(account, 402, 10, "Festival", {{"4", "101"}, {"6", "https://thornmarch.example/festival"}});
});

// ---- The list, and the day stamped on it.

/// Stamps today on every login event that the account has not been stamped on today.
void StampToday(Account& account) {
    // Both the event list and the login refresh call this, as often as the client asks. The date
    // in the ledger limits it to one stamp per event and day.
    auto& events = Events(account);
    auto& ledger = account.Part<EventLedger>();
    const std::string today = Now().ToString("yyyy-MM-dd");
    for (const auto& event : events._listEventLogin) {
        if (!event->IsRunning() || ledger._lastStampDate.Get(event->_eventIdx) == today) continue;
        auto& progress = ProgressOf(events._listEventLoginUserData, event->_eventIdx);
        int day = 0;
        if (event->_type == EventLogin::EVENT_TYPE::SuccessiveDay) {
            // Successive events count calendar days from the player's start: begun yesterday,
            // today is day 2. A day without a login leaves a gap that later logins do not fill.
            day = ToInt32((Now().Date() - progress._loginEventStartTime().Date()).TotalDays()) + 1;
        } else {
            // The other types take the next free place, however many days lie between logins: two
            // stamps so far make this day 3.
            day = progress._listData.CountIf([](const auto& info) { return info._checkDay && info._day != 0; }) + 1;
        }
        // Beyond the last reward day there is nothing to stamp, so neither progress nor ledger
        // changes: a 14-day event with 14 stamps would come to day 15 and is passed over.
        if (day < 1 || day > event->_rewardData.Count()) continue;
        DayInfo(progress, static_cast<std::uint8_t>(day))._checkDay = true;
        ledger._lastStampDate.Set(event->_eventIdx, today);
    }
}

/// What the client is told of the repeat rows: taken means taken today.
void MarkTakenToday(Account& account) {
    // The mark is written into the account's own event rows and worked out afresh from the claims,
    // so a row claimed yesterday turns free again today. Run this before handing out or judging a
    // chain event, or the marks may be a day old.
    auto& events = Events(account);
    for (const auto& event : events._listEventAccess) {
        if (event->_eventType != Kind::accessKeep) continue;
        const auto& claims = ProgressOf(events._listEventAccessUserData, event->_eventIdx)._list;
        for (auto& row : event->_list) {
            row._isReward = claims.Any([&](const auto& claim) {
                return claim.rewardId == row._id && claim._rewardTime().Date() == Now().Date();
            });
        }
    }
}

/// The banners' pictures lie on this server, beside the packages, wherever it listens now. A banner's sky takes one of
/// two colours, so that a hundred banners cost two pictures: one is a megabyte, and making it under the
/// rules' lock held every other request while the events were listed.
void HangPictures(Account& account) {
    for (const auto& banner : Events(account)._listEventBanner) {
        // The parity of the index picks the picture: 401 shares `banner1.png` with the other odd
        // banners, 402 uses `banner0.png`.
        const int look = banner->_eventIdx % 2;
        const std::string path = Format("events/banner{0}.png", look);
        // A picture is drawn only when its path is not held yet; later listings, for whichever
        // account, find it there.
        if (!Site::Instance()._pictures.Find(path)) {
            Site::Instance()._pictures.Set(path, BannerPng(830, 440, look == 0 ? 0x6A4C93u : 0x3F5E8Cu));
        }
        banner->_imageUrl = banner->_imageUrlJpn = banner->_imageUrlEng = banner->_imageUrlChn =
            banner->_imageUrlChnSimple = Site::Instance().Address() + path;
    }
}

// The three updates come before the assignment so that the answer carries today's stamps, the
// picture addresses and the taken marks.
void GetEvents(Account& account, const WWWParamInput&, GetEventListParamOutput& out) {
    StampToday(account);
    HangPictures(account);
    MarkTakenToday(account);
    // The assignment below replaces the whole output, its base part included. The base fields are
    // set aside here and put back afterwards, or the answer would carry those stored with the
    // events.
    const WWWParamOutput common = out;
    out = Events(account);
    static_cast<WWWParamOutput&>(out) = common;
}

// ---- Claims. Each is judged by this server's clock and records; the client's times are only hints.

void ClaimLoginDay(Account& account, const EventLoginRewardParamInput& in, EventLoginRewardParamOutput& out) {
    // Day 0 asks for the final reward, another number for that day's own. Both ways end with
    // copies of the event and the progress, taken after the mark is set so that the client sees
    // the new state.
    auto& events = Events(account);
    EventLogin& event = Running(events._listEventLogin, in._eventIdx);
    auto& progress = ProgressOf(events._listEventLoginUserData, in._eventIdx);
    if (in._day == 0) {
        // Both lists are read at index 0 below, so each needs an entry.
        Require(!event._successRewardData.empty() && !progress._successRewardData.empty(), "No final reward");
        Require(!progress._successRewardData[0]._checkDayReward, "Taken already");
        const int stamped = progress._listData.CountIf([](const auto& day) { return day._day != 0 && day._checkDay; });
        // Stamps count whether or not their own rewards were claimed: event 101 asks for five of
        // its seven days.
        Require(stamped >= event._successCount, "Too few days stamped");
        progress._successRewardData[0]._checkDayReward = true;
        Pay(account, event._successRewardData[0]._rewardType, event._successRewardData[0]._rewardValue, out);
    } else {
        const auto reward = event._rewardData.Find([&](const auto& day) { return day._day == in._day; });
        // `Find` hands back a row even when none matches, so the day is compared again. The match
        // also keeps the narrowing cast below exact; without it, day 257 would become day 1.
        Require(in._day > 0 && reward._day == in._day, "No such day");
        auto& info = DayInfo(progress, static_cast<std::uint8_t>(in._day));
        // If the day had no entry, `DayInfo` has just added one without a stamp, which is refused
        // here like any unstamped day.
        Require(info._checkDay && !info._checkDayReward, "Not stamped, or taken already");
        info._checkDayReward = true;
        Pay(account, reward._rewardType, reward._rewardValue, out);
    }
    out._eventData = MakeShared<EventLogin>(event);
    out._eventUserData = MakeShared<EventLoginUserData>(progress);
}

// The lighter form of the list: it stamps the day in the same way, then returns only the login
// events and their progress.
void RefreshLogins(Account& account, const WWWParamInput&, EventLoginRefreshParamOutput& out) {
    StampToday(account);
    out._list = Events(account)._listEventLogin;
    out._listUserData = Events(account)._listEventLoginUserData;
}

void ClaimHonor(Account& account, const EventHonorRewardParamInput& in, EventHonorRewardParamOutput& out) {
    auto& events = Events(account);
    EventHonor& event = Running(events._listEventHonor, in._eventIdx);
    // The step's position, not its rank, is kept: it is the index into both the event's rewards
    // and the player's results.
    const int step =
        event._honorRewardList.FindIndex([&](const auto& row) { return row._rewardHonor == in._rewardHonor; });
    Require(step >= 0, "No such step");
    const auto reached = Tables().GetDesignHonorByPoint(account._profile._honorPoint);
    // The account's points are turned into a table row first, and the row's index is compared with
    // the step: the step for 6 needs a row of index 6 or more. Points that match no row are
    // refused.
    Require(reached && reached->_index >= in._rewardHonor, "Not reached");
    auto& progress = ProgressOf(events._listEventHonorUserData, in._eventIdx);
    // The progress carries its own copy of the event, brought up to date before it goes back to
    // the client.
    progress._curEvent = event;
    // A record just made by `ProgressOf` may have fewer slots than the event has steps. The list
    // only ever grows here, so results already noted are kept.
    if (progress._rewardList.Count() < event._honorRewardList.Count()) {
        progress._rewardList.resize(event._honorRewardList.size());
    }
    Require(!progress._rewardList[step]._result, "Taken already");
    progress._rewardList[step]._result = true;
    Pay(account, event._honorRewardList[step]._rewardType, event._honorRewardList[step]._rewardValue, out);
    out._eventData = MakeShared<EventHonor>(event);
    out._eventUserData = MakeShared<EventHonorUserData>(progress);
}

void ClaimAccess(Account& account, const EventAccessRewardParamInput& in, EventAccessRewardParamOutput& out,
                 Kind kind) {
    auto& events = Events(account);
    EventAccess& event = Running(events._listEventAccess, in._eventIdx);
    // Both kinds share one list, so an index alone could bring a chain event to the window call,
    // where the wrong rules would judge it.
    Require(event._eventType == kind, "Another kind of event");
    const auto row = event._list.Find([&](const auto& held) { return held._id == in._id; });
    // The id is compared again because a miss still yields a row, and 0 is refused so that a blank
    // row cannot pass as a match.
    Require(row._id == in._id && in._id != 0, "No such row");
    auto& claims = ProgressOf(events._listEventAccessUserData, in._eventIdx);
    if (kind == Kind::access) {
        // A window is paid once for the whole event, whatever the date of the claim, unlike a
        // chain row, which is free again the next day.
        Require(!claims._list.Any([&](const auto& claim) { return claim.rewardId == in._id; }), "Taken already");
        // The window has to meet the time since the account connected.
        const DateTime start = row.GetStartTime(kind, event._eventStartTime());
        const DateTime end = row.GetEndTime(kind, event._eventStartTime());
        const DateTime connected = Util::gettimeof64bit(account._profile._lastLogoutTimeDouble);
        // The two spans need only overlap, so the claim may come after the window has closed. For
        // 20:30 to 21:30, a player connected since 21:10 can still claim at 22:00, but one who
        // connected at 21:40 cannot.
        Require(start <= Now() && connected <= end, "Not there in time");
    } else {
        // The rules' own chain, on rows that this server marks as taken today.
        MarkTakenToday(account);
        // Judged on a copy, so that neither the attached claims nor what `isRewardState` works out
        // ends up in the account's event. The copy is made after the marking above and so starts
        // with today's marks.
        EventAccess judged = event;
        judged._userData = MakeShared<EventAccessUserData>(claims);
        judged.isRewardState();
        const auto mine = judged._list.Find([&](const auto& held) { return held._id == in._id; });
        Require(mine._isComplete && !mine._isReward, "Not yet");
    }
    // Claims are appended and never replaced, so a chain row gathers one for each day it is taken;
    // `MarkTakenToday` tells them apart by date.
    auto& claim = claims._list.emplace_back();
    claim.rewardId = in._id;
    claim._rewardTimeDouble = Util::gettimeof64bit(Now());
    Pay(account, row._itemId, row._itemValue, out);
    // Marks the row just claimed, so that the copy of a chain event below already shows it as
    // taken.
    MarkTakenToday(account);
    out._eventData = MakeShared<EventAccess>(event);
    out._eventUserData = MakeShared<EventAccessUserData>(claims);
}

const Handler kGetEventList("content/Event/getEventList/", &GetEvents);
const Handler kLoginReward("content/Event/eventLoginReward/", &ClaimLoginDay);
const Handler kLoginRefresh("content/Event/eventLoginRefresh/", &RefreshLogins);
const Handler kHonorReward("content/Event/eventHonorReward/", &ClaimHonor);
// The two access calls share `ClaimAccess` and differ in the kind they pass, which selects the
// rules and turns away events of the other kind.
const Handler kAccessReward("content/Event/eventAccessReward/",
                            [](Account& account, const EventAccessRewardParamInput& in,
                               EventAccessRewardParamOutput& out) { ClaimAccess(account, in, out, Kind::access); });
const Handler kAccessKeepReward("content/Event/eventAccessKeepReward/",
                                [](Account& account, const EventAccessKeepRewardParamInput& in,
                                   EventAccessRewardParamOutput& out) {
                                    ClaimAccess(account, in, out, Kind::accessKeep);
                                });

// ---- Random boxes.

void ListOpenings(Account& account, const WWWParamInput&, EventRandomboxOpenListParamOutput& out) {
    // One record for each box ever opened by the account, with its latest time only.
    for (const auto& [boxId, openedAt] : account.Part<EventLedger>()._boxOpenedAt) {
        auto& record = *out._list.emplace_back(MakeShared<RandomboxEventPramOutPutData>());
        record._boxId = boxId;
        record._openTimeDouble = openedAt;
    }
}

// Checks the box, its event, the day, earlier openings, the cooldown and the way of paying before
// anything is taken. Prices and rewards come from the tables; the client supplies the box id, its
// day and whether it pays in cash.
void OpenBox(Account& account, const EventRandomboxOpenParamInput& in, EventRandomboxOpenParamOutput& out) {
    const auto box = Tables().getBox(in._boxId);
    Require(box != nullptr, "No such box");
    const auto event = Tables().getBoxEvent(box->_groupId);
    const DateTime now = Now();
    // Both ends of the event's span are included.
    Require(event && event->_startDate <= now && now <= event->_endDate, "The event does not run");
    // The window's day has to be today, or a daily box would open twice.
    const DateTime checked = Util::gettimeof64bit(in._checkTimeDouble);
    Require(checked.Date() == now.Date(), "Another day", WWWState::STATE_RANDOMBOXEVENT_ABNORMALDAY);
    auto& opened = account.Part<EventLedger>()._boxOpenedAt;
    const auto lastOpening = opened.Find(in._boxId);
    // Type 0 opens a box once for good, type 1 once per server day. Other types are refused before
    // the next check, which tells only these two apart.
    Require(event->_resetType == 0 || event->_resetType == 1, "Boxes of this event do not open");
    Require(!lastOpening || (event->_resetType == 1 && Util::gettimeof64bit(*lastOpening).Date() != now.Date()),
            "Opened already");
    // The cooldown covers the whole group, this box included, and its length in minutes is that of
    // the box being opened. With 30, a sister box opened 20 minutes ago blocks this one, and at
    // exactly 30 minutes it opens. Openings whose box has left the table are passed over.
    for (const auto& [otherId, openedAt] : opened) {
        const auto other = Tables().getBox(otherId);
        if (!other || other->_groupId != box->_groupId) continue;
        Require((now - Util::gettimeof64bit(openedAt)).TotalMinutes() >= box->_coolTime, "Still cooling down");
    }
    // A box with a moonstone price opens only by cash and one without only by items, so the
    // client's flag cannot choose the cheaper branch.
    Require(in._isCashOpen == (box->_openMoonstone > 0), "Not opened that way");
    const List<Shared<Item>> rewards = Tables().getBoxEventReward(in._boxId);
    if (in._isCashOpen) {
        // The price is the table's, whatever the client believes.
        account.Take(CurrencyId::kEventCash, box->_openMoonstone);
        // Rewards bought with cash go to the mailbox; those of the other branch go straight to the
        // account, which is why only that branch reports item changes.
        for (const auto& item : rewards) Mailbox::Post(account, item->_designId, ToInt32(item->_count));
    } else {
        for (const auto& [itemId, count] : box->_needItemList) account.Take(itemId, count);
        for (const auto& item : rewards) account.Give(item->_designId, item->_count);
        out._itemList = account.Changes();
    }
    // Overwrites the earlier time of a daily box; from here on the daily check and the group's
    // cooldown count from this opening.
    opened.Set(in._boxId, Util::gettimeof64bit(now));
    out._rewardList = rewards;
    out._openData->_boxId = in._boxId;
    out._openData->_openTimeDouble = opened.Get(in._boxId);
    // Read after the price was taken, so the client gets the new balances.
    out._cash = account._profile._cash;
    out._eventCash = account._profile._eventCash;
}

const Handler kOpenList("content/Event/EventRandomboxOpenList/", &ListOpenings);
const Handler kOpenBox("content/Event/EventRandomboxOpen/", &OpenBox);

// ---- Commands.

template <class Event>
bool EndIn(const List<Shared<Event>>& events, int eventIdx) {
    bool isFound = false;
    for (const auto& event : events) {
        if (event->_eventIdx != eventIdx) continue;
        // One second in the past, so the event has already ended when the next claim looks it up
        // through `Running`.
        event->_strEventEndTime = At(Now().AddSeconds(-1));
        isFound = true;
    }
    return isFound;
}

// `event-end IDX`: the event is over, for the account that connected last; its claims meet 71.
const StandInCommand kEndEvent("event-end", [](const StandInCommand::Words& words) -> std::string {
    auto& events = Events(Accounts::Instance().Latest());
    const int idx = ParseInt(words.Get(0));
    // Each list is searched into its own variable first. Joining the calls with `||` would stop at
    // the first hit and leave a later list with the same index untouched.
    const bool isLogin = EndIn(events._listEventLogin, idx), isHonor = EndIn(events._listEventHonor, idx);
    const bool isAccess = EndIn(events._listEventAccess, idx), isBanner = EndIn(events._listEventBanner, idx);
    const bool isFound = isLogin || isHonor || isAccess || isBanner;
    Require(isFound, "No such event");
    return "";
});

// `event-stamp IDX`: the next login day is stamped, as if the player had come back.
const StandInCommand kStampDay("event-stamp", [](const StandInCommand::Words& words) -> std::string {
    Account& account = Accounts::Instance().Latest();
    auto& events = Events(account);
    const int idx = ParseInt(words.Get(0));
    // Called for its check alone: an unknown or ended event is refused before a progress record
    // could be made for it.
    Running(events._listEventLogin, idx);
    auto& progress = ProgressOf(events._listEventLoginUserData, idx);
    const auto& event = *events._listEventLogin.Find([&](const auto& held) { return held->_eventIdx == idx; });
    // Takes the first reward day without a stamp, in the event's order, and answers its number.
    // The ledger's date is left alone, so today's login can still stamp as well.
    for (const auto& reward : event._rewardData) {
        auto& info = DayInfo(progress, reward._day);
        if (info._checkDay) continue;
        info._checkDay = true;
        return ToString(reward._day);
    }
    // All days carry a stamp already, so nothing changed.
    return "0";
});

// `event-banner ORDER TYPE VALUE [TYPE VALUE…]`: a banner event with those links; answers its index.
const StandInCommand kAddBanner("event-banner", [](const StandInCommand::Words& words) -> std::string {
    Account& account = Accounts::Instance().Latest();
    List<std::pair<std::string, std::string>> links;
    // Word 0 is the order, so pairs begin at word 1. A last type without a value is dropped: `20 8
    // 1 4` gives the one link of type 8 and value 1.
    for (int i = 1; i + 1 < words.Count(); i += 2) links.Add({words[i], words[i + 1]});
    // The counter belongs to the account, so two accounts can each have a banner 1001.
    const int idx = ++account.Part<EventLedger>()._lastEventIdx;
    MakeBanner(account, idx, ParseInt(words.Get(0)), Format("Banner {0}", idx), links);
    return ToString(idx);
});

// `staff`: the account that connected last is staff from its next login.
const StandInCommand kStaff("staff", [](const StandInCommand::Words&) -> std::string {
    Accounts::Instance().Latest()._profile._accountPermission = AccountPermission::ACCOUNT_GM;
    return "";
});

}  // namespace event_desk
}  // namespace
