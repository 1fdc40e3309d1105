/*
 * Fetches the design row by _industryIdx and keeps it for GetDesignIndustry.
 */
#include "state/records/industry.h"

#include "design/core/heroes/domain/design_industry.h"
#include "design/table_manager.h"

const Shared<DesignIndustryData>& Industry::FindDesign() const {
    return _designData = Tables().getIndustry(_industryIdx);
}
