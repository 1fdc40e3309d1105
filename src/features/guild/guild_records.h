/*
 * Declares the records that requests about the guild, its hall and the hall's facilities send and
 * receive. Inputs derive from WWWParamInput and outputs from WWWParamOutput, and each struct names
 * its base and then all its own fields in RECORD, in the order declared. Numbers and flags start
 * at 0 or false, so a record not yet filled holds defined values.
 */
#pragma once

#include "state/records/agit.h"
#include "state/records/www_param.h"

struct GetGuildNewBossStateParamOutput : WWWParamOutput {
    GetGuildTabNewBossPramOutPutData _newBossSchedule;
    bool _isNewBossReward = false;
    RECORD(WWWParamOutput, _newBossSchedule, _isNewBossReward)
};

struct AgitParamInput : WWWParamInput {
    int _guildId = 0;
    RECORD(WWWParamInput, _guildId)
};

struct AgitFacilityActiveGetParamOutput : WWWParamOutput {
    List<std::int64_t> _facilityIdx;
    List<int> _facilityId;
    RECORD(WWWParamOutput, _facilityIdx, _facilityId)
};

struct AgitFacilityDeactiveGetParamOutput : WWWParamOutput {
    bool _isExist = false;
    RECORD(WWWParamOutput, _isExist)
};

struct AgitFacilityBuildSupporterGetParamOutput : WWWParamOutput {
    List<std::int64_t> _facilityIdx;
    List<std::int64_t> _charIdx;
    RECORD(WWWParamOutput, _facilityIdx, _charIdx)
};

struct GetGuildIdParamInput : WWWParamInput {
    /// Opens the guild, or the guild search for a player without one.
    bool _isOpenGuild = false;
    bool _isOpenRailTab = false;
    RECORD(WWWParamInput, _isOpenGuild, _isOpenRailTab)
};

struct GetGuildIdParamOutput : WWWParamOutput {
    // 0 is also the id the account takes when the player leaves his guild.
    int _guildId = 0;
    std::string _guildName;
    RECORD(WWWParamOutput, _guildId, _guildName)
};

struct GetGuildNoticeParamOutput : WWWParamOutput {
    std::string _notice;
    RECORD(WWWParamOutput, _notice)
};

// The guild hall.
struct AgitGetParamOutput : WWWParamOutput {
    AgitPramOutPutData _data;
    std::uint8_t _position = 0;
    GetGuildPramOutPutData _dataGuild;
    RECORD(WWWParamOutput, _data, _position, _dataGuild)
};

struct AgitFacilityListGetParamOutput : WWWParamOutput {
    List<AgitFacilityPramOutPutData> _data;
    RECORD(WWWParamOutput, _data)
};

struct AgitFacilityMoveParamInput : WWWParamInput {
    int _guildId = 0;
    // Slots are 16-bit numbers. A _beforeSlot of 3 with an _afterSlot of 5 names a move from slot
    // 3 to slot 5; with an _afterSlot of 0 the facility in slot 3 stays there and only turns.
    std::int16_t _beforeSlot = 0;
    std::int16_t _afterSlot = 0;  // 0 turns the facility about where it stands.
    std::uint8_t _direction = 0;
    RECORD(WWWParamInput, _guildId, _beforeSlot, _afterSlot, _direction)
};
