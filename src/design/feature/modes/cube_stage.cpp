/*
 * Reads what cube stages have in common: the fixed columns, the certain rewards and the random
 * drops. A caller names the column of drop effects, or passes an empty name if its table has none.
 */
#include "design/feature/modes/cube_stage.h"

void CubeStage::ReadCubeStage(const RowReader& node, std::string_view effectColumn) {
    _id = node.Int("id");
    _name = node.TextId("name");
    _level = node.Short("level");
    _needHonor = node.Ref("needHonor", "DesignHonor");
    _desc = node.TextId("description");
    _monsterID = node.Ref("monster", "DesignMonster");
    _rewardList = node.Amounts("rewardItemType", "rewardItemValue", Repeats::Replace, "DesignItem");
    ReadRandomRewards(node, effectColumn);
}

void CubeStage::ReadRandomRewards(const RowReader& node, std::string_view effectColumn) {
    // Empty pieces are kept, so a cube without drops is refused.
    const auto pieces = [&](std::string_view column) { return Split(node.Text(column), ','); };
    const auto items = pieces("randomRewardItemType");
    const auto amounts = pieces("randomRewardItemValue");
    const auto seeds = pieces("randomRewardItemSeed");
    // Without an effect column each drop gets effect 0, and the length check still holds.
    const auto effects = effectColumn.empty() ? List<std::string>(items.size(), "0") : pieces(effectColumn);
    // Uneven columns leave the stage without random drops, and the seed sum unchanged.
    if (amounts.Count() != items.Count() || seeds.Count() != items.Count() || effects.Count() != items.Count()) return;

    node.Refs("randomRewardItemType", "DesignItem");
    for (int i = 0; i < items.Count(); ++i) {
        auto drop = MakeShared<DesignCubeRandomRewardData>();
        drop->_itemId = ParseInt(items[i]);
        drop->_itemCount = ParseInt(amounts[i]);
        drop->_seed = ParseInt(seeds[i]);
        drop->_effectType = static_cast<DesignCubeRandomRewardData::RandomRewardEffect>(ParseInt(effects[i]));
        // Keeps the total in step with the list: seeds 10, 30 and 60 add 100. It adds to the
        // present sum, so a stage should be read once.
        _sumSeed += drop->_seed;
        _randomRewardList.Add(drop);
    }
}
