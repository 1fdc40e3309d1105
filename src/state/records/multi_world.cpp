/*
 * Answers questions about a multi-world group by joining the counters the server sent with the
 * design tables and the current time. Dates arrive as text and pass through TextDate, which keeps
 * the last one parsed. Daily counters and resets are never written back: each read compares the
 * stored date anew, so a day change or a reset shows without any update call. Lookups that find no
 * design row yield null, false or a cost of 0.
 */
#include "state/records/multi_world.h"

#include <cmath>

#include "design/core/battle/design_skill.h"
#include "design/feature/multi_world/design_multi_world_group.h"
#include "design/feature/multi_world/design_multi_world_resurrection.h"
#include "design/feature/multi_world/design_multi_world_stage.h"
#include "design/table_manager.h"
#include "foundation/util.h"

namespace {

// Day 64 of one year matches day 64 of another, which is why _resurrectionCount compares the years
// as well.
bool IsSameDayOfYear(DateTime a, DateTime b) { return a.DayOfYear() == b.DayOfYear(); }

}  // namespace

DateTime TextDate::Of(const std::string& text) const {
    // The empty _parsed marks the first call; without it an empty text would equal the initial
    // _source and nothing would be there to return.
    if (!_parsed || text != _source) {
        _source = text;
        _parsed = DateTime::TryParse(text).value_or(DateTime());
    }
    return *_parsed;
}

Shared<DesignMultiWorldGroupData> MultiWorldCommon::GetDesignData() const {
    return TableManager::Get<DesignMultiWorldGroup>().GetData(_groupId);
}

Shared<DesignMultiWorldResurrectionData> MultiWorldCommon::GetDesignResurrectionData() const {
    const auto group = GetDesignData();
    return group ? TableManager::Get<DesignMultiWorldResurrection>().GetData(group->_resurrectionId) : nullptr;
}

int MultiWorldCommon::_resurrectionCount() const {
    const DateTime now = Util::GetCurrentTime();
    const DateTime updated = _resurrectionUpdateTime();
    return updated.Year() == now.Year() && IsSameDayOfYear(updated, now) ? resurrectionCount : 0;
}

bool MultiWorldCommon::IsTryRewardTakenToday() const {
    return IsSameDayOfYear(_lastTryRewardTime(), Util::GetCurrentTime());
}

bool MultiWorldCommon::IsTryReward() const {
    const auto group = GetDesignData();
    if (!group || _tryCount < group->_tryRewardCondition) return false;
    return !IsTryRewardTakenToday();
}

std::int64_t MultiWorldCommon::ResurrectionPrice(const DesignMultiWorldResurrectionData& row, int healsToday) {
    // With two free heals, counts 0 and 1 cost nothing; count 2 gives exponent 0 and so the plain
    // item value.
    if (row._freeCount != 0 && healsToday < row._freeCount) return 0;
    const int exponent = healsToday - row._freeCount;
    const double power = std::pow(row._increaseMagnification / 10000.0, exponent);
    // A power beyond 32 bits, or none at all, cannot be cast: it costs the most there is.
    constexpr double kBound = 2147483648.0;
    // Written as a negated range so that NaN, which fails both comparisons, also ends here.
    if (!(power < kBound && power > -kBound)) return kMostResurrectionPrice;
    // The power loses its fraction before it multiplies: at 15000 the second paid heal has 1.5 and
    // costs one item value, the third has 2.25 and costs two.
    const std::int64_t price = static_cast<std::int64_t>(row._itemValue) * static_cast<std::int32_t>(power);
    return price < 0 ? kMostResurrectionPrice : std::min(price, kMostResurrectionPrice);
}

OrderedMap<int, std::int64_t> MultiWorldCommon::GetResurrectionMaterial() const {
    OrderedMap<int, std::int64_t> material;
    if (const auto row = GetDesignResurrectionData())
        material.Set(row->_itemType, ResurrectionPrice(*row, _resurrectionCount()));
    return material;
}

std::int64_t MultiWorldCommon::GetResurrectionCost() const {
    const auto row = GetDesignResurrectionData();
    // The map has a single entry, keyed by the row's item type.
    return row ? GetResurrectionMaterial().Get(row->_itemType) : 0;
}

Shared<DesignMultiWorldStageData> MultiWorldStage::GetDesignData() const {
    return TableManager::Get<DesignMultiWorldStage>().FindStageLevel(_road, _stage);
}

bool MultiWorldCharacter::IsCharacterReset() const {
    const auto group = TableManager::Get<DesignMultiWorldGroup>().GetData(_groupId);
    return group && group->IsCharacterReset(_updateTime());
}

bool MultiWorld::IsGroupReset() const {
    const auto group = GetDesignData();
    return group && group->IsGroupReset(_common._lastResetTime());
}

List<MultiWorldStage>& MultiWorld::_stageList() {
    // Only this list is emptied, and the reset time stays, so each later read clears it again
    // until new data arrives.
    if (IsGroupReset()) stageList.clear();
    return stageList;
}

List<MultiWorldCharacter>& MultiWorld::_charList() {
    if (IsGroupReset()) charList.clear();
    return charList;
}

Shared<DesignSkillData> MultiWorld::GetBuffSkill() const {
    const auto group = GetDesignData();
    return group ? Tables().GetSkill(group->_buffSkillType, _common._buyBuffCount) : nullptr;
}
