/*
 * Shows a login event as a list of day rows with a final reward for enough logins, and claims
 * both. CompEventLogin builds the page, works out which day counts as today and keeps the rows by
 * day; each CompLoginEventNew row draws its own day from the player's record. Both claims use the
 * same request, where day 0 stands for the final reward. SetLoginEventDataReward follows the same
 * rule to stamp the right place, and the buttons are then redrawn from the record, which must hold
 * the claim by that time.
 */
#include "design/table_manager.h"
#include "features/events/event_endpoints.h"
#include "features/events/event_manager.h"
#include "features/events/event_pages.h"
#include "features/gacha/gacha_manager.h"
#include "foundation/util.h"
#include "net/content/down_load_texture.h"
#include "ui/motion/animation_sequence.h"
#include "ui/util_lists.h"

REGISTER_COMPONENT(CompEventLogin);
REGISTER_COMPONENT(CompLoginEventNew);

namespace {

constexpr int kTextLoginPeriod = 100701;
constexpr int kTextRun = 100708;
constexpr std::string_view kStamp = "Ani_DailyLoginEventStamp";

/// Plays the stamp on a row's "axis_ani", which stays where it lands.
void PlayStamp(Node& row) {
    Node& axis = row.Find("CompleteMark/axis_ani");
    axis.GetOrAdd<AnimationSequence>().PlaySequence(kStamp, [](Node&) {});
}

std::string DescriptionIn(std::string_view settingsLanguage, const EventLogin& event) {
    // The description goes by the settings' own name of the language, the title by its official name.
    return InLanguage(settingsLanguage, event._desc, event._descJpn, event._descEng, event._descChn,
                      event._descChnSimple);
}

std::string Span(int text, DateTime start, DateTime end) {
    return Format(Tables().String(text), start.Month(), start.Day(), start.Hour(), start.Minute(), end.Month(),
                  end.Day(), end.Hour(), end.Minute());
}

}  // namespace

// Any condition type other than 2 and 3 gets the plain layout.
std::string CompEventLogin::LayoutOf(int conditionType) {
    if (conditionType == 2) return "Event/Prefab_EventLogin2";
    if (conditionType == 3) return "Event/Prefab_EventLogin3";
    return "Event/Prefab_EventLogin";
}

void CompEventLogin::AttachPrefab(int eventIdx, ItemCardToolTip* toolTip) {
    CompEvent::AttachPrefab(eventIdx, toolTip);
    const auto event = EventAs<EventLogin>();
    if (!event) return ClosePopup();
    SetEventObj(Instantiate(LayoutOf(event->_conditionType), &GetNode()), eventIdx);
}

std::uint8_t CompEventLogin::GetLoginEventToday() const {
    const auto event = EventAs<EventLogin>();
    return event ? TodayOf(*event) : 1;
}

// Falls back to day 1 for an event that is not running, for a successive run without a record and
// for other types. A successive run counts calendar days and is not capped by the number of
// rewards: on day 8 of an event with rows 1 to 7, no row is today's.
std::uint8_t CompEventLogin::TodayOf(const EventLogin& event) {
    if (!event.IsRunning()) return 1;
    const auto* progress = event.UserData<EventLoginUserData>();
    switch (event._type) {
    case EventLogin::EVENT_TYPE::SuccessiveDay: {
        if (!progress) return 1;
        // Whole days of the server's calendar: a run begun late yesterday is on its second day from midnight.
        const auto days = (Util::GetCurrentTime().Date() - progress->_loginEventStartTime().Date()).TotalDays();
        return static_cast<std::uint8_t>(ToInt64(days) + 1);
    }
    case EventLogin::EVENT_TYPE::AccrueDay: {
        // Stays 0 while no day is checked, so that no row numbered from 1 counts as today's. With
        // days 1 and 2 checked the result is 2, whatever the order of the entries.
        std::uint8_t highest = 0;
        if (progress) {
            for (const auto& day : progress->_listData) {
                if (day._checkDay) highest = std::max(highest, day._day);
            }
        }
        return highest;
    }
    default: return 1;
    }
}

