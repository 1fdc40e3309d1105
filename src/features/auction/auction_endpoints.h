#pragma once

#include "net/web/endpoint.h"
#include "protocol/auction/auction_records.h"

struct DesignItemData;

/// One page of the market, or of the player's own registrations.
class WWWGetAuction : public Endpoint<GetAuctionParamInput, GetAuctionParamOutput> {
public:
    WWWGetAuction() : Endpoint("content/auction/getAuction/") {}
    /// Abnormal-page answers in a row; the next list answer starts the count again.
    static inline int abnormalPageCount = 0;

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

/// The market price of one item, asked before a registration.
class WWWGetAuctionPrice : public Endpoint<GetAuctionPriceParamInput, GetAuctionPriceParamOutput> {
public:
    WWWGetAuctionPrice() : Endpoint("content/auction/getAuctionPrice/") {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

/// Buys a sale listing, or fills a purchase request.
class WWWBuyAuction : public Endpoint<BuyAuctionParamInput, BuyAuctionParamOutput> {
public:
    WWWBuyAuction() : Endpoint("content/auction/buyAuction/") {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

/// Registers a sale listing or a purchase request.
class WWWSellAuction : public Endpoint<SellAuctionParamInput, SellAuctionParamOutput> {
public:
    WWWSellAuction() : Endpoint("content/auction/sellAuction/") {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

/// Withdraws one of the player's registrations.
class WWWCancelAuction : public Endpoint<CancelAuctionParamInput, CancelAuctionParamOutput> {
public:
    WWWCancelAuction() : Endpoint("content/auction/cancelAuction/") {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

/// Lets the server settle what has expired. The answer changes nothing here.
class WWWReturnAuction : public Endpoint<> {
public:
    WWWReturnAuction() : Endpoint("content/auction/returnAuction/") {}
};

/// Asks the market price of a plain item of that design, to place a purchase request for it.
void RequestAuctionBuyPrice(const DesignItemData& design, Button& button);
/// Fills what the auction's requests say of an item's kind from its design row.
void FillAuctionItemKind(AuctionItemKind& kind, const DesignItemData& design);
