/*
 * Shows an area's heading and conditions, and below them a tabbed list of the items, dungeons,
 * monsters and fortresses it can yield. ChangeTab empties the one shared grid and has the tab's
 * own method fill it from the design rows. The detailed switch flips a flag that picks other rows
 * and then reopens the current tab, so every change of the list takes the same path. Entries the
 * player can't get yet are still listed, marked with what they demand. Search leads on to the hero
 * choice and closes this popup.
 */
#include "features/world/explore/popup_search_drop_info.h"

#include "design/core/monsters/design_monster.h"
#include "design/core/monsters/design_monster_event_group.h"
#include "design/feature/dungeon/design_dungeon.h"
#include "design/feature/dungeon/dungeon_kinds.h"
#include "design/feature/world/design_explore.h"
#include "design/feature/world/design_world_group.h"
#include "design/table_manager.h"
#include "features/tutorial/tutorial.h"
#include "features/world/explore/exploration.h"
#include "features/world/explore/explore_views.h"
#include "features/world/explore/popup_search_character.h"
#include "features/world/explore/site_cards.h"
#include "features/world/honor_gate.h"
#include "foundation/texts.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/world.h"
#include "ui/cards/cards.h"
#include "ui/cards/item_card.h"
#include "ui/cards/monster_card.h"
#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/cards/tool_tips/unit_tool_tips.h"
#include "ui/popup/popup_manager.h"
#include "ui/util_nodes.h"

REGISTER_POPUP(PopupSearchDropInfo);

namespace {

using DropTab = PopupSearchDropInfo::Tab;

// ChangeTab and Message both walk this array. A tab left out would neither switch between its On
// and Off looks nor answer a press.
constexpr std::array kDropTabs = {DropTab::Item, DropTab::Dungeon, DropTab::Monster, DropTab::Fortress};

// Stars(3) gives three stars; zero or less gives an empty text.
std::string Stars(int count) {
    std::string stars;
    for (int i = 0; i < count; ++i) stars += "★";
    return stars;
}

// May come back null, and callers that read the row test for it.
Shared<DesignMonsterData> MonsterRow(int id) { return TableManager::Get<DesignMonster>().GetMonster(id); }

}  // namespace

void PopupSearchDropInfo::InitPopup(int worldId) {
    _designWorld = Tables().GetWorld(worldId);
    ShowArea();
    Show("Precision", Exploration::OffersDetailSearch(*_designWorld));
    OnButton("Precision/Check", &PopupSearchDropInfo::SetDetailSearch);
    Show("Tab/Fortress", HonorGate::IsOpen("MENUOPEN_SUPPRESSOR"));
    // Fills the list as well as marking the tab; without it the popup would open with nothing
    // listed.
    ChangeTab(Tab::Item);
}

void PopupSearchDropInfo::ShowArea() {
    const auto area = Inventory::Instance().GetWorld(_designWorld->_index);
    // An area without a record does not count as unopened here, unlike on the map's panel, so it
    // shows its description and not its conditions.
    const bool isUnopened = area && area->_state == World::eExploreState::open;
    const View form = Find("AreaInfo/Normal");
    FillText("AreaInfo/WorldGroup", Tables().String(Tables().GetWorldGroup(_designWorld->_group)->_name));
    Exploration::ShowAreaHeading(form, *_designWorld);
    Exploration::ShowIntimacy(form, _designWorld->_index);
    Exploration::ShowProgress(form, area);
    const Exploration::OpeningConditions conditions(*_designWorld);
    Exploration::ShowConditions(form.Show("Condition", isUnopened), conditions);
    form.Show("Desc", !isUnopened);
    form.SetText("Info/Mobility", Stars(_designWorld->_extent));
    form.SetText("Info/Search", Stars(_designWorld->_rugged));
    form.SetText("Info/Servival", Stars(_designWorld->_dangerous));
}

