// Whose industries and unions raise a hero or a monster.

#include "design/core/heroes/domain/design_industry.h"
#include "design/table_manager.h"
#include "model/character.h"
#include "model/get_industry_controller.h"
#include "model/monster.h"
#include "state/bonus_sum.h"
#include "state/inventory.h"
#include "state/union_manager.h"

// Gathers the bonus of every enabled industry with the wanted function into one sum, then applies
// that sum to `value` once. Industries therefore add up rather than compound, and their order does
// not multiply one bonus by another.
std::int64_t GetIndustryController::CalcIndustryValue(const List<GetIndustryPramOutPutData>& industries,
                                                      std::int64_t value, IndustryFunctionType functionType,
                                                      int condition) {
    BonusSum sum;
    for (const auto& industry : industries) {
        const auto design = Tables().getIndustry(industry._industryIdx);
        if (!design || industry._isEnable == 0 || design->_functionType != functionType) continue;
        // The format is passed on before the condition is tested, so an industry that fails the
        // condition still takes part in fixing it.
        sum.FixFormat(design->_formatType);
        // Condition 0 accepts every industry of the function; any other must be listed in the
        // design.
        if (condition != 0 && !design->_functionCondition.Contains(condition)) continue;
        sum.Add(design->GetIndustryFunctionValue(industry._level, false));
    }
    return sum.Apply(value);
}

// A non-empty list on the hero wins over the player's own industries, unless
// `_isForcedIndustryNUnion` is set. Without such a list, the player's industries count for a
// forced hero, a lord or one found in the inventory; any other hero gets `value` back unchanged.
std::int64_t Character::CalcIndustryValue(std::int64_t value, IndustryFunctionType functionType, int condition,
                                          bool isLord) const {
    if (!_isForcedIndustryNUnion && !_industryDataList.empty()) {
        return GetIndustryController::CalcIndustryValue(_industryDataList, value, functionType, condition);
    }
    const Inventory& inventory = Inventory::Instance();
    const bool isPlayers = _isForcedIndustryNUnion || isLord || inventory.GetCharacterDataOnlyOwner(_idx);
    return isPlayers ? inventory.CalcIndustryValue(value, functionType, condition) : value;
}

// Follows the same order of precedence as the industries, but tests `_unionDataList`, so a hero
// can take one bonus from its own list and the other from the player.
std::int64_t Character::CalcUnionValue(std::int64_t value, UnionFunction functionType, int condition,
                                       bool isLord) const {
    if (!_isForcedIndustryNUnion && !_unionDataList.empty()) {
        return UnionManager::CalcUnionValue(_unionDataList, value, functionType, condition);
    }
    const bool isPlayers = _isForcedIndustryNUnion || isLord || Inventory::Instance().GetCharacterDataOnlyOwner(_idx);
    return isPlayers ? UnionManager::CalcUnionValue(value, functionType, condition) : value;
}

// A monster has no forced or lord case: its own list comes first, then ownership decides.
std::int64_t Monster::CalcUnionValue(std::int64_t value, UnionFunction functionType, int condition) const {
    if (!_unionDataList.empty()) return UnionManager::CalcUnionValue(_unionDataList, value, functionType, condition);
    const bool isPlayers = Inventory::Instance().GetMonsterDataOnlyOwner(_idx) != nullptr;
    return isPlayers ? UnionManager::CalcUnionValue(value, functionType, condition) : value;
}
