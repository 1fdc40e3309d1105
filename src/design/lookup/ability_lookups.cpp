#include "design/lookup/ability_lookups.h"

#include "design/core/battle/design_skill.h"
#include "design/core/battle/design_skill_function.h"
#include "design/core/items/design_item.h"

std::string AbilityLookups::GetAbilityLanguage(int, int, int, double, bool) { return NotBuilt(); }

std::string AbilityLookups::GetEquipAbilityLanguage(const List<Shared<DesignSkillFunctionData>>&, const List<int>&) {
    return NotBuilt();
}

std::string AbilityLookups::GetEquipAbilityLanguage(const Shared<DesignItemData>&) { return NotBuilt(); }

std::string AbilityLookups::GetEquipAbilityLanguage(const Shared<DesignSkillData>&) { return NotBuilt(); }

std::string AbilityLookups::GetEquipAbilityLanguage(const Shared<Item>&, bool) { return NotBuilt(); }

std::string AbilityLookups::GetEquipAbilityLanguage(const Shared<Character>&) { return NotBuilt(); }

std::string AbilityLookups::ToAbilityLanguageColorMagic(std::string_view) { return NotBuilt(); }

std::string AbilityLookups::AddAbilityLanguage(const OrderedMap<int, OrderedMap<int, double>>&) { return NotBuilt(); }

std::string AbilityLookups::AddSetItemLanguage(const OrderedMap<int, Shared<SetItemData>>&, bool, bool, int) {
    return NotBuilt();
}
