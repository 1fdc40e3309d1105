#pragma once

#include "platform/runtime/runtime.h"

struct DesignDungeonData;
struct DesignDungeonStateData;
struct World;

/// An owned dungeon as the server reports it.
struct GetDungeonPramOutPutData : Record {
    std::int64_t _idx = 0;
    int _dungeonId = 0;
    std::int16_t _extend = 0;
    std::int64_t _monSlot1 = 0;
    std::int64_t _monSlot2 = 0;
    std::int64_t _monSlot3 = 0;
    std::int64_t _charSlot1 = 0;
    std::int16_t _expeditionCount = 0;  // Visits by other players whose gold is not yet collected.
    int _reservesRemain = 0;
    int _reservesLimit = 0;
    int _reservesChargeCount = 0;
    RECORD(Record, _idx, _dungeonId, _extend, _monSlot1, _monSlot2, _monSlot3, _charSlot1, _expeditionCount,
           _reservesRemain, _reservesLimit, _reservesChargeCount)
};

/// A held dungeon.
struct Dungeon : GetDungeonPramOutPutData, Shareable {
    Dungeon() = default;
    /// `world` is the area that points to the dungeon; without one the dungeon is logged and lies in world 0.
    Dungeon(const GetDungeonPramOutPutData& data, const Shared<World>& world);

    Shared<DesignDungeonData> GetDesignDungeon() const;
    int GetStyle() const;
    int GetSize() const;
    int GetResource() const;
    int GetRelic() const;
    int GetMaxStyle() const;
    int GetMaxSize() const;
    int GetMaxResource() const;
    int GetMaxRelic() const;
    bool EmptyReserves() const { return _reservesRemain < 1; }

    /// The visitors that its style and its monsters draw.
    int GetDemand();
    /// How full of visitors a dungeon is, in whole per cent.
    static int StatePercent(int demand, int size);
    /// The state row of a percentage; none where no band of the table holds it.
    static Shared<DesignDungeonStateData> StateAt(int percent);
    /// Works out how full of visitors the dungeon is.
    void CalcDungeonState();
    Shared<DesignDungeonStateData> GetDungeonState();
    bool IsInBestState();

    int _worldId = 0;
    Shared<DesignDungeonStateData> _dungeonState;
};

/// Trouble that befalls a dungeon for a while. Its kind is its class.
struct DungeonEvent : Record {
    enum class eEventType { none, attacked, collapse, strike, size };

    virtual eEventType GetEventType() const { return eEventType::none; }
    void ParseTimes();
    bool isEventTime(bool checkCompleted) const;
    TimeSpan getSpanTime() const;

    std::string _strStartTime;
    std::string _strEndTime;
    std::int64_t _dungeonIdx = 0;
    int _dungeonId = 0;
    DateTime _startTime;
    DateTime _endTime;
    bool _isCompleted = false;
    RECORD(Record, _strStartTime, _strEndTime, _dungeonIdx, _dungeonId, _isCompleted)
};

struct DungeonEventAttacked : DungeonEvent {
    eEventType GetEventType() const override { return eEventType::attacked; }

    int _monster1Id = 0;
    int _monster2Id = 0;
    int _monster3Id = 0;
    int _monster4Id = 0;
    int _monster5Id = 0;
    RECORD(DungeonEvent, _monster1Id, _monster2Id, _monster3Id, _monster4Id, _monster5Id)
};

struct DungeonEventCollapse : DungeonEvent {
    eEventType GetEventType() const override { return eEventType::collapse; }

    int _repaireCost = 0;
    RECORD(DungeonEvent, _repaireCost)
};

struct DungeonEventStrike : DungeonEvent {
    eEventType GetEventType() const override { return eEventType::strike; }

    int _monster1Id = 0;
    int _monster2Id = 0;
    int _monster3Id = 0;
    RECORD(DungeonEvent, _monster1Id, _monster2Id, _monster3Id)
};
