/*
 * Groups what one event list answer carries: four lists of event records and three of the player's
 * progress, all named again in RECORD.
 */
#pragma once

#include "state/records/event_list.h"
#include "state/records/www_param.h"

struct GetEventListParamOutput : WWWParamOutput {
    List<Shared<EventLogin>> _listEventLogin;
    List<Shared<EventBanner>> _listEventBanner;
    List<Shared<EventHonor>> _listEventHonor;
    /* Progress comes for login, honor and access events; banners have no such list. */
    List<Shared<EventLoginUserData>> _listEventLoginUserData;
    List<Shared<EventHonorUserData>> _listEventHonorUserData;
    List<Shared<EventAccess>> _listEventAccess;
    List<Shared<EventAccessUserData>> _listEventAccessUserData;
    RECORD(WWWParamOutput, _listEventLogin, _listEventBanner, _listEventHonor, _listEventLoginUserData,
           _listEventHonorUserData, _listEventAccess, _listEventAccessUserData)
};
