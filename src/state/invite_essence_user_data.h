#pragma once

#include "platform/runtime/runtime.h"

struct EventEssenceJoinTime;
struct NewEssenceUserDetail;

/// The names of the players met in sanctums, so that a request can say whose details it already has.
class InviteEssenceUserData {
public:
    void Add(int userId, const std::string& userName);
    void Add(const List<Shared<NewEssenceUserDetail>>& details, const List<int>& skipUserIdList);
    bool FindUserName(int userId, std::string& userName) const;
    // These leave their output as it is when there are no ids to sort out.
    void FindNoneUserIdList(const List<int>& userIdList, List<int>& noneUserIdList) const;
    void FindExistUserIdList(const List<int>& userIdList, List<int>& existUserIdList) const;
    void FindExistUserIdList(std::int64_t inviteEssenceIdx, List<int>& existUserIdList) const;
    List<int> ToUserIdList() const { return _userNameDictionary.Keys(); }
    const OrderedMap<int, std::string>& GetDictionary() const { return _userNameDictionary; }
    /// Forgets the names and keeps the join times.
    void Clear() { _userNameDictionary.Clear(); }

    void AddJoinTimeList(const List<Shared<EventEssenceJoinTime>>& joinTimeList);
    List<Shared<EventEssenceJoinTime>> GetJoinTimeList(std::int64_t eventEssenceIdx) const {
        return _joinTimeList.Get(eventEssenceIdx);
    }
    Shared<EventEssenceJoinTime> GetJoinTime(std::int64_t eventEssenceIdx, int userId) const;

private:
    OrderedMap<int, std::string> _userNameDictionary;
    OrderedMap<std::int64_t, List<Shared<EventEssenceJoinTime>>> _joinTimeList;
};
