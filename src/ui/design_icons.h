#pragma once

// Draws design rows on screen objects. The rows belong to the rules, which know no widgets, so these stand apart.

#include "design/feature/modes/start_condition.h"

class Node;
struct DesignDungeonData;
struct DesignEssenceProductionData;

/// Shows a dungeon's picture and grade badge on `sprite`, and makes the picture the normal one of `button`.
void SetDungeonIcon(const DesignDungeonData& dungeon, Node* sprite, Node* button = nullptr);
/// Adds, updates or removes the "GradeIcon" badge; fortresses and the first grade have none.
void AddDungeonIconGrade(const DesignDungeonData& dungeon, Node& iconObj, int depth);
/// Shows the "FallenEvent" mark on a card exactly when the dungeon belongs to that event.
void AddFallenEvent(const DesignDungeonData& dungeon, Node* dungeonCard);

/// Shows the gate and the building of an essence under `target`, and answers the gate.
Node* UpdateIcon(const DesignEssenceProductionData& essence, Node& target);

/// Fills `grid` with an icon for each value of each entry condition.
void SetConditionIcon(const StartConditions& conditions, Node& grid);

/// Draws the emblem of the player's guild hall.
void UpdateGuildAgitEmblem(Node* obj);
/// Draws an emblem from its three parts; 0 stands for the first part of its kind.
void UpdateGuildAgitEmblem(Node* obj, int look, int pattern, int coa);
