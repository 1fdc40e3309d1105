#pragma once

#include "net/web/endpoint.h"
#include "protocol/town/town_report_records.h"

/// Dresses the town in an owned theme.
class WWWChangeTownThema : public Endpoint<ChangeTownThemaParamInput, ChangeTownThemaParamOutput> {
public:
    WWWChangeTownThema() : Endpoint("content/Town/changeTownThema/") {}

private:
    void OnSuccess() override;
};

/// Dresses one facility in an owned look. The whole record goes, of which the server reads the index.
class WWWChangeFacilityThema : public Endpoint<ChangeFacilityThemaParamInput, ChangeFacilityThemaParamOutput> {
public:
    WWWChangeFacilityThema() : Endpoint("content/Town/changeFacilityThema/") {}

private:
    void OnSuccess() override;
};

/// Buys an owned town theme's bonus period again.
class WWWBuyPeriodTownThema : public Endpoint<BuyPeriodTownThemaParamInput, BuyPeriodTownThemaParamOutput> {
public:
    WWWBuyPeriodTownThema() : Endpoint("content/Town/buyPeriodTownThema/") {}

private:
    void OnSuccess() override;
};

/// Buys an owned facility look's bonus period again.
class WWWBuyPeriodFacilityThema : public Endpoint<BuyPeriodFacilityThemaParamInput, BuyPeriodFacilityThemaParamOutput> {
public:
    WWWBuyPeriodFacilityThema() : Endpoint("content/Town/buyPeriodFacilityThema/") {}

private:
    void OnSuccess() override;
};
