#pragma once

#include <map>

#include "features/town/town_economy.h"
#include "state/records/dungeon.h"
#include "ui/popup/popup_base.h"

class Grid;
class ScrollView;
class Sprite;
struct DesignDungeonData;

/// The visitors a dungeon draws, in all, from its style alone or from one monster, with the facilities each kind
/// asks of the town; in all, those beyond the dungeon's room are shown as lost, the highest kinds first.
class PopupDungeonVisitorInfo : public Popup<PopupType::DungeonVisitorInfo> {
public:
    enum class Tab { SumVisitor, Monster1, Monster2, Monster3, BasicVisitor, Max };
    using Adventurer = TownEconomy::Adventurer;

    void InitPopup(std::int64_t dungeonIdx);
    void ChangeTab(Tab tab);
    void Calculation();
    void Message(Button& button) override;

    /// What a tab shows, for a dungeon as it stands; the lost counts only on the total.
    static std::map<int, Adventurer> VisitorsOf(const Shared<Dungeon>& dungeon, Tab tab);

    Tab _curTab = Tab::Max;
    std::map<int, Adventurer> _curAdventurerList;
    int _sumAdventurer = 0;
    int _dungeonSize = 0;

private:
    void SelectMonsterCard(Button& card);
    void BuildRows();

    Shared<Dungeon> _dungeon;
    Shared<DesignDungeonData> _designDungeon;
    Handle<Node> _topInfo;
    std::string _formatDemand;
    Handle<Node> _prefabVisitorInfoSet;
    Handle<ScrollView> _scrollView;
    Handle<Grid> _grid;
    Handle<Sprite> _isFacility;
    Handle<Sprite> _noFacility;
    List<int> _facilityList;
    OrderedMap<Tab, Handle<Node>> _selectObject;
};
