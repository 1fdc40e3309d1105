/*
 * Declares a static calculation that takes industry records as a list, with a function type and an
 * optional condition.
 */
#pragma once

#include "state/records/industry.h"

enum class IndustryFunctionType;

/// Applies the industries of another account.
struct GetIndustryController {
    static std::int64_t CalcIndustryValue(const List<GetIndustryPramOutPutData>& industries, std::int64_t value,
                                          IndustryFunctionType functionType, int condition = 0);
};
