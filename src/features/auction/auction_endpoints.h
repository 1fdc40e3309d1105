#pragma once

#include "net/web/endpoint.h"

struct DesignItemData;

/// Lets the server settle what has expired. The answer changes nothing here.
class WWWReturnAuction : public Endpoint<> {
public:
    WWWReturnAuction() : Endpoint("content/auction/returnAuction/") {}
};

/// Sends `WWWGetAuctionPrice` for buying a plain item of that design.
inline void RequestAuctionBuyPrice(const DesignItemData& design, Button& button) { NotBuilt(); }
