/*
 * Lists the dungeons with one row each and shows the selected one's monsters, producer and yields,
 * or its running event in their place. InitPopup prepares the cards, then InitDungeonList rebuilds
 * the rows and picks the first. A selection runs from SelectDungeon to UpdateDungeonInfo, which
 * fills the slots and hands over to ChangeProduction. Rows and their demand labels are kept in two
 * maps keyed by dungeon index, and each row node is named after that index, so a press can be
 * traced back to its dungeon. ChangeReserves rewrites the labels of all rows at once.
 */
#include "features/dungeon/popup_dungeon_manage.h"

#include "app/scene_director.h"
#include "design/core/monsters/design_monster_condition_penalty.h"
#include "design/feature/dungeon/design_dungeon.h"
#include "design/feature/dungeon/design_dungeon_grade.h"
#include "design/feature/dungeon/design_dungeon_state.h"
#include "design/feature/dungeon/design_relic_type.h"
#include "design/feature/dungeon/design_resource_type.h"
#include "design/table_manager.h"
#include "features/dungeon/dungeon_rules.h"
#include "features/dungeon/popup_dungeon.h"
#include "features/dungeon/popup_dungeon_character.h"
#include "features/dungeon/popup_dungeon_event.h"
#include "features/dungeon/popup_dungeon_monster.h"
#include "foundation/texts.h"
#include "model/character.h"
#include "model/monster.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/shop.h"
#include "ui/cards/cards.h"
#include "ui/cards/character_card.h"
#include "ui/cards/item_card.h"
#include "ui/cards/monster_card.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

namespace {

/// How a running dungeon event shows in the list.
struct Trouble {
    DungeonEvent::eEventType kind;
    // The name is looked up both inside a list row and at the root of the popup, so both layouts
    // need a node for it.
    std::string_view node;
    PopupType popup;
    int hoursTextId;
    int minutesTextId;
};

constexpr Trouble kTroubles[] = {
    {DungeonEvent::eEventType::attacked, "Attacked", PopupType::DungeonEvent_Attacked, 60704, 60705},
    {DungeonEvent::eEventType::collapse, "Collapse", PopupType::DungeonEvent_Collapse, 60724, 60725},
    {DungeonEvent::eEventType::strike, "Strike", PopupType::DungeonEvent_Strike, 60745, 60746},
};

// Returns a pointer into the table itself, so callers may compare addresses to learn which entry
// matched. An event type without an entry gives null.
const Trouble* TroubleOf(const DungeonEvent& event) {
    const Trouble* found = std::ranges::find(kTroubles, event.GetEventType(), &Trouble::kind);
    return found != std::end(kTroubles) ? found : nullptr;
}

/// The event of the dungeon that runs now, unless the player is visiting.
Shared<DungeonEvent> RunningEvent(std::int64_t dungeonIdx) {
    if (GameData::Instance().IsExpedition()) return {};
    const auto event = Inventory::Instance().GetDungeonEvent(dungeonIdx);
    // An event of a kind missing from the table is dropped here, which is why ShowEvent can
    // dereference its entry without a test.
    return event && event->isEventTime(true) && TroubleOf(*event) ? event : nullptr;
}

// From one hour up the text gives hours and leaves the minutes out; below that it gives minutes,
// so 45 minutes reads as 45. A span that has already run out is held at 0 instead of turning
// negative.
std::string TimeLeftText(const Trouble& trouble, TimeSpan left) {
    if (left.Hours() >= 1) return Format(Tables().String(trouble.hoursTextId), left.Hours());
    return Format(Tables().String(trouble.minutesTextId), std::max(0, left.Minutes()));
}

}  // namespace

REGISTER_POPUP(PopupDungeonManage);

void PopupDungeonManage::InitPopup() {
    constexpr int kSlots = 3;
    // The cards come after the popup has wired its buttons; the director wires them, so a press reports after its work.
    for (int slot = 1; slot <= kSlots; ++slot) {
        Node& holder = Find(Format("DungeonInfo/Monster{0}/Card", slot));
        // An empty card is enough for wiring the press. FillMonsterSlot later draws the selected
        // dungeon's monster into the same holder.
        ShowMonsterCard(holder, Shared<Monster>{}, CardType::Monster_DungeonList_Selected);
        SceneDirector::BuildButtonMessage(holder, this, &PopupDungeonManage::onMonster);
    }
    Node& holder = Find("DungeonInfo/Character/Card");
    ShowHeroCard(holder, {}, CardType::Character_Dungeon_Selected);
    SceneDirector::BuildButtonMessage(holder, this, &PopupDungeonManage::onCharacter);
    // The button stays hidden until SelectDungeon has something to move to.
    Hide("MoveDungeon");
    UpdateDungeonCount();
    InitDungeonList();
}

