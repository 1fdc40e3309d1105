#pragma once

// Draws design rows on screen objects. The rows belong to the rules, which know no widgets, so these stand apart.

#include "design/feature/modes/start_condition.h"

class Button;
class Label;
class Node;
class Slider;
class Sprite;
struct DesignDungeonData;
struct DesignEssenceProductionData;
struct DesignHonorData;
struct DesignItemData;
struct Town;

/// Shows the picture of any row that has the columns folder, atlas and image.
template <class Row, class Target>
void SetIcon(const Row& row, Target& sprite) {
    sprite.SetSprite(row._folder + row._atlas, row._image);
}
/// The item's icon on the node's sprite, and the count on its first label.
void SetItemInfo(const DesignItemData& item, Node& node, std::int64_t count);

/// Shows an honour level's emblem, with its plate as the child "GradeIcon".
void AddGradeIcon(const DesignHonorData& honor, Sprite& sprite);
/// Shows the emblem that stands for monsters where an honour level's would be.
void AddMonsterIcon(Sprite& sprite);
/// Shows how far the player has come within the present step of intimacy with an area.
void ChangeIntimacyValue(int worldID, int intimacyPoint, Label& label, Slider& slider);

/// Shows a dungeon's picture and grade badge on `sprite`, and makes the picture the normal one of `button`.
void SetDungeonIcon(const DesignDungeonData& dungeon, Sprite& sprite, Button* button = nullptr);
/// Adds, updates or removes the "GradeIcon" badge; fortresses and the first grade have none.
void AddDungeonIconGrade(const DesignDungeonData& dungeon, Node& iconObj);
/// Shows the "FallenEvent" mark on a card exactly when the dungeon belongs to that event.
void AddFallenEvent(const DesignDungeonData& dungeon, Node& dungeonCard);

/// Shows the gate and the building of an essence under `target`, and answers the gate.
Node& UpdateIcon(const DesignEssenceProductionData& essence, Node& target);
/// Shows a facility in the theme that is in force for it.
void SetTownThema(const Town& facility, Sprite& sprite);

/// Fills `grid` with an icon for each value of each entry condition.
void SetConditionIcon(const StartConditions& conditions, Node& grid);
/// What entering costs, item id -> count, from the pairs of a `CostItem` condition; an unpaired id is dropped.
OrderedMap<int, int> ConditionCosts(const StartConditions& conditions);

/// Draws the emblem of the player's guild hall on the children "Look", "Pattern" and "COA".
void UpdateGuildAgitEmblem(Node* obj);
/// Draws an emblem from its three parts; 0 stands for the first part of its kind.
void UpdateGuildAgitEmblem(Node* obj, int look, int pattern, int coa);
