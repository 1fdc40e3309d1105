/*
 * Declares the event list request as an endpoint with its own handlers for the answer, for success
 * and for failure.
 */
#pragma once

#include "net/web/endpoint.h"
#include "protocol/events/event_records.h"

/// Replaces all the events that `EventManager` holds.
class WWWGetEventList : public Endpoint<WWWParamInput, GetEventListParamOutput> {
public:
    WWWGetEventList() : Endpoint("content/Event/getEventList/") {}

private:
    void OnAnswer() override;
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};
