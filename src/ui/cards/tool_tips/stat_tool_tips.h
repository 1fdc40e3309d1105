#pragma once

#include "ui/cards/tool_tips/base_card_tool_tip.h"

/// How each of a fighter's eight battle stats comes about, and its attribute table. Open it with the fighter.
class BattleStatToolTip : public BaseCardToolTip {
    std::string_view LayoutPath() const override { return "Prefab/Prefab_BattleStatToolTip"; }
    bool Fill(View panel) override;
};

/// A monster's attack and defence by attribute. Open it with the monster.
class MonsterAttributeStatToolTip : public BaseCardToolTip {
    std::string_view LayoutPath() const override { return "Prefab/Prefab_MonsterAttributeStatToolTip"; }
    bool Fill(View panel) override;
};
