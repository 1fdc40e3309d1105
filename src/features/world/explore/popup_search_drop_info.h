/*
 * Keeps the area, the open tab and the detailed switch, the three things from which the list is
 * rebuilt.
 */
#pragma once

#include "ui/popup/popup_base.h"

class MonsterCard;
struct DesignExploreBaseData;
struct DesignWorldData;

/// Lists what an area can yield.
class PopupSearchDropInfo : public Popup<PopupType::SearchDropInfo> {
public:
    // The names double as node names under Tab, so renaming one here means renaming its node.
    NESTED_ENUM(Tab, int, Item, Dungeon, Monster, Fortress);

    void InitPopup(int worldId);
    void Message(Button& button) override;

private:
    void ShowArea();
    void ChangeTab(Tab tab);
    void SetDetailSearch();
    void ListItems(Node& grid);
    void ListDungeons(Node& grid);
    void ListMonsters(Node& grid);
    void ListEventMonsters(Node& grid);
    void ListFortresses(Node& grid);
    MonsterCard& AddMonster(Node& grid, int monsterId);
    List<Shared<DesignExploreBaseData>> DungeonRows() const;
    bool NeedsMoreIntimacy(const DesignExploreBaseData& row) const;

    Shared<DesignWorldData> _designWorld;
    Tab _curTab = Tab::Item;
    // Affects this list only; the hero choice opened from here is given just the area.
    bool _isDetailSearch = false;
};
