/*
 * Draws the three tabs of the search report from `SearchReportDataManager`: one sums up all finds,
 * the others give a row to each area or camp. `Refresh` rebuilds a tab from the store, and
 * `AddReport` and `AddCollection` put in a single result, both during a rebuild and as results
 * arrive. The row tabs need `PrepareRows` first, since `FillRow` fills existing rows and makes
 * none. `ReopenGreeting` ends the refresh of the tabs that show explorations.
 */
#include "features/world/report/report_views.h"

#include "design/feature/dungeon/design_dungeon.h"
#include "design/feature/dungeon/dungeon_kinds.h"
#include "design/feature/world/design_world_camp.h"
#include "design/table_manager.h"
#include "features/world/explore/exploration.h"
#include "features/world/report/popup_search_report_greeting.h"
#include "features/world/report/report_cards.h"
#include "features/world/report/search_report_data_manager.h"
#include "foundation/texts.h"
#include "protocol/world/camp_records.h"
#include "state/inventory.h"
#include "state/records/world.h"
#include "state/records/world_camp.h"
#include "ui/cards/cards.h"
#include "ui/cards/item_card.h"
#include "ui/cards/tool_tips/base_card_tool_tip.h"
#include "ui/popup/popup_manager.h"
#include "ui/util_nodes.h"

