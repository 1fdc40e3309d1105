/*
 * Holds advert rows and finds them by name.
 */
#pragma once

#include "design/table.h"

struct DesignAdsData {
    std::string _name;
    int _order = 0;
    int _countPerDay = 0;
};

/// The kinds of rewarded advert.
class DesignAds : public Table<DesignAdsData> {
public:
    // Reads the index that IndexRow fills, so names can be found only once the rows are loaded.
    Row GetAds(const std::string& name) const { return FindOrLog(_dicAds, name); }

    Index<std::string> _dicAds;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