void PopupDungeonManage::UpdateDungeonCount() {
    constexpr int kTextRoom = 52077;
    constexpr int kTextFull = 52078;
    Label* label = TryFind<Label>("DungeonCount");
    // The lookup tolerates a layout without this label; the count is then skipped.
    if (!label) return;
    const Inventory& inventory = Inventory::Instance();
    const int count = inventory.GetDungeonCount();
    const int max = inventory.GetMaxDungeonCount(false);
    // Reaching the limit already counts as full: 4 of 5 takes the text with room, 5 of 5 the
    // other.
    std::string text = Format(Tables().String(count < max ? kTextRoom : kTextFull), count, max);
    const auto& premium = GameData::Instance()._premiumService;
    // An open premium service appends its extra places. A limit of 5 with 2 added reads "(5+2)",
    // the 2 coloured by the tags around it.
    if (premium && premium->IsOpen())
        text += Format("({0}+[0FCE00]{1}[-])", inventory.GetMaxDungeonCount(true), premium->_dungeonAdd);
    label->SetText(text);
}

// Rebuilds the list from nothing. The maps are emptied first because FillRow enters each new row
// into them, and entries from the former list would point at rows that no longer stand for those
// dungeons.
void PopupDungeonManage::InitDungeonList() {
    constexpr int kRowsWithoutScrolling = 11;
    Grid& grid = Find<Grid>("ScrollView/Grid");
    _visitorsLabelList.Clear();
    _dungeonList.Clear();
    // The remembered highlight belongs to a row of the former list, so it is forgotten along with
    // the rows.
    _prevDungeon = nullptr;
    const auto dungeons = Inventory::Instance().getDungeonList();
    Show("NoDungeon", dungeons.empty());
    grid.Show(dungeons.Count(), Find("Prefab_Dungeon"), [&](Node& row, int i) { FillRow(row, *dungeons[i]); });
    // FillRow registers the demand labels without writing their text. This call writes it, so it
    // has to follow the filling, and it also puts the header back to demand.
    ChangeReserves(false);
    // With nothing to select, the detail panel and the move button would show leftovers, so both
    // are hidden.
    if (dungeons.empty()) {
        Hide("DungeonInfo");
        Hide("MoveDungeon");
        return;
    }
    auto& scroll = Find<ScrollView>("ScrollView");
    scroll.ResetPosition();
    // Eleven rows fit, so scrolling is switched on from the twelfth.
    scroll.SetEnabled(dungeons.Count() > kRowsWithoutScrolling);
    SelectDungeon(*_dungeonList.Get(dungeons[0]->_idx));
}

void PopupDungeonManage::FillRow(Node& node, Dungeon& dungeon) {
    View row(node);
    const DesignDungeonData& design = *dungeon.GetDesignDungeon();
    // SelectDungeon and ReservesResetDungeon parse this name back into the index, so it must stay
    // a plain number.
    node.SetName(std::to_string(dungeon._idx));
    _dungeonList.Set(dungeon._idx, &node);
    row.SetText("Grade", Tables().String(design.GetDesignDungeonGrade()->_name));
    row.SetSprite("Attribute", design.GetAttributeSpriteName());
    row.SetText("Name", Tables().String(design._name));
    row.FillText("Size", dungeon.GetSize());
    row.FillText("Style", dungeon.GetStyle());
    row.FillText("Resource", dungeon.GetResource());
    row.FillText("Relic", dungeon.GetRelic());
    // An extension item type below 1 marks a design that cannot be extended; the row then says so
    // in place of level and limit.
    if (design._needExtendItemType >= 1) {
        row.FillText("Extend", dungeon._extend, design.GetDesignDungeonGrade()->_maxExtend);
    } else {
        row.SetText("Extend", Tables().String(Texts::kNotPossible));
    }
    Label& demand = row.LabelAt("Demand/Label");
    // The template comes from the layout text and is kept once for all rows, because
    // ChangeReserves overwrites the labels themselves.
    if (_formatDemand.empty()) _formatDemand = demand.LayoutText();
    _visitorsLabelList.Set(dungeon._idx, &demand);

    const bool isVisiting = GameData::Instance().IsExpedition();
    const auto event = RunningEvent(dungeon._idx);
    // At most one of these shows, since the comparison is by the address of the table entry. The
    // demand label below gives way to it.
    for (const Trouble& each : kTroubles) row.Show(each.node, event && TroubleOf(*event) == &each);
    row.Show("Demand", !event);
    // The four marks are hints for the player's own dungeons and stay off during a visit.
    row.Show("Marks/Extend", !isVisiting && DungeonRules::CanExtend(dungeon));
    row.Show("Marks/Remodel", !isVisiting && DungeonRules::CanRemodel(design));
    // A dungeon that has no reserves at all is not reported as empty, hence the first test.
    row.Show("Marks/Empty", !isVisiting && DungeonRules::HasReserves(dungeon) && dungeon.EmptyReserves());
    row.Show("Marks/Special", !isVisiting && design._type == DungeonKind::Special);
    // Unlike the marks above, this button does not depend on whether the player is visiting.
    row.Show("ReservesReset", DungeonRules::HasRechargeLeft(dungeon));
    row.Hide("Sellect");
}

