#pragma once

#include "ui/cards/lists/sort_set.h"

class Monster;

enum class MonsterOrder { grade, name, max };
/// The values between the ends are the attributes.
enum class MonsterFilter { All, Fire, Water, Forest, Sun, Moon, max };

/// The orders and filters of the monster list.
class MonsterListSort : public SortSet<MonsterOrder, MonsterFilter> {
public:
    MonsterListSort() : SortSet({"Grade", "Level"}, {"All", "Fire", "Water", "Forest", "Sun", "Moon"}) {}

    Objects SortAndFilter(Objects monsters) const override;

    /// A list of materials puts the least enchanted first.
    bool _sortsMaterials = false;
    /// Builders of siege weapons: the recommended ones first, the rest by construction points, and no filter.
    bool _isRaid = false;

private:
    void Describe(const Monster& monster, int nameRank, SortKey& key) const;
};
