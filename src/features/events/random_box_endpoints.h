#pragma once

#include "features/events/random_box_records.h"
#include "net/web/endpoint.h"

/// When each event's random box was last opened.
class WWWEventRandomboxOpenList : public Endpoint<WWWParamInput, EventRandomboxOpenListParamOutput> {
public:
    WWWEventRandomboxOpenList() : Endpoint("content/Event/EventRandomboxOpenList/") {}

private:
    void OnSuccess() override;
};
