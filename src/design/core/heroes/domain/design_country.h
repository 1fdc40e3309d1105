/*
 * Declares the country row and its table, whose index is filled from the id of each row as it is
 * indexed.
 */
#pragma once

#include "design/table.h"

/// A country that heroes come from.
struct DesignCountryData {
    int _id = 0;
    int _name = 0;
    std::string _folder;
    std::string _atlas;
    std::string _image;
};

class DesignCountry : public Table<DesignCountryData> {
public:
    Index<> _country;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
