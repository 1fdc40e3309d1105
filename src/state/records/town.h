#pragma once

#include <array>

#include "platform/runtime/runtime.h"

struct DesignFacilityData;
struct DesignNPCData;
struct DesignSkillFunctionData;
struct DesignTownData;
struct DesignTownThemaData;

/// What the server and the client both know of a facility.
struct TownFields : Record {
    /// Fills the two dates from their millisecond twins.
    void ToDateTime();

    std::int64_t _idx = 0;  // 0 for a facility that is not built.
    std::int16_t _slot = 0;
    int _facilityId = 0;
    std::int16_t _level = 0;
    std::uint8_t _direction = 0;
    std::int16_t _type = 0;
    std::int64_t _period = 0;  // Alchemy: the chosen production, in the low 32 bits.
    std::int64_t _profit = 0;
    bool _isEnable = false;
    DateTime _time;
    double _timeDouble = 0;
    std::int64_t _value = 0;  // Alchemy: the fuel held.
    int _facilityThema = 0;
    DateTime _themaBuyTime;
    double _themaBuyTimeDouble = 0;
    RECORD(Record, _idx, _slot, _facilityId, _level, _direction, _type, _period, _profit, _isEnable, _time, _timeDouble,
           _value, _facilityThema, _themaBuyTime, _themaBuyTimeDouble)
};

/// A facility as the server reports it, with what the last town report changed.
struct GetTownPramOutPutData : TownFields {
    bool _isUpdate = false;
    std::int64_t _afterPeriod = 0;
    std::int64_t _addProfit = 0;
    bool _afterIsEnable = false;
    RECORD(TownFields, _isUpdate, _afterPeriod, _addProfit, _afterIsEnable)
};

/// A facility of the town.
struct Town : TownFields {
    /// The facility to hold for a reply record, with its dates filled.
    static Shared<Town> From(const GetTownPramOutPutData& data);

    /// Makes the record stand for a facility that is not built.
    void Init();
    void Copy(const GetTownPramOutPutData& from) { static_cast<TownFields&>(*this) = from; }
    /// All fifteen fields, the profit waiting and the fuel held among them, for every request that sends the facility:
    /// the record's own definition of its copy holds over a shorter list in a summary of what the town screens use.
    void CopyTo(GetTownPramOutPutData& to) const { static_cast<TownFields&>(to) = *this; }

    Shared<DesignFacilityData> GetDesignFacility() const;
    /// The facility theme in force, which is also the id of the picture to show.
    int GetThemaId() const;
};

/// The town as a whole, as the server reports it.
struct TownStatePramOutPutData : Record {
    int _townId = 0;
    std::int64_t _charSlot1 = 0;
    std::int64_t _charSlot2 = 0;
    std::int64_t _charSlot3 = 0;
    std::int64_t _charSlot4 = 0;
    std::int64_t _charSlot5 = 0;
    std::int64_t _charSlot6 = 0;
    std::int64_t _charSlot7 = 0;
    std::int64_t _charSlot8 = 0;
    std::int64_t _charSlot9 = 0;
    std::int64_t _charSlot10 = 0;
    int _year = 0;
    std::uint8_t _cycle = 0;
    std::uint8_t _month = 0;
    std::uint8_t _turn = 0;
    std::int64_t _totalTurn = 0;
    DateTime _reportTime;
    double _reportTimeDouble = 0;
    std::string _townName;
    int _townThema = 0;
    int _curNpc = 0;
    DateTime _themaBuyTime;
    double _themaBuyTimeDouble = 0;
    RECORD(Record, _townId, _charSlot1, _charSlot2, _charSlot3, _charSlot4, _charSlot5, _charSlot6, _charSlot7,
           _charSlot8, _charSlot9, _charSlot10, _year, _cycle, _month, _turn, _totalTurn, _reportTime,
           _reportTimeDouble, _townName, _townThema, _curNpc, _themaBuyTime, _themaBuyTimeDouble)
};

/// The held state of a town: its level, heroes, theme and adviser.
struct TownState : TownStatePramOutPutData {
    using Functions = List<Shared<DesignSkillFunctionData>>;

    void SetTownState(const TownStatePramOutPutData& data);

    std::array<std::int64_t, 10> GetCharSlots() const;
    Shared<DesignTownData> GetDesignTown() const;
    int GetThemaId() const;
    Shared<DesignTownThemaData> GetDesignTownThema() const;

    /// The functions of one type that apply under `condition`; an `idx` above 0 keeps one facility's only.
    static Functions GetSkillByThema(const Functions& functions, int type, int condition, std::int64_t idx);
    static Functions GetSkillByNpc(const Functions& functions, int type, int condition);
};

/// A hero on offer in the pub, as the server reports it.
struct GetPubPramOutPutData : Record {
    std::uint8_t _slot = 0;
    int _charId = 0;
    std::uint8_t _charGrade = 0;
    RECORD(Record, _slot, _charId, _charGrade)
};

/// A hero on offer in the pub.
struct PubCharacter {
    std::uint8_t _slot = 0;
    int _id = 0;
    std::uint8_t _grade = 0;
};

/// An owned town theme.
struct GetTownThemaOutPutData : Record {
    void Copy(const GetTownThemaOutPutData& from);

    std::int64_t _idx = 0;
    int _townThemaId = 0;
    DateTime _themaBuyTime;
    double _themaBuyTimeDouble = 0;
    RECORD(Record, _idx, _townThemaId, _themaBuyTimeDouble)
};

/// An owned facility theme.
struct GetFacilityThemaOutPutData : Record {
    void Copy(const GetFacilityThemaOutPutData& from);

    std::int64_t _idx = 0;
    int _facilityThemaId = 0;
    DateTime _themaBuyTime;
    double _themaBuyTimeDouble = 0;
    RECORD(Record, _idx, _facilityThemaId, _themaBuyTimeDouble)
};

/// An owned adviser.
struct Npc : Record {
    void Copy(const Npc& from);
    Shared<DesignNPCData> GetDesignNPC() const;
    /// What is left of the adviser's period; zero or less when it is over.
    TimeSpan RemainTime() const;

    int _npcId = 0;
    DateTime _buyTime;
    double _buyTimeDouble = 0;
    RECORD(Record, _npcId, _buyTimeDouble)
};
