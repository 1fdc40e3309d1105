/*
 * Declares the messages with which the client asks about sanctums and acts on them, in two
 * families: event essences, to which players invite each other, and the new essences of the other
 * world. Requests derive from WWWParamInput and answers from WWWParamOutput, directly or through a
 * shared base. Each RECORD line names the base first and then the fields that the struct adds or
 * spells out. The structs hold data only, so the rules on ids and defaults have to be kept by the
 * code that fills and reads them.
 */
#pragma once

#include "model/item.h"
#include "state/records/new_essence.h"
#include "state/records/suppressor.h"
#include "state/records/www_param.h"

struct GetSuppressorParamOutput : WWWParamOutput {
    List<SuppressorData> _suppressorDataList;
    RECORD(WWWParamOutput, _suppressorDataList)
};

// The two lists are separate members, and nothing in the struct keeps their lengths equal, so a
// position in one must not be used as an index into the other.
struct GetEventEssenceRequestParamOutput : WWWParamOutput {
    List<Shared<EventEssenceRequestData>> _requestList;
    List<Shared<NewEssenceData>> _essenceList;
    RECORD(WWWParamOutput, _requestList, _essenceList)
};

struct GetEventEssenceParamInput : WWWParamInput {
    List<std::int64_t> _eventEssenceIdxList;
    RECORD(WWWParamInput, _eventEssenceIdxList)
};

struct GetEventEssenceParamOutput : WWWParamOutput {
    List<Shared<NewEssenceData>> _eventEssenceDataList;
    RECORD(WWWParamOutput, _eventEssenceDataList)
};

struct CalcEventEssenceParamInput : WWWParamInput {
    std::int64_t _eventEssenceIdx = 0;
    // False unless the caller sets it, so the detailed form has to be asked for.
    bool _isDetailData = false;
    // Empty by default, which names no user to skip. The attend, deploy and detail requests for
    // event essences carry the same list, so a change of its type concerns all four records.
    List<int> _skipUserIdList;
    RECORD(WWWParamInput, _eventEssenceIdx, _isDetailData, _skipUserIdList)
};

struct CalcEventEssenceParamOutput : WWWParamOutput {
    Shared<NewEssenceData> _essenceData;
    List<Shared<NewEssenceUserDetail>> _userList;
    RECORD(WWWParamOutput, _essenceData, _userList)
};

// The invitations between players.

struct RequestEventEssenceParamInput : WWWParamInput {
    std::int64_t _eventEssenceIdx = 0;
    // Names the one player to invite. It must be filled in, since the default of 0 is only a
    // placeholder.
    int _receiveUserId = 0;
    std::string _strUserName;
    RECORD(WWWParamInput, _eventEssenceIdx, _receiveUserId, _strUserName)
};

// Differs from RequestEventEssenceParamInput only in having no receiver.
struct RequestEventEssenceAllParamInput : WWWParamInput {
    std::int64_t _eventEssenceIdx = 0;
    std::string _strUserName;
    RECORD(WWWParamInput, _eventEssenceIdx, _strUserName)
};

// Accepting sends the invitation's idx and the sanctum's idx together. Both are plain 64-bit
// integers, so the compiler will not notice if they are swapped.
struct AcceptEventEssenceParamInput : WWWParamInput {
    std::int64_t _requestIdx = 0;
    std::int64_t _eventEssenceIdx = 0;
    RECORD(WWWParamInput, _requestIdx, _eventEssenceIdx)
};

// Rejecting needs the invitation alone, so no sanctum is named.
struct RejectEventEssenceParamInput : WWWParamInput {
    std::int64_t _requestIdx = 0;
    RECORD(WWWParamInput, _requestIdx)
};

struct EventEssenceRequestListParamOutput : WWWParamOutput {
    List<Shared<EventEssenceRequestData>> _requestList;
    RECORD(WWWParamOutput, _requestList)
};

