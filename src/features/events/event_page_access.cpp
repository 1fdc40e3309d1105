/*
 * Shows an event's timed rewards in one of two forms, chosen by the event's type: a scrolling list
 * of time windows, or a chain of up to ten slots. AttachPrefab creates the matching layout and
 * init fills it, setting _init at the end; until then UpdateUI and On refresh nothing. A press is
 * traced from the name of the button's parent node to a row's id, which SendClaim puts into the
 * request. The time left and the reset time are measured from _curTime, taken at construction and
 * again in On.
 */
#include "design/table_manager.h"
#include "features/events/event_endpoints.h"
#include "features/events/event_pages.h"
#include "features/gacha/gacha_manager.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "ui/util_lists.h"

REGISTER_COMPONENT(CompEventAccess);

namespace {

using Kind = EventList::eventType;
constexpr int kTextWindowsTitle = 100951;
constexpr int kTextWindow = 100954;
constexpr int kTextChainTitle = 100971;
constexpr int kTextChainPeriod = 100972;
constexpr int kTextChainResetHours = 100981, kTextChainResetMinutes = 100982, kTextChainResetMoment = 100983;
constexpr int kTextWaitMinutes = 100986, kTextWaitMoment = 100987, kTextAfterEarlier = 100703;
// The chain layout needs nodes named 1 to 10 under its Grid; rows of an event past the tenth are
// not shown.
constexpr int kSlots = 10;
// An arrow belongs to the slot before the one it leads to, so 6 hides the arrow of slot 5.
constexpr int kChainBreaksBefore = 6;

/// The tap's moment goes with the claim as a hint; the server judges by its own clock.
template <class Claim>
void SendClaim(int eventIdx, int rowId, Button& button) {
    SendRequest<Claim>(
        [&](auto& input) {
            input._eventIdx = eventIdx;
            input._id = rowId;
            input._requestTime = Util::GetCurrentTime();
            // Derived from the field above and not from a second clock reading, so both describe
            // the same instant.
            input._requestTimeDouble = Util::gettimeof64bit(input._requestTime);
        },
        &button);
}

/// The event's tab name in the player's language, which both pages write into their titles.
std::string TabName(const EventAccess& event) {
    return WithLineBreaks(InLanguage(EventLanguage(), event._tabName, event._tabNameJpn, event._tabNameEng,
                                     event._tabNameChn, event._tabNameChnSimple));
}

}  // namespace

CompEventAccess::CompEventAccess() : _curTime(Util::GetCurrentTime()) {}

// Picks the largest unit of which at least one whole has passed into the span, and hands over the
// total in that unit: 45 minutes takes the minutes text, 90 minutes the hours text with 1.5, 36
// hours the days text with 1.5. A span that has run out is negative, so it meets the first test
// too.
std::string CompEventAccess::RemainText(TimeSpan left) {
    const std::string amount =
        left.TotalMinutes() < 1 ? Tables().String(Texts::kEndsAnyMoment)
        : left.TotalHours() < 1 ? Format(Tables().String(Texts::kMinutesLeftWhole), left.TotalMinutes())
        : left.TotalDays() < 1  ? Format(Tables().String(Texts::kHoursLeftFraction), left.TotalHours())
                                : Format(Tables().String(Texts::kDaysLeftFraction), left.TotalDays());
    return Format("{0}: {1}", Tables().String(Texts::kTimeLeft), amount);
}

// Has no step for days, unlike RemainText: 26 hours would still be told in hours.
std::string CompEventAccess::ResetText(TimeSpan left) {
    if (left.TotalMinutes() < 1) return Tables().String(kTextChainResetMoment);
    if (left.TotalHours() < 1) return Format(Tables().String(kTextChainResetMinutes), left.TotalMinutes());
    return Format(Tables().String(kTextChainResetHours), left.TotalHours());
}

// Measures the distance to each row's start in both directions, so a start 2 hours ago beats one 3
// hours ahead. In a tie the row that comes first stays. An empty list gives null. The pointer
// reaches into the event's own list, so it must not be kept across a sort or a change of that
// list.
const EventAccess::EventAccessData* CompEventAccess::GetNearEvent(const EventAccess& event) {
    const DateTime now = Util::GetCurrentTime();
    const DateTime eventStart = event._eventStartTime();
    const EventAccess::EventAccessData* nearest = nullptr;
    double nearestSeconds = 0;
    for (const auto& row : event._list) {
        const double seconds = std::abs((row.GetStartTime(Kind::access, eventStart) - now).TotalSeconds());
        if (!nearest || seconds < nearestSeconds) {
            nearest = &row;
            nearestSeconds = seconds;
        }
    }
    return nearest;
}

