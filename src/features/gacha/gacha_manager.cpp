#include "features/gacha/gacha_manager.h"

#include "foundation/util.h"

namespace {

bool IsRunning(const GachaCombine& combine) {
    const DateTime now = Util::GetCurrentTime();
    const auto start = DateTime::TryParse(combine._strStartTime), end = DateTime::TryParse(combine._strEndTime);
    return start && end && *start <= now && now <= *end;
}

}  // namespace

Shared<GachaCombine> GachaManager::GetGachaCombine(int jobGrade) const {
    Shared<GachaCombine> found;
    for (const auto& combine : _gachaCombineList.Values()) {
        if (combine->_grade == jobGrade && IsRunning(*combine)) found = combine;
    }
    return found;
}

bool GachaManager::IsEventGachaCombine(Shared<GachaCombine>* event) const {
    for (const auto& combine : _gachaCombineList.Values()) {
        if (combine->_event == 0 || !IsRunning(*combine)) continue;
        if (event) *event = combine;
        return true;
    }
    return false;
}
