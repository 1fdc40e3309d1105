/*
 * Copies the fields that a unit and its wire record share by name. Being templates, the functions
 * work in either direction, provided that both types declare every field named. The monster and
 * hero copies take the unit fields first and then their own; whatever is not listed keeps its old
 * value in the target.
 */
#pragma once

#include "model/equipment_slots.h"
#include "model/item.h"

// A hero or monster and its wire record spell most fields alike. These copy them, in either direction.

template <class From, class To>
void CopyUnitFields(const From& from, To& to) {
    to._idx = from._idx;
    to._enchantLevel = from._enchantLevel;
    to._skill1EnchantLevel = from._skill1EnchantLevel;
    to._skill2EnchantLevel = from._skill2EnchantLevel;
    to._skill3EnchantLevel = from._skill3EnchantLevel;
    to._skill4EnchantLevel = from._skill4EnchantLevel;
    to._skill5EnchantLevel = from._skill5EnchantLevel;
    to._specialSkillId = from._specialSkillId;
    to._specialSkillLevel = from._specialSkillLevel;
}

template <class From, class To>
void CopyMonsterFields(const From& from, To& to) {
    CopyUnitFields(from, to);
    to._conditionId = from._conditionId;
    to._firstmetTimeDouble = from._firstmetTimeDouble;
}

/// The six honour titles, one for each world.
template <class From, class To>
void CopyHonourTitles(const From& from, To& to) {
    to._honorVestiture0 = from._honorVestiture0;
    to._honorVestiture1 = from._honorVestiture1;
    to._honorVestiture2 = from._honorVestiture2;
    to._honorVestiture3 = from._honorVestiture3;
    to._honorVestiture4 = from._honorVestiture4;
    to._honorVestiture5 = from._honorVestiture5;
}

template <class From, class To>
void CopyHeroFields(const From& from, To& to) {
    CopyUnitFields(from, to);
    to._grade = from._grade;
    to._level = from._level;
    CopyHonourTitles(from, to);
    to._skinId = from._skinId;
    for (std::size_t i = 0; i < kEquipmentSlots<To>.size(); ++i) {
        // The slots are paired by position, so both types' tables must list them in the same
        // order. Each source slot must hold an item, as it is dereferenced untested.
        to.*kEquipmentSlots<To>[i] = (from.*kEquipmentSlots<From>[i])->Copy();
    }
}
