/*
 * Works out how an item is named and described and what it is worth as fuel. Names and fuel value
 * start from the design row, which getDesignData looks up and keeps. GetPreviewAbility walks the
 * enchant levels that the tables return and lets DescribeGains compare each one with the level
 * below.
 */
#include "model/item.h"

#include "design/core/battle/design_skill.h"
#include "design/core/items/design_item.h"
#include "design/core/items/design_item_enchant.h"
#include "design/core/items/design_item_grade.h"
#include "design/core/items/design_item_type.h"
#include "design/table_manager.h"

namespace {

constexpr int kTextEnchantPreviewHeading = 64710;

/// One line for each kind of function and each skill that `level` has and `below`, the level before it, lacks.
template <class Row>
std::string DescribeGains(const DesignItemEnchantData& level, const Row& below) {
    std::string lines;
    const auto addLine = [&](const std::string& gain) { lines += Format("\n+ {0} : {1}", level._enchantLevel, gain); };

    List<int> knownKinds = below._functionList.Map([](const auto& function) { return function->_type; });
    for (const auto& function : level._functionList) {
        // A kind is listed once per level and only when the level below lacks it, so a function
        // whose value merely rises adds no line.
        if (knownKinds.Contains(function->_type)) continue;
        knownKinds.Add(function->_type);
        addLine(Tables().GetAbilityLanguage(function->_type, function->_condition, function->_value, 0.0, false));
    }
    for (const int skillId : level._skillList) {
        if (below._skillList.Contains(skillId)) continue;
        if (const auto skill = Tables().GetLevel1Skill(skillId)) addLine(skill->getFightFunctionDescription());
    }
    return lines;
}

}  // namespace

const Shared<DesignItemData>& Item::getDesignData() const {
    // The row is looked up on first use and kept, so a later change of _designId does not reach an
    // item that already has its row.
    if (!_designData) _designData = Tables().GetDesignItem(_designId);
    return _designData;
}

std::int64_t Item::FuelValue(std::int64_t materialExchange, double fuelPenalty) {
    if (fuelPenalty == 0) return 0;
    return static_cast<std::int64_t>(static_cast<double>(materialExchange) / fuelPenalty);
}

std::int64_t Item::GetFuelValue(double fuelPenalty) const {
    const auto& design = getDesignData();
    const auto grade = design ? Tables().GetDesignItemGrade(design->_grade) : nullptr;
    return grade ? FuelValue(grade->_materialExchange, fuelPenalty) : 0;
}

std::string Item::getBaseName() const { return Tables().String(getDesignData()->_name); }

std::string Item::getName() const {
    const bool isEquipment = getDesignData()->_type == static_cast<int>(ItemMainType::equip);
    return isEquipment && _enchantLevel > 0 ? Format("{0} +{1}", getBaseName(), _enchantLevel) : getBaseName();
}

Shared<Item> Item::Copy() const {
    auto copy = MakeShared<Item>(*this);
    copy->_isNew = false;
    copy->_isRumor = false;
    return copy;
}

std::string Item::GetPreviewAbility() const {
    std::string lines;
    for (const auto& level : Tables().GetItemPreviewEnchant(_designId, _enchantLevel)) {
        // Level 1 has no enchant row below it, so it is compared with the item's own design row;
        // level 3 is compared with the row of level 2.
        lines += level->_enchantLevel < 2
                     ? DescribeGains(*level, *getDesignData())
                     : DescribeGains(*level, *Tables().GetItemEnchant(_designId, level->_enchantLevel - 1));
    }
    return lines.empty() ? lines : Tables().String(kTextEnchantPreviewHeading) + lines;
}