void CompEventAccess::AttachPrefab(int eventIdx, ItemCardToolTip* toolTip) {
    // EventAs takes no index, so the base call, which is given it, has to come before the lookup.
    CompEvent::AttachPrefab(eventIdx, toolTip);
    const auto event = EventAs<EventAccess>();
    if (!event) return ClosePopup();
    const bool isChain = event->_eventType == Kind::accessKeep;
    Node& layout = Instantiate(isChain ? "Event/Prefab_EventAccessKeep" : "Event/Prefab_EventAccess", &GetNode());
    SetEventObj(layout, eventIdx);
}

void CompEventAccess::init() {
    const auto event = EventAs<EventAccess>();
    if (!event) return ClosePopup();
    event->_eventType == Kind::accessKeep ? initAccessKeep() : initAccess();
}

void CompEventAccess::UpdateUI() {
    // The _init test matters most for the chain, whose refresh indexes _accessKeepList: that list
    // is empty until initAccessKeep has filled it.
    if (CloseIfGone() || !_init) return;
    updateList();
}

void CompEventAccess::updateList() {
    const auto event = EventAs<EventAccess>();
    if (!event) return ClosePopup();
    event->_eventType == Kind::accessKeep ? updateListAccessKeep() : updateListAccess();
}

void CompEventAccess::On() {
    CompEvent::On();
    if (!_init) return;
    // Must be taken before the refresh, which measures the time texts from it.
    _curTime = Util::GetCurrentTime();
    updateList();
}

void CompEventAccess::initAccess() {
    const auto event = EventAs<EventAccess>();
    Page().SetText("Labels/Title", Format(Tables().String(kTextWindowsTitle), TabName(*event)));
    RaiseScrollView();
    updateListAccess();
    _init = true;
}

void CompEventAccess::updateListAccess() {
    const auto event = EventAs<EventAccess>();
    Page().SetText("Labels/TimeLabel", RemainText(event->_eventEndTime() - _curTime));
    event->isRewardState();
    event->_list.Sort(&EventAccess::EventAccessData::Sort);
    // Looked up after the sort, because the pointer refers to a place in the list and the sort
    // puts other rows there.
    const auto* near = GetNearEvent(*event);
    Node& grid = _eventObj->Find("ScrollView/Grid");
    grid.DestroyChildren();
    // The node it pointed at has just been destroyed with the other rows, so it is cleared before
    // anything can scroll to it.
    _nearObj = nullptr;
    const DateTime eventStart = event->_eventStartTime();
    for (const auto& row : event->_list) {
        Node& shown = Instantiate("Prefab/Object/Prefab_EventAccessItem", &grid);
        // MessageAccess reads this name back as the id to claim.
        shown.SetName(ToString(row._id));
        // The last test keeps the first node if two rows share the id.
        if (near && near->_id == row._id && !_nearObj) _nearObj = &shown;
        const DateTime start = row.GetStartTime(Kind::access, eventStart);
        const DateTime end = row.GetEndTime(Kind::access, eventStart);
        View view(shown);
        view.SetText("TimeLabel", Format(Tables().String(kTextWindow), start.Month(), start.Day(), start.Hour(),
                                         start.Minute(), end.Month(), end.Day(), end.Hour(), end.Minute()));
        ShowEventReward(shown.Find("ItemIconPosition"), row._itemId, row._itemValue, _itemCardToolTip.Get());
        // Just one of the three parts shows: the label while the row is incomplete, the claim
        // button once it is complete, the other button once the reward is taken as well. An
        // incomplete row shows the label whatever _isReward says.
        view.Show("StaticLabel", !row._isComplete);
        view.Show("GetRewardBtn", row._isComplete && !row._isReward);
        view.Show("AfterRewardBtn", row._isComplete && row._isReward);
    }
    auto& scroll = _eventObj->Find<ScrollView>("ScrollView");
    if (_nearObj) Util::MoveScrollView(scroll, *_nearObj);
    grid.Get<Grid>().Reposition();
    scroll.ResetPosition();
    // The rows come after the event list has wired its buttons; a claim does its work and reports no press to the
    // director.
    for (Button* button : grid.GetAllInChildren<Button>()) button->onClick.Set(this, &CompEventAccess::MessageAccess);
    Delay(0.2f, &CompEventAccess::OnCenter);
}

// Clears the pointer after use. If two calls are pending after two quick refreshes, the first one
// centres the newest row and the second does nothing.
void CompEventAccess::OnCenter() {
    if (_nearObj) Util::MoveScrollView(_eventObj->Find<ScrollView>("ScrollView"), *_nearObj);
    _nearObj = nullptr;
}

