#pragma once

#include "features/raid/raid_records.h"
#include "net/web/endpoint.h"

/// The current raid and the one before. A refusal passes in silence.
class WWWGetRaidSchedule : public Endpoint<GetRaidScheduleParamInput, GetRaidScheduleParamOutput> {
public:
    WWWGetRaidSchedule() : Endpoint("content/Raid/GetRaidSchedule/") {}

    void Req() override;

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};
