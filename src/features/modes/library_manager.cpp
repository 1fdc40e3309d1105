/*
 * Keeps the statuses of the books and works out the library's AP: the count for today, the time to
 * the next day and the hour at which it is full. Full times are stored through Option, where
 * SaveAPTime writes those still ahead and LoadAPTime drops those past.
 */
#include "features/modes/library_manager.h"

#include "design/feature/modes/design_library.h"
#include "design/table_manager.h"
#include "foundation/option.h"
#include "foundation/util.h"

namespace {

constexpr int kNotifiedBook = 1;

}  // namespace

// On a new day the count is raised to the maximum but never cut: with a maximum of 5, a held 2
// gives 5 and a held 7 stays 7. The stored count is not changed.
int LibraryManager::_libraryAPCount() const {
    // The year is not compared: a last update on the same day a year ago counts as today.
    const bool isNewDay = _libraryAP._apTime.DayOfYear() != Util::GetCurrentTime().DayOfYear();
    return isNewDay ? std::max<int>(_libraryAP._apCount, _libraryAPMax) : _libraryAP._apCount;
}

TimeSpan LibraryManager::_libraryAPRemainTime() const {
    const DateTime now = Util::GetCurrentTime();
    return now.Date().AddDays(1) - now;
}

// Replaces a status already held for the book, so that the searches by id do not meet an outdated
// one.
void LibraryManager::AddLibraryStatus(const LibraryStatusData& status) {
    const auto held = std::ranges::find(_libraryStatusList, status._libraryId, &LibraryStatusData::_libraryId);
    if (held != _libraryStatusList.end()) _libraryStatusList.erase(held);
    _libraryStatusList.Add(status);
}

// Gives a copy; changing it does not reach the list.
std::optional<LibraryStatusData> LibraryManager::TryLibraryStatusData(int libraryId) const {
    const auto status = std::ranges::find(_libraryStatusList, libraryId, &LibraryStatusData::_libraryId);
    return status == _libraryStatusList.end() ? std::nullopt : std::optional(*status);
}

void LibraryManager::UpdateSelectLibrary(int libraryId) {
    if (libraryId < 1) return;
    const auto status = std::ranges::find(_libraryStatusList, libraryId, &LibraryStatusData::_libraryId);
    if (status != _libraryStatusList.end()) status->_clearStageCount = _libraryInfo.Count();
}

// Each missing AP takes 60 minutes, and the result is cut to the full hour: 3 missing after 10:20
// give 13:20, then 13:00. fullTime is also written when it is not before the book's end and the
// method returns false.
bool LibraryManager::GetAPFullTime(const DesignLibraryData* book, DateTime lastUpdateTime, DateTime& fullTime) const {
    if (!book) return false;
    const int count = _libraryAPCount();
    if (count >= _libraryAPMax) return false;
    const DateTime full = lastUpdateTime.AddMinutes((_libraryAPMax - count) * 60.0);
    fullTime = full - TimeSpan::FromTicks(full.TimeOfDay().Ticks() % TimeSpan::kTicksPerHour);
    return fullTime < book->_endDate;
}

void LibraryManager::AddAPFulTime(const DesignLibraryData& book, DateTime apTime) {
    DateTime fullTime;
    if (!GetAPFullTime(&book, apTime, fullTime)) return;
    // The old entry goes before the option is tested, so a notice that is no longer wanted leaves
    // none in the dictionary.
    _libraryAPFullTimeDic.Remove(book._libraryId);
    const bool isWanted = Option::GetOption(Option::OptionType::PushLibraryAPUpdate, 0) == 1;
    Log::Normal(Format("AddLibraryAPFulTime: {0}, eventType: {1}, fullTime: {2}", isWanted ? "true" : "false",
                       book._libraryId, fullTime.ToString()));
    if (book._libraryId != kNotifiedBook || !isWanted) return;
    _libraryAPFullTimeDic.Set(book._libraryId, fullTime);
    SaveAPTime();
}

void LibraryManager::SaveAPTime() const {
    const DateTime now = Util::GetCurrentTime();
    for (const auto& [libraryId, fullTime] : _libraryAPFullTimeDic) {
        if (fullTime > now) Option::SetLibraryAPTime(libraryId, fullTime.ToString(Util::kDesignDateFormat));
    }
}

void LibraryManager::LoadAPTime() {
    for (const auto& book : Tables().GetLibraryList()) {
        const std::string text = Option::GetLibraryAPTime(book->_libraryId);
        if (text.empty()) continue;
        // A text that does not parse is cleared with the times that have passed.
        const DateTime fullTime = DateTime::TryParseExact(text, Util::kDesignDateFormat).value_or(DateTime());
        // A time before the book's start is dropped as well, even if it is still ahead.
        if (fullTime > std::max(book->_startDate, Util::GetCurrentTime())) {
            _libraryAPFullTimeDic.Set(book->_libraryId, fullTime);
        } else {
            Option::SetLibraryAPTime(book->_libraryId, "");
        }
    }
}