/// Names one sanctum. Each request keeps a record of its own name, by which the connect configuration may route it.
struct EventEssenceIdxParamInput : WWWParamInput {
    std::int64_t _eventEssenceIdx = 0;
    RECORD(WWWParamInput, _eventEssenceIdx)
};
// These three add neither fields nor a RECORD line, so they carry exactly what
// EventEssenceIdxParamInput lists. A field added to one of them needs a RECORD line that names
// EventEssenceIdxParamInput as its base.
struct CloseInviteEventEssenceParamInput : EventEssenceIdxParamInput {};
struct GiveUpEventEssenceParamInput : EventEssenceIdxParamInput {};
struct LockEventEssenceParamInput : EventEssenceIdxParamInput {};

// The sanctums themselves.

struct CloseEventEssenceParam {
    std::int64_t _worldIdx = 0;
    int _worldId = 0;
    std::int64_t _eventEssenceIdx = 0;
    int _eventEssenceId = 0;
};

struct CloseEventEssenceParamInput : WWWParamInput, CloseEventEssenceParam {
    // The base named here is WWWParamInput, so the fields that come from CloseEventEssenceParam
    // are spelled out one by one.
    RECORD(WWWParamInput, _worldIdx, _worldId, _eventEssenceIdx, _eventEssenceId)
};

struct CloseEventEssenceParamOutput : WWWParamOutput, CloseEventEssenceParam {
    RECORD(WWWParamOutput, _worldIdx, _worldId, _eventEssenceIdx, _eventEssenceId)
};

struct SanctumItemsParamOutput : WWWParamOutput {
    Shared<NewEssenceData> _essenceData;
    List<Shared<Item>> _itemList;
    RECORD(WWWParamOutput, _essenceData, _itemList)
};

struct AttendEventEssenceParamInput : WWWParamInput {
    std::int64_t _eventEssenceIdx = 0;
    int _eventEssenceId = 0;
    int _attendCount = 0;
    List<int> _skipUserIdList;
    RECORD(WWWParamInput, _eventEssenceIdx, _eventEssenceId, _attendCount, _skipUserIdList)
};

// Holds what SanctumItemsParamOutput holds and the user list besides, but the two are unrelated
// types, so code written for one does not accept the other.
struct SanctumChangeParamOutput : WWWParamOutput {
    List<Shared<Item>> _itemList;
    Shared<NewEssenceData> _essenceData;
    List<Shared<NewEssenceUserDetail>> _userList;
    RECORD(WWWParamOutput, _itemList, _essenceData, _userList)
};

struct DeployEventEssenceParamInput : WWWParamInput {
    std::int64_t _eventEssenceIdx = 0;
    int _eventEssenceId = 0;
    std::int64_t _charIdx = 0;
    int _charId = 0;
    List<int> _skipUserIdList;
    RECORD(WWWParamInput, _eventEssenceIdx, _eventEssenceId, _charIdx, _charId, _skipUserIdList)
};

struct GetEventEssenceDetailParamInput : WWWParamInput {
    std::int64_t _eventEssenceIdx = 0;
    List<int> _skipUserIdList;
    RECORD(WWWParamInput, _eventEssenceIdx, _skipUserIdList)
};

struct GetEventEssenceDetailParamOutput : WWWParamOutput {
    // Repeats the idx of the request, so a reader can tell which sanctum the details belong to.
    std::int64_t _eventEssenceIdx = 0;
    Shared<NewEssenceData> _essenceData;
    List<Shared<NewEssenceUserDetail>> _userList;
    RECORD(WWWParamOutput, _eventEssenceIdx, _essenceData, _userList)
};

struct GetEventEssenceProductionParamInput : WWWParamInput {
    std::int64_t _eventEssenceIdx = 0;
    int _eventEssenceId = 0;
    RECORD(WWWParamInput, _eventEssenceIdx, _eventEssenceId)
};

struct SanctumProductionParamOutput : WWWParamOutput {
    Shared<NewEssenceData> _essenceData;
    List<Shared<Item>> _itemList;
    // A 64-bit amount that stands apart from the items in `_itemList`.
    std::int64_t _getEssence = 0;
    RECORD(WWWParamOutput, _essenceData, _itemList, _getEssence)
};

// The sanctums of the other world.

