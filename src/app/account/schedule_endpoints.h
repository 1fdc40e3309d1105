#pragma once

#include "net/web/endpoint.h"
#include "protocol/account/account_records.h"

/// Asks for the calendar. A failure is passed over, because the turn clock asks again.
class WWWSchedule : public Endpoint<WWWParamInput, ScheduleParamOutput> {
public:
    WWWSchedule() : Endpoint("content/schedule/schedule/") { _webFormat._isCheckRecv = false; }
    bool isIndicator() const override { return false; }

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
    bool LogsUnhandledFailure(STATE result) const override { return result != STATE::STATE_INVALID_REQUEST_KEY; }
    void ApplyNewTurn() const;
};

/// Changes the speed of the turns.
class WWWScheduleBoost : public Endpoint<ScheduleBoostParamInput, ScheduleBoostParamOutput> {
public:
    WWWScheduleBoost() : Endpoint("content/schedule/scheduleBoost/") {}

private:
    void OnSuccess() override;
};
