/*
 * Loads the rows that tie a visual effect and a sound to a moment of a fight, and files each under
 * its id.
 */
#include "design/core/battle/design_skill_effect.h"

#include "design/core/column_lists.h"

REGISTER_TABLE(DesignSkillEffect);

void DesignSkillEffect::ReadRow(const RowReader& node, Data& row) {
    row._id = node.Int("id");
    row._effectFolder = node.Text("effectFolder");
    row._effectName = node.Text("effectTempletName");
    row._effectTimming = node.Enum<Data::EffectTimming>("effectTimming");
    // Zero and negative ids are dropped after parsing, so "0" gives an empty list and "0,12" gives
    // {12}.
    row._ignoreOtherEffect = StrictInts(node, "ignoreOtherEffect").Where([](int id) { return id > 0; });
    row._position = node.Enum<Data::Position>("effectLocation");
    row._colorEffect = node.Int("colorEffect");
    row._isScale = node.Bool("scale");
    row._soundFolder = node.Text("soundFolder");
    row._soundName = node.Text("soundFileName");
}

void DesignSkillEffect::IndexRow(const Row& row) { _dicDesignSkillEffect.Add(row->_id, row); }
