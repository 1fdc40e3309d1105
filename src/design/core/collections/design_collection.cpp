/*
 * Builds each collection from comma columns that are matched by position: what must be gathered,
 * and what is paid for it. A row is then filed by its id and under each item it rewards, so the
 * rewards must be read before the row is indexed. Sort works on the progress flags, which loading
 * leaves at false.
 */
#include "design/core/collections/design_collection.h"

#include "design/core/column_lists.h"

REGISTER_TABLE(DesignCollection);

namespace {

// Each list is read whole before the lists are paired, so that a piece that is no integer fails the table even in a
// row whose lists differ in length, which then has no conditions or rewards.
List<Shared<DesignCollectionData::DataCollection>> ReadCollects(const RowReader& node) {
    List<Shared<DesignCollectionData::DataCollection>> collects;
    const List<std::uint8_t> types = ParseEach(node, "collectType", ParseInteger<std::uint8_t>);
    const List<int> designIds = node.Ints("collectValue");
    const List<int> grades = node.Ints("collectGrade");
    const List<int> levels = node.Ints("collectLevel");
    const List<std::uint8_t> enchants = ParseEach(node, "collectEnchant", ParseInteger<std::uint8_t>);
    const int count = types.Count();
    if (designIds.Count() != count || grades.Count() != count || levels.Count() != count || enchants.Count() != count)
        return collects;
    for (int position = 0; position < count; ++position) {
        const auto collect = DesignCollectionData::DataCollection::getNewObject();
        collect->_type = types[position];
        collect->_value = designIds[position];
        collect->_grade = grades[position];
        collect->_level = levels[position];
        collect->_enchant = enchants[position];
        collects.Add(collect);
    }
    return collects;
}

}  // namespace

void DesignCollection::ReadRow(const RowReader& node, Data& row) {
    row._id = node.Int("id");
    row._collectionGruopId = node.Ref("collectionGruopId", "DesignCollectionGroup");
    row._order = node.Int("order");
    row._name = node.TextId("name");
    row._collects = ReadCollects(node);
    const List<int> items = node.Refs("rewardType", "DesignItem");
    const List<int> counts = node.Ints("rewardValue");
    // Unpaired reward lists leave the row without rewards, but its conditions stay. The early
    // return would also skip any step added below it.
    if (items.Count() != counts.Count()) return;
    for (int position = 0; position < items.Count(); ++position) row._rewards.Add({items[position], counts[position]});
}

void DesignCollection::IndexRow(const Row& row) {
    _collection.Add(row->_id, row);
    // A collection that pays one item twice is filed once under it: rewards {7, 10} and {7, 5}
    // make a single entry for item 7.
    for (const Data::DataReward& reward : row->_rewards)
        _collectionFromItemId.GetOrAdd(reward._type).TryAdd(row->_id, row);
}

bool DesignCollectionData::Sort(const Shared<DesignCollectionData>& a, const Shared<DesignCollectionData>& b) {
    const auto key = [](const DesignCollectionData& row) {
        // Tuples compare from the left, and false comes before true. Complete but unpaid gives
        // (false, false), incomplete gives (false, true) and paid gives (true, false), which makes
        // the three groups. Order and then id settle ties. The second part is false for every paid
        // row, so `_isComplete` cannot split that group.
        return std::tuple(row._isReward, !row._isReward && !row._isComplete, row._order, row._id);
    };
    return key(*a) < key(*b);
}
