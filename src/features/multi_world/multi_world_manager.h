#pragma once

#include "state/records/multi_world.h"

/// The player's state in every multi-world group, as the server last sent it, and what follows from it.
class MultiWorldManager {
public:
    static MultiWorldManager& Instance() { return Service<MultiWorldManager>(); }

    /// Forgets the groups, at login. The heroes' health is kept until a group is stored again.
    void Clear() { _dic.Clear(); }
    /// The full state: the server's time, and each group listed. Groups not listed stay as they were.
    void SetMultiWorldList(const List<MultiWorld>& list, DateTime serverTime);
    /// Replaces the group whole, and takes a new snapshot of its heroes' health.
    void SetMultiWorld(const MultiWorld& group);
    /// Replaces the counters of a stored group; nothing for one that is not stored.
    void SetMultiWorldCommon(const MultiWorldCommon& common);
    /// Null for a group that is not stored. Read it again after any answer: an answer replaces it.
    Shared<MultiWorld> GetMultiWorld(int groupId) const { return _dic.Get(groupId); }

    bool IsClearRoad(int groupId, int roadId) const;
    bool IsClearStage(int groupId, int roadId, int stageLevel) const;
    /// The first road not cleared, else the first road; 0 for a group without roads.
    int FindFirstRoad(int groupId) const;
    /// The highest stage of the road that may be played: the first not cleared, else the number of stages.
    int LastPlayStageLevel(int groupId, int roadId) const;
    /// 0 to 1. Slot -1 asks for the whole stage; an unfought stage or slot is at full health.
    float GetStageMonsterHPRatio(int groupId, int roadId, int stageLevel, int slot) const;
    /// 0 to 1, from the snapshot; a hero who has not fought in the group is at full health.
    float GetCharacterHPRatio(int groupId, std::int64_t characterIdx) const;
    /// The heroes that a heal would restore.
    int GetResurrectionCount(int groupId) const;
    /// The server time of the last full state, as the requests that change the group send it.
    std::string GetStrServerTime() const { return _getServerTime.ToString("yyyy-MM-dd HH:mm:ss"); }

    DateTime _getServerTime;

private:
    /// The first record of that stage, or null.
    const MultiWorldStage* FindStage(int groupId, int roadId, int stageLevel) const;

    OrderedMap<int, Shared<MultiWorld>> _dic;
    OrderedMap<int, OrderedMap<std::int64_t, int>> _dicCharacterHPRatio;
};
