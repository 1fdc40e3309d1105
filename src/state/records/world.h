#pragma once

#include "platform/runtime/runtime.h"

struct DesignWorldData;
struct World;

/// An area of the home world as the server reports it.
struct GetWorldPramOutPutData : Record {
    /// Fills the three dates from their millisecond twins.
    void ToDateTime();
    /// The area to hold, without the finds that have expired.
    Shared<World> ToWorld() const;

    std::int64_t _idx = 0;
    int _worldId = 0;
    std::uint8_t _state = 0;  // A `World::eExploreState`.
    int _intimacy = 0;
    int _year = 0;
    std::uint8_t _cycle = 0;
    std::uint8_t _month = 0;
    std::uint8_t _turn = 0;
    std::int64_t _totalTurn = 0;  // When the running exploration began.
    std::int64_t _shortenTurn = 0;
    std::int64_t _charIdx = 0;
    int _charId = 0;
    int _findDungeonId = 0;
    DateTime _findDungeonLimit;
    double _findDungeonLimitDouble = 0;
    int _findMonsterId = 0;
    DateTime _findMonsterLimit;
    double _findMonsterLimitDouble = 0;
    std::int64_t _dungeonIdx = 0;
    std::int64_t _findBossMonsterIdx = 0;
    std::int64_t _findEssenceIdx = 0;
    DateTime _findEssenceUpdate;
    double _findEssenceUpdateDouble = 0;
    int _findEssenceLastOwner = 0;
    std::int64_t _campIdx = 0;
    std::int64_t _eventEssenceIdx = 0;
    std::int64_t _suppressorIdx = 0;
    int _stabilityPoint = 0;
    int _stabilityLevel = 0;
    std::int64_t _findMonsterHp = 0;
    int _findMonsterCnt = 0;
    std::uint8_t _exploreType = 0;  // A `World::eExploreType`.
    std::int64_t _campBaseIdx = 0;
    RECORD(Record, _idx, _worldId, _state, _intimacy, _year, _cycle, _month, _turn, _totalTurn, _shortenTurn, _charIdx,
           _charId, _findDungeonId, _findDungeonLimitDouble, _findMonsterId, _findMonsterLimitDouble, _dungeonIdx,
           _findBossMonsterIdx, _findEssenceIdx, _findEssenceUpdateDouble, _findEssenceLastOwner, _campIdx,
           _eventEssenceIdx, _suppressorIdx, _stabilityPoint, _stabilityLevel, _findMonsterHp, _findMonsterCnt,
           _exploreType, _campBaseIdx)
};

/// A held area of the home world.
struct World : GetWorldPramOutPutData {
    // Plain enumerations, because the server sends these as bytes that are compared with them.
    struct eExploreState {
        enum : std::uint8_t { none, close, monster, open, explore };
    };
    struct eExploreType {
        enum : std::uint8_t { normal, detailed };
    };
    enum class eExploreResult { none, monster, dungeon, essence, eventEssence, eventEssenceInvite };

    static constexpr int kStartWorldId = 1;

    World() = default;
    explicit World(const GetWorldPramOutPutData& data);

    /// The area that every player holds from the beginning.
    static Shared<World> MakeStart();
    /// A fresh record without the finds that have expired.
    static Shared<World> Copy(const Shared<World>& world) { return world->ToWorld(); }

    Shared<DesignWorldData> GetDesignWorld() const;
    TimeSpan _findDungeonRemain() const;
    TimeSpan _findMonsterRemain() const;
    /// The gold that the next fight against the found monster costs.
    int GetFieldBossBattleMoney() const;
    /// Whether this area is explored and leads to the given one.
    bool Opens(int worldId) const;
};

/// The event version of the monster found in an area.
struct MonsterEventData : Record {
    std::int64_t _idx = 0;
    int _worldId = 0;
    int _eventId = 0;
    RECORD(Record, _idx, _worldId, _eventId)
};
