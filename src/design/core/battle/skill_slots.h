#pragma once

#include "design/row_reader.h"

/// The skills of a kind of hero or monster; 0 is an empty slot.
struct SkillSlots {
    int _baseSkill = 0;
    int _skill1 = 0;
    int _skill2 = 0;
    int _skill3 = 0;
    int _skill4 = 0;
    int _skill5 = 0;
    int _skill6 = 0;
    int _skill7 = 0;
    int _skill8 = 0;
    int _skill9 = 0;
    int _skill10 = 0;
    /// The base skill and the ten slots, zeros included.
    List<int> _skillList;

    void ReadSkillSlots(const RowReader& node);
};
