#pragma once

#include "state/records/new_essence.h"
#include "state/records/suppressor.h"
#include "state/records/www_param.h"

struct GetSuppressorParamOutput : WWWParamOutput {
    List<SuppressorData> _suppressorDataList;
    RECORD(WWWParamOutput, _suppressorDataList)
};

struct GetEventEssenceRequestParamOutput : WWWParamOutput {
    List<Shared<EventEssenceRequestData>> _requestList;
    List<Shared<NewEssenceData>> _essenceList;
    RECORD(WWWParamOutput, _requestList, _essenceList)
};
