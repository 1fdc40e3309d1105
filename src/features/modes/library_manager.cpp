#include "features/modes/library_manager.h"

#include "design/feature/modes/design_library.h"
#include "design/table_manager.h"
#include "foundation/option.h"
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

void LibraryManager::LoadAPTime() {
    for (const auto& book : Tables().GetLibraryList()) {
        const std::string text = Option::GetLibraryAPTime(book->_libraryId);
        if (text.empty()) continue;
        const DateTime fullTime = DateTime::TryParseExact(text, Util::kDesignDateFormat).value_or(DateTime());
        if (fullTime > std::max(book->_startDate, Util::GetCurrentTime())) {
            _libraryAPFullTimeDic.Set(book->_libraryId, fullTime);
        } else {
            Option::SetLibraryAPTime(book->_libraryId, "");
        }
    }
}