struct GetNewEssenceDetailParamInput : WWWParamInput {
    std::int64_t _newEssenceIdx = 0;
    int _newEssenceId = 0;
    RECORD(WWWParamInput, _newEssenceIdx, _newEssenceId)
};

struct GetNewEssenceDetailParamOutput : WWWParamOutput {
    std::int64_t _newEssenceIdx = 0;
    int _newEssenceId = 0;
    // Has the type of the entries in `_userList` but is kept outside that list. No record is made
    // for it here, so a reader has to allow for its absence.
    Shared<NewEssenceUserDetail> _myEssence;
    List<Shared<NewEssenceUserDetail>> _userList;
    RECORD(WWWParamOutput, _newEssenceIdx, _newEssenceId, _myEssence, _userList)
};

// Lists its fields itself instead of deriving from NewEssenceParamInput, so a field added to that
// base does not reach this request.
struct CalcNewEssenceParamInput : WWWParamInput {
    int _worldId = 0;
    int _cityId = 0;
    std::int64_t _newEssenceIdx = 0;
    int _newEssenceId = 0;
    bool _isDetailData = false;
    RECORD(WWWParamInput, _worldId, _cityId, _newEssenceIdx, _newEssenceId, _isDetailData)
};

/// Names one sanctum of the other world. Each request keeps a record of its own name, by which the connect
/// configuration may route it.
struct NewEssenceParamInput : WWWParamInput {
    int _worldId = 0;
    std::int64_t _newEssenceIdx = 0;
    int _newEssenceId = 0;
    RECORD(WWWParamInput, _worldId, _newEssenceIdx, _newEssenceId)
};
struct GetNewEssenceProductionParamInput : NewEssenceParamInput {};

struct AttendNewEssenceParamInput : NewEssenceParamInput {
    int _attendCount = 0;
    // Only the added field is listed, because the three inherited ones are already in the RECORD
    // line of NewEssenceParamInput, which is named as the base.
    RECORD(NewEssenceParamInput, _attendCount)
};

struct DeployNewEssenceParamInput : NewEssenceParamInput {
    std::int64_t _charIdx = 0;
    int _charId = 0;
    RECORD(NewEssenceParamInput, _charIdx, _charId)
};

// Sends the idx alone, without the world and id that NewEssenceParamInput adds.
struct LockNewEssenceParamInput : WWWParamInput {
    std::int64_t _newEssenceIdx = 0;
    RECORD(WWWParamInput, _newEssenceIdx)
};

struct CloseNewEssenceParam {
    int _worldId = 0;
    std::int64_t _tileIdx = 0;
    int _tileId = 0;
    std::int64_t _newEssenceIdx = 0;
    int _newEssenceId = 0;
};

struct CloseNewEssenceParamInput : WWWParamInput, CloseNewEssenceParam {
    // Only the request has a city, so it is declared here and not in the shared struct. The RECORD
    // line places it second, after `_worldId`, although it is declared last.
    int _cityId = 0;
    RECORD(WWWParamInput, _worldId, _cityId, _tileIdx, _tileId, _newEssenceIdx, _newEssenceId)
};

struct CloseNewEssenceParamOutput : WWWParamOutput, CloseNewEssenceParam {
    RECORD(WWWParamOutput, _worldId, _tileIdx, _tileId, _newEssenceIdx, _newEssenceId)
};

struct CloseNewEssenceMultiParamInput : WWWParamInput {
    // One world covers the whole batch, so tiles of two worlds take two requests.
    int _worldId = 0;
    List<std::int64_t> _tileIdxList;
    List<std::int64_t> _newEssenceIdxList;
    RECORD(WWWParamInput, _worldId, _tileIdxList, _newEssenceIdxList)
};

struct CloseNewEssenceMultiParamOutput : WWWParamOutput {
    int _worldId = 0;
    List<std::int64_t> _tileIdxList;
    List<Shared<Item>> _itemList;
    List<Shared<Item>> _rewardList;  // What to report, line by line.
    List<Shared<NewEssenceData>> _newEssenceDataList;
    RECORD(WWWParamOutput, _worldId, _tileIdxList, _itemList, _rewardList, _newEssenceDataList)
};
