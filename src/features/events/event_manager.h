#pragma once

#include "state/records/event_list.h"

/// The events of the last list that the server sent.
class EventManager {
public:
    static EventManager& Instance() { return Service<EventManager>(); }

    /// Those that run now, in display order.
    List<Shared<EventList>> GetEventList() const;
    /// Empty unless it runs now.
    Shared<EventList> GetEvent(int eventIdx) const;
    /// Whether a running event is unread or has a reward waiting; an index below 1 asks about all.
    bool CheckNew(int eventIdx = 0) const;
    static void SetRead(const EventList& event);
    /// Redraws the New marks that show an event.
    static void UpdateNew(const EventList& event);

    void ClearEventList() { _eventList.clear(); }
    /// Appends events of one kind, each with the player's progress in it.
    template <class Event, class Progress = EventUserData>
    void AddEvents(const List<Shared<Event>>& events, const List<Shared<Progress>>& progress = {}) {
        for (const auto& event : events) _eventList.Add(WithProgress(event, progress));
    }
    /// Replaces the held event of the same index.
    void ChangeEventList(const Shared<EventList>& event, const Shared<EventUserData>& progress);
    /// Replaces each held event by the last of `events` with its index, then gives each held event the last record
    /// of `progress` with its index, whether or not it was replaced. Nothing is added.
    template <class Event, class Progress>
    void ChangeEventList(const List<Shared<Event>>& events, const List<Shared<Progress>>& progress) {
        for (auto& held : _eventList) {
            for (const auto& event : events) {
                if (event->_eventIdx == held->_eventIdx) held = event;
            }
            for (const auto& record : progress) {
                if (record->_eventIdx == held->_eventIdx) held->_userData = record;
            }
        }
    }
    void RemoveEventList(int eventIdx) { _eventList.Remove(FindHeld(eventIdx)); }
    // These drop the events with nothing left to claim.
    void RemoveEventHonor();
    void RemoveEventLogin();

private:
    template <class Progress>
    static Shared<EventList> WithProgress(Shared<EventList> event, const List<Shared<Progress>>& progress) {
        for (const auto& record : progress) {
            if (record->_eventIdx == event->_eventIdx) event->_userData = record;
        }
        return event;
    }
    Shared<EventList> FindHeld(int eventIdx) const;

    List<Shared<EventList>> _eventList;
};
