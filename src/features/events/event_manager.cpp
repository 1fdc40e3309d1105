/*
 * Looks up the held events and changes them in place. The public lookups pass over events that are
 * not running, while replacement goes by the index alone, so an event outside its running time can
 * still be updated. Marking an event read stores a setting first and then redraws the marks.
 */
#include "features/events/event_manager.h"

#include "features/events/popup_event_list.h"
#include "features/world/world_scene.h"
#include "platform/services/settings.h"
#include "ui/popup/popup_manager.h"

List<Shared<EventList>> EventManager::GetEventList() const {
    auto running = _eventList.Where([](const auto& event) { return event->IsRunning(); });
    running.SortByDescending([](const auto& event) { return event->_orderNumber; });
    return running;
}

Shared<EventList> EventManager::GetEvent(int eventIdx) const {
    return _eventList.Find([&](const auto& event) { return event->_eventIdx == eventIdx && event->IsRunning(); });
}

Shared<EventList> EventManager::FindHeld(int eventIdx) const {
    return _eventList.Find([&](const auto& event) { return event->_eventIdx == eventIdx; });
}

bool EventManager::CheckNew(int eventIdx) const {
    return GetEventList().Any(
        [&](const auto& event) { return (eventIdx < 1 || event->_eventIdx == eventIdx) && event->CheckNew(); });
}

void EventManager::SetRead(const EventList& event) {
    Settings::Instance().SetString(event.ReadMarkKey(), "1");
    UpdateNew(event);
}

void EventManager::UpdateNew(const EventList& event) {
    WorldScene::IfCurrent(&WorldScene::UpdateNewEvent);
    Popups().IfOpen(&PopupEventList::UpdateTabNewMark, event._eventIdx);
}

void EventManager::ChangeEventList(const Shared<EventList>& event, const Shared<EventUserData>& progress) {
    const auto held = FindHeld(event->_eventIdx);
    // An index that is not held is ignored, so this cannot add an event.
    if (!held) return;
    // The given record is set even when it is empty: nothing carries over from the replaced event.
    event->_userData = progress;
    _eventList[_eventList.IndexOf(held)] = event;
}

void EventManager::RemoveEventHonor() {
    _eventList.RemoveIf([](const Shared<EventList>& event) {
        // An event without an honour record yields null and stays in the list.
        const auto* progress = event->UserData<EventHonorUserData>();
        return progress && progress->isClear();
    });
}

void EventManager::RemoveEventLogin() {
    _eventList.RemoveIf([](const Shared<EventList>& event) {
        // The cast gives null for other kinds of event, which therefore stay.
        const auto* login = dynamic_cast<const EventLogin*>(event.Get());
        return login && login->IsAllReward();
    });
}
