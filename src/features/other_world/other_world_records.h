/*
 * Request and reply records for the other world's web calls, grouped as an input and an output per
 * call, the city list being an output alone. Each struct names its base and its own fields once
 * more in `RECORD`, so a field added here belongs in that list too. Numbers start at 0 and lists
 * start empty, so a record that nobody has filled still holds defined values.
 */
#pragma once

#include "state/records/new_essence.h"
#include "state/records/other_world.h"
#include "state/records/www_param.h"

struct GetCityInfoParamOutput : WWWParamOutput {
    List<Shared<CityInfoData>> _cityInfoList;
    RECORD(WWWParamOutput, _cityInfoList)
};

struct GetRegistrationParamInput : WWWParamInput {
    List<int> _worldIdList;
    RECORD(WWWParamInput, _worldIdList)
};

struct GetRegistrationParamOutput : WWWParamOutput {
    List<Shared<RegistrationParam>> _registrationParam;
    RECORD(WWWParamOutput, _registrationParam)
};

struct GetGuardpostParamInput : WWWParamInput {
    int _worldId = 0;
    int _cityId = 0;
    RECORD(WWWParamInput, _worldId, _cityId)
};

struct GetGuardpostParamOutput : WWWParamOutput {
    /* Entries are held by value here, so copying the record copies them, whereas the lists of
       `Shared` elsewhere share their elements between copies. */
    List<GuardpostPramOutPutData> _list;
    RECORD(WWWParamOutput, _list)
};

struct GetNewEssenceParamInput : WWWParamInput {
    List<int> _worldIdList;
    int _selectWorld = 0;
    RECORD(WWWParamInput, _worldIdList, _selectWorld)
};

struct GetNewEssenceParamOutput : WWWParamOutput {
    List<Shared<NewEssenceData>> _essenceDataList;
    RECORD(WWWParamOutput, _essenceDataList)
};

struct CreateWorldParamInput : WWWParamInput {
    List<int> _worldList;
    RECORD(WWWParamInput, _worldList)
};

struct CreateWorldParamOutput : WWWParamOutput {
    List<Shared<CityInfoData>> _cityDataList;
    RECORD(WWWParamOutput, _cityDataList)
};

struct CalcScheduleParamInput : WWWParamInput {
    int _worldId = 0;
    int _cityId = 0;
    /* A 64-bit index beside the 32-bit `_cityId`: the two are separate keys and must not be
       swapped or narrowed. */
    std::int64_t _cityIdx = 0;
    RECORD(WWWParamInput, _worldId, _cityId, _cityIdx)
};

struct CalcScheduleParamOutput : WWWParamOutput {
    /* Starts false, so a reply that leaves it unset reads as nothing calculated. */
    bool _isCalc = false;
    Shared<CityInfoData> _cityInfo;
    List<GuardpostPramOutPutData> _guardpostList;
    List<TilePramOutPutData> _tileList;
    List<Shared<FortressData>> _fortList;
    RECORD(WWWParamOutput, _isCalc, _cityInfo, _guardpostList, _tileList, _fortList)
};
