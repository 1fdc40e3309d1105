/*
 * Keeps marks for new fortresses and sanctums in one `_newObjectDataManager`, and works out when
 * dimension and fragment event points will be full. A full time is computed from the missing
 * points, held in a map by event type and written through `Option` as text. Loading reads those
 * texts back for the events in the design tables and overwrites the ones that no longer apply. The
 * dimension and fragment sides run through the same helpers, each with its own map and option
 * functions.
 */
#include "state/game_data.h"

#include "design/feature/modes/design_dimension_event.h"
#include "design/feature/modes/design_fragment_event.h"
#include "design/table_manager.h"
#include "foundation/log.h"
#include "foundation/new_object_data_manager.h"
#include "foundation/option.h"
#include "foundation/util.h"
#include "state/records/server_time.h"

// What `GameData` keeps on the device: new marks, and the times at which points will be full.

namespace {

using MarkType = NewObjectDataManager::DataType;
using FullTimes = OrderedMap<int, DateTime>;
using FullTimeReader = std::string (*)(int eventType);
using FullTimeWriter = void (*)(int eventType, std::string_view time);

// False both when no mark is held and when a held mark has its flag off.
bool IsMarkedNew(const NewObjectDataManager& marks, MarkType type, std::int64_t idx) {
    NewObjectData mark;
    return marks.Get(type, idx, mark) && mark._isNew;
}

// Counts one point per clock hour from the start of the last update's hour: 3 points missing at
// 14:35 give 17:00, and 5 missing at 22:10 give 27 hours after midnight, so 03:00 the next day.
// False for an empty event, a type outside 1 to 4, points already full, or a full time not before
// the event's end; in that last case `fullTime` has still been written.
template <class Event>
bool FindFullTime(const Shared<Event>& event, int missingPoints, DateTime lastUpdateTime, DateTime& fullTime) {
    constexpr int kLastEventType = 4;
    const int type = event ? static_cast<int>(event->_eventType) : 0;
    if (type < 1 || type > kLastEventType || missingPoints < 1) return false;
    fullTime = lastUpdateTime.Date().AddHours(lastUpdateTime.Hour() + missingPoints);
    return fullTime < event->GetEndDate();
}

bool WantsTowerNotification(DesignDimensionEventData::EventType type) {
    using Type = DesignDimensionEventData::EventType;
    using enum Option::OptionType;
    const auto option = type == Type::Event         ? PushDimensionEventAPUpdate
                        : type == Type::FallenEvent ? PushDimensionSeasonAPUpdate
                                                    : PushDimensionAPUpdate;
    return Option::GetOption(option, 0) == 1;
}

// Times already reached are skipped, so the text stored for such a type stays until
// `LoadFullTimes` overwrites it.
void SaveFullTimes(const FullTimes& times, FullTimeWriter write) {
    for (const auto& [type, time] : times) {
        if (time > Util::GetCurrentTime()) write(type, time.ToString(Util::kDesignDateFormat));
    }
}

template <class Events>
void LoadFullTimes(const Events& events, FullTimeReader read, FullTimeWriter write, FullTimes& times) {
    for (const auto& event : events) {
        const int type = static_cast<int>(event->_eventType);
        const std::string text = read(type);
        if (text.empty()) continue;
        const DateTime time = ParseServerTime(text);
        // Both tests must hold: a time not after this event's start cannot be its full time, and
        // one already reached is of no more use. A rejected time never enters the map.
        if (time > event->GetStartDate() && time > Util::GetCurrentTime())
            times.Set(type, time);
        else
            write(type, "");
    }
}

}  // namespace

void GameData::AddFortressNew(std::int64_t idx) { _newObjectDataManager->Add(MarkType::FORT, idx); }

void GameData::RemoveFortressNew(std::int64_t idx) { _newObjectDataManager->Remove(MarkType::FORT, idx); }

bool GameData::GetFortressNew(std::int64_t idx) const {
    return IsMarkedNew(*_newObjectDataManager, MarkType::FORT, idx);
}