void CompEventLogin::init() {
    const auto event = EventAs<EventLogin>();
    if (!event) return ClosePopup();
    const View page = Page();
    const std::string language = EventLanguage();
    page.SetText("Labels/Title", WithLineBreaks(InLanguage(language, event->_name, event->_nameJpn, event->_nameEng,
                                                           event->_nameChn, event->_nameChnSimple)));
    page.SetText("Labels/Desc", WithLineBreaks(DescriptionIn(_language, *event)));
    page.SetText("Labels/Period", Span(kTextLoginPeriod, event->_startTime(), event->_endTime()));
    // An event can come without the player's record of it, and is shown all the same. Its run's dates would then be
    // read from a record that is not there: the run's label is put away instead, and the rest of the page is built.
    if (const auto* progress = event->UserData<EventLoginUserData>()) {
        const DateTime start = progress->_loginEventStartTime();
        page.SetText("Labels/EventDay", Span(kTextRun, start, start.AddDays(event->_eventDay)));
    } else {
        page.Hide("Labels/EventDay");
    }
    InitSuccessReward();
    ShowBackground(*_eventObj, event->_imgUrl);
    // The page comes after the event list has wired its buttons: a press reaches `Message` and reports nothing to the
    // director, as on the honour page.
    for (Button* button : _eventObj->GetAllInChildren<Button>()) button->onClick.Set(this, &CompEventLogin::Message);
    // Worked out once, so that all the rows are built for the same day.
    const std::uint8_t today = GetLoginEventToday();
    RaiseScrollView();
    Node& grid = _eventObj->Find("ScrollView/Grid");
    // The rows have to be made after the loop that wires the page's buttons. Each row wires its
    // own in InitData; if the page's loop came later, it would take those over, and a press on a
    // day would claim day 0, the final reward.
    for (const auto& day : event->_rewardData) {
        Node& row = Instantiate("Prefab/Object/Prefab_LoginEventDay", &grid);
        row.SetName(Format("Day{0}", day._day));
        row.Add<CompLoginEventNew>().InitData(day, today, _eventIdx, _itemCardToolTip.Get());
        // The day is the key by which ToDayFocus and SetLoginEventDataReward find the row.
        _compLoginEventData.Set(day._day, &row);
    }
    grid.Get<Grid>().Reposition();
    _eventObj->Find<ScrollView>("ScrollView").ResetPosition();
    Delay(0.3f, &CompEventLogin::ToDayFocus);
}

void CompEventLogin::InitSuccessReward() {
    const auto event = EventAs<EventLogin>();
    View area(_eventObj->Find("FinalReward"));
    area.FillText("Labels/CountLabel", event->_successCount);
    // Only the first entry is shown as the final reward, and UpdateSuccessReward likewise reads
    // only the first entry of the record.
    if (!event->_successRewardData.empty()) {
        const auto& reward = event->_successRewardData[0];
        ShowEventReward(area.GetNode().Find("ItemPosition"), reward._rewardType, reward._rewardValue,
                        _itemCardToolTip.Get());
    }
    UpdateSuccessReward();
    UpdateSuccessRewardComplete();
}

// Hides both buttons first and shows at most one. With a _successCount of 7, six logins show
// neither, seven show the claim button, and a taken reward shows the other one whatever the count.
// Without a player's record or a reward on either side, both stay hidden.
void CompEventLogin::UpdateSuccessReward() {
    const auto event = EventAs<EventLogin>();
    if (!event) return;
    View area(_eventObj->Find("FinalReward"));
    area.Hide("GetRewardBtn");
    area.Hide("AfterRewardBtn");
    const auto* progress = event->UserData<EventLoginUserData>();
    if (event->_successRewardData.empty() || !progress || progress->_successRewardData.empty()) return;
    if (progress->_successRewardData[0]._checkDayReward) {
        area.Show("AfterRewardBtn");
    } else if (event->GetLoginEventSuccessCount() >= event->_successCount) {
        area.Show("GetRewardBtn");
    }
}

void CompEventLogin::UpdateSuccessRewardComplete() {
    const auto event = EventAs<EventLogin>();
    const auto* progress = event ? event->UserData<EventLoginUserData>() : nullptr;
    // Each part is tested before the next is read, so a missing event, record or entry simply
    // counts as not taken.
    const bool isTaken =
        progress && !progress->_successRewardData.empty() && progress->_successRewardData[0]._checkDayReward;
    _eventObj->Find("FinalReward/CompleteMark").SetActive(isTaken);
}

void CompEventLogin::ToDayFocus() {
    const auto* row = _compLoginEventData.Find(GetLoginEventToday());
    // If no row belongs to today, as with day 0, the list stays where it is.
    if (row && *row) Util::MoveScrollView(_eventObj->Find<ScrollView>("ScrollView"), **row);
}

