#pragma once

#include "net/web/endpoint.h"
#include "protocol/events/event_buff.h"

/// The server's current event buffs ("hot time").
class EventBuffManager {
public:
    using Groups = List<Shared<EventBuffGroup>>;
    static constexpr int _refreshSecond = 60;

    static EventBuffManager& Instance() { return Service<EventBuffManager>(); }

    void SetBuffList(const Groups& list) { _eventBuffGroupList = list; }
    /// True, at most once in so many seconds, when the caller should send `WWWGetEventBuff`.
    bool CheckLastGettingTime(int seconds);
    /// The groups that run now, in display order; with `checkInvisible` only those to be listed.
    Groups GetClientBuffGroupList(bool checkInvisible) const;
    /// Also forgets the groups that do not run now, until the next download.
    List<Shared<EventBuff>> GetBuff(EventBuff::type type, const EventBuffUserValue& query);
    /// The sum of the buffs that apply.
    int GetBuffValue(EventBuff::type type, const EventBuffUserValue& query);
    /// The same with the player's own honour points in the query, as most readers want.
    int GetPlayerBuffValue(EventBuff::type type, EventBuffUserValue query = {});
    /// Whether the player has any of these, for an event mark.
    bool HasPlayerBuff(const List<EventBuff::type>& types) {
        return types.Any([&](EventBuff::type type) { return GetPlayerBuffValue(type) > 0; });
    }

private:
    Groups _eventBuffGroupList;
    DateTime _getBuffListTime;
};

inline EventBuffManager& EventBuffs() { return EventBuffManager::Instance(); }

class WWWGetEventBuff : public Endpoint<WWWParamInput, GetEventBuffParamOutput> {
public:
    WWWGetEventBuff() : Endpoint("content/Event/GetEventBuff/") {}

private:
    void OnSuccess() override;
};
