/*
 * Lets the player pick the monsters for an owned dungeon and previews the effect on demand and
 * town income before anything is sent. _selectList holds the current choice and _prevMonIdx the
 * slots found on opening. For the preview the choice is written into the live dungeon record and
 * the town is calculated from it, so the old slots must be put back before the popup closes or
 * sends. Each change passes through ChoiceChanged, which writes the record and then redraws the
 * state, the income and the open tab. Confirm restores the record and sends the choice as a
 * request.
 */
#include "features/dungeon/popup_dungeon_monster.h"

#include <algorithm>

#include "design/core/battle/design_attribute.h"
#include "design/core/monsters/design_monster.h"
#include "design/core/monsters/design_monster_condition_penalty.h"
#include "design/feature/dungeon/design_dungeon.h"
#include "design/feature/dungeon/design_dungeon_state.h"
#include "design/feature/town/design_facility.h"
#include "design/feature/world/design_world.h"
#include "design/feature/world/design_world_type.h"
#include "design/table_manager.h"
#include "features/dungeon/dungeon_endpoints.h"
#include "features/dungeon/dungeon_rules.h"
#include "features/dungeon/popup_dungeon_visitor_info.h"
#include "features/town/town_economy.h"
#include "foundation/texts.h"
#include "model/monster.h"
#include "state/inventory.h"
#include "ui/cards/cards.h"
#include "ui/cards/lists/object_list_bottom.h"
#include "ui/cards/tool_tips/unit_tool_tips.h"
#include "ui/design_icons.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupDungeonMonster);

namespace {

// WriteSlots, the saved indexes and the arrow pairs spell out three slots by hand, so a different
// count needs changes there too.
constexpr int kPickerSlots = DungeonRules::kMonsterSlots;

// Maps a tab to its node path. The default branch also catches values that are no tab, so callers
// should pass a real one.
std::string_view TabNode(PopupDungeonMonster::eTab tab) {
    switch (tab) {
    case PopupDungeonMonster::eTab::State: return "TabBar/Tabs/State";
    case PopupDungeonMonster::eTab::IconmeFacility: return "TabBar/Tabs/IconmeFacility";
    default: return "TabBar/Tabs/SpecialFacility";
    }
}

/// A change of a count or an amount: more, less or the same, each in its own text.
std::string ChangeText(std::int64_t change, int more, int same, int less) {
    if (change >= 1) return Format(Tables().String(more), change);
    // The sign is dropped because the text itself says less: a change of -4 is shown with 4.
    if (change < 0) return Format(Tables().String(less), -change);
    return Tables().String(same);
}

}  // namespace

// The record is looked up again on each call and not held by the popup, so callers must handle a
// dungeon that is no longer owned.
Shared<Dungeon> PopupDungeonMonster::Held() const { return Inventory::Instance().GetDungeonOnlyOwner(_dungeonIdx); }

// Each slot yields one entry, 0 for an empty one, so positions survive: a choice of A, nothing and
// C gives A, 0, C.
List<std::int64_t> PopupDungeonMonster::Candidates() const {
    List<std::int64_t> slots;
    for (const auto& monster : _selectList) slots.Add(monster ? monster->_idx : 0);
    return slots;
}

// Overwrites the slots of the shared inventory record, not a copy, so whatever reads the dungeon
// afterwards sees these monsters. The list must have at least three entries.
void PopupDungeonMonster::WriteSlots(const List<std::int64_t>& slots) {
    const auto dungeon = Held();
    if (!dungeon) return;
    dungeon->_monSlot1 = slots[0];
    dungeon->_monSlot2 = slots[1];
    dungeon->_monSlot3 = slots[2];
}

