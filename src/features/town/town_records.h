/*
 * Declares the records that carry town, theme, adviser, pub and industry data in answers, and the
 * input of a pub refresh. Each one extends a common input or output base and names that base and
 * then its own fields in `RECORD`, in the order of declaration, so a change of field touches both
 * places.
 */
#pragma once

#include "model/item.h"
#include "state/records/industry.h"
#include "state/records/town.h"
#include "state/records/www_param.h"

struct GetTownParamOutput : WWWParamOutput {
    List<GetTownPramOutPutData> _listData;
    RECORD(WWWParamOutput, _listData)
};

struct GetTownThemaParamOutput : WWWParamOutput {
    List<GetTownThemaOutPutData> _data;
    RECORD(WWWParamOutput, _data)
};

struct GetFacilityThemaParamOutput : WWWParamOutput {
    List<GetFacilityThemaOutPutData> _data;
    RECORD(WWWParamOutput, _data)
};

struct GetNpcParamOutput : WWWParamOutput {
    List<Npc> _data;
    RECORD(WWWParamOutput, _data)
};

struct GetPubParamOutput : WWWParamOutput {
    double _updateTimeDouble = 0;
    List<GetPubPramOutPutData> _charList;
    RECORD(WWWParamOutput, _updateTimeDouble, _charList)
};

struct GetIndustryParamOutput : WWWParamOutput {
    List<GetIndustryPramOutPutData> _listData;
    RECORD(WWWParamOutput, _listData)
};

struct ChangetPubParamInput : WWWParamInput {
    bool _useCash = false;
    int _useTicketId = 0;  // 0 for none; both unset for the free refresh.
    RECORD(WWWParamInput, _useCash, _useTicketId)
};
// Carries the same time and character list as `GetPubParamOutput`, and adds the cash fields and
// items.
struct ChangePubParamOutput : WWWParamOutput {
    bool _useCash = false;
    int _cash = 0;
    int _eventCash = 0;
    double _updateTimeDouble = 0;
    List<GetPubPramOutPutData> _charList;
    List<Shared<Item>> _itemList;
    RECORD(WWWParamOutput, _useCash, _cash, _eventCash, _updateTimeDouble, _charList, _itemList)
};
