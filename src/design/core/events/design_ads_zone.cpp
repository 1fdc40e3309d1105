/*
 * Nests advert zones by advert, platform, type and number, and answers lookups on the first two or
 * three keys. The three-key lookup starts from the result of the two-key one.
 */
#include "design/core/events/design_ads_zone.h"

REGISTER_TABLE(DesignAdsZone);

void DesignAdsZone::ReadRow(const RowReader& node, Data& row) {
    row._adsName = node.Text("adsName");
    row._platform = node.Text("platform");
    row._type = node.Int("type");
    row._number = node.Int("number");
    row._name = node.Text("name");
}

void DesignAdsZone::IndexRow(const Row& row) {
    // When two rows share all four keys, the first one stays.
    _dicAdsZone.GetOrAdd(row->_adsName).GetOrAdd(row->_platform).GetOrAdd(row->_type).TryAdd(row->_number, row);
}

const DesignAdsZone::Nested<>& DesignAdsZone::GetAdsZone(std::string_view adsName, std::string_view platform) const {
    const auto& platforms = FindOrLog(_dicAdsZone, std::string(adsName));
    // The emptiness test limits this report to a known advert that lacks the platform, so an
    // unknown advert is not reported twice.
    if (!platforms.empty() && !platforms.Contains(platform)) NoData(Format("{0}, {1}", adsName, platform));
    return platforms.GetOrEmpty(platform);
}

const DesignAdsZone::Index<>& DesignAdsZone::GetAdsZone(std::string_view adsName, std::string_view platform,
                                                        int type) const {
    const Nested<>& types = GetAdsZone(adsName, platform);
    if (!types.empty() && !types.Contains(type)) NoData(Format("{0}, {1}, {2}", adsName, platform, type));
    return types.GetOrEmpty(type);
}
