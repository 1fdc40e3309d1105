#pragma once

#include "design/table.h"

struct DesignAdsZoneData {
    std::string _adsName;
    std::string _platform;
    int _type = 0;
    int _number = 0;
    std::string _name;
};

/// The zones at the advert service.
class DesignAdsZone : public Table<DesignAdsZoneData> {
public:
    const Nested<>& GetAdsZone(std::string_view adsName, std::string_view platform) const;
    const Index<>& GetAdsZone(std::string_view adsName, std::string_view platform, int type) const;

    /// Advert to platform to type to number to row.
    OrderedMap<std::string, OrderedMap<std::string, Nested<>>> _dicAdsZone;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
