/*
 * Binds the monthly package and premium service requests to their content paths and their input
 * and output types; each handles a successful reply in its own OnSuccess.
 */
#pragma once

#include "net/web/endpoint.h"
#include "protocol/shop/subscription_records.h"

/// Fetches the monthly packages that are running.
class WWWGetMonthly : public Endpoint<GetMonthlyParamInput, GetMonthlyParamOutput> {
public:
    WWWGetMonthly() : Endpoint("content/Monthly/getMonthly/") {}

private:
    void OnSuccess() override;
};

class WWWGetPremiumService : public Endpoint<WWWParamInput, GetPremiumServiceParamOutput> {
public:
    WWWGetPremiumService() : Endpoint("content/premiumService/GetPremiumService") {}

private:
    void OnSuccess() override;
};
