#pragma once

#include "platform/runtime/runtime.h"

class Monster;

/// Which monsters a list shows. In each bit set, position 1 stands for every choice.
struct MonsterFilterInfo {
    static constexpr std::uint8_t _gradeLength = 9;
    static constexpr std::uint8_t _attrLength = 6;
    static constexpr std::uint8_t _condLength = 6;

    /// Lets every monster pass.
    void reset();
    /// Takes another filter's choices; the bounds of a range that is off read as 0.
    void copy(const MonsterFilterInfo& other);
    bool Accepts(Monster& monster) const;

    int _grade = 0;
    int _attr = 0;
    int _cond = 0;
    bool _lvEnable = false;
    int _lvMin = 0;
    int _lvMax = 0;
    bool _enchantEnable = false;
    int _enchantMin = 0;
    int _enchantMax = 0;
    List<int> _adventurers;  // 0 stands for every kind.
};
