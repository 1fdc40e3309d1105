/*
 * Numbers the effects that buffs and debuffs can have, and gives the arithmetic that reaches one
 * attribute's kind from the first of its run. The two enums are numbered apart: attack_m_mul is 22
 * as a buff and 5 as a debuff, so a bare number means nothing without its enum. Buff tables build
 * keys from these numbers, adding multiples of 1000 for further groups of a kind and 20000 for an
 * immunity, so an effect's own number has to stay below 1000.
 */
#pragma once

#include "platform/runtime/named_enum.h"

// The numbers are those of the design data. Each run from `attribute1_…` to `attribute20_…` has one kind for every
// attribute; reach them with `NthKind`.

/// What a buff does.
NAMED_ENUM(BuffKind, int, none = 0, attack_speed_mul = 1, move_speed_mul = 2, attack_mul = 3, defense_mul = 4,
           attack_distance_mul = 5, critical_chance_mul = 6, critical_damage_mul = 7, attack_speed_sum = 8,
           move_speed_sum = 9, attack_sum = 10, defense_sum = 11, attack_distance_sum = 12, critical_chance_sum = 13,
           critical_damage_sum = 14, decrease_knockback = 15, decrease_sturn = 16, decrease_enemy_defense = 17,
           defense_pierce = 18, decrease_pierce = 19, decrease_enemy_attack_m = 20, protection = 21, attack_m_mul = 22,
           attack_m_sum = 23, decrease_enemy_attack = 24, reflection = 25, protection_count = 26, increase_hp_mul = 27,
           decrease_bleed = 28, decrease_poison = 29, decrease_frame = 30, decrease_darkness = 31,
           decrease_fightType1Attack = 33, decrease_fightType2Attack = 34, decrease_fightType3Attack = 35,
           decrease_fightType4Attack = 36, decrease_fightType5Attack = 37, refelection_mAttack = 38,
           refelection_remoteAttack = 39, dotHeal = 40, increase_heal = 41, increase_protection = 42,
           decrease_move_speed_debuff = 43, decrease_attack_speed_debuff = 44, decrease_multiple_Attack_2 = 45,
           decrease_multiple_Attack_3 = 46, decrease_multiple_Attack_4 = 47, decrease_multiple_Attack_5 = 48,
           dodge = 49, dodge_m = 50, reflection_heal = 51, refelection_heal_mAttack = 52,
           refelection_heal_remoteAttack = 53, ignore_damage_per_amount = 54, ignore_damage_amount = 55,
           change_attck_attribute = 100, attribute1_sum_attk = 101, attribute20_sum_attk = 120,
           attribute1_mul_attk = 151, attribute20_mul_attk = 170, attribute1_sum_def = 201, attribute20_sum_def = 220,
           ignore_knockback = 900, ignore_sturn = 901, ignore_pull_enemy = 902,
           decrease_worldboss_attack_characterFunction = 903, OVERLAPPED = 1000, OVERLAPPED_SIZE = 19000,
           immnue = 20000, size = 20001);

/// What a debuff does. `frame` is burning, and `sturn` a stun.
NAMED_ENUM(DeBuffKind, int, none = 0, attack_speed_mul = 1, move_speed_mul = 2, attack_mul = 3, defense_mul = 4,
           attack_m_mul = 5, bleed = 6, poison = 7, frame = 8, attack_distance_mul = 9, decrease_heal = 10,
           decrease_protection = 11, critical_chance_mul = 12, critical_damage_mul = 13, decrease_hp_mul = 14,
           darkness = 15, increase_bleed = 20, increase_poison = 21, increase_frame = 22, increase_darkness = 23,
           ignore_heal_per_amount = 54, ignore_heal_amount = 55, attribute1_sum_attk = 101, attribute20_sum_attk = 120,
           attribute1_mul_attk = 151, attribute20_mul_attk = 170, attribute1_sum_def = 201, attribute20_sum_def = 220,
           sturn = 999, OVERLAPPED = 1000, OVERLAPPED_SIZE = 19000, immnue = 20000, size = 20001);

/// Member `n`, counted from 1, of the run of kinds that begins at `first`.
template <class Kind>
constexpr Kind NthKind(Kind first, int n) {
    // With first at attribute1_sum_attk, which is 101, n = 3 gives 103 and n = 20 gives 120. The
    // range is not checked: n = 0 would give 100, which is change_attck_attribute, so callers keep
    // n between 1 and 20.
    return static_cast<Kind>(static_cast<int>(first) + n - 1);
}

// Buff tables let the entries of these kinds act side by side within a group, where for other
// kinds only the strongest acts. The increase_ kinds are not among them, so they compete like the
// rest.
constexpr bool IsDamageOverTime(DeBuffKind kind) {
    using enum DeBuffKind;
    return kind == bleed || kind == poison || kind == frame || kind == darkness;
}
