#pragma once

#include "platform/runtime/runtime.h"

struct DesignWorldData;
class Node;

/// Where exploration finds a dungeon or a monster design, as lines whose area names link to the exploration map:
/// first the areas the player holds, then the others, then the lines that hold everywhere.
class BookFindLines {
public:
    /// Whether an area's exploration finds the design, ordinarily or by a stability search.
    using IsFound = std::function<bool(const DesignWorldData& area, bool isStability)>;

    /// From the areas of the reverse index, in world-id order.
    static BookFindLines FromAreas(const OrderedMap<int, Shared<DesignWorldData>>& areas, const IsFound& isFound);

    /// The areas whose exploration finds a monster or a dungeon design.
    static BookFindLines ForMonster(int monsterId);
    static BookFindLines ForDungeon(int dungeonId);

    void AddEverywhere(std::string line) { _everywhere.Add(std::move(line)); }
    int Count() const { return _owned.Count() + _other.Count() + _everywhere.Count(); }
    /// Every line, each ended by a line break.
    std::string Text() const;

    /// Opens the exploration map at the area of a link of kind 1 whose world has a row; any other link does nothing.
    static void Follow(const std::string& url);
    /// Fills a list popup's label, which draws ten layers above the popup: its links lead to the map, and it scrolls
    /// only with more than ten lines.
    void ShowIn(Node& popupRoot) const;

private:
    List<std::string> _owned, _other, _everywhere;
};
