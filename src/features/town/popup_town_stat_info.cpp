/*
 * Draws the town's report in two tabs: supply and demand of the facilities that earn gold, with
 * the income, and the visitors with the facilities they want. InitPopup runs Calculation, finds
 * the scroll views, fills both tabs from GetTown() and opens the facility tab; later switches only
 * show and hide. UpdateFacility sets the scale of the graph, which its sliders and demand points
 * share. Rows are named after their facility id, and SelectFacility reads that name back to open
 * the facility's popup. UpdateArrow compares the scroll position with the range that InitPopup
 * worked out.
 */
#include "features/town/popup_town_stat_info.h"

#include "design/core/heroes/domain/design_adventurer.h"
#include "design/feature/town/design_facility.h"
#include "design/feature/town/design_facility_image.h"
#include "design/feature/town/design_facility_state.h"
#include "design/table_manager.h"
#include "features/town/facility_menu.h"
#include "protocol/shop/subscription_records.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/town.h"
#include "ui/controls/picture_widgets.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupTownStatInfo);

namespace {

constexpr int kTextThemeVisitors = 52339;
// The graph's scale does not go below this, so small figures do not fill its whole height.
constexpr int kMinimumScale = 10;
constexpr int kShownDemands = 6;

// False for an id without a design row as well, so the rows that pass this test can use their
// facility without a null check.
bool EarnsGold(int facilityId) {
    const auto facility = Tables().GetFacility(facilityId);
    return facility && facility->_type == DesignFacilityData::kProfitType;
}

}  // namespace

void PopupTownStatInfo::InitPopup() {
    Calculation();
    _background = Find<ScrollView>("ManageRoot/ScrollView");
    _advScrollView = Find<ScrollView>("VisitorRoot/ScrollView");
    // How far the facility view can move from its base position; UpdateArrow takes the far end
    // from it.
    _width = static_cast<int>(GetTown()->_facility.size()) * kKindWidth - 1136;
    UpdateFacility();
    UpdateAdventurer();
    UpdateTab(eTab::facility);
}

