#pragma once

#include "platform/runtime/runtime.h"

/// The first field of a link in a source line. The second is an id.
enum class SourceKind {
    Town = 0,
    Area = 1,
    /// Further fields: the resource slot, the relic slot, the dungeon's index and whether it must be remodelled.
    DungeonYield = 2,
    Production = 5,
    DungeonClosing = 6,
    Arena = 7,
    Essence = 8,
    Monster = 9,
    Shop = 10,
    Tower = 11,
    /// The id is 1 for the event cube.
    Cube = 12,
    SpecialFacility = 18,
    Corridor = 19,
};

/// A line for each place where an item can be had: first those that the player has ready, then the open ones, then the
/// rest.
List<std::string> ItemSources(int itemId);
/// Takes the player to where a link in one of those lines leads.
void FollowSourceLink(const std::string& url, int itemId);
