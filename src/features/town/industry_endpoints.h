#pragma once

#include "net/web/endpoint.h"
#include "protocol/town/town_report_records.h"

/// Saves which industries are learned. The server counts the free points again.
class WWWIndustryChange : public Endpoint<IndustryChangeParamInput, IndustryChangeParamOutput> {
public:
    WWWIndustryChange() : Endpoint("content/industry/industryChange/") {}

private:
    void OnSuccess() override;
};

/// Raises an industry's level, for items.
class WWWIndustryLevelUp : public Endpoint<IndustryLevelUpParamInput, IndustryLevelUpParamOutput> {
public:
    WWWIndustryLevelUp() : Endpoint("content/industry/industryLevelUp/") {}

private:
    void OnSuccess() override;
};

/// Unlearns industries for gold: all of them with an empty list, or as the list has them.
class WWWIndustryReset : public Endpoint<IndustryResetParamInput, IndustryResetParamOutput> {
public:
    WWWIndustryReset() : Endpoint("content/industry/industryReset/") {}

private:
    void OnSuccess() override;
};