void PopupTownStatInfo::UpdateFacility() {
    const auto town = GetTown();
    int largest = 0;
    for (const auto& [id, line] : town->_facility) {
        if (EarnsGold(id)) largest = std::max({largest, line._demand, line._supply});
    }
    // A largest value of 7 gives a scale of 10, and 37 gives 37. The scale is thus never zero, and
    // the divisions by it hold even when no facility has supply or demand.
    _maxDemandPoint = largest <= kMinimumScale - 1 ? kMinimumScale : largest;
    _pointPixel = static_cast<float>(_graphPixelSize) / static_cast<float>(_maxDemandPoint);

    // Holds pointers into the town's own map, which must not change until the grid has been
    // filled.
    List<const FacilityReportTownPramOutPutData*> rows;
    for (const auto& [id, line] : town->_facility) {
        if ((line._supply >= 1 || line._demand >= 1) && EarnsGold(id)) rows.Add(&line);
    }
    Grid& grid = Find<Grid>("ManageRoot/ScrollView/Grid");
    const Node& prefab = Find("Prefab_FacilityProvideGraph");
    const Node& linePrefab = Find("Prefab_FacilityDemendGraph");
    // Every build starts from an empty grid: the demand lines of the last one lie among its rows.
    for (Node* child : List<Node*>(grid.GetNode().Children())) {
        // The loop runs over a copy of the children, since DestroyNow changes the list itself. The
        // two prefabs are spared in case they lie in the grid, as the new rows are made from them.
        if (child != &prefab && child != &linePrefab) child->DestroyNow();
    }
    List<Handle<TargetLine>> lines;
    grid.Show(rows.Count(), prefab, [&](Node& row, int index) {
        const FacilityReportTownPramOutPutData& line = *rows[index];
        // The name is the link to SelectFacility, which parses the id from it.
        row.SetName(Format("{0}", line._index));
        const View view(row);
        const auto facility = Tables().GetFacility(line._index);
        view.SetText("FacilityLabel", Tables().String(facility->_name));
        if (const auto state = Tables().GetFacilityState(line._demand, line._supply)) {
            view.SetSprite("ProvideInfo", state->_folder + state->_atlas, state->_image);
            view.SetText("ProvideInfo/Label", Tables().String(state->_name));
        }
        if (const auto look = Tables().GetFacilityImageDefault(line._index))
            view.SetSprite("Icon", look->_folder + look->_atlas, look->_image);
        view.SetValue("FacilityGraph/FacilitySlider",
                      static_cast<float>(line._supply) / static_cast<float>(_maxDemandPoint));
        Node& graph = row.Find("FacilityGraph");
        Node* point = graph.TryFind("demandPos");
        if (!point) point = &Node::Create("demandPos", &graph);
        const float bottom = -static_cast<float>(_graphPixelSize) / 2;
        // Heights are measured from the middle of the graph, so its bottom lies at minus half the
        // size. With a size of 200 and a scale of 40, a point is 5 pixels, and a demand of 10 sits
        // at -100 + 50 = -50. A demand equal to the scale reaches the top edge.
        point->SetPosition({0, bottom + _pointPixel * static_cast<float>(line._demand)});
        Button::RouteAll(row, this, &PopupTownStatInfo::SelectFacility);

        // The demand line joins this row's point to the next one's.
        Node& lineNode = Instantiate(linePrefab, &grid.GetNode());
        TargetLine& target = lineNode.GetOrAdd<TargetLine>();
        // Both ends start at this row's own point, because the next row does not exist yet.
        target._formRoot = Handle<Node>(&row);
        target._form = Handle<Node>(point);
        target._targetRoot = Handle<Node>(&row);
        target._target = Handle<Node>(point);
        // Aims the previous row's line at this one: for rows A, B and C the lines become A to B
        // and B to C, while C's still ends at itself and is removed below.
        if (!lines.empty() && lines.back()) {
            lines.back()->_targetRoot = Handle<Node>(&row);
            lines.back()->_target = Handle<Node>(point);
        }
        lines.Add(Handle<TargetLine>(&target));
    });
    // The last line joins nothing, unless it is the only one.
    if (!lines.empty() && town->_facility.size() != 1 && lines.back()) lines.back()->GetNode().Destroy();
    _background->ResetPosition();
    // UpdateArrow tests the same count against the same limit; the two must agree, or arrows would
    // appear on a view that does not scroll.
    _background->SetEnabled(static_cast<int>(town->_facility.size()) > kKindsInView);

    std::int64_t income = town->ShownIncome();
    // Read once, before the label is overwritten with a figure, so that later runs still have the
    // placeholder.
    if (_profitFormat.empty()) _profitFormat = Find<Label>("ManageRoot/Income/NowProfit").Text();
    std::string text = Format(_profitFormat, income);
    const auto& premium = GameData::Instance()._premiumService;
    // With the service open, the total comes first and its parts follow in brackets: an income of
    // 1000 and a bonus of 200 show 1200 and then (1000+200), the bonus in green.
    if (premium && premium->IsOpen()) {
        text = Format(_profitFormat, income + premium->_turnGoldAdd) +
               Format("({0}+[0FCE00]{1}[-])", income, premium->_turnGoldAdd);
    }
    SetText("ManageRoot/Income/NowProfit", text);
}

