#include "features/modes/library_manager.h"

#include "foundation/util.h"

int LibraryManager::_libraryAPCount() const {
    const bool isNewDay = _libraryAP._apTime.DayOfYear() != Util::GetCurrentTime().DayOfYear();
    return isNewDay ? std::max<int>(_libraryAP._apCount, _libraryAPMax) : _libraryAP._apCount;
}

TimeSpan LibraryManager::_libraryAPRemainTime() const {
    const DateTime now = Util::GetCurrentTime();
    return now.Date().AddDays(1) - now;
}

std::optional<LibraryStatusData> LibraryManager::TryLibraryStatusData(int libraryId) const {
    const auto status = std::ranges::find(_libraryStatusList, libraryId, &LibraryStatusData::_libraryId);
    return status == _libraryStatusList.end() ? std::nullopt : std::optional(*status);
}
