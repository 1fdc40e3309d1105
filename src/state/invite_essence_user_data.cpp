/*
 * Remembers user names by id and, apart from them, the join records of each event essence. Names
 * come in singly or from detail lists, and the find methods then split a list of ids into known
 * and unknown ones. Join records are merged by essence and user, so a repeated answer updates the
 * held record instead of adding a second.
 */
#include "state/invite_essence_user_data.h"

#include "state/inventory.h"
#include "state/records/new_essence.h"

void InviteEssenceUserData::Add(int userId, const std::string& userName) {
    // Ids of zero or below are dropped here, which also covers the entries of a detail list, as
    // that overload ends in this one.
    if (userId > 0) _userNameDictionary.Set(userId, userName);
}

void InviteEssenceUserData::Add(const List<Shared<NewEssenceUserDetail>>& details, const List<int>& skipUserIdList) {
    for (const auto& detail : details) {
        if (!skipUserIdList.Contains(detail->_userId)) Add(detail->_userId, detail->_userName);
    }
}

bool InviteEssenceUserData::FindUserName(int userId, std::string& userName) const {
    // `userName` is overwritten even when the id is unknown, so the return value alone tells
    // whether a name was found.
    userName = _userNameDictionary.Get(userId);
    return _userNameDictionary.Contains(userId);
}

void InviteEssenceUserData::FindNoneUserIdList(const List<int>& userIdList, List<int>& noneUserIdList) const {
    if (!userIdList.empty())
        noneUserIdList = userIdList.Where([&](int id) { return !_userNameDictionary.Contains(id); });
}

void InviteEssenceUserData::FindExistUserIdList(const List<int>& userIdList, List<int>& existUserIdList) const {
    if (!userIdList.empty())
        existUserIdList = userIdList.Where([&](int id) { return _userNameDictionary.Contains(id); });
}

// Users with an id of zero or below are filtered out before the lookup. If the essence is not
// held, or no usable id is left, the output stays as it was.
void InviteEssenceUserData::FindExistUserIdList(std::int64_t inviteEssenceIdx, List<int>& existUserIdList) const {
    const auto essence = Inventory::Instance().GetEventEssence(inviteEssenceIdx);
    if (!essence) return;
    const List<int> userIds = essence->_userList.Map([](const auto& user) { return user->_userId; });
    FindExistUserIdList(userIds.Where([](int id) { return id > 0; }), existUserIdList);
}

void InviteEssenceUserData::AddJoinTimeList(const List<Shared<EventEssenceJoinTime>>& joinTimeList) {
    for (const auto& join : joinTimeList) {
        // A record already held takes over the accept flag alone and keeps its other fields. A new
        // one is stored as the same shared object, so a later change of the flag shows to everyone
        // holding it.
        if (const auto held = GetJoinTime(join->_eventEssenceIdx, join->_userId))
            held->_isAccept = join->_isAccept;
        else
            _joinTimeList.GetOrAdd(join->_eventEssenceIdx).Add(join);
    }
}

Shared<EventEssenceJoinTime> InviteEssenceUserData::GetJoinTime(std::int64_t eventEssenceIdx, int userId) const {
    return _joinTimeList.GetOrEmpty(eventEssenceIdx).Find([&](const auto& join) { return join->_userId == userId; });
}