void PopupSearchDropInfo::ChangeTab(Tab tab) {
    _curTab = tab;
    for (const Tab other : kDropTabs) ShowOnly(Format("Tab/{0}", EnumName(other)), other == tab ? "On" : "Off");
    Node& grid = Find("List/Grid");
    // The grid is shared by all tabs. Without this, the former tab's cards would stay among the
    // new ones, and the detailed switch, which reopens the current tab, would pile a second list
    // on the first.
    Util::RemoveChild(grid);
    // Item cards get rows of 120, the taller dungeon, monster and fortress cards 198.
    grid.Get<Grid>().SetCellHeight(tab == Tab::Item ? 120 : 198);
    switch (tab) {
    case Tab::Item: ListItems(grid); break;
    case Tab::Dungeon: ListDungeons(grid); break;
    case Tab::Monster: ListMonsters(grid); break;
    case Tab::Fortress: ListFortresses(grid); break;
    }
    // Layout has to wait until the cards are in the grid. The scroll then returns to its start, as
    // its old position belonged to another list.
    grid.Get<Grid>().Reposition();
    Find<ScrollView>("List").ResetPosition();
}

bool PopupSearchDropInfo::NeedsMoreIntimacy(const DesignExploreBaseData& row) const {
    // A row of level 4 needs more at intimacy 2 or 3, and no longer at 4.
    return Exploration::IntimacyLevel(_designWorld->_index) < row._exploreIntimacyID;
}

void PopupSearchDropInfo::ListItems(Node& grid) {
    for (const auto& row : Exploration::ListedItems(*_designWorld, _isDetailSearch)) {
        ItemCard& card = AddCard<ItemCard>(grid);
        card.setCard(DisplayItem(row->_id, row->_count), CardType::Item_SearchDrop, false,
                     &BaseCardToolTip::AddAbove<ItemCardDropToolTip>(GetNode(), 5));
        // The item is listed either way; the mark only names the level that it takes.
        if (NeedsMoreIntimacy(*row)) card.setDropInfo(row->_exploreIntimacyID);
    }
}

// Serves both the dungeon and the fortress tab, which each keep the rows of their own kind.
List<Shared<DesignExploreBaseData>> PopupSearchDropInfo::DungeonRows() const {
    return Tables().GetExploreDungeonSameType(_designWorld->_randomExploreType, DesignExploreBaseData::kRegularEvent,
                                              _isDetailSearch);
}

void PopupSearchDropInfo::ListDungeons(Node& grid) {
    constexpr int kTopIntimacyLevel = 5;
    constexpr int kTextNeedsStability = 51060;
    for (const auto& row : DungeonRows()) {
        const Shared<DesignDungeonData> dungeon = Tables().GetDungeon(row->_id);
        // Skips rows with intimacy 0, rows whose dungeon has no design, and other kinds such as
        // fortresses, which have their own tab.
        if (row->_exploreIntimacyID == 0 || !dungeon || dungeon->_type != DungeonKind::Normal) continue;
        const std::string search = Format(Tables().String(Texts::kNeedsSearch), dungeon->_needExploreSearch);
        std::string demand;
        // A search need comes before intimacy, and only one demand is shown. Without a search
        // need, at intimacy 2 in a plain search, a row of level 4 shows the text for that level,
        // while a row of 6, above the top level of 5, asks for stability instead. A detailed
        // search drops the intimacy demand but keeps the search need.
        if (dungeon->_needExploreSearch > 0) {
            demand = search;
        } else if (!_isDetailSearch && NeedsMoreIntimacy(*row)) {
            demand = row->_exploreIntimacyID <= kTopIntimacyLevel ? Tables().GetIntimacyString(row->_exploreIntimacyID)
                                                                  : Tables().String(kTextNeedsStability);
        }
        const View card = AddDungeonCard(grid, *dungeon);
        card.Show("Discovery", dungeon->_needExploreSearch > 0);
        card.SetText("Discovery", search);
        card.Show("DropIntimacy", !demand.empty());
        card.SetText("DropIntimacy/Label", demand);
    }
}

