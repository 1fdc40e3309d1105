#pragma once

#include "features/multi_world/multi_world_records.h"
#include "foundation/util.h"

/// The player's progress in the multi-world groups.
class MultiWorldManager {
public:
    static MultiWorldManager& Instance() { return Service<MultiWorldManager>(); }

    /// 1 for a hero who has not fought in the group.
    float GetCharacterHPRatio(int /*groupId*/, std::int64_t /*characterIdx*/) const {
        NotBuilt::Quietly();
        return 1;
    }
    /// The server's time, as the multi-world requests carry it.
    static std::string GetStrServerTime() { return Util::GetCurrentTime().ToString("yyyy-MM-dd HH:mm:ss"); }
    void SetMultiWorld(const MultiWorld& group) { _groups.GetOrAdd(group._groupId) = MakeShared<MultiWorld>(group); }
    Shared<MultiWorld> GetMultiWorld(int groupId) const { return _groups.Get(groupId); }

private:
    OrderedMap<int, Shared<MultiWorld>> _groups;
};