void PopupDungeonManage::SelectDungeon(Node& row) {
    const std::int64_t dungeonIdx = ParseLong(row.Name());
    if (dungeonIdx == _selectDungeonIdx) return;
    if (_prevDungeon) _prevDungeon->SetActive(false);
    // What is remembered is the highlight node inside the row, not the row, so the next selection
    // can switch it off directly.
    _prevDungeon = &View(row).Show("Sellect");
    Show("MoveDungeon");
    UpdateDungeonInfo(dungeonIdx);
}

// The index is stored before anything else because ChangeProduction takes its dungeon from it.
void PopupDungeonManage::UpdateDungeonInfo(std::int64_t dungeonIdx) {
    _selectDungeonIdx = dungeonIdx;
    const auto dungeon = Inventory::Instance().GetDungeon(dungeonIdx);
    if (!dungeon) return;
    FillMonsterSlot(1, dungeon, dungeon->_monSlot1);
    FillMonsterSlot(2, dungeon, dungeon->_monSlot2);
    FillMonsterSlot(3, dungeon, dungeon->_monSlot3);
    ShowHeroCard(Find("DungeonInfo/Character/Card"), Inventory::Instance().GetCharacterData(dungeon->_charSlot1),
                 CardType::Character_Dungeon_Selected);
    // Size is the starting value and has no tab of its own, so the first selection opens on
    // Resource. After that the tab last chosen is kept from dungeon to dungeon.
    ChangeProduction(_curProduction == Production::Size ? Production::Resource : _curProduction);
    // The normal view is restored first: the detail panel on, all event panels off. ShowEvent may
    // then hide the panel again, so it has to come last.
    Show("DungeonInfo");
    for (const Trouble& each : kTroubles) Hide(each.node);
    const auto event = RunningEvent(dungeonIdx);
    if (event) ShowEvent(*event);
}

// Fills one of the slots, numbered from 1. An index without a monster draws an empty card and,
// having no condition, hides the badge nodes too.
void PopupDungeonManage::FillMonsterSlot(int slot, const Shared<Dungeon>& dungeon, std::int64_t monsterIdx) {
    View holder(Find(Format("DungeonInfo/Monster{0}", slot)));
    const auto monster = Inventory::Instance().GetMonsterData(monsterIdx);
    ShowMonsterCard(holder.GetNode().Find("Card"), monster, CardType::Monster_DungeonList_Selected);
    const auto condition = monster ? monster->GetDesignMonsterConditionPenalty(dungeon) : nullptr;
    holder.Show("Condition", condition != nullptr);
    holder.Show("Background", condition != nullptr);
    holder.Show("Tab", condition != nullptr);
    // The text is blanked along with the hidden sprites, so the previous dungeon's condition does
    // not linger.
    holder.SetText("ConditionLabel", condition ? Tables().String(condition->_name) : "");
    if (!condition) return;
    holder.SetSprite("Condition", condition->_image);
    holder.SetSprite("Background", condition->_outlineImage);
    holder.SetSprite("Tab", condition->_tabImage);
}

// Expects an event that came through RunningEvent. Its panel takes the place of the detail panel.
void PopupDungeonManage::ShowEvent(const DungeonEvent& event) {
    const Trouble& trouble = *TroubleOf(event);
    Hide("DungeonInfo");
    View panel(Find(trouble.node));
    panel.SetText("TimeLabel", TimeLeftText(trouble, event.getSpanTime()));
    panel.GetNode().SetActive(true);
}