void PopupDungeonMonster::InitPopup(const Shared<Dungeon>& dungeon, bool isOpenDungeonList) {
    _dungeonIdx = dungeon ? dungeon->_idx : 0;
    _isOpenDungeonList = isOpenDungeonList;
    const auto held = Held();
    const auto design = held ? held->GetDesignDungeon() : nullptr;
    // Leaves before any node is prepared when the dungeon is not held or has no design.
    if (!design) return CloseNow();
    const Inventory& inventory = Inventory::Instance();
    // This is the state to return to and to compare against, so it is taken before the first
    // preview touches the record.
    _prevMonIdx = {held->_monSlot1, held->_monSlot2, held->_monSlot3};
    for (int i = 0; i < kPickerSlots; ++i) _selectList[i] = inventory.GetMonsterData(_prevMonIdx[i]);

    Sprite& icon = Find<Sprite>("Header/Icon");
    SetDungeonIcon(*design, icon);
    AddFallenEvent(*design, icon.GetNode());
    const auto area = Tables().GetWorld(held->_worldId);
    const auto areaType = area ? Tables().GetWorldType(area->_type) : nullptr;
    SetText("Header/Title",
            Format("{0} : {1}", areaType ? Tables().String(areaType->_name) : "", Tables().String(design->_name)));
    SetSprite("Header/Attribute", design->GetAttributeSpriteName());

    // The strip raises its tool tip as it draws itself one layer above the popup.
    _monsterToolTip = &BaseCardToolTip::AddRaised<MonsterCardToolTip>(GetNode(), 0);
    for (int i = 0; i < kPickerSlots; ++i) {
        MonsterCard& card = ShowMonsterCard(Find(Format("Slots/Slot{0}/Card", i + 1)), Shared<Monster>{},
                                            CardType::Monster_Dungeon_Selected);
        // UnSelectCard reads the slot back from this name. It counts from 0, while the layout's
        // slot nodes count from 1.
        card.GetNode().SetName(std::to_string(i));
        card.GetNode().Get<Button>().onClick.Set(this, &PopupDungeonMonster::UnSelectCard);
        _monsterCard[i] = &card;
    }
    _objectList = &ObjectListBottom::AddTo(Find("PositionList"));
    _objectList->_toolTipScript = _monsterToolTip.Get();
    _objectList->init(CardType::Monster_Dungeon_SelectItem, kPickerSlots,
                      [this](Shared<BaseObject> data, bool isSelect) { SelectCard(data, isSelect); },
                      ObjectListBottom::Sort::None, {.isDeploySkip = true, .notSkipDungeonIdx = _dungeonIdx});
    // Monsters already deployed start out marked in the list, in step with _selectList.
    for (const auto& monster : _selectList) {
        if (monster) _objectList->Select(monster->_idx);
    }
    _objectList->ChangeDepth(GetNode().Get<Panel>().Depth() + 1);

    // Both arrays are indexed by the numeric value of the tab. Entry 0 is empty, which is why the
    // loops in UpdateTab begin at 1.
    _tabRoot = {nullptr, &Find("TabState"), &Find("TabIconmeFacility"), &Find("TabSpecialFacility")};
    _tabUpdateDelegate = {nullptr, &PopupDungeonMonster::UpdateTabState, &PopupDungeonMonster::UpdateTabIconmeFacility,
                          &PopupDungeonMonster::UpdateTabSpecialFacility};
    _tabOrderBtn = &Find<Button>("TabBar/SortArrow");
    _tabOrder = &Find<Sprite>("TabBar/SortArrow/Arrow");
    _incomeLabel = &LabelAt("Town/Income");
    _visitorLabel = &LabelAt("Town/Visitors");
    // UpdateIncome and UpdateTab return at once while this is unset, so it has to come before the
    // first draw and after the labels and tabs they use.
    isInit = true;
    // Set although nothing has been picked yet, because drawing a facility tab already rewrites
    // the record's slots.
    _isEdited = true;
    UpdateState();
    UpdateIncome();
    UpdateTab(eTab::State);
}

void PopupDungeonMonster::OnDestroy() {
    // However the popup ends, the dungeon keeps the slots it had until the server says otherwise.
    if (std::exchange(_isEdited, false)) WriteSlots({_prevMonIdx[0], _prevMonIdx[1], _prevMonIdx[2]});
}

// Called by the list when a card is marked or unmarked; the data may be something other than a
// monster, which is ignored.
void PopupDungeonMonster::SelectCard(const Shared<BaseObject>& data, bool isSelect) {
    const auto monster = data.As<Monster>();
    if (!monster) return;
    if (isSelect) {
        // A new monster takes the first empty slot: with A, nothing and C chosen, it lands in the
        // middle. If no slot is free, the choice stays as it was.
        for (auto& slot : _selectList) {
            if (slot) continue;
            slot = monster;
            break;
        }
    } else {
        // The match is by index, not by pointer, and the others keep their places, leaving a gap
        // for the next pick.
        for (auto& slot : _selectList) {
            if (slot && slot->_idx == monster->_idx) slot = nullptr;
        }
    }
    ChoiceChanged();
}

