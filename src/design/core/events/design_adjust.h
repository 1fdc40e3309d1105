/*
 * Maps event keys to tokens. The concrete tables inherit reading, filtering and indexing from one
 * base and differ only in type.
 */
#pragma once

#include "design/table.h"

struct DesignAdjustBaseData {
    std::string _key;
    std::string _value;
};

/// The tokens under which events are reported to the attribution service.
class DesignAdjustBase : public Table<DesignAdjustBaseData> {
public:
    OrderedMap<std::string, std::string> _tokens;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    // Only the literal word "empty" is turned down; a key of zero length passes this test.
    bool Keeps(const Data& row) const override { return row._key != "empty"; }
    void IndexRow(const Row& row) override { _tokens.Add(row->_key, row->_value); }
};

class DesignAdjustFirstTimeExperience : public DesignAdjustBase {};
class DesignAdjustRetention : public DesignAdjustBase {};
