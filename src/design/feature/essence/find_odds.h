#pragma once

#include "design/row_reader.h"

/// Who can come upon an essence or a sanctum while exploring, and how often.
struct FindOdds {
    int _needHonor = 0;
    int _maxHonor = 0;
    int _needSearch = 0;
    int _seed = 0;

    bool CanBeFound(int honorId, int search) const {
        return _needHonor <= honorId && honorId <= _maxHonor && _needSearch <= search;
    }
    void ReadFindOdds(const RowReader& node);
};
