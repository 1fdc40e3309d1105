#pragma once

#include "platform/runtime/runtime.h"

class Character;
class Item;
struct SetItemData;
struct DesignItemData;
struct DesignSkillData;
struct DesignSkillFunctionData;

/// The texts that tell the player what functions, items, skills and sets give. They carry label markup.
class AbilityLookups {
public:
    /// One passive function. With `useDouble` the value is `functonDValue`, already in the unit that is shown.
    static std::string GetAbilityLanguage(int functionType, int functionCondition, int functionValue,
                                          double functonDValue, bool useDouble);
    static std::string GetEquipAbilityLanguage(const List<Shared<DesignSkillFunctionData>>& skillFunctionList,
                                               const List<int>& skillList);
    static std::string GetEquipAbilityLanguage(const Shared<DesignItemData>& item);
    static std::string GetEquipAbilityLanguage(const Shared<DesignSkillData>& skill);
    /// An owned item: who may wear it, its abilities at its enchant level, its magic option and its set.
    static std::string GetEquipAbilityLanguage(const Shared<Item>& item, bool skipMagic);
    /// The sum of everything that a hero wears.
    static std::string GetEquipAbilityLanguage(const Shared<Character>& character);
    static std::string ToAbilityLanguageColorMagic(std::string_view text);
    /// Summed functions, given as kind to condition to value.
    static std::string AddAbilityLanguage(const OrderedMap<int, OrderedMap<int, double>>& functionList);
    /// The members and bonuses of every set, or only of `targetSetItemId` when that is not 0.
    static std::string AddSetItemLanguage(const OrderedMap<int, Shared<SetItemData>>& setItemDatas,
                                          bool isCharacterEquip, bool isTitleLink, int targetSetItemId);
};
