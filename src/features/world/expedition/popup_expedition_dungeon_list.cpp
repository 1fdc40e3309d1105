/*
 * Lists the visited player's dungeons and shows details of the selected one. Each row is named
 * after its dungeon's index, and that name carries the selection from a press to SelectDungeon,
 * which moves the mark and refreshes the details. A running event that is listed in the table of
 * troubles replaces the details and bars the way into the dungeon. MoveDungeon otherwise requests
 * the dungeon from the server.
 */
#include "features/world/expedition/popup_expedition_dungeon_list.h"

#include "design/feature/dungeon/design_dungeon.h"
#include "design/feature/dungeon/design_dungeon_grade.h"
#include "design/feature/dungeon/design_dungeon_state.h"
#include "design/table_manager.h"
#include "features/world/expedition/expedition_endpoints.h"
#include "features/world/expedition/expedition_views.h"
#include "state/game_data.h"
#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

namespace {

/// How a running dungeon event is shown.
struct Trouble {
    DungeonEvent::eEventType kind;
    // Names a child that both a row and the popup itself must have, as FillRow and
    // UpdateDungeonInfo each show it.
    std::string_view node;
    int refusalTextId;
    // Used from one full hour upwards; below that the minutes' text takes over.
    int hoursTextId;
    int minutesTextId;
};

constexpr Trouble kTroubles[] = {
    {DungeonEvent::eEventType::attacked, "Attacked", 60702, 60704, 60705},
    {DungeonEvent::eEventType::collapse, "Collapse", 60722, 60724, 60725},
    {DungeonEvent::eEventType::strike, "Strike", 60742, 60745, 60746},
};

// Answers an entry of the table itself, so callers may compare entries by address. Null means no
// event, one outside its time, or a kind the table does not list.
const Trouble* TroubleOf(std::int64_t dungeonIdx) {
    const auto event = GameData::Instance()._expeditionInfo->GetDungeonEvent(dungeonIdx);
    if (!event || !event->isEventTime(true)) return nullptr;
    const Trouble* found = std::ranges::find(kTroubles, event->GetEventType(), &Trouble::kind);
    return found != std::end(kTroubles) ? found : nullptr;
}

std::string DescribeTimeLeft(const Trouble& trouble, TimeSpan left) {
    if (left.Hours() >= 1) return Format(Tables().String(trouble.hoursTextId), left.Hours());
    // Held at 0, so that an event running out at this moment does not show negative minutes.
    return Format(Tables().String(trouble.minutesTextId), std::max(0, left.Minutes()));
}

}  // namespace

REGISTER_POPUP(PopupExpeditionDungeonList);

void PopupExpeditionDungeonList::InitPopup() {
    constexpr int kRowsInView = 11;
    const auto dungeons = GameData::Instance()._expeditionInfo->getDungeonList();
    // The reward cards' tool tip is raised by the depth of the rows' scroll panel, which draws in the popup's layer.
    BaseCardToolTip::AddRaised<ItemCardToolTip>(GetNode(), Find<ScrollView>("ScrollView").GetPanel().Depth());
    Find<Grid>("ScrollView/Grid").Show(dungeons.Count(), Find("Prefab_Dungeon"), [&](Node& row, int i) {
        FillRow(row, *dungeons[i]);
    });
    Find<ScrollView>("ScrollView").ResetPosition();
    // Eleven rows fit and stay still; the twelfth makes the list scroll.
    Find<ScrollView>("ScrollView").SetEnabled(dungeons.Count() > kRowsInView);
    Show("DungeonInfo/Reward/Label", !dungeons.empty());
    // Selects the first dungeon as a press would. This relies on FillRow having named the rows:
    // index 42 is found at "ScrollView/Grid/42".
    if (!dungeons.empty()) SelectDungeon(Find(Format("ScrollView/Grid/{0}", dungeons[0]->_idx)));
}