void CompEventAccess::MessageAccess(Button& button) {
    const auto event = EventAs<EventAccess>();
    if (!event) return ClosePopup();
    if (button.Name() != "GetRewardBtn") return;
    const auto id = TryParseInt(button.GetNode().Parent()->Name());
    // A name that is no number sends nothing, and neither does an id that the current list lacks,
    // as can happen when the event was replaced after the row was built.
    if (!id || !event->_list.Any([&](const auto& row) { return row._id == *id; })) return;
    SendClaim<WWWEventAccessReward>(_eventIdx, *id, button);
}

void CompEventAccess::initAccessKeep() {
    const auto event = EventAs<EventAccess>();
    Page().SetText("Labels/Title", Format(Tables().String(kTextChainTitle), TabName(*event)));
    // Without this a repeated init would append ten more slots behind the old ones.
    _accessKeepList.clear();
    for (int slot = 1; slot <= kSlots; ++slot) _accessKeepList.Add(&_eventObj->Find(Format("Grid/{0}", slot)));
    // Needs the ten slots gathered just above. The buttons are wired once afterwards, since the
    // slots belong to the layout and are not rebuilt on a refresh as the rows of the other form
    // are.
    updateListAccessKeep();
    for (Button* button : _eventObj->GetAllInChildren<Button>())
        button->onClick.Set(this, &CompEventAccess::MessageAccessKeep);
    _init = true;
}

// Goes through the slots in order, because each text depends on the rows before it. Only the first
// incomplete row can show a waiting time, and only if no earlier reward is ready to claim. With
// row 1 taken and rows 2 and 3 incomplete, row 2 with 120 seconds left shows 2 minutes and row 3
// shows the text for waiting on earlier rows. If row 1 is complete but not taken, rows 2 and 3
// both show that text.
void CompEventAccess::updateListAccessKeep() {
    const auto event = EventAs<EventAccess>();
    const DateTime start = event->_eventStartTime(), end = event->_eventEndTime();
    Page().SetText("Labels/TimeLabel",
                   Format(Tables().String(kTextChainPeriod), start.Month(), start.Day(), end.Month(), end.Day()));
    Page().SetText("Labels/ResetLabel", ResetText(Util::GetCurrentTime().Date().AddDays(1) - _curTime));
    event->isRewardState();
    bool isWaitShown = false;
    bool isEarlierOffered = false;
    Node* lastShown = nullptr;
    for (int k = 1; k <= kSlots; ++k) {
        Node& slot = *_accessKeepList[k - 1];
        View view(slot);
        if (k > event->_list.Count()) {
            // With four rows, slot 5 comes here first and hides the arrow of slot 4, which would
            // lead to an unused slot. Clearing lastShown makes this happen once, and slots 5 to 10
            // are switched off.
            if (lastShown) View(*lastShown).Hide("Arrow");
            lastShown = nullptr;
            slot.SetActive(false);
            continue;
        }
        const auto& row = event->_list[k - 1];
        // Decides the arrow of the previous slot, now that a row is known to follow it.
        if (k > 1) View(*_accessKeepList[k - 2]).Show("Arrow", k != kChainBreaksBefore);
        ShowEventReward(slot.Find("ItemIconPosition"), row._itemId, row._itemValue, _itemCardToolTip.Get());
        view.Show("RemainTimeLabel", !row._isComplete);
        if (!row._isComplete) {
            if (isEarlierOffered || isWaitShown) {
                view.SetText("RemainTimeLabel", Tables().String(kTextAfterEarlier));
            } else {
                view.SetText("RemainTimeLabel", row._remainSeconds < 60 ? Tables().String(kTextWaitMoment)
                                                                        : Format(Tables().String(kTextWaitMinutes),
                                                                                 row._remainSeconds / 60));
                isWaitShown = true;
            }
        }
        view.Show("GetRewardBtn", row._isComplete && !row._isReward);
        view.Show("AfterRewardBtn", row._isComplete && row._isReward);
        isEarlierOffered |= row._isComplete && !row._isReward;
        slot.SetActive(true);
        lastShown = &slot;
    }
}

void CompEventAccess::MessageAccessKeep(Button& button) {
    const auto event = EventAs<EventAccess>();
    if (!event) return ClosePopup();
    if (button.Name() != "GetRewardBtn") return;
    // Here the name is a slot number from the layout and not an id: slot 3 stands for the row at
    // index 2, whose _id is then sent. The upper bound drops a press on a slot that the current
    // list no longer fills.
    const auto slot = TryParseInt(button.GetNode().Parent()->Name());
    if (!slot || *slot < 1 || *slot > event->_list.Count()) return;
    const int id = event->_list[*slot - 1]._id;
    SendClaim<WWWEventAccessKeepReward>(_eventIdx, id, button);
}