void PopupDungeonMonster::UnSelectCard(Button& button) {
    const int slot = ParseInt(button.GetNode().Name());
    if (slot < 0 || slot >= kPickerSlots || !_selectList[slot]) return;
    // Presses are ignored while the list is moving a card, so slot and list cannot drift apart
    // halfway.
    if (_objectList && _objectList->IsCardAnimation()) return;
    // The index is read before the slot is emptied, because the list needs it to release its own
    // mark.
    const std::int64_t idx = _selectList[slot]->_idx;
    _selectList[slot] = nullptr;
    _objectList->UnSelect(idx);
    ChoiceChanged();
}

void PopupDungeonMonster::ChoiceChanged() {
    // The record has to carry the choice before the calls below, since the income is calculated
    // from it.
    WriteSlots(Candidates());
    _isEdited = true;
    UpdateState();
    UpdateIncome();
    // UpdateTab refuses the tab that is already open. Setting the current tab to None first lets
    // the same tab through and forces its redraw.
    const eTab shown = std::exchange(_tab, eTab::None);
    UpdateTab(shown);
}

// Works out how many visitors each chosen monster draws, then redraws the slots, the arrows
// between them and the resulting dungeon state.
void PopupDungeonMonster::UpdateState() {
    const auto dungeon = Held();
    const auto design = dungeon ? dungeon->GetDesignDungeon() : nullptr;
    if (!design) return;
    const List<std::int64_t> slots = Candidates();
    std::array<int, 3> draws{};
    std::array<Shared<DesignMonsterConditionPenaltyData>, 3> conditions;
    const auto attribute = Tables().GetAttribute(design->_attribute);
    int top = 0;
    // The dungeon's style is the base of the demand. With a style of 50 and monsters drawing 30
    // and 20, the total is 100 and the highest draw 30.
    int total = dungeon->GetStyle();
    for (int i = 0; i < kPickerSlots; ++i) {
        if (!_selectList[i]) continue;
        // The whole choice is passed along, so a monster's condition can change when another slot
        // does; all slots are therefore worked out again each time.
        conditions[i] = _selectList[i]->GetDesignMonsterConditionPenalty(dungeon, slots);
        const DesignMonsterData& row = *_selectList[i]->getDesignData();
        int value = row._maxAdventurerValue;
        // A monster that is popular at the moment adds its bonus before the condition's penalty is
        // applied.
        if (Inventory::Instance().isPopularMonster(row._index)) value += row._maxAdventurerPopularValue;
        draws[i] = conditions[i] ? DungeonRules::Demand(value, conditions[i]->_penalty) : 0;
        total += draws[i];
        top = std::max(top, draws[i]);
    }
    const int style = dungeon->GetStyle();
    // All bars share one scale, taken from the highest draw and the style, so their lengths can be
    // compared with each other.
    const float scale = DungeonRules::BarScale(top, style);
    const auto share = [&](int value) { return static_cast<float>(value) / scale; };
    // The templates of the three slots and, at index 3, the style are saved before any label is
    // written. An empty slot blanks its label below, and its template would be lost.
    for (int i = 0; i < 4; ++i) {
        Label& label = LabelAt(i < 3 ? Format("Slots/Slot{0}/Value", i + 1) : std::string("Style/Value"));
        if (_formatBar[i].empty()) _formatBar[i] = label.Text();
    }
    SetValue("Style/Bar", share(style));
    SetText("Style/Value", Format(_formatBar[3], style));

    for (int i = 0; i < kPickerSlots; ++i) {
        View slot(Find(Format("Slots/Slot{0}", i + 1)));
        const auto& monster = _selectList[i];
        ShowMonsterCard(slot.GetNode().Find("Card"), monster, CardType::Monster_Dungeon_Selected);
        const auto& condition = conditions[i];
        slot.Show("Bar", monster != nullptr);
        slot.Show("Condition", condition != nullptr);
        slot.Show("Frame", condition != nullptr);
        const DesignMonsterData* row = monster ? monster->getDesignData().Get() : nullptr;
        const bool isGood = row && row->_attribute == design->_attribute;
        // Bad means that the dungeon's attribute names the monster's as the one in its win field.
        // Where both tests hold, Bad is shown and Good is not.
        const bool isBad = row && attribute && attribute->_winAttribute == row->_attribute;
        slot.Show("Bad", isBad);
        slot.Show("Good", isGood && !isBad);
        slot.SetText("Name", row ? Tables().String(row->_name) : "");
        slot.SetText("ConditionLabel", condition ? std::to_string(condition->_index) : "");
        slot.SetText("Value", monster ? Format(_formatBar[i], draws[i]) : "");
        // Texts and visibility are already set for an empty slot; what follows needs a monster,
        // and after the next test a condition.
        if (!monster) continue;
        slot.SetValue("Bar", share(draws[i]));
        if (!condition) continue;
        slot.SetSprite("Condition", condition->_image);
        slot.SetSprite("Frame", condition->_outlineImage);
    }
    // The pairs use slot numbers from 1 and close the ring. Each has two arrows, such as Arrow12
    // and Arrow21.
    constexpr std::array<std::pair<int, int>, 3> kPairs{{{1, 2}, {2, 3}, {3, 1}}};
    for (const auto& [a, b] : kPairs) {
        const auto& first = _selectList[a - 1];
        const auto& second = _selectList[b - 1];
        const bool both = first && second;
        const std::string forth = Format("Arrows/Arrow{0}{1}", a, b);
        const std::string back = Format("Arrows/Arrow{0}{1}", b, a);
        Show(forth, both);
        Show(back, both);
        if (!both) continue;
        // The relation is asked from each side separately, as the first monster's view of the
        // second may differ from the reverse.
        SetSprite(forth, first->CheckMonsterRelationConditionToArrow(second->_designId));
        SetSprite(back, second->CheckMonsterRelationConditionToArrow(first->_designId));
    }

    const int size = dungeon->GetSize();
    // The state comes from the total set against the dungeon's size, the same two numbers the
    // label below shows. If no state matches, the name stays blank.
    const auto state = Dungeon::StateAt(Dungeon::StatePercent(total, size));
    SetText("State/Name", state ? Tables().String(state->_name) : "");
    Label& demand = LabelAt("State/Demand");
    if (_formatDemand.empty()) _formatDemand = demand.Text();
    demand.SetText(Format(_formatDemand, total, size));
}