void PopupExpeditionDungeonList::FillRow(View row, Dungeon& dungeon) {
    const DesignDungeonData& design = *dungeon.GetDesignDungeon();
    row.GetNode().SetName(std::to_string(dungeon._idx));
    row.SetText("Grade", Tables().String(design.GetDesignDungeonGrade()->_name));
    row.SetSprite("Attribute", design.GetAttributeSpriteName());
    row.SetText("Name", Tables().String(design._name));
    row.SetText("Size", dungeon.GetSize());
    row.SetText("Style", dungeon.GetStyle());
    row.SetText("Resource", dungeon.GetResource());
    row.SetText("Relic", dungeon.GetRelic());
    row.FillText("Demand", dungeon.GetDemand(), dungeon.GetSize(), Tables().String(dungeon.GetDungeonState()->_name));
    if (const Trouble* trouble = TroubleOf(dungeon._idx)) {
        row.Hide("Demand");
        row.Show(trouble->node);
    }
}

void PopupExpeditionDungeonList::SelectDungeon(Node& row) {
    const std::int64_t dungeonIdx = ParseLong(row.Name());
    // Stores the new index and compares the old one in a single step, so pressing the selected row
    // again changes nothing. The initial 0 lets the first selection through.
    if (std::exchange(_selectDungeonIdx, dungeonIdx) == dungeonIdx) return;
    if (_prevDungeon) _prevDungeon->SetActive(false);
    // What is kept is the row's selection mark, not the row, so the next selection can switch it
    // off.
    _prevDungeon = &View(row).Show("Sellect");
    if (const auto dungeon = GameData::Instance()._expeditionInfo->GetDungeon(dungeonIdx)) UpdateDungeonInfo(*dungeon);
}

void PopupExpeditionDungeonList::UpdateDungeonInfo(Dungeon& dungeon) {
    // The slots go in unfiltered, so each monster keeps its own place even when a slot before it
    // is empty.
    FillText("DungeonInfo/MonsterInfo/TopLabel/BattlePoint",
             ShowDefenders(Find("DungeonInfo/MonsterInfo"), {dungeon._monSlot1, dungeon._monSlot2, dungeon._monSlot3}));
    SetText("DungeonInfo/Reward/Label", DescribeDemand(dungeon));
    ShowVisitRewards(Find<Grid>("DungeonInfo/Reward/ItemCard/Grid"), dungeon, GetNode().Get<ItemCardToolTip>());

    const Trouble* trouble = TroubleOf(dungeon._idx);
    Show("DungeonInfo", !trouble);
    Show("MoveDungeon", !trouble);
    // Compared by address, so at most one panel is shown, and with no trouble the panel of the
    // previous selection is hidden too.
    for (const Trouble& each : kTroubles) Show(each.node, &each == trouble);
    if (!trouble) return;
    const TimeSpan left = GameData::Instance()._expeditionInfo->GetDungeonEvent(dungeon._idx)->getSpanTime();
    View(Find(trouble->node)).SetText("TimeLabel", DescribeTimeLeft(*trouble, left));
}

void PopupExpeditionDungeonList::Message(Button& button) {
    if (button.Name() == "Close") Close();
    if (button.Name() == "MoveDungeon") MoveDungeon();
    // Rows are recognised by their parent, because their names are indexes that vary with the
    // visit.
    if (button.GetNode().Parent() == &Find("ScrollView/Grid")) SelectDungeon(button.GetNode());
}

void PopupExpeditionDungeonList::MoveDungeon() {
    if (_selectDungeonIdx == 0) return ToastCenter("Select Dungeon!!!");
    // Looked up again at the press, since an event may have begun or ended after the row was
    // selected.
    if (const Trouble* trouble = TroubleOf(_selectDungeonIdx)) {
        ToastTop(trouble->refusalTextId);
    } else {
        WWWExpeditionGetDungeon::Send(_selectDungeonIdx);
    }
    // Reached after a refusal as well as after a request; only a press without a selection leaves
    // the list open.
    Close();
}
