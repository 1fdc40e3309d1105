#pragma once

#include "design/table.h"

struct DesignXmlVersionData {
    int _version = 0;
};

/// The version numbers of the design data.
class DesignXmlVersion : public Table<DesignXmlVersionData> {
public:
    Index<> _dic;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