// Shows what the selected dungeon yields on one tab, and for each yield whether the dungeon's stat
// or the producer holds it back.
void PopupDungeonManage::ChangeProduction(Production production) {
    _curProduction = production;
    const auto dungeon = Inventory::Instance().GetDungeon(_selectDungeonIdx);
    if (!dungeon) return;
    // Anything other than Resource is treated as Relic from here on, Size included.
    const bool isResource = production == Production::Resource;
    const DesignDungeonData& design = *dungeon->GetDesignDungeon();
    const auto producer = Inventory::Instance().GetCharacterData(dungeon->_charSlot1);
    // Without a producer the value is -1, which falls short of any requirement of 0 or more.
    const int produced = !producer    ? -1
                         : isResource ? producer->getProduce(true, true)
                                      : producer->getExcavate(true, true);
    const int current = isResource ? dungeon->GetResource() : dungeon->GetRelic();
    const int max = isResource ? dungeon->GetMaxResource() : dungeon->GetMaxRelic();
    SetSprite("DungeonInfo/Production/Resource", isResource ? "smalltab-yellow" : "smalltab-gray");
    SetSprite("DungeonInfo/Production/Relic", isResource ? "smalltab-gray" : "smalltab-yellow");

    DungeonYields yields;
    if (isResource) {
        if (const auto type = Tables().GetResourceType(design._resourceType)) yields = type->_resourceList;
    } else if (const auto type = Tables().GetRelicType(design._relicType)) {
        yields = type->_relicList;
    }
    constexpr int kProductionSlots = 6;
    for (int n = 1; n <= kProductionSlots; ++n) {
        Node& slot = Find(Format("DungeonInfo/Production/Slots/{0}", n));
        // Slots are cleared before the yield is looked up, so those beyond the end of a shorter
        // list are left blank.
        slot.DestroyChildren();
        const auto yield = yields.Get(n - 1);
        if (!yield) continue;
        // A yield whose requirement lies above the dungeon's maximum stays a card without content.
        // With a maximum of 50, a yield that needs 60 is not revealed.
        if (max < yield->_stat) {
            ShowItemCard(slot, {}, CardType::Item_Dungeon);
            continue;
        }
        ItemCard& card = ShowRewardCard(slot, yield->_itemId, yield->_itemCount, CardType::Item_Dungeon);
        // A yield needing 40 is open when both the dungeon's stat and the producer reach 40. At a
        // stat of 30 the card is barred with the level-up mark; at 45 with a producer of 20 it is
        // barred with the producer's mark, which is given the 40.
        if (current >= yield->_stat && produced >= yield->_stat) continue;
        card.setProhibition(true);
        card.setDungeonLevelUp(current < yield->_stat);
        if (current >= yield->_stat) card.setCharacterProduce(isResource, produced < yield->_stat ? yield->_stat : -1);
    }
}

// Switches the column of all rows between visitors and reserves, and remembers the choice for
// later redraws.
void PopupDungeonManage::ChangeReserves(bool isReserves) {
    constexpr int kTextReserves = 52241;
    constexpr int kTextNoReserves = 52242;
    constexpr Color kWhite{1, 1, 1, 1};
    constexpr Color kRed{1, 0, 0, 1};
    _isReserves = isReserves;
    Show("Header/Demand", !isReserves);
    Show("Header/Reserves", isReserves);
    for (const auto& [dungeonIdx, label] : _visitorsLabelList) {
        const auto dungeon = Inventory::Instance().GetDungeon(dungeonIdx);
        // A dungeon may have left the inventory, or a label its row, since the list was built;
        // such entries are passed over.
        if (!dungeon || !label) continue;
        // The colour is reset first because the same label may still be red from an earlier pass
        // over empty reserves.
        label->SetColor(kWhite);
        if (!isReserves) {
            const auto state = dungeon->GetDungeonState();
            label->SetText(Format(_formatDemand, dungeon->GetDemand(), dungeon->GetSize(),
                                  state ? Tables().String(state->_name) : ""));
        } else if (!DungeonRules::HasReserves(*dungeon)) {
            label->SetText(Tables().String(kTextNoReserves));
        } else if (dungeon->EmptyReserves()) {
            label->SetColor(kRed);
            label->SetText(Format(Tables().String(kTextReserves), 0));
        } else {
            label->SetText(Format(Tables().String(kTextReserves), DungeonRules::ReservesPercent(*dungeon)));
        }
    }
}

