/*
 * Fills the honor range and search minimum that CanBeFound tests, along with the seed.
 */
#include "design/feature/essence/find_odds.h"

void FindOdds::ReadFindOdds(const RowReader& node) {
    _needHonor = node.Int("needHonor");
    _maxHonor = node.Int("maxHonor");
    _needSearch = node.Int("needSearch");
    _seed = node.Int("seed");
}
