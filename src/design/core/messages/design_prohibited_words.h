/*
 * Keeps bare strings in reading order, without records or an index.
 */
#pragma once

#include "design/table_base.h"

/// The word filter's list.
class DesignProhibitedWords : public TableBase {
public:
    List<std::string> _dicDesignProhibitedWords;

private:
    void AppendRow(const RowReader& node) override;
};
