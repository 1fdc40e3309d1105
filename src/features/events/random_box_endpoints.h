#pragma once

#include "net/web/endpoint.h"
#include "protocol/events/event_records.h"

/// When each event's random box was last opened.
class WWWEventRandomboxOpenList : public Endpoint<WWWParamInput, EventRandomboxOpenListParamOutput> {
public:
    WWWEventRandomboxOpenList() : Endpoint("content/Event/EventRandomboxOpenList/") {}

private:
    void OnSuccess() override;
};

/// Opens a random box, paying its items or, for a cash box, its price.
class WWWEventRandomboxOpen : public Endpoint<EventRandomboxOpenParamInput, EventRandomboxOpenParamOutput> {
public:
    WWWEventRandomboxOpen() : Endpoint("content/Event/EventRandomboxOpen/") {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};
