/*
 * Drives the tabs and pages of the event list window, with helpers for language, reward cards,
 * backgrounds and remaining time. A tab is given its event by initTab and creates a page when it
 * is first selected, choosing the component by the event's kind; later selections only switch that
 * page on and off. A page holds the event's index and looks the record up in EventManager at each
 * use, so it can notice that the event has gone and close the window.
 */
#include "design/core/language/design_service_language.h"
#include "design/table_manager.h"
#include "features/events/event_manager.h"
#include "features/events/event_pages.h"
#include "features/events/popup_event_list.h"
#include "features/gacha/gacha_manager.h"
#include "features/missions/popup_mission.h"
#include "foundation/option.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "net/content/down_load_texture.h"
#include "ui/cards/cards.h"
#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/popup/popup_manager.h"

REGISTER_COMPONENT(CompEventTab);

// Gives an empty string when the chosen language has no row; InLanguage matches that to none of
// its names and falls back to Korean.
std::string EventLanguage() {
    const auto row = TableManager::Get<DesignServiceLanguage>().Get(Option::GetLanguage());
    return row ? row->strTypeOfficial() : "";
}

std::string InLanguage(std::string_view language, const std::string& korean, const std::string& japanese,
                       const std::string& english, const std::string& chinese, const std::string& simplifiedChinese) {
    if (language == "Japanese") return japanese;
    if (language == "English") return english;
    if (language == "Chinese") return chinese;
    if (language == "Chinese_Simple") return simplifiedChinese;
    return korean;
}

void ShowEventReward(Node& holder, int designId, int count, ItemCardToolTip* toolTip, bool withUnitEnchant) {
    holder.DestroyChildren();
    // An item that does not exist shows no card.
    if (!Tables().GetDesignItem(designId)) return;
    const auto item = withUnitEnchant ? PopupMission::RewardItem(designId, count) : DisplayItem(designId, count);
    item->_isCondition = true;
    ShowItemCard(holder, item, CardType::Item_Event, toolTip);
}

// A page without a "Background" texture, or an event without an address for one, is left as it is.
void ShowBackground(Node& page, const std::string& url) {
    auto* background = page.TryFind<Texture>("Background");
    if (!background || url.empty()) return;
    DownLoadTexture::Instance().Add(url, background, false);
}

// Shows only the largest unit that reaches 1, rounded down: 1 day 23 hours reads as 1 day, and 59
// minutes 30 seconds as 59 minutes. The hours and minutes are parts of the span and not totals,
// which is enough because the larger units have been ruled out by then. Spans under a minute,
// negative ones included, reach the last line.
std::string EventTimeLeftText(TimeSpan left) {
    if (left.TotalDays() >= 1) return Format(Tables().String(Texts::kDaysLeftFraction), ToInt64(left.TotalDays()));
    if (left.Hours() >= 1) return Format(Tables().String(Texts::kHoursLeftFraction), left.Hours());
    if (left.Minutes() >= 1) return Format(Tables().String(Texts::kMinutesLeftWhole), left.Minutes());
    return Format(Tables().String(left.Milliseconds() == 0 ? Texts::kTimeLeft : Texts::kEndsAnyMoment), 0);
}

void CompEvent::AttachPrefab(int eventIdx, ItemCardToolTip* toolTip) {
    _eventIdx = eventIdx;
    _itemCardToolTip = toolTip;
}

// The fields are filled before init() runs, so a page's own setup can rely on them.
void CompEvent::SetEventObj(Node& eventObj, int eventIdx) {
    _eventObj = &eventObj;
    _eventIdx = eventIdx;
    _language = Option::GetLanguage();
    init();
}

Shared<EventList> CompEvent::_eventList() const { return EventManager::Instance().GetEvent(_eventIdx); }

// True means that the whole list window has been told to close, so a caller has nothing left to
// draw.
bool CompEvent::CloseIfGone() const {
    if (_eventList()) return false;
    ClosePopup();
    return true;
}

// Places the scroll view 10 above the list window's panel: at depth 40 it gets 50, and without a
// window it gets 10. SetEventObj must have run, since `_eventObj` is used unchecked.
void CompEvent::RaiseScrollView() const {
    constexpr int kAboveFrame = 10;
    const Node* list = Popups().GetPopup(PopupType::EventList);
    _eventObj->Find<Panel>("ScrollView").SetDepth((list ? list->Get<Panel>().Depth() : 0) + kAboveFrame);
}

void CompEvent::On() {
    GetNode().SetActive(true);
    // The event may have left the list while its page still exists, so it is marked as read only
    // if it is found.
    if (const auto event = _eventList()) EventManager::SetRead(*event);
}

void CompEvent::Off() { GetNode().SetActive(false); }

void CompEvent::ClosePopup() { Popups().Close(PopupType::EventList); }

CompEvent* CompEvent::GetCompEvent(int eventIdx) {
    const auto* popup = Popups().GetPopupScript<PopupEventList>();
    return popup ? popup->GetCompEvent(eventIdx) : nullptr;
}

// Redraws when the calendar day changes, for example between 23:59 and 00:01, and otherwise
// returns at once. The new time is stored before the redraw, so the next call that day does
// nothing.
void CompEvent::OnUpdate() {
    const DateTime now = Util::GetCurrentTime();
    if (now.DayOfYear() == _lastUpdateTime.DayOfYear()) return;
    _lastUpdateTime = now;
    UpdateUI();
}

void CompEventTab::initTab(const Shared<EventList>& eventData) {
    _eventData = eventData;
    GetNode().SetName(ToString(eventData->_eventIdx));
    _language = EventLanguage();
    const auto& event = *eventData;
    const std::string& title = InLanguage(_language, event._tabName, event._tabNameJpn, event._tabNameEng,
                                          event._tabNameChn, event._tabNameChnSimple);
    SetText("Label", WithLineBreaks(title));
    SetNewMark();
    SetTabState(false);
}

void CompEventTab::SetNewMark() { Show("New", _eventData && EventManager::Instance().CheckNew(_eventData->_eventIdx)); }

// Deselecting returns before a page could be created, so the tabs that initTab sets to false cost
// no page until the player opens them.
void CompEventTab::SetTabState(bool isState) {
    Show("Select", isState);
    if (!isState) {
        if (_compEvent) _compEvent->Off();
        return;
    }
    if (!_compEvent) _compEvent = AttachEventObj();
    // A kind without a page shows nothing, and a page that found its event gone has closed the list already.
    if (_compEvent && Popups().IsOpenPopup(PopupType::EventList)) _compEvent->On();
}

CompEvent* CompEventTab::AttachEventObj() {
    if (!_eventData || !_viewForm) return nullptr;
    using Kind = EventList::eventType;
    Node& page = Node::Create(ToString(_eventData->_eventIdx), _viewForm.Get());
    CompEvent* compEvent = nullptr;
    switch (_eventData->_eventType) {
    case Kind::login: compEvent = &page.Add<CompEventLogin>(); break;
    case Kind::honor: compEvent = &page.Add<CompEventHonor>(); break;
    // Both access kinds share one page class, which the claim handlers rely on when they cast the
    // open page to CompEventAccess.
    case Kind::access:
    case Kind::accessKeep: compEvent = &page.Add<CompEventAccess>(); break;
    case Kind::Banner: compEvent = &page.Add<CompEventBanner>(); break;
    default: break;
    }
    if (!compEvent) return nullptr;
    // The page learns its index only after Add has constructed it, so its constructor cannot look
    // the event up.
    compEvent->AttachPrefab(_eventData->_eventIdx, _itemToolTip.Get());
    return compEvent;
}
