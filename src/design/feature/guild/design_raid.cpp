/*
 * Loads the raids and turns the damage of an attack into battle points. ReadRow fills a row and
 * ends by checking its construction rewards, so a row with uneven reward lists throws before it is
 * indexed. GetBattlePoint combines the row's own rate with two rates from the game configuration,
 * which it looks up on each call and which must be loaded by then.
 */
#include "design/feature/guild/design_raid.h"

#include "design/table_manager.h"

REGISTER_TABLE(DesignRaid);

namespace {

// Points, types and values describe one reward by position, so the three lists must be equally
// long. Three empty lists pass.
void CheckConstructRewards(const DesignRaidData& raid) {
    if (raid._constructRewardPointList.Count() != raid._constructRewardTypeList.Count())
        throw Error("Temp._constructRewardPointList.Count != Temp._constructRewardTypeList.Count");
    if (raid._constructRewardPointList.Count() != raid._constructRewardValueList.Count())
        throw Error("Temp._constructRewardPointList.Count != Temp._constructRewardValueList.Count");
}

}  // namespace

void DesignRaid::ReadRow(const RowReader& node, Data& row) {
    row._index = node.Int("id");
    row._name = node.TextId("name");
    row._description = node.TextId("description");
    row._folder = node.Text("folder");
    row._atlas = node.Text("atlas");
    row._sprite = node.Text("sprite");
    row._constructPoint = node.Int("constructPoint");
    row._autoIncrease = node.Int("autoIncrease");
    row._constructCoolTime = node.Int("constructCoolTime");
    row._needType = node.Int("needType");
    row._givePointList = node.Ints("givePoint");
    row._battleMonster = node.Ref("battleMonster", "DesignMonster");
    row._battleTime = node.Int("battleTime");
    row._rankPointRate = node.Float("rankPointRate");
    row._battleCount = node.Int("battleCount");
    row._hittedAnimation = node.Text("hittedAnimation");
    // The offset needs both parts, x then y. With fewer than two pieces, both stay 0.
    if (const List<std::string> offset = node.Texts("spinePosAdjust"); offset.Count() > 1) {
        row._rigPosAdjustX = ParseFloat(offset[0]);
        row._rigPosAdjustY = ParseFloat(offset[1]);
    }
    row._battleRewardTypeList = node.Refs("battleRewardType", "DesignItem");
    row._battleRewardValueList = node.Ints("battleRewardValue");
    row._constructRewardPointList = node.Ints("constructRewardPoint");
    row._constructRewardTypeList = node.Refs("constructRewardType", "DesignItem");
    row._constructRewardValueList = node.Ints("constructRewardValue");
    // Must come after the three construction lists are read; earlier, it would compare empty lists
    // and pass.
    CheckConstructRewards(row);
}

void DesignRaid::IndexRow(const Row& row) { _dicDesignRaid.Add(row->_index, row); }

std::int64_t DesignRaidData::GetBattlePoint(std::int64_t attackAmount, bool IsLastAttack) const {
    // With a rate of 0.5, 1000 damage, a last-hit bonus of 1.5 and a rank rate of 2, the last
    // attack earns 0.5 * 1000 * 1.5 * 2 = 1500 points, and another attack 1000.
    const double rate = ParseDouble(Tables().GameConfig("raidBossPointRate"));
    // A configured bonus below 1 is raised to 1, so the last hit never earns less than the same
    // hit earlier.
    const double bonus =
        IsLastAttack ? std::max(1.0, ParseDouble(Tables().GameConfig("raidBossLastHitBonusRate"))) : 1.0;
    return std::max<std::int64_t>(
        1, ToInt64(rate * static_cast<double>(attackAmount) * bonus * static_cast<double>(_rankPointRate)));
}
