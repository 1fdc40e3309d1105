/*
 * Reads comma columns that belong together as pairs or triples, and parses strict integer lists
 * and colours. Pairs and triples compare the number of text pieces before parsing any, so lists of
 * unequal length come back empty even if a piece is no integer.
 */
#include "design/core/column_lists.h"

namespace {

List<int> IdsOf(const RowReader& node, std::string_view column, std::string_view target) {
    // Without a target there is no table for the ids to refer to, so they are read as plain
    // integers.
    return target.empty() ? node.Ints(column) : node.Refs(column, target);
}

}  // namespace

std::pair<List<int>, List<int>> PairedInts(const RowReader& node, std::string_view firstColumn,
                                           std::string_view secondColumn, std::string_view target) {
    if (node.Texts(firstColumn).size() != node.Texts(secondColumn).size()) return {};
    return {IdsOf(node, firstColumn, target), node.Ints(secondColumn)};
}

List<std::array<int, 3>> TripledInts(const RowReader& node, std::string_view firstColumn, std::string_view secondColumn,
                                     std::string_view thirdColumn, std::string_view target) {
    // The third list is checked here and the second in PairedInts, so past both checks all three
    // agree. Lengths 2, 2, 1 stop here, while 2, 1, 2 stop at the empty pair.
    if (node.Texts(firstColumn).size() != node.Texts(thirdColumn).size()) return {};
    const auto [firsts, seconds] = PairedInts(node, firstColumn, secondColumn, target);
    if (firsts.empty()) return {};

    const List<int> thirds = node.Ints(thirdColumn);
    List<std::array<int, 3>> triples;
    for (int i = 0; i < firsts.Count(); ++i) triples.push_back({firsts[i], seconds[i], thirds[i]});
    return triples;
}

List<int> StrictInts(const RowReader& node, std::string_view column) {
    const std::string text = node.Text(column);
    List<int> values;
    if (text.empty()) return values;
    // Empty pieces are not dropped, so "3,,5" hands an empty one to ParseInt.
    for (const std::string& piece : Split(text, ',')) values.push_back(ParseInt(piece));
    return values;
}

Color ParseRgb(std::string_view text) {
    const List<std::string> pieces = Split(text, ',', EmptyPieces::Drop);
    const auto channel = [&](int i) {
        // The bounds test supplies the missing channels: "255,51" gives red 1.0, green 0.2 and
        // blue 0.0.
        return i < pieces.Count() ? static_cast<float>(ParseInt(pieces[i])) / 255.0f : 0.0f;
    };
    return {channel(0), channel(1), channel(2), 1.0f};
}