void PopupSearchDropInfo::ListFortresses(Node& grid) {
    const auto area = Inventory::Instance().GetWorld(_designWorld->_index);
    for (const auto& row : DungeonRows()) {
        const Shared<DesignDungeonData> fortress = Tables().GetDungeon(row->_id);
        if (!fortress || fortress->_type != DungeonKind::Fortress) continue;
        const View card = AddDungeonCard(grid, *fortress, SiteMarks::None);
        // The mark appears on every fortress while the area has no record. With a record it
        // appears only in a plain search at stability level 0.
        card.Show("DropInfo", !area || (!_isDetailSearch && area->_stabilityLevel == 0));
    }
}

// Used for regular and event monsters alike, so both get the same tool tip and search need; the
// callers add the marks that differ.
MonsterCard& PopupSearchDropInfo::AddMonster(Node& grid, int monsterId) {
    MonsterCard& card = AddCard<MonsterCard>(grid);
    card.setCard(DisplayMonster(monsterId), CardType::Monster_SearchDrop, false,
                 &BaseCardToolTip::AddAbove<MonsterCardToolTip>(GetNode(), 5));
    card.SetNeedExploreSearch();
    return card;
}

void PopupSearchDropInfo::ListMonsters(Node& grid) {
    using Row = DesignExploreBaseData;
    for (const auto& row :
         Tables().GetExploreMonsterSameType(_designWorld->_randomExploreType, Row::kRegularEvent, _isDetailSearch)) {
        const auto monster = MonsterRow(row->_id);
        if (row->_exploreIntimacyID == 0 || !monster) continue;
        MonsterCard& card = AddMonster(grid, row->_id);
        // kFallenEvent sits in the intimacy field as a marker, not a level, so it must not be
        // compared with the player's level. A monster with a search need of its own gets no
        // intimacy mark either.
        if (monster->_needExploreSearch < 1 && row->_exploreIntimacyID != Row::kFallenEvent && NeedsMoreIntimacy(*row))
            card.setChildDropInfo(row->_exploreIntimacyID);
    }
    // Event monsters come after the regular ones, in both the plain and the detailed list.
    ListEventMonsters(grid);
}

void PopupSearchDropInfo::ListEventMonsters(Node& grid) {
    Shared<MonsterEventData> event;
    // With no event for this area nothing is added, and the event pointer is not read.
    if (!GameData::Instance().GetEventMonsterData(_designWorld->_index, event)) return;
    Shared<DesignMonsterEventGroupData> group;
    List<int> monsterIds = Tables().GetMonsterEventIdList(event->_eventId, group);
    // Has to come before the sort, whose key reads from each monster's row without testing it.
    monsterIds.RemoveIf([](int id) { return !MonsterRow(id); });
    monsterIds.SortBy([](int id) {
        const auto reward = MonsterRow(MonsterRow(id)->_rewardMonster);
        // A monster whose reward monster has no row is sorted as grade 0.
        return reward ? reward->_grade : 0;
    });
    // The event's own mark only: this list says nothing of the event monster's enchantment.
    for (const int id : monsterIds) View(AddMonster(grid, id).GetNode()).Show("On/Image_Event");
}

void PopupSearchDropInfo::SetDetailSearch() {
    if (Tutorial::CheckTutorial(TutorialGroup::DetailSearch)) return;
    _isDetailSearch = !_isDetailSearch;
    Show("Precision/Check/On", _isDetailSearch);
    // The lists read the flag only while they are being filled, so the open tab is filled again.
    ChangeTab(_curTab);
}

void PopupSearchDropInfo::Message(Button& button) {
    const std::string& name = button.Name();
    // The hero choice and the server judge whether the area can be explored; this list only leads there.
    if (name == "Search") Popups().Show<PopupSearchCharacter>().InitPopup(_designWorld->_index);
    if (name == "Search" || name == "Close" || name == "Back") Close();
    for (const Tab tab : kDropTabs) {
        // The tabs' buttons share the name Off, so the parent node tells them apart: an Off under
        // Monster opens the Monster tab. The node names must therefore match the enum names, as
        // they must for the paths in ChangeTab.
        if (name == "Off" && button.GetNode().Parent()->Name() == EnumName(tab)) ChangeTab(tab);
    }
}
