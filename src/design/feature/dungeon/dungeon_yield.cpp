/*
 * Holds the yield logic shared by the resource and relic types. One function joins parallel
 * columns into yields, and the other finds the dungeons able to reach each yield's threshold.
 */
#include "design/feature/dungeon/dungeon_yield.h"

#include "design/core/column_lists.h"
#include "design/feature/dungeon/design_dungeon.h"
#include "design/feature/dungeon/design_dungeon_grade.h"

DungeonYields ReadDungeonYields(const RowReader& node, std::string_view statColumn) {
    const List<int> stats = node.Ints(statColumn);
    const auto items = TripledInts(node, "itemType", "itemValue", "itemSeed", "DesignItem");
    DungeonYields yields;
    if (stats.Count() != items.Count()) return yields;
    for (int i = 0; i < items.Count(); ++i) {
        const auto [itemId, amount, seed] = items[i];
        yields.Add(MakeShared<DungeonYield>(DungeonYield{stats[i], itemId, amount, seed}));
    }
    return yields;
}

void IndexYieldSources(OrderedMap<int, DungeonsById>& sourcesByItem, const DungeonYields& yields,
                       const DungeonsById& dungeons, int DesignDungeonData::* base, int DesignDungeonData::* growth) {
    if (dungeons.empty()) return;
    for (const auto& yield : yields) {
        // Yields with a seed below 1 get no sources.
        if (yield->_seed < 1) continue;
        DungeonsById& sources = sourcesByItem.GetOrAdd(yield->_itemId);
        for (const auto& [id, dungeon] : dungeons) {
            const auto grade = dungeon->GetDesignDungeonGrade();
            // Tests the value at the grade's last extend level: 10 + 3 * 4 = 22 meets a threshold
            // of 20. A dungeon without a grade row is left out, and `TryAdd` covers items with
            // several yields.
            if (grade && (*dungeon).*base + (*dungeon).*growth * grade->_maxExtend >= yield->_stat)
                sources.TryAdd(id, dungeon);
        }
    }
}
