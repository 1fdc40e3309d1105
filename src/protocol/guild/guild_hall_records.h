/*
 * Plain requests and replies for work on the guild hall, built on the hall and facility rows that
 * come in through guild_records.h. Requests name a facility by a mix of guild, slot, facility id
 * and `_idx`, and the mix differs from one request to the next. Most replies bring back the
 * changed row along with what the action touched, such as medals or items.
 */
#pragma once

#include "protocol/guild/guild_records.h"

// The guild hall's facilities: ordering, supporting, taking down, the hall's level and the support ranking.

struct AgitFacilityGetParamInput : WWWParamInput {
    std::int64_t _idx = 0;
    int _guildId = 0;
    std::int16_t _slot = 0;
    int _facilityId = 0;
    RECORD(WWWParamInput, _idx, _guildId, _slot, _facilityId)
};

struct AgitFacilityGetParamOutput : WWWParamOutput {
    AgitFacilityPramOutPutData _data;
    AgitFacilitySupportPramOutPutData _dataSupport;
    RECORD(WWWParamOutput, _data, _dataSupport)
};

// No `_idx` here, unlike the get, support and destroy requests: what is to be built is named by
// its slot and facility id.
struct AgitFacilityBuildParamInput : WWWParamInput {
    int _guildId = 0;
    std::int16_t _slot = 0;
    std::uint8_t _direction = 0;
    int _facilityId = 0;
    RECORD(WWWParamInput, _guildId, _slot, _direction, _facilityId)
};

struct AgitFacilityBuildParamOutput : WWWParamOutput {
    AgitFacilityPramOutPutData _data;
    std::int64_t _accumMedal = 0;
    RECORD(WWWParamOutput, _data, _accumMedal)
};

/// One support: a hero's work (`_charIdx`), an equipment item (`_itemIdx`), or a count of a material (`_itemId`).
struct AgitFacilityBuildSupportParamInput : WWWParamInput {
    std::int64_t _idx = 0;
    int _guildId = 0;
    std::int16_t _slot = 0;
    int _facilityId = 0;
    // Each way of supporting fills its own fields and leaves the others at 0. Giving 50 of
    // material 301 sets `_itemId` to 301 and `_itemCnt` to 50, while `_charIdx` and `_itemIdx`
    // stay 0.
    std::int64_t _charIdx = 0;
    std::int64_t _itemIdx = 0;
    int _itemId = 0;
    std::int64_t _itemCnt = 0;
    std::uint8_t _enchantLevel = 0;
    int _magicId = 0;
    int _magicClientId = 0;
    bool _isAttribution = false;
    RECORD(WWWParamInput, _idx, _guildId, _slot, _facilityId, _charIdx, _itemIdx, _itemId, _itemCnt, _enchantLevel,
           _magicId, _magicClientId, _isAttribution)
};

struct AgitFacilityBuildSupportParamOutput : WWWParamOutput {
    AgitFacilityPramOutPutData _data;
    AgitFacilitySupportPramOutPutData _dataSupport;
    // Two separate lists of the same type, so mixing them up would still compile.
    List<Shared<Item>> _itemList;
    List<Shared<Item>> _itemRewardList;
    int _agitPoint = 0;
    RECORD(WWWParamOutput, _data, _dataSupport, _itemList, _itemRewardList, _agitPoint)
};

// The facility is named without its slot, by `_idx` together with the guild and the facility id.
struct AgitFacilityDestroyParamInput : WWWParamInput {
    std::int64_t _idx = 0;
    int _guildId = 0;
    int _facilityId = 0;
    RECORD(WWWParamInput, _idx, _guildId, _facilityId)
};

struct AgitExtendParamInput : WWWParamInput {
    int _guildId = 0;
    int _townId = 0;
    RECORD(WWWParamInput, _guildId, _townId)
};

struct AgitExtendParamOutput : WWWParamOutput {
    AgitPramOutPutData _data;
    // Comes beside the hall row, as it does in the build reply.
    std::int64_t _accumMedal = 0;
    List<Shared<Item>> _itemList;
    RECORD(WWWParamOutput, _data, _accumMedal, _itemList)
};

struct GetAgitFacilityBuildSupportRankingParamInput : WWWParamInput {
    int _weekofyear = 0;
    RECORD(WWWParamInput, _weekofyear)
};

struct GetAgitFacilityBuildSupportRankingParamOutput : WWWParamOutput {
    // Repeated beside the ranking, so the reply can be matched to its period without the request
    // at hand.
    int _weekofyear = 0;
    List<GetAgitFacilityBuildSupportRankingPramOutPutData> _ranking;
    RECORD(WWWParamOutput, _weekofyear, _ranking)
};
