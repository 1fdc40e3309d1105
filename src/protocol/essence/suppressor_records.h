/*
 * Declares the messages for building, manning, boosting, upgrading, fuelling and destroying a
 * suppressor. Requests on an existing one derive from SuppressorParamInput and add their own
 * fields, while several answers extend SuppressorParamOutput, which returns the suppressor's data.
 * A field added to either base therefore reaches every record derived from it.
 */
#pragma once

#include "model/item.h"
#include "state/records/suppressor.h"
#include "state/records/world.h"
#include "state/records/www_param.h"

// Does not derive from SuppressorParamInput, as it has no `_idx` to send: it names the place to
// build on instead.
struct ContructSuppressorParamInput : WWWParamInput {
    std::int64_t _worldIdx = 0;
    int _worldId = 0;
    int _suppressorId = 0;  // None yet.
    RECORD(WWWParamInput, _worldIdx, _worldId, _suppressorId)
};
struct ContructSuppressorParamOutput : WWWParamOutput {
    SuppressorData _data;
    std::int64_t _gold = 0;
    int _eventCash = 0;
    int _cash = 0;
    GetWorldPramOutPutData _worldData;
    RECORD(WWWParamOutput, _data, _gold, _eventCash, _cash, _worldData)
};

/// Names one suppressor. Each request keeps a record of its own name, by which the connect configuration may route it.
struct SuppressorParamInput : WWWParamInput {
    std::int64_t _idx = 0;
    int _suppressorId = 0;
    RECORD(WWWParamInput, _idx, _suppressorId)
};
struct DestroySuppressorParamInput : SuppressorParamInput {};

struct DeploySuppressorParamInput : SuppressorParamInput {
    std::int64_t _worldIdx = 0;
    int _worldId = 0;
    // The default is also the value for removal, so a request that leaves this unset asks for the
    // hero to be taken out.
    std::int64_t _characterIdx = 0;  // 0 takes the hero out.
    RECORD(SuppressorParamInput, _worldIdx, _worldId, _characterIdx)
};
struct SuppressorParamOutput : WWWParamOutput {
    SuppressorData _data;
    RECORD(WWWParamOutput, _data)
};

struct BoostSuppressorParamInput : SuppressorParamInput {
    int _worldId = 0;
    int _stabilityLevel = 0;
    RECORD(SuppressorParamInput, _worldId, _stabilityLevel)
};
struct SuppressorItemsParamOutput : SuppressorParamOutput {
    List<Shared<Item>> _itemList;
    RECORD(SuppressorParamOutput, _itemList)
};

struct UpgradeSuppressorParamInput : SuppressorParamInput {
    int _stabilityPoint = 0;
    RECORD(SuppressorParamInput, _stabilityPoint)
};
struct UpgradeSuppressorParamOutput : SuppressorParamOutput {
    bool _isBoosted = false;
    GetWorldPramOutPutData _worldData;
    RECORD(SuppressorParamOutput, _isBoosted, _worldData)
};

struct AddFuelSuppressorParamInput : SuppressorParamInput {
    List<Shared<Item>> _listData;  // Held items, each with the count to burn.
    RECORD(SuppressorParamInput, _listData)
};

// Returns only the pair that names the suppressor, with no SuppressorData, so it cannot stand in
// for SuppressorParamOutput.
struct DestroySuppressorParamOutput : WWWParamOutput {
    std::int64_t _idx = 0;
    int _suppressorId = 0;
    RECORD(WWWParamOutput, _idx, _suppressorId)
};
