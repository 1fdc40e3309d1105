#pragma once

#include "design/feature/dungeon/dungeon_yield.h"
#include "ui/cards/card_type.h"

class BaseCardToolTip;
class Node;

/// How one production group of a dungeon stands: its value now and at the highest level, and the producer's stat
/// for it (−1 without a producer).
struct YieldStanding {
    int current = 0;
    int max = 0;
    int stat = -1;
    bool isResource = true;
    /// A found dungeon's cards are of their own kind, without the producer mark.
    CardType cardType = CardType::Item_Dungeon;
};

/// Fills the children "Slot1", "Slot2", … of `slots` with the group's items: an empty slot for what the dungeon can
/// never make, an item crossed out with the level-up mark while the dungeon is too small, or with the producer mark
/// while only the producer is too weak. A highlight slot is consumed by the first real card drawn there.
void ShowDungeonYields(Node& slots, const DungeonYields* yields, const YieldStanding& standing,
                       BaseCardToolTip* toolTip, int* highLightSlot = nullptr);

struct DesignDungeonData;

/// Whether a dungeon header marks a design that takes part in the fallen event: the detail, extend and removal
/// popups and the found dungeon and fortress do, the remodel tree's node and the closing popup do not.
enum class FallenMark { Shown, None };
/// Fills "Header/Icon" and "Header/Info/…" (name, grade, attribute and, where the layout has it, the family label
/// "Type") under `popup` with a dungeon design.
void ShowDungeonHeader(Node& popup, const DesignDungeonData& design, FallenMark fallen);
/// Fills `grid` with an entry per visitor kind that the design draws: its count, name and animated icon.
void ShowDungeonVisitors(Node& grid, const DesignDungeonData& design);
/// Sets the star gauges "Size", "Style", "Resource" and "Relic" (each a "Book/StarRow") under `gauges` at an extend
/// level of the design.
void ShowDungeonStars(Node& gauges, const DesignDungeonData& design, int extend);
