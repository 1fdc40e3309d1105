#pragma once

#include "design/row_reader.h"

struct DesignDungeonData;

/// An item that a dungeon can produce, as a resource or as a relic.
struct DungeonYield {
    /// The least resource or relic value at which the item comes out.
    int _stat = 0;
    int _itemId = 0;
    int _itemCount = 0;
    int _seed = 0;
};

using DesignResourceData = DungeonYield;
using DesignRelicData = DungeonYield;
using DungeonYields = List<Shared<DungeonYield>>;
using DungeonsById = OrderedMap<int, Shared<DesignDungeonData>>;

/// The yields written in four comma lists; none unless their lengths agree.
DungeonYields ReadDungeonYields(const RowReader& node, std::string_view statColumn);

/// Files each of `dungeons` under the items that it can yield once it is fully extended.
void IndexYieldSources(OrderedMap<int, DungeonsById>& sourcesByItem, const DungeonYields& yields,
                       const DungeonsById& dungeons, int DesignDungeonData::* base, int DesignDungeonData::* growth);
