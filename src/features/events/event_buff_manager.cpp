/*
 * Holds the downloaded buff groups and works out which buffs apply now and what they add up to.
 * GetPlayerBuffValue fills in the honour points and passes through GetBuffValue to GetBuff, which
 * filters by time, weekday, type and condition. An answer to WWWGetEventBuff replaces the whole
 * list and then refreshes the views.
 */
#include "features/events/event_buff_manager.h"

#include "features/events/popup_hot_time_list.h"
#include "features/world/expedition/popup_expedition.h"
#include "features/world/menu/global_menu.h"
#include "features/world/menu/global_top.h"
#include "features/world/merchant/popup_general_store.h"
#include "features/world/world_scene.h"
#include "foundation/util.h"
#include "state/game_data.h"
#include "state/hooks.h"
#include "ui/popup/popup_manager.h"

// A true answer uses up the turn, whether or not the caller then sends anything. With 60 seconds,
// a call exactly 60 seconds later is still refused.
bool EventBuffManager::CheckLastGettingTime(int seconds) {
    const DateTime now = Util::GetCurrentTime();
    if ((now - _getBuffListTime).TotalSeconds() <= seconds) return false;
    _getBuffListTime = now;
    return true;
}

EventBuffManager::Groups EventBuffManager::GetClientBuffGroupList(bool checkInvisible) const {
    const DateTime now = Util::GetCurrentTime();
    Groups running = _eventBuffGroupList.Where([&](const auto& group) {
        if (checkInvisible && group->_isInvisible) return false;
        // Both ends of the period are inclusive.
        return group->IsDayOfWeek(now) && group->_startTime() <= now && now <= group->_endTime();
    });
    running.SortByDescending([](const auto& group) { return group->_orderNumber; });
    return running;
}

List<Shared<EventBuff>> EventBuffManager::GetBuff(EventBuff::type type, const EventBuffUserValue& query) {
    // Passing false keeps invisible groups: they are hidden from listings, but their buffs still
    // count.
    _eventBuffGroupList = GetClientBuffGroupList(false);
    List<Shared<EventBuff>> buffs;
    for (const auto& group : _eventBuffGroupList) {
        for (const auto& buff : group->_clientBuffList) {
            if (buff->_type == type && buff->CheckCondition(query)) buffs.Add(buff);
        }
    }
    return buffs;
}

int EventBuffManager::GetBuffValue(EventBuff::type type, const EventBuffUserValue& query) {
    int sum = 0;
    // A negative value counts as 0 and does not reduce the others: 20, -5 and 10 give 30.
    for (const auto& buff : GetBuff(type, query)) sum += std::max(buff->GetValue(), 0);
    return sum;
}

int EventBuffManager::GetPlayerBuffValue(EventBuff::type type, EventBuffUserValue query) {
    query._honorPoint = GameData::Instance()._honorPoint();
    return GetBuffValue(type, query);
}

void WWWGetEventBuff::OnSuccess() {
    EventBuffs().SetBuffList(_outputParam._buffGroupList);
    Hooks::View().UpdateWorldTopInfo();
    Hooks::View().UpdateOtherWorldTopInfo();
    WorldScene::IfTop(&GlobalTop::UpdateHotTime, false);
    WorldScene::IfMenu(&GlobalMenu::UpdateExpeditionEvent);
    WorldScene::IfCurrent(&WorldScene::UpdateMultiworldEvent);
    Popups().IfOpen(&PopupHotTimeList::UpdateInfo);
    Popups().IfOpen(&PopupExpedition::UpdateCost);
    Popups().IfOpen(&PopupGeneralStore::initList);
}