void PopupDungeonMonster::UpdateIncome() {
    if (!isInit) return;
    // The town is read after a new calculation; without it the labels would still show the result
    // for the earlier slots.
    TownEconomy::Calculation();
    const auto town = TownEconomy::GetTown();
    if (_incomeFormat.empty()) _incomeFormat = _incomeLabel->Text();
    _incomeLabel->SetText(Format(_incomeFormat, town->ShownIncome()));
    std::int64_t visitors = 0;
    // Demand is summed over all kinds of adventurers, so entries of 12 and 8 read as 20 guests.
    for (const auto& [kind, entry] : town->_adventurer) visitors += entry._demand;
    _visitorLabel->SetText(Format(Tables().String(Texts::kGuests), visitors));
}

void PopupDungeonMonster::UpdateTab(eTab tab) {
    // Asking for the open tab again does nothing, so a caller that wants a redraw has to reset
    // _tab first, as ChoiceChanged does.
    if (!isInit || tab == _tab || tab == eTab::None || tab == eTab::Max) return;
    _tab = tab;
    for (int each = 1; each < 4; ++each) _tabRoot[each]->SetActive(each == static_cast<int>(tab));
    for (int each = 1; each < 4; ++each)
        Show(Format("{0}/On", TabNode(static_cast<eTab>(each))), each == static_cast<int>(tab));
    // Opening a tab puts the arrow back to its starting direction, and with it the sort order.
    // This precedes the tab's updater, which reads the arrow.
    _tabOrder->SetSprite("tri-up");
    _tabOrderBtn->GetNode().SetActive(tab != eTab::State);
    (this->*_tabUpdateDelegate[static_cast<int>(tab)])();
}

void PopupDungeonMonster::UpdateTabOrder() {
    // Flips the arrow and runs the open tab's updater directly. Going through UpdateTab would be
    // refused for the same tab.
    _tabOrder->SetSprite(IsAscending() ? "tri" : "tri-up");
    if (_tab != eTab::None && _tab != eTab::Max) (this->*_tabUpdateDelegate[static_cast<int>(_tab)])();
}

// The arrow's sprite name is itself the stored sort order, so these sprite names cannot be changed
// on their own.
bool PopupDungeonMonster::IsAscending() const { return _tabOrder->SpriteName() != "tri"; }