void PopupDungeonManage::UpdateReservesResetDungeon(std::int64_t dungeonIdx) {
    Node* row = RowOf(dungeonIdx);
    const auto dungeon = Inventory::Instance().GetDungeon(dungeonIdx);
    if (!row || !dungeon) return;
    View(*row).Show("ReservesReset", DungeonRules::HasRechargeLeft(*dungeon));
    View(*row).Show("Marks/Empty", DungeonRules::HasReserves(*dungeon) && dungeon->EmptyReserves());
    // Passing the current mode back in refreshes the texts without flipping the column.
    ChangeReserves(_isReserves);
}

void PopupDungeonManage::PlayResetEffect(std::int64_t dungeonIdx) {
    Node* row = RowOf(dungeonIdx);
    if (!row) return;
    Node& effect = row->Find("Demand/Effect");
    // Switching off first gives the effect a fresh start even if it was left on by an earlier
    // reset.
    effect.SetActive(false);
    effect.SetActive(true);
}

// Gives null both for a dungeon that is not listed and for a row whose node is gone, so callers
// need a single test.
Node* PopupDungeonManage::RowOf(std::int64_t dungeonIdx) const {
    const auto found = _dungeonList.Find(dungeonIdx);
    return found && *found ? found->Get() : nullptr;
}

void PopupDungeonManage::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close" || name == "Exit") return Close();
    if (name == "MoveDungeon") return MoveDungeon();
    if (name == "Resource") return ChangeProduction(Production::Resource);
    if (name == "Relic") return ChangeProduction(Production::Relic);
    if (name == "ChangeButton") return ChangeReserves(!_isReserves);
    if (name == "ReservesReset") return ReservesResetDungeon(button);
    // Rows have no fixed button name, as they are named after their dungeons. They are recognised
    // by their parent, after the named buttons have been ruled out.
    if (button.GetNode().Parent() && button.GetNode().Parent()->Name() == "Grid") SelectDungeon(button.GetNode());
}

void PopupDungeonManage::ReservesResetDungeon(Button& button) {
    // The button lies in its row, which is named after the dungeon.
    for (Node* node = button.GetNode().Parent(); node; node = node->Parent()) {
        // Climbs from the button until a node's parent is the grid; that node is the row, and its
        // name gives the dungeon. If no such ancestor exists, the press has no effect.
        if (node->Parent() && node->Parent()->Name() == "Grid")
            return DungeonRules::AskReservesCharge(ParseLong(node->Name()), DungeonRules::WhileVisiting::Ask);
    }
}

void PopupDungeonManage::MoveDungeon() {
    if (_selectDungeonIdx < 1) return ToastCenter("Select Dungeon!!!");
    const auto dungeon = Inventory::Instance().GetDungeon(_selectDungeonIdx);
    const auto design = dungeon ? dungeon->GetDesignDungeon() : nullptr;
    if (!design) return;
    // Only the player's own events; the list stays open beneath the event's popup.
    if (const auto event = Inventory::Instance().Realm::GetDungeonEvent(_selectDungeonIdx);
        event && event->isEventTime(true) && TroubleOf(*event)) {
        return PopupDungeonEventBase::Open(*event, dungeon);
    }
    // The index is copied out first, so nothing after Close needs to read this popup's members.
    const std::int64_t dungeonIdx = _selectDungeonIdx;
    Close();
    if (design->_type == DungeonKind::Fortress) {
        Popups().Show<PopupDungeonFortress>().InitPopup(dungeonIdx, true, PopupDungeon::Tab::State);
    } else {
        Popups().Show<PopupDungeon>().InitPopup(dungeonIdx, true, PopupDungeon::Tab::State);
    }
}

void PopupDungeonManage::onMonster() {
    // The detail view also shows dungeons found by the general lookup, but changing the monsters
    // requires the owner's. The flag passed on tells the picker it was opened from this list, so
    // it does not close itself after sending a deployment.
    const auto dungeon = Inventory::Instance().GetDungeonOnlyOwner(_selectDungeonIdx);
    if (dungeon) Popups().Show<PopupDungeonMonster>().InitPopup(dungeon, true);
}

void PopupDungeonManage::onCharacter() {
    const auto dungeon = Inventory::Instance().GetDungeonOnlyOwner(_selectDungeonIdx);
    if (dungeon) Popups().Show<PopupDungeonCharacter>().InitPopup(dungeon, true);
}
