#pragma once

#include "foundation/util.h"

/// `count` independent draws by weight. A draw that finds nothing adds nothing.
template <class Row, class Weight>
List<Row> DrawMany(const List<Row>& rows, Weight weight, int count) {
    List<Row> drawn;
    for (int i = 0; i < count; ++i) {
        if (Row row = Util::PickWeighted(rows, weight)) drawn.Add(std::move(row));
    }
    return drawn;
}