namespace SearchReportView {

namespace {

constexpr std::string_view kSiteGrid = "DungeonScrollView/Grid";
constexpr std::string_view kMonsterGrid = "MonsterScrollView/Grid";
constexpr std::string_view kItemGrid = "ItemScrollView/Grid";
constexpr std::string_view kRowGrid = "ScrollView/Grid";
constexpr std::string_view kSearchRow = "Report/SearchRow";
constexpr std::string_view kCampRow = "Report/CampRow";

const SearchReportDataManager& Store() { return SearchReportDataManager::Instance(); }

// `PrepareRows` names the rows with this and `FillRow` finds them by it, so both must keep using
// the same form.
std::string RowName(int worldId) { return Format("World {0} Report", worldId); }

List<int> StoredAreas() {
    return Store().Reports().Map([](const SearchReportData& report) { return report._output._worldId; });
}

List<int> StoredCampAreas() {
    return Store().CampReports().Map(
        [](const ReportWorldCamp2ParamOutput& collection) { return collection._camp->_worldId; });
}

}  // namespace

void ReportView::Init(Node& tab, BaseCardToolTip& itemToolTip) {
    _tap = &tab;
    _itemDropToolTip = &itemToolTip;
}

void ReportView::Switch(bool isOn) {
    View(*_tap).ShowOnly("", isOn ? "On" : "Off");
    SetActive(isOn);
}

void ReportView::PrepareRows(std::string_view layout, const List<int>& worldIds) {
    Node& grid = Find(kRowGrid);
    // The old rows go first; otherwise a search by name could find a row of the previous list.
    Util::RemoveChild(grid);
    for (const int worldId : worldIds) {
        Node& row = Instantiate(layout, &grid);
        row.SetName(RowName(worldId));
        // Stays hidden until `FillRow` has a result for it, so an area still to be collected takes
        // up no visible row.
        row.SetActive(false);
    }
    Find<Grid>(kRowGrid).Reposition();
    Show("Off", worldIds.empty());
}

Node* ReportView::FillRow(int worldId, const std::string& place, const Lines& items) {
    Node* row = Find(kRowGrid).TryFind(RowName(worldId));
    if (!row) return nullptr;
    row->SetActive(true);
    View(*row).SetText("LocationLabel", place);
    Grid& cards = row->Find<Grid>("ItemPosition/Grid");
    // Cards are added to those the row already has. A rebuild therefore begins with fresh rows
    // from `PrepareRows`.
    for (const auto& line : items) AddFoundItemCard(cards.GetNode(), line, _itemDropToolTip.Get(), true);
    cards.Reposition();
    // The row has only now become visible, so the outer list needs laying out again as well as the
    // cards.
    Find<Grid>(kRowGrid).Reposition();
    return row;
}

void ReportView::ReopenGreeting() {
    // An empty reward list is still a list and reopens the popup; only an unset one does not. Camp
    // results alone do not bring it back.
    if (Store().Count() > 0 && Store()._rewardItemList)
        Popups().Show<PopupSearchReportGreeting>().InitPopup(*Store()._rewardItemList);
}

void ReportAllView::Init(Node& tab, BaseCardToolTip& itemToolTip) {
    ReportView::Init(tab, itemToolTip);
    // Shows both labels with a count of 0 before any result is there.
    Arrange();
}

void ReportAllView::Refresh() {
    for (const auto grid : {kSiteGrid, kMonsterGrid, kItemGrid}) Util::RemoveChild(Find(grid));
    // `AddReport` counts up from what is there, so without this each refresh would add the same
    // finds to the totals again.
    _dungeonCount = _monsterCount = 0;
    // The reports come highest area first, and each card is put in front of the others, so areas
    // 9, 5 and 2 end up as 2, 5, 9. Cards of results that arrive later go to the front whatever
    // their area.
    for (const auto& report : Store().GetListOrderByWorldId()) AddReport(report, true);
    for (const auto& collection : Store().CampReports()) AddCollection(collection);
    // Needed when the store is empty: no result has then called it, and the labels would keep
    // their old numbers.
    Arrange();
    for (const auto list : {"DungeonScrollView", "MonsterScrollView"}) Find<ScrollView>(list).ResetPosition();
    ReopenGreeting();
}

bool ReportAllView::AddReport(const SearchReportData& report, bool isRebuild) {
    AddSites(report, isRebuild);
    if (report.HoldsMonster()) {
        ++_monsterCount;
        AddFoundMonsterCard(Find(kMonsterGrid), *report.Area()).GetNode().SetSiblingIndex(0);
    }
    MergeItems(report._output._resultItemList);
    Arrange();
    return true;
}

void ReportAllView::AddSites(const SearchReportData& report, bool isRebuild) {
    const World& area = *report.Area();
    Node& grid = Find(kSiteGrid);
    // Adds one for each kind of site still held, so a dungeon and an essence make 2. Finds are
    // counted, not cards: an essence without a row counts though it shows nothing, and an event
    // essence counts once even with two cards.
    _dungeonCount += report.HoldsDungeon() + report.HoldsEssence() + report.HoldsEventEssence();
    if (report.HoldsDungeon()) {
        // Shimmers for a result that has just arrived, not when the tab is rebuilt.
        Node& card = AddFoundDungeonCard(grid, area, !isRebuild);
        card.SetSiblingIndex(0);
        if (Tables().GetDungeon(area._findDungeonId)->_type == DungeonKind::Fortress) View(card).Hide("Grade");
    }
    if (report.HoldsEssence()) {
        if (Node* card = AddFoundEssenceCard(grid, area, report._output._essenceId)) card->SetSiblingIndex(0);
    }
    if (report.HoldsEventEssence()) {
        // With two cards, the later one is moved in front of the earlier, so the invitation comes
        // first.
        for (Node* card : AddFoundSanctumCards(grid, area, report._output._eventEssenceId, false))
            card->SetSiblingIndex(0);
    }
}

bool ReportAllView::AddCollection(const ReportWorldCamp2ParamOutput& collection) {
    MergeItems(collection._resultItemList);
    Arrange();
    return true;
}

void ReportAllView::MergeItems(const Lines& items) {
    Node& grid = Find(kItemGrid);
    for (const auto& line : items) {
        // The cards are collected anew for every line, so two lines of one item within the same
        // list also end up on one card. The design id alone decides: a card showing 3 and a line
        // of 2 make 5.
        ItemCard* card = grid.GetAllInChildren<ItemCard>().Find(
            [&](const ItemCard* shown) { return shown->_data->_designId == line._designId; });
        if (card) {
            card->GetItem()->_count += line._count;
            // The changed count does not reach the card by itself; it is set again with its own
            // item and type, and then given its tool tip anew.
            card->setCard(card->GetItem(), card->getCardType());
            card->SetToolTip(_itemDropToolTip.Get(), true);
        } else {
            AddFoundItemCard(grid, line, _itemDropToolTip.Get(), true);
        }
    }
}

void ReportAllView::Arrange() {
    constexpr int kTextSitesFound = 51521;
    constexpr int kTextMonstersFound = 51522;
    for (const auto grid : {kSiteGrid, kMonsterGrid, kItemGrid}) Find<Grid>(grid).Reposition();
    SetText("Labels/DungeonLabel", Format(Tables().String(kTextSitesFound), _dungeonCount));
    SetText("Labels/MonsterLabel", Format(Tables().String(kTextMonstersFound), _monsterCount));
}

void ReportSearchView::Init(Node& tab, BaseCardToolTip& itemToolTip) {
    ReportView::Init(tab, itemToolTip);
    const auto finished = Inventory::Instance().GetSearchCompleteWorldList();
    // Stored reports take precedence. On a first opening the store is empty, and the rows are made
    // for the finished areas, ready for the results to come.
    PrepareRows(kSearchRow,
                Store().Count() > 0 ? StoredAreas() : finished.Map([](const auto& area) { return area->_worldId; }));
}

void ReportSearchView::Refresh() {
    if (Store().Count() < 1) return;
    PrepareRows(kSearchRow, StoredAreas());
    for (const auto& report : Store().Reports()) AddReport(report, true);
    ReopenGreeting();
}

// Ignores whether it is a rebuild; a dungeon card in a row is animated either way.
bool ReportSearchView::AddReport(const SearchReportData& report, bool) {
    const auto& result = report._output;
    const World& area = *report.Area();
    Node* filled = FillRow(result._worldId, Exploration::AreaName(result._worldId), result._resultItemList);
    // An area without a row stops here, before any card is made.
    if (!filled) return false;
    Node& row = *filled;
    ShowHeroCard(row.Find("CharacterPosition"), Inventory::Instance().GetCharacterData(result._charIdx),
                 CardType::Character_Search_Result);
    if (report.HoldsMonster()) AddFoundMonsterCard(row.Find("MonsterPosotion"), area, result._data._findMonsterId);

    // The row has room for one site, and the last one wins.
    Node& site = row.Find("DungeonPosition");
    // The order sets the rank: an event essence displaces an essence, and that a dungeon. An
    // essence without a row adds no card and so leaves the dungeon's in place. The loop below
    // relies on each removal taking effect at once, as it counts the children again.
    if (report.HoldsDungeon()) AddFoundDungeonCard(site, area, true);
    if (report.HoldsEssence()) AddFoundEssenceCard(site, area, result._essenceId);
    if (report.HoldsEventEssence()) AddFoundSanctumCards(site, area, result._eventEssenceId, true);
    while (site.ChildCount() > 1) site.Child(0).DestroyNow();
    return true;
}

void ReportCampView::Init(Node& tab, BaseCardToolTip& itemToolTip) {
    ReportView::Init(tab, itemToolTip);
    const auto camps = Inventory::Instance().GetCompleteWorldCampList();
    // Chooses as the exploration tab does: camps with a stored collection, or else those that are
    // complete.
    PrepareRows(kCampRow, Store().CountCampReport() > 0 ? StoredCampAreas()
                                                        : camps.Map([](const auto& camp) { return camp->_worldId; }));
}

void ReportCampView::Refresh() {
    if (Store().CountCampReport() < 1) return;
    PrepareRows(kCampRow, StoredCampAreas());
    for (const auto& collection : Store().CampReports()) AddCollection(collection);
}

bool ReportCampView::AddCollection(const ReportWorldCamp2ParamOutput& collection) {
    const WorldCamp& camp = *collection._camp;
    const Shared<DesignWorldCampData> design = camp.getDesignData();
    // The place reads as area name, " - ", camp name, and then how many times the camp was
    // collected.
    const std::string place =
        Format("{0} - {1}", Exploration::AreaName(camp._worldId), Tables().String(design->_name)) +
        Format(Tables().String(Texts::kTimesCount), collection._resultCount);
    return FillRow(camp._worldId, place, collection._resultItemList) != nullptr;
}

}  // namespace SearchReportView