// Puts changed rows first, then owned ones, then the lower number: a changed row with number 9
// comes before an unchanged, owned row with number 1. The tabs use it while IsAscending holds.
// Equal keys give false, as the sort requires.
bool PopupDungeonMonster::SortByTabDesc(const RowKey& a, const RowKey& b) {
    if (a.changed != b.changed) return a.changed;
    if (a.owned != b.owned) return a.owned;
    return a.number < b.number;
}

// Calculates the town twice, with the old slots and with the choice, and lets the caller read the
// result after each. The choice comes second on purpose: record and town are then left in the
// previewed state. The first callback has to copy what it needs, because the town is calculated
// anew after it.
void PopupDungeonMonster::BeforeAndAfter(const std::function<void()>& before, const std::function<void()>& after) {
    WriteSlots({_prevMonIdx[0], _prevMonIdx[1], _prevMonIdx[2]});
    TownEconomy::Calculation();
    before();
    WriteSlots(Candidates());
    TownEconomy::Calculation();
    after();
}

void PopupDungeonMonster::UpdateTabIconmeFacility() {
    struct Line {
        Shared<DesignFacilityData> facility;
        FacilityReportTownPramOutPutData before, after;
        RowKey key;
    };
    List<Line> lines;
    for (const auto& facility : Tables().GetFacilityList(FacilityBuildType::Profit)) lines.Add({facility, {}, {}, {}});
    const auto read = [&](bool isAfter) {
        const auto town = TownEconomy::GetTown();
        for (Line& line : lines) {
            // A facility missing from the calculated town counts as all zeros, so one that appears
            // or vanishes still gives a proper difference.
            const auto found = town->_facility.find(line.facility->_index);
            (isAfter ? line.after : line.before) =
                found == town->_facility.end() ? FacilityReportTownPramOutPutData{} : found->second;
        }
    };
    BeforeAndAfter([&] { read(false); }, [&] { read(true); });
    for (Line& line : lines) {
        // A row counts as changed by its demand alone; a difference in income by itself does not
        // move it up.
        line.key = {line.after._demand != line.before._demand,
                    Inventory::Instance().GetTownCount(line.facility->_index) > 0, line.facility->_index};
    }
    const bool ascending = IsAscending();
    std::ranges::sort(lines, [&](const Line& a, const Line& b) {
        return ascending ? SortByTabDesc(a.key, b.key) : SortByTab(a.key, b.key);
    });
    Find<Grid>("TabIconmeFacility/ScrollView/Grid")
        .Show(lines.Count(), Find("Prefab_Income"), [&](Node& row, int index) {
            const Line& line = lines[index];
            View view(row);
            view.SetText("Name", Tables().String(line.facility->_name));
            view.SetText("Count", Format("{0}/{1}", line.after._demand, line.after._supply));
            view.SetText("CountChange", ChangeText(line.after._demand - line.before._demand, 51903, 51904, 51905));
            // Both amounts are cut to whole units before they are subtracted, so the change agrees
            // with the incomes shown. Profits of 1250 and 1190 become 12 and 11, a change of 1.
            const std::int64_t income = static_cast<std::int64_t>(line.after._profit / 100);
            const std::int64_t was = static_cast<std::int64_t>(line.before._profit / 100);
            view.SetText("Income", Format("{0:F0}", income));
            view.SetText("IncomeChange", ChangeText(income - was, 51906, 51907, 51908));
        });
    Find<ScrollView>("TabIconmeFacility/ScrollView").ResetPosition();
}