void CompEventLogin::SetLoginEventDataReward(std::uint8_t day) {
    // Rows have days from 1 up, and 0 means the final reward, as in the claim that Message sends.
    // A day without a row is ignored.
    if (day != 0) {
        const auto* row = _compLoginEventData.Find(day);
        if (row && *row) (*row)->Get<CompLoginEventNew>().SetReward();
        return;
    }
    Node& area = _eventObj->Find("FinalReward");
    area.Find("CompleteMark").SetActive(true);
    PlayStamp(area);
    // Swaps the claim button for the other one, provided the player's record already has the
    // reward as taken.
    UpdateSuccessReward();
}

void CompEventLogin::Message(Button& button) {
    if (CloseIfGone()) return;
    if (button.Name() != "GetRewardBtn") return;
    // The final reward's button stays pressable while the claim is on its way.
    SendRequest<WWWEventLoginReward>([&](auto& input) {
        input._eventIdx = _eventIdx;
        // Marks the claim as one for the final reward; a row sends its own day in this field.
        input._day = 0;
    });
}

void CompLoginEventNew::InitData(const EventLogin::LoginEventDataNew& loginEventData, std::uint8_t toDay, int eventIdx,
                                 ItemCardToolTip* toolTip) {
    // The day and the event index must be set before the two updates at the end, because DayInfo
    // searches by both.
    _loginEventData = loginEventData;
    _eventIdx = eventIdx;
    for (Button* button : GetNode().GetAllInChildren<Button>()) button->onClick.Set(this, &CompLoginEventNew::Message);
    ShowEventReward(Find("ItemPosition"), loginEventData._rewardType, loginEventData._rewardValue, toolTip, false);
    const bool isToday = toDay == loginEventData._day;
    // The layout holds two versions of the row and one of them shows. Both get the day's number,
    // so it is right whichever is visible.
    Show("NotToday", !isToday);
    Show("Today", isToday);
    FillText("NotToday/Labels/CountLabel", loginEventData._day);
    FillText("Today/Labels/CountLabel", loginEventData._day);
    UpdataData();
    UpdateComplete();
}

// Gives null when the event is not running, when the player has no record of it and when the
// record lacks this day, so each caller tests the result. If a day occurs twice, the last entry
// counts. The pointer reaches into the record that the held event owns; use it at once and do not
// store it, since a replaced event or record can free it.
const EventLogin::EventLoginDayInfo* CompLoginEventNew::DayInfo() const {
    const auto event = EventManager::Instance().GetEvent(_eventIdx);
    const auto* progress = event ? event->UserData<EventLoginUserData>() : nullptr;
    if (!progress) return nullptr;
    const EventLogin::EventLoginDayInfo* found = nullptr;
    for (const auto& day : progress->_listData) {
        if (day._day == _loginEventData._day) found = &day;
    }
    return found;
}

void CompLoginEventNew::UpdataData() {
    // An event that no longer runs leaves the buttons as they were last drawn.
    if (!EventManager::Instance().GetEvent(_eventIdx)) return;
    Hide("GetRewardBtn");
    Hide("AfterRewardBtn");
    const auto* day = DayInfo();
    if (!day) return;
    // Tested before _checkDay, since a day can be both checked and rewarded, and the claim must
    // not be offered again. A day that is neither shows no button.
    if (day->_checkDayReward) {
        Show("AfterRewardBtn");
    } else if (day->_checkDay) {
        Show("GetRewardBtn");
    }
}

// The mark is set apart from the buttons, because SetReward shows it at once and lets the stamp
// land on it, while this reads it from the record.
void CompLoginEventNew::UpdateComplete() {
    const auto* day = DayInfo();
    Show("CompleteMark", day && day->_checkDayReward);
}

void CompLoginEventNew::SetReward() {
    Show("CompleteMark");
    PlayStamp(GetNode());
    // Redraws only the buttons and leaves the mark alone, so the stamp is not disturbed; the
    // record must already have the day as rewarded.
    UpdataData();
}

void CompLoginEventNew::Message(Button& button) {
    // A press after the event has ended finds no running event and sends nothing.
    if (button.Name() != "GetRewardBtn" || !EventManager::Instance().GetEvent(_eventIdx)) return;
    SendRequest<WWWEventLoginReward>(
        [&](auto& input) {
            input._eventIdx = _eventIdx;
            input._day = _loginEventData._day;
        },
        &button);
}