// Turns the flag off instead of removing the mark; `GetFortressNew` answers false either way.
void GameData::DisableFortressNew(std::int64_t idx) { _newObjectDataManager->Set(MarkType::FORT, idx, false); }

void GameData::AddSanctumNew(std::int64_t idx) { _newObjectDataManager->Add(MarkType::SANCTUM, idx); }

void GameData::RemoveSanctumNew(std::int64_t idx) { _newObjectDataManager->Remove(MarkType::SANCTUM, idx); }

bool GameData::GetSanctumNew(std::int64_t idx) const {
    return IsMarkedNew(*_newObjectDataManager, MarkType::SANCTUM, idx);
}

void GameData::DisableSanctumNew(std::int64_t idx) { _newObjectDataManager->Set(MarkType::SANCTUM, idx, false); }

void GameData::SaveNewObjectData() { _newObjectDataManager->Save(); }

void GameData::LoadNewObjectData() { _newObjectDataManager->Init(); }

bool GameData::GetDimensionAPFullTime(const Shared<DesignDimensionEventData>& event, DateTime lastUpdateTime,
                                      DateTime& fullTime) const {
    return FindFullTime(event, _dimensionAPMax - _dimensionAP(), lastUpdateTime, fullTime);
}

bool GameData::GetFragmentAPFullTime(const Shared<DesignFragmentEventData>& event, DateTime lastUpdateTime,
                                     DateTime& fullTime) const {
    return FindFullTime(event, _dimensionFragmentAPMax - _dimensionFragmentAPCount(), lastUpdateTime, fullTime);
}

void GameData::AddDimensionAPFulTime(const Shared<DesignDimensionEventData>& event, DateTime dimensionAPUpdateTime) {
    DateTime fullTime;
    // On failure a time held earlier stays in the map. Past this line `event` is known not to be
    // empty.
    if (!GetDimensionAPFullTime(event, dimensionAPUpdateTime, fullTime)) return;
    const int type = static_cast<int>(event->_eventType);
    // Removed before the setting is checked, so that with notifications off no old time remains
    // for a later save to write.
    _dimensionAPFullTimeDic.Remove(type);
    if (!WantsTowerNotification(event->_eventType)) return;
    _dimensionAPFullTimeDic.Add(type, fullTime);
    SaveDimensionAPTime();
}

void GameData::AddFragmentAPFulTime(const Shared<DesignFragmentEventData>& event, DateTime apTime) {
    DateTime fullTime;
    if (!GetFragmentAPFullTime(event, apTime, fullTime)) return;
    const int type = static_cast<int>(event->_eventType);
    _fragmentAPFullTimeDic.Remove(type);
    const bool isWanted = Option::GetOption(Option::OptionType::PushFragmentAPUpdate, 0) == 1;
    Log::Normal(Format("AddFragmentAPFulTime: {0}, eventType: {1}, fullTime: {2}", isWanted ? "true" : "false", type,
                       fullTime.ToString()));
    // For the other event types the held time is already gone by now, and no new one is stored.
    if (!isWanted || event->_eventType != DesignFragmentEventData::EventType::Normal) return;
    _fragmentAPFullTimeDic.Add(type, fullTime);
    SaveDimensionAPTime();
}

void GameData::SaveDimensionAPTime() const {
    SaveFullTimes(_dimensionAPFullTimeDic, &Option::SetDimensionAPTime);
    SaveFullTimes(_fragmentAPFullTimeDic, &Option::SetFragmentAPTime);
}

void GameData::LoadDimensionAPTime() {
    LoadFullTimes(Tables().GetDimensionEventList(), &Option::GetDimensionAPTime, &Option::SetDimensionAPTime,
                  _dimensionAPFullTimeDic);
    LoadFullTimes(Tables().GetFragmentEventList(), &Option::GetFragmentAPTime, &Option::SetFragmentAPTime,
                  _fragmentAPFullTimeDic);
}
