/*
 * Reads what exploring can turn up from four tables that share one row type and differ in the id
 * column and a few extra fields. ReadFind fills the common part, IndexRow collects the
 * fallen-event finds, and GlobalCalcData links regular finds to the areas that draw from their
 * pool.
 */
#include "design/feature/world/design_explore.h"

#include "design/feature/world/design_world.h"

REGISTER_TABLE(DesignExploreItem);
REGISTER_TABLE(DesignExploreMonster);
REGISTER_TABLE(DesignExploreDungeon);
REGISTER_TABLE(DesignExploreSpecialDungeon);

int DesignExploreBaseData::getNormalExploreSeedSum() const {
    int sum = 0;
    // Positions 0 to 9 are the five intimacy and five stability weights; position 10, the detail
    // search, is left out.
    for (int seedType = 0; seedType < kDetailSearchSeed; ++seedType) sum += _seedList.Get(seedType);
    return sum;
}

void DesignExploreBase::ReadFind(const RowReader& node, Data& row, std::string_view idColumn, std::string_view target) {
    row._type = node.Int("type");
    row._eventType = node.Int("eventType");
    row._id = node.Ref(idColumn, target);
    row._exploreIntimacyID = node.Int("isExplore");
    // The order of the columns sets the positions in `_seedList`: seed1 lands at 0, seedS1 at 5
    // and seedSS at 10, as the constants expect.
    for (const char* column :
         {"seed1", "seed2", "seed3", "seed4", "seed5", "seedS1", "seedS2", "seedS3", "seedS4", "seedS5", "seedSS"})
        row._seedList.Add(node.Int(column));
}

void DesignExploreBase::IndexRow(const Row& row) {
    if (row->_exploreIntimacyID == Data::kFallenEvent && !_fallenEventList.Contains(row->_id))
        _fallenEventList.Add(row->_id);
}

void DesignExploreBase::GlobalCalcData() {
    // The areas must be indexed by pool before this runs.
    const auto& areasByPool = TableOf<DesignWorld>()._dicDesignWorldFromExploreType;
    _dicFromIdToWorldList.Clear();
    for (const Row& row : _rows) {
        if (row->_eventType != Data::kRegularEvent) continue;
        // Two rows with one id in the same pool meet the same areas again; TryAdd keeps a single
        // entry.
        for (const auto& [id, area] : FindOrNone(areasByPool, row->_type))
            _dicFromIdToWorldList.GetOrAdd(row->_id).TryAdd(id, area);
    }
}

DesignExploreBase::Rows DesignExploreBase::GetPool(int type, int eventType) const {
    return RowsWhere(_rows, [&](const Data& find) { return find._type == type && find._eventType == eventType; });
}

void DesignExploreItem::ReadRow(const RowReader& node, Data& row) {
    ReadFind(node, row, "itemId", "DesignItem");
    row._count = node.Int("count");
    row._seedCamp = node.Int("seedCamp");
    row._seedCamp2 = node.Int("seedCamp2");
}

void DesignExploreMonster::ReadRow(const RowReader& node, Data& row) {
    ReadFind(node, row, "monsterId", "DesignMonster");
    row._timeLimit = node.Int("timeLimit");
}

void DesignExploreDungeon::ReadRow(const RowReader& node, Data& row) {
    ReadFind(node, row, "dungeonId", "DesignDungeon");
    row._timeLimit = node.Int("timeLimit");
}

void DesignExploreSpecialDungeon::ReadRow(const RowReader& node, Data& row) {
    ReadFind(node, row, "dungeonId", "DesignDungeon");
    row._timeLimit = node.Int("timeLimit");
}