void PopupDungeonMonster::UpdateTabSpecialFacility() {
    constexpr int kTextBuilt = 51911;
    constexpr int kTextActive = 51909;
    constexpr int kTextIdle = 51910;
    struct Line {
        Shared<DesignFacilityData> facility;
        bool before = false, after = false;
        RowKey key;
    };
    List<Line> lines;
    for (const auto& facility : Tables().GetFacilityList(FacilityBuildType::Special)) lines.Add({facility});
    // Here the comparison is whether each facility is active under the old slots and under the
    // choice, without any amounts.
    BeforeAndAfter(
        [&] {
            for (Line& line : lines) line.before = TownEconomy::MyTown::IsActiveFacilitySpecial(*line.facility);
        },
        [&] {
            for (Line& line : lines) line.after = TownEconomy::MyTown::IsActiveFacilitySpecial(*line.facility);
        });
    bool anyChanged = false;
    for (Line& line : lines) {
        // Ties are settled by the facility's order field, where the income tab uses its index.
        line.key = {line.after != line.before, Inventory::Instance().GetTownCount(line.facility->_index) > 0,
                    line.facility->_order};
        anyChanged |= line.key.changed;
    }
    const bool ascending = IsAscending();
    std::ranges::sort(lines, [&](const Line& a, const Line& b) {
        return ascending ? SortByTabDesc(a.key, b.key) : SortByTab(a.key, b.key);
    });
    Find<Grid>("TabSpecialFacility/ScrollView/Grid")
        .Show(lines.Count(), Find("Prefab_Special"), [&](Node& row, int index) {
            const Line& line = lines[index];
            View view(row);
            view.SetText("Name", Tables().String(line.facility->_name));
            view.SetText("Built",
                         Format(Tables().String(kTextBuilt), Inventory::Instance().GetTownCount(line.facility->_index),
                                line.facility->_canMaxBuild));
            view.SetText("Active", Tables().String(line.after ? kTextActive : kTextIdle));
            view.Show("Change", line.key.changed);
        });
    Find<ScrollView>("TabSpecialFacility/ScrollView").ResetPosition();
    // The mark on the tab itself lights up when at least one facility was switched on or off by
    // the choice.
    Show("TabBar/Tabs/SpecialFacility/Change", anyChanged);
}

void PopupDungeonMonster::Message(Button& button) {
    const std::string& name = button.Name();
    // Cleared on each press, so a detail request from an earlier press does not affect a later
    // confirmation.
    _isOpenDungeonDetail = false;
    if (name == "Close") {
        WriteSlots({_prevMonIdx[0], _prevMonIdx[1], _prevMonIdx[2]});
        _isEdited = false;
        return Close();
    }
    if (name == "SortArrow") return UpdateTabOrder();
    // The arrows wrap around at the ends. Between them they step by one in the enum's numeric
    // value, so the three tabs must stay consecutive.
    if (name == "ArrowLeft")
        return UpdateTab(_tab == eTab::State ? eTab::SpecialFacility : static_cast<eTab>(static_cast<int>(_tab) - 1));
    if (name == "ArrowRight")
        return UpdateTab(_tab == eTab::SpecialFacility ? eTab::State : static_cast<eTab>(static_cast<int>(_tab) + 1));
    if (name == "Setting") return Confirm(&button);
    if (name == "Detail") {
        const auto dungeon = Held();
        if (!dungeon) return;
        const List<std::int64_t> candidates = Candidates();
        if (dungeon->_monSlot1 == candidates[0] && dungeon->_monSlot2 == candidates[1] &&
            dungeon->_monSlot3 == candidates[2])
            return Popups().Show<PopupDungeonVisitorInfo>().InitPopup(_dungeonIdx);
        // Tells Confirm to send even an unchanged choice and to leave the popup open.
        _isOpenDungeonDetail = true;
        Confirm(&button);
    }
}

void PopupDungeonMonster::Confirm(Button* button) {
    const auto dungeon = Held();
    if (!dungeon) return;
    const bool isDetail = _isOpenDungeonDetail;
    // The record goes back to the slots it had before anything is sent. The choice is not lost,
    // since Candidates reads it from _selectList.
    WriteSlots({_prevMonIdx[0], _prevMonIdx[1], _prevMonIdx[2]});
    _isEdited = false;
    const List<std::int64_t> candidates = Candidates();
    // An unchanged choice needs no request, so the popup just closes, unless the details were
    // asked for.
    if (!isDetail && candidates[0] == _prevMonIdx[0] && candidates[1] == _prevMonIdx[1] &&
        candidates[2] == _prevMonIdx[2])
        return Close();
    const auto event = Inventory::Instance()._dicDungeonEvent.Get(_dungeonIdx);
    // While an event runs in the dungeon the deployment is refused with a message and the popup
    // stays open.
    if (event && event->isEventTime(true)) return ToastCenter(Texts::kDungeonUnderAttack);
    SendRequest<WWWDeployDungeon>(
        [&](auto& input) {
            input._dungeonIdx = dungeon->_idx;
            input._dungeonId = dungeon->_dungeonId;
            input._monSlot1 = candidates[0];
            input._monSlot2 = candidates[1];
            input._monSlot3 = candidates[2];
            // The producer is sent along as it stands, since this popup changes the monster slots
            // alone.
            input._charSlot1 = dungeon->_charSlot1;
        },
        button);
    // Closes without waiting for the answer, except when details were requested or the popup was
    // opened from the dungeon list.
    if (!isDetail && !_isOpenDungeonList) Close();
}
