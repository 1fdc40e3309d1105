#pragma once

#include "design/row_reader.h"
#include "platform/runtime/color.h"

/// Two comma lists that belong together; both are empty unless their lengths agree. The first names rows of `target`.
std::pair<List<int>, List<int>> PairedInts(const RowReader& node, std::string_view firstColumn,
                                           std::string_view secondColumn, std::string_view target = {});

/// Three comma lists, position by position; empty unless their lengths agree. The first names rows of `target`.
List<std::array<int, 3>> TripledInts(const RowReader& node, std::string_view firstColumn, std::string_view secondColumn,
                                     std::string_view thirdColumn, std::string_view target = {});

/// A comma list in which an empty piece is an error. An empty column is an empty list.
List<int> StrictInts(const RowReader& node, std::string_view column);

/// A comma list read with `parse`.
template <class T>
List<T> ParseEach(const RowReader& node, std::string_view column, T (*parse)(std::string_view)) {
    List<T> values;
    for (const std::string& piece : node.Texts(column)) values.push_back(parse(piece));
    return values;
}

/// An opaque colour from "red,green,blue", 0 to 255 each; a channel that is left out is 0.
Color ParseRgb(std::string_view text);
