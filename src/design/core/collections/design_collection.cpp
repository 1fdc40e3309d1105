#include "design/core/collections/design_collection.h"

#include "design/core/column_lists.h"

REGISTER_TABLE(DesignCollection);

namespace {

List<Shared<DesignCollectionData::DataCollection>> ReadCollects(const RowReader& node) {
    List<Shared<DesignCollectionData::DataCollection>> collects;
    const List<std::uint8_t> types = ParseEach(node, "collectType", ParseInteger<std::uint8_t>);
    const List<std::uint8_t> enchants = ParseEach(node, "collectEnchant", ParseInteger<std::uint8_t>);
    const List<std::array<int, 3>> targets = TripledInts(node, "collectValue", "collectGrade", "collectLevel");
    if (types.Count() != targets.Count() || enchants.Count() != targets.Count()) return collects;
    for (const auto& [designId, grade, level] : targets) {
        const auto collect = DesignCollectionData::DataCollection::getNewObject();
        collect->_type = types[collects.Count()];
        collect->_value = designId;
        collect->_grade = grade;
        collect->_level = level;
        collect->_enchant = enchants[collects.Count()];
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
    const auto [items, counts] = PairedInts(node, "rewardType", "rewardValue", "DesignItem");
    for (int position = 0; position < items.Count(); ++position) row._rewards.Add({items[position], counts[position]});
}

void DesignCollection::IndexRow(const Row& row) {
    _collection.Add(row->_id, row);
    for (const Data::DataReward& reward : row->_rewards)
        _collectionFromItemId.GetOrAdd(reward._type).TryAdd(row->_id, row);
}

bool DesignCollectionData::Sort(const Shared<DesignCollectionData>& a, const Shared<DesignCollectionData>& b) {
    const auto key = [](const DesignCollectionData& row) {
        return std::tuple(row._isReward, !row._isReward && !row._isComplete, row._order, row._id);
    };
    return key(*a) < key(*b);
}
