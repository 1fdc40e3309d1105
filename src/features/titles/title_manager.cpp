/*
 * Tracks the counters that lead to titles and the rewards already taken. A game event enters
 * through CallUpdateProgress, which sends a report only while a title is still to be reached; the
 * answer comes back through UpdateProgressData, which stores the new count and announces a title.
 * A counter is identified by its type and condition together. Counts change only with the server's
 * data, not when an event is reported.
 */
#include "features/titles/title_manager.h"

#include "design/table_manager.h"
#include "features/titles/title_endpoints.h"
#include "foundation/log.h"
#include "ui/messages/quick_notice.h"

// The old counter is replaced by a copy and not edited, so a pointer taken earlier keeps the old
// count.
void TitleManager::UpdateProgressData(const TitleProgressData& counter) {
    _progressList.Remove(GetProgressData(counter._type, counter._condition));
    _progressList.Add(MakeShared<TitleProgressData>(counter));
    SortProgressData(_progressList);
    const int reached = Tables().CheckTitleCondition(counter._type, counter._condition, counter._curValue);
    if (reached > 0) QuickNotice::AddTitle(reached);
}

void TitleManager::SortProgressData(Counters& list) {
    list.SortBy(
        [](const auto& counter) { return std::tuple(counter->_type, counter->_condition, counter->_curValue); });
}

// Sorts its own list, but the counters in it are shared with the manager.
TitleManager::Counters TitleManager::GeProgressListFromType(TitleType type) const {
    Counters counters = _progressList.Where([&](const auto& counter) { return counter->_type == type; });
    SortProgressData(counters);
    return counters;
}

Shared<TitleProgressData> TitleManager::GetProgressData(TitleType type, int condition) const {
    return _progressList.Find([&](const auto& held) { return held->_type == type && held->_condition == condition; });
}

int TitleManager::GetCount(TitleType type, int condition) const {
    const auto counter = GetProgressData(type, condition);
    return counter ? counter->_curValue : 0;
}

// Takes the first title of the type with this condition. For a goal of 10, a value of 9 gives the
// title's id and a value of 10 gives -1.
int TitleManager::CheckProgressType(TitleType type, int condition, int value) {
    const auto title =
        Tables().GetTitleListFromType(type).Find([&](const auto& row) { return row->_condition == condition; });
    return title && title->_getValue != value ? title->_id : -1;
}

void TitleManager::CallUpdateProgress(TitleType type, int condition, int addValue) const {
    // Keeps events that lead to no title from costing a request.
    if (CheckProgressType(type, condition, GetCount(type, condition)) < 1) return;
    // The rest of the input is filled as the request leaves its queue.
    SendRequest<WWWTitleProgress>([&](auto& input) {
        input._data._eType = type;
        input._data._condition = condition;
        input._data._addValue = addValue;
    });
}

void TitleManager::CallUpdateProgressForGrade(TitleType type, int grade, int addValue) const {
    for (const auto& title : Tables().GetTitleListFromType(type)) {
        // Grade 3 counts for the titles with conditions 1, 2 and 3, with a separate report for
        // each.
        if (title->_condition <= grade) CallUpdateProgress(type, title->_condition, addValue);
    }
}

void TitleManager::AnnounceGranted(TitleType type, int id) {
    if (const int titleId = Tables().CheckTitleCondition(type, id); titleId > 0) QuickNotice::AddTitle(titleId);
}

// A reward that is already recorded is only logged, so the list gains no duplicate.
void TitleManager::AddReward(int titleId) {
    if (ContainsReceivedReward(titleId)) return Log::Warning(Format("TitleManager already Added Reward: {0}", titleId));
    _receivedRewardList.Add(titleId);
}

bool TitleManager::HasCountedTo(const DesignTitleData& title) const {
    const auto counter = GetProgressData(title._getType, title._condition);
    return counter && counter->_curValue >= title._getValue;
}

bool TitleManager::IsPossibleReward(int titleId) const {
    const auto title = Tables().GetTitle(titleId);
    if (!title || title->_rewardItemType < 1 || title->_rewardItemValue < 1) return false;
    // Types up to Collection have no counter to check, so this relies on the order of TitleType.
    // It does not tell whether such a title is held; UpdatePage checks that separately.
    return !ContainsReceivedReward(titleId) && (title->_getType <= TitleType::Collection || HasCountedTo(*title));
}

void TitleManager::CallReceiveReward(int titleId) const {
    const auto title = Tables().GetTitle(titleId);
    if (!title || !HasCountedTo(*title)) return;
    SendRequest<WWWGetTitleReward>([&](auto& input) { input._titleId = titleId; });
}