void PopupTownStatInfo::UpdateAdventurer() {
    const auto town = GetTown();
    List<int> owned;
    for (const auto& facility : Inventory::Instance().GetTownFacilityList()) {
        // Entries with an _idx below 1 do not count as owned, so their kind is marked as lacking
        // unless another entry has it.
        if (facility->_idx >= 1 && !owned.Contains(facility->_facilityId)) owned.Add(facility->_facilityId);
    }
    List<int> kinds;
    for (const auto& [kind, adventurer] : town->_adventurer) {
        // Visitors without demand are left out, and so are kinds without a design row, which the
        // rows below read unchecked.
        if (adventurer._demand >= 1 && Tables().GetAdventurer(kind)) kinds.Add(kind);
    }
    // The chips borrow the two pictures of the legend, so a change of the legend's sprites carries
    // over to them.
    const std::string have = Find<Sprite>("VisitorRoot/Desc/IsFacility").SpriteName();
    const std::string lack = Find<Sprite>("VisitorRoot/Desc/NoFacility").SpriteName();
    Grid& grid = Find<Grid>("VisitorRoot/ScrollView/VisitorInfoSet");
    const Node& prefab = Find("Prefab_VisitorInfoSet");
    grid.Show(kinds.Count(), prefab, [&](Node& row, int index) {
        const int kind = kinds[index];
        const auto design = Tables().GetAdventurer(kind);
        const View view(row);
        view.SetText("Name", Tables().String(design->_name));
        const auto base = town->_adventurerBase.find(kind);
        const auto thema = town->_adventurerThema.find(kind);
        // A kind missing from the base map counts as 0. Themed visitors are added as a separate
        // text and not summed in: a base of 12 with 3 themed shows 12 followed by the text for 3.
        std::string count = Format("{0}", base == town->_adventurerBase.end() ? 0 : base->second);
        if (thema != town->_adventurerThema.end() && thema->second > 0)
            count += " " + Format(Tables().String(kTextThemeVisitors), thema->second);
        view.SetText("Count", count);
        const List<int> wanted = design->_demandFacilityList.Keys();
        // Facilities wanted beyond the sixth are not shown. With four wanted, chips 1 to 4 are
        // filled and 5 and 6 hidden; the nodes count from 1, the list from 0.
        for (int i = 0; i < kShownDemands; ++i) {
            const std::string chip = Format("FacilitySet/{0}", i + 1);
            view.Show(chip, i < wanted.Count());
            if (i >= wanted.Count()) continue;
            const auto facility = Tables().GetFacility(wanted[i]);
            view.SetText(chip + "/Label", facility ? Tables().String(facility->_name) : "");
            view.SetSprite(chip, owned.Contains(wanted[i]) ? have : lack);
        }
    });
}

// Nothing is rebuilt here; the visitor list merely goes back to its start at each call, whichever
// tab is chosen.
void PopupTownStatInfo::UpdateTab(eTab tab) {
    _tab = tab;
    Show("InfoTab/On", tab == eTab::facility);
    Show("InfoTab/Off", tab != eTab::facility);
    Show("ManageRoot", tab == eTab::facility);
    Show("VisitorTob/On", tab == eTab::adventurer);
    Show("VisitorTob/Off", tab != eTab::adventurer);
    Show("VisitorRoot", tab == eTab::adventurer);
    if (_advScrollView) _advScrollView->ResetPosition();
}

void PopupTownStatInfo::SelectFacility(Button& button) {
    // Climbs from the clicked button to the nearest node whose name is a number, which is the row.
    // A node with a numeric name between the two would be taken for the facility id. If none is
    // found, nothing opens.
    const Node* row = &button.GetNode();
    while (row && !TryParseInt(row->Name())) row = row->Parent();
    if (row) Popups().Show<PopupFacilitySelect>().InitPopup(ParseInt(row->Name()));
}

void PopupTownStatInfo::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "No" || name == "Close" || name == "OK") return Close();
    const Node* parent = button.GetNode().Parent();
    // The click may come from the tab itself or from a button directly under it, such as its On or
    // Off node, so both names are tried.
    const std::string parentName = parent ? parent->Name() : "";
    if (parentName == "InfoTab" || name == "InfoTab") return UpdateTab(eTab::facility);
    if (parentName == "VisitorTob" || name == "VisitorTob") UpdateTab(eTab::adventurer);
}

// Goes by the scroll position at the moment of the call, so it has to run again whenever the view
// has moved.
void PopupTownStatInfo::UpdateArrow() {
    if (!_background || !TryFind("ManageRoot/LeftArrow") || !TryFind("ManageRoot/RightArrow")) return;
    const bool scrolls = _tab == eTab::facility && static_cast<int>(GetTown()->_facility.size()) > kKindsInView;
    if (!scrolls) {
        Hide("ManageRoot/LeftArrow");
        Hide("ManageRoot/RightArrow");
        return;
    }
    const float x = _background->Position().x;
    const float base = static_cast<float>(_basePos);
    // The position falls from base to far as the view scrolls. With a base of 0 and a width of
    // 500, 0 shows the right arrow alone, -200 both and -500 the left alone. When the view is
    // pulled past an end, the arrow leading back keeps its last state.
    const float far = base - static_cast<float>(_width);
    if (x <= base && x > far) Show("ManageRoot/RightArrow");
    if (x <= far) Hide("ManageRoot/RightArrow");
    if (x < base && x >= far) Show("ManageRoot/LeftArrow");
    if (x >= base) Hide("ManageRoot/LeftArrow");
}
