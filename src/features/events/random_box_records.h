/*
 * Holds the server's answer listing random box openings, one shared record each.
 */
#pragma once

#include "state/records/account.h"
#include "state/records/www_param.h"

struct EventRandomboxOpenListParamOutput : WWWParamOutput {
    List<Shared<RandomboxEventPramOutPutData>> _list;
    RECORD(WWWParamOutput, _list)
};
