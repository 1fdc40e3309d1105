/*
 * Loads the weekday cubes: the shared stage columns come from the CubeStage base, then the weekday
 * and first-clear rewards are added. Indexing files a row by id and by item, and raises the
 * highest level kept in TableCarryOver.
 */
#include "design/feature/modes/design_cube.h"

REGISTER_TABLE(DesignCube);

void DesignCube::ReadRow(const RowReader& node, Data& row) {
    row.ReadCubeStage(node);
    row._dayOfWeek = node.Int("day");
    row._firstRewardList = node.Amounts("firstRewardItemType", "firstRewardItemValue", Repeats::Replace, "DesignItem");
}

void DesignCube::IndexRow(const Row& row) {
    _dicDesignCube.Add(row->_id, row);
    // The largest level of every load of the run: never lowered.
    TableCarryOver::Instance()._cubeMaxLevel = std::max(TableCarryOver::Instance()._cubeMaxLevel, row->_level);

    List<int> itemIds = row->_rewardList.Keys();
    itemIds.Append(row->_firstRewardList.Keys());
    // Random drops count as sources too, so an item that only drops by chance still leads to this
    // cube.
    for (const auto& drop : row->_randomRewardList) itemIds.Add(drop->_itemId);
    for (const int itemId : itemIds) PutFirst(_dicDesignCubeFromItemIdToCubeList.GetOrAdd(itemId), row->_id, row);
}

std::string DesignCubeData::GetCubeMarkName(int dayOfWeek) {
    static const List<std::string> kMondayToFriday = {"weekicon-purple", "weekicon-red", "weekicon-blue",
                                                      "weekicon-green", "weekicon-yellow"};
    // Monday (1) takes index 0, "weekicon-purple", and Friday (5) takes index 4,
    // "weekicon-yellow". Sunday (0) and Saturday (6) give -1 and 5, outside the list, and get the
    // second argument.
    return kMondayToFriday.Get(dayOfWeek - 1, "cube-weekicon-purple");
}
