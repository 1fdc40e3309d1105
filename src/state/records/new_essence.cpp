/*
 * Looks up the members of a shared sanctum, converts its numeric times to DateTime and picks the
 * icon for the stat it needs.
 */
#include "state/records/new_essence.h"

#include "foundation/util.h"

DateTime NewEssenceData::_lastProduceTime() const { return Util::gettimeof64bit(_lastProduceTimeDouble); }

DateTime NewEssenceData::LIMIT_TIME() { return _limitTime = Util::gettimeof64bit(_limitTimeDouble); }

Shared<NewEssenceUser> NewEssenceData::GetEventEssenceUser(int userId) const {
    // Negative ids never match here, even if an entry carries one; GetJoinTime searches for
    // whatever id it is given.
    if (userId < 0) return {};
    return _userList.Find([&](const auto& user) { return user->_userId == userId; });
}

Shared<EventEssenceJoinTime> NewEssenceData::GetJoinTime(int userId) const {
    return _joinTimeList.Find([&](const auto& join) { return join->_userId == userId; });
}

// None, Max and unlisted values share the default and have no icon.
std::string NewEssenceData::GetJobIcon() const {
    switch (_needStatType) {
    case StatType::Produce: return "jobicon-manage";
    case StatType::Excavate: return "jobicon-excavate";
    case StatType::Transport: return "jobicon-labor";
    case StatType::Mobility: return "jobicon-move";
    case StatType::Lucky: return "jobicon-lucky";
    case StatType::Search: return "jobicon-find";
    default: return "";
    }
}
