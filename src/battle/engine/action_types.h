#pragma once

#include <cstdint>

/// The kinds of action record. Which enumeration the second code belongs to depends on the first.
struct ActionTypes {
    enum ACTION_TYPE_1 : std::uint8_t {
        ACTION_TYPE_1_NONE,
        ACTION_TYPE_1_MOVE,
        ACTION_TYPE_1_ATTACK,
        ACTION_TYPE_1_BUFF,
        ACTION_TYPE_1_SIZE
    };

    enum ACTION_TYPE_1_MOVE_TYPE_2 : std::uint8_t {
        ACTION_TYPE_1_MOVE_TYPE_2_NONE,
        ACTION_TYPE_1_MOVE_TYPE_2_GO,
        ACTION_TYPE_1_MOVE_TYPE_2_STOP,
        /// Values: the distance moved, the duration in hundredths of a second, and 1 for a jump of the fighter's own.
        ACTION_TYPE_1_MOVE_TYPE_2_JUMP,
    };

    enum ACTION_TYPE_1_ATTACK_TYPE_2 : std::uint8_t {
        ACTION_TYPE_1_ATTACK_TYPE_2_NONE,
        /// The second value is 1 for a critical hit.
        ACTION_TYPE_1_ATTACK_TYPE_2_NORMAL,
        /// Values: the skill, the fight function or 1 when critical, a hit count or the amount drained, the skill's
        /// level, and the fight function.
        ACTION_TYPE_1_ATTACK_TYPE_2_SKILL,
        /// Reflection or healing over time; the first value is the buff's kind.
        ACTION_TYPE_1_ATTACK_TYPE_2_BUFF,
        /// A stun or damage over time; the first value is the debuff's kind.
        ACTION_TYPE_1_ATTACK_TYPE_2_DEBUFF,
        ACTION_TYPE_1_ATTACK_TYPE_2_SKILL_SUMMON,
    };

    /// Values: the skill, the entry's two values in ten-thousandths, the skill's level, and the fight function.
    enum ACTION_TYPE_1_BUFF_TYPE_2 : std::uint8_t {
        ACTION_TYPE_1_ATTACK_TYPE_2_START_BUFF = 1,
        ACTION_TYPE_1_ATTACK_TYPE_2_END_BUFF,
        ACTION_TYPE_1_ATTACK_TYPE_2_START_DEBUFF,
        ACTION_TYPE_1_ATTACK_TYPE_2_END_DEBUFF,
    };
};
