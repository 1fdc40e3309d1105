/*
 * Holds the effect and sound settings of one row, and the table that finds them by id.
 */
#pragma once

#include "design/table.h"

/// What is seen and heard when a fight function fires.
struct DesignSkillEffectData {
    NESTED_ENUM(EffectTimming, int, SkillUse, Attack, Time, Resist);
    // Self, Screen and Screen_Self are 0, 1 and 2, then Bullet jumps to 10, so the values cannot
    // index an array of four.
    enum class Position { Self, Screen, Screen_Self, Bullet = 10 };

    int _id = 0;
    std::string _effectFolder;
    std::string _effectName;
    EffectTimming _effectTimming{};
    List<int> _ignoreOtherEffect;
    Position _position{};
    int _colorEffect = 0;
    bool _isScale = false;
    std::string _soundFolder;
    std::string _soundName;
};

class DesignSkillEffect : public Table<DesignSkillEffectData> {
public:
    Index<> _dicDesignSkillEffect;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
