/*
 * Builds the event list window: one tab button for each event from EventManager, with the selected
 * tab showing its page. Selection goes through ChangeTab, which switches the old tab off, the new
 * one on and redraws the time labels; _dicEventTab lets other code reach a tab or page by event
 * index. RefreshTab drops the selection and rebuilds the tabs a frame later. Times are held in the
 * server's zone, nine hours ahead of UTC, and shifted for display.
 */
#include "features/events/popup_event_list.h"

#include "app/global.h"
#include "design/table_manager.h"
#include "features/events/event_manager.h"
#include "features/events/event_pages.h"
#include "features/world/menu/global_top.h"
#include "features/world/world_scene.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "net/content/res_manager.h"
#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupEventList);

namespace {

constexpr int kServerOffset = 9;
constexpr int kYearWithoutEnd = 2400;

}  // namespace

std::string PopupEventList::OffsetText(int offset) {
    // The minus sign is in the format, so the number is negated first: -5 gives "-5", not "--5".
    if (offset == 0) return "";
    return offset > 0 ? Format("+{0}", offset) : Format("-{0}", -offset);
}

std::string PopupEventList::EventWindowText(DateTime start, DateTime end, int offset) {
    // The shift is relative to the server's zone. Offset 9 gives 0 hours; offset -5 gives -14, so
    // 10 May 10:00 reads 9 May 20:00.
    const TimeSpan shift = TimeSpan::FromHours(offset - kServerOffset);
    const DateTime localEnd = end + shift;
    if (localEnd.Year() >= kYearWithoutEnd) return "";
    return Format(Tables().String(Texts::kPeriodUtc), (start + shift).ToString("yyyy-MM-dd HH:mm"),
                  localEnd.ToString("yyyy-MM-dd HH:mm"), OffsetText(offset));
}

void PopupEventList::InitPopup() {
    _itemToolTip = &BaseCardToolTip::AddAbove<ItemCardToolTip>(GetNode());
    InitTab();
}

void PopupEventList::InitTab() {
    _dicEventTab.Clear();
    // The tabs are about to be destroyed, so neither the map nor the selection may keep pointing
    // at them.
    _currentTab = nullptr;
    Node& grid = Find("ScrollView/Grid");
    grid.DestroyChildren();
    Node& viewForm = Find("EventPosition");
    for (const auto& event : EventManager::Instance().GetEventList()) {
        // Null events and indexes below 1 get no tab.
        if (!event || event->_eventIdx < 1) continue;
        Node& button = Instantiate("Prefab/Object/Prefab_EventListButton", &grid);
        auto& tab = button.Add<CompEventTab>();
        button.Get<Button>().onClick.Set(this, &PopupEventList::ChangeTab);
        tab._viewForm = &viewForm;
        tab._itemToolTip = _itemToolTip.Get();
        tab.initTab(event);
        if (!_currentTab) _currentTab = &tab;
        _dicEventTab.Set(event->_eventIdx, &tab);
    }
    if (_currentTab) {
        CompEventTab* first = _currentTab.Get();
        // Cleared so that ChangeTab does not switch this tab off just before switching it on.
        _currentTab = nullptr;
        ChangeTab(first->GetNode().Get<Button>());
    }
    grid.Get<Grid>().Reposition();
    Find<ScrollView>("ScrollView").ResetPosition();
}

void PopupEventList::ChangeTab(Button& button) {
    if (_currentTab) _currentTab->SetTabState(false);
    // Becomes null when the button carries no tab, which leaves nothing selected.
    _currentTab = button.GetNode().TryGet<CompEventTab>();
    if (_currentTab) _currentTab->SetTabState(true);
    ResManager::ClearResourceOnLowMemory();
    UpdateTimeLabel();
}

CompEventTab* PopupEventList::GetCompEventTab(int eventIdx) const {
    const auto* tab = _dicEventTab.Find(eventIdx);
    return tab ? tab->Get() : nullptr;
}

// Null when the event has no tab or its tab has no page yet.
CompEvent* PopupEventList::GetCompEvent(int eventIdx) const {
    const CompEventTab* tab = GetCompEventTab(eventIdx);
    return tab ? tab->GetCompEvent() : nullptr;
}

void PopupEventList::ChangeTabFromIdx(int eventIdx) {
    if (CompEventTab* tab = GetCompEventTab(eventIdx)) ChangeTab(tab->GetNode().Get<Button>());
}

void PopupEventList::RefreshTab() {
    if (_currentTab) _currentTab->SetTabState(false);
    // Until InitTab runs, the empty selection makes UpdateTimeLabel leave the event's window text
    // alone.
    _currentTab = nullptr;
    Delay(0, &PopupEventList::InitTab);
}

void PopupEventList::UpdateTabNewMark(int eventIdx) {
    if (CompEventTab* tab = GetCompEventTab(eventIdx)) tab->SetNewMark();
}

void PopupEventList::UpdateTimeLabel() {
    Label* timeLabel = TryFind<Label>("BG/CurrentDayLabel");
    // Without the clock label the event's window text is not updated either.
    if (!timeLabel) return;
    const int offset = Global::GetUtc();
    const DateTime local = Util::GetCurrentTime() + TimeSpan::FromHours(offset - kServerOffset);
    timeLabel->SetText(Format(Tables().String(Texts::kNowUtc), local.ToString("yyyy-MM-dd HH:mm"), OffsetText(offset)));
    if (!_currentTab || !_currentTab->GetEventData()) return;
    const auto& event = *_currentTab->GetEventData();
    SetText("EventDayLabel", EventWindowText(event._eventStartTime(), event._eventEndTime(), offset));
}

void PopupEventList::OnUpdate() {
    _time -= Time().delta;
    // _time starts at 0, so the first frame refreshes at once and later ones wait refresh_time
    // seconds.
    if (_time > 0) return;
    UpdateTimeLabel();
    _time = refresh_time;
}

void PopupEventList::Message(Button& button) {
    // Tab buttons call ChangeTab through their own onClick; here only No and Close have an effect.
    if (button.Name() != "No" && button.Name() != "Close") return;
    EventManager& events = EventManager::Instance();
    events.RemoveEventHonor();
    events.RemoveEventLogin();
    WorldScene::IfTop(&GlobalTop::UpdateNewEvent, false);
    Close();
    ResManager::ClearResourceOnLowMemory();
}
