/*
 * Counts a dungeon's visitors by kind and lists them in a popup under one of five tabs: the total,
 * the style alone, or one of three monster slots. InitPopup resolves the dungeon, fills the top
 * area and then picks the total; ChangeTab moves the selection mark, recounts through VisitorsOf
 * and rebuilds the rows. The counts stay in _curAdventurerList and the rows read them through
 * pointers, so the recount has to come before the rebuild. VisitorsOf is static and touches no
 * popup state, so it needs no open popup.
 */
#include "features/dungeon/popup_dungeon_visitor_info.h"

#include "design/core/heroes/domain/design_adventurer.h"
#include "design/core/monsters/design_monster.h"
#include "design/feature/dungeon/design_dungeon.h"
#include "design/feature/dungeon/design_dungeon_state.h"
#include "design/feature/town/design_facility.h"
#include "design/table_manager.h"
#include "features/dungeon/dungeon_rules.h"
#include "foundation/log.h"
#include "model/monster.h"
#include "state/inventory.h"
#include "state/records/town.h"
#include "ui/cards/cards.h"
#include "ui/design_icons.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupDungeonVisitorInfo);

namespace {

constexpr int kFacilityPlaces = 6;

// Slots count from 1, and whatever is neither 1 nor 2 yields the third slot, so callers keep
// within 1 to 3.
std::int64_t SlotOf(const Dungeon& dungeon, int slot) {
    return slot == 1 ? dungeon._monSlot1 : slot == 2 ? dungeon._monSlot2 : dungeon._monSlot3;
}

/// Spreads so many visitors over the kinds of a list, each up to its count, in the list's order.
int Spread(std::map<int, TownEconomy::Adventurer>& into, const OrderedMap<int, int>& kinds, int visitors) {
    // With kinds {1: 3, 2: 4}, 5 visitors become 3 and 2 and the result is 0; 9 visitors become 3
    // and 4 and the result is 2, the ones that found no place.
    for (const auto& [kind, count] : kinds) {
        if (visitors <= 0) break;
        // The entry is created on first use and added to afterwards, so several calls on the same
        // map sum up by kind.
        TownEconomy::Adventurer& entry = into[kind];
        entry._index = kind;
        const int taken = std::min(visitors, count);
        entry._demand += taken;
        visitors -= taken;
    }
    return visitors;
}

}  // namespace

std::map<int, PopupDungeonVisitorInfo::Adventurer> PopupDungeonVisitorInfo::VisitorsOf(const Shared<Dungeon>& dungeon,
                                                                                       Tab tab) {
    std::map<int, Adventurer> visitors;
    const auto design = dungeon ? dungeon->GetDesignDungeon() : nullptr;
    // An unresolved dungeon or design gives an empty map, not an error.
    if (!design) return visitors;
    if (tab == Tab::SumVisitor || tab == Tab::BasicVisitor)
        Spread(visitors, design->_adventurerList, dungeon->GetStyle());
    if (tab == Tab::BasicVisitor) return visitors;
    for (int slot = 1; slot <= DungeonRules::kMonsterSlots; ++slot) {
        // A monster tab's enum value equals its slot number (Monster1 is 1), so the order of Tab
        // matters here and in InitPopup.
        if (tab != Tab::SumVisitor && static_cast<int>(tab) != slot) continue;
        const auto monster = Inventory::Instance().GetMonsterData(SlotOf(*dungeon, slot));
        if (!monster) continue;
        const DesignMonsterData& row = *monster->getDesignData();
        // The monster's regular list fills first. What it can't hold goes on to the popular list,
        // but only while this monster is popular; otherwise the remainder appears under no kind.
        const int left = Spread(visitors, row._adventurerList, DungeonRules::MonsterDemand(*monster, dungeon));
        if (Inventory::Instance().isPopularMonster(row._index)) Spread(visitors, row._popularAdventurerList, left);
    }
    if (tab != Tab::SumVisitor) return visitors;
    // The sum takes the full demands, as InitPopup does, so it also counts visitors that no list
    // had a place for.
    int sum = dungeon->GetStyle();
    for (int slot = 1; slot <= DungeonRules::kMonsterSlots; ++slot) {
        if (const auto monster = Inventory::Instance().GetMonsterData(SlotOf(*dungeon, slot)))
            sum += DungeonRules::MonsterDemand(*monster, dungeon);
    }
    // Those beyond the room are lost, taken from the highest kinds first.
    int excess = sum - dungeon->GetSize();
    // With room for 10 and a sum of 13 the excess is 3: a highest kind of 2 loses both, and the
    // next one down loses 1. _demand keeps its full value and only _demandMinus records the loss.
    // With no excess the loop does nothing.
    for (auto entry = visitors.rbegin(); entry != visitors.rend() && excess >= 1; ++entry) {
        entry->second._demandMinus = std::min(entry->second._demand, excess);
        excess -= entry->second._demandMinus;
    }
    return visitors;
}

void PopupDungeonVisitorInfo::InitPopup(std::int64_t dungeonIdx) {
    _dungeon = Inventory::Instance().GetDungeon(dungeonIdx);
    _designDungeon = _dungeon ? _dungeon->GetDesignDungeon() : nullptr;
    if (!_designDungeon) return CloseNow();
    _topInfo = &Find("TopInfo");
    _prefabVisitorInfoSet = &Find("Prefab_VisitorInfoSet");
    _scrollView = &Find<ScrollView>("List/ScrollView");
    _grid = &Find<Grid>("List/ScrollView/Grid");
    _isFacility = &Find<Sprite>("Samples/IsFacility");
    _noFacility = &Find<Sprite>("Samples/NoFacility");

    View top(*_topInfo);
    _sumAdventurer = _dungeon->GetStyle();
    for (int slot = 1; slot <= DungeonRules::kMonsterSlots; ++slot) {
        const auto monster = Inventory::Instance().GetMonsterData(SlotOf(*_dungeon, slot));
        if (monster) _sumAdventurer += DungeonRules::MonsterDemand(*monster, _dungeon);
        Node& holder = top.GetNode().Find(Format("Monsters/Slot{0}/Card", slot));
        MonsterCard& card = ShowMonsterCard(holder, monster, CardType::Monster_Dungeon_VisitorInfo);
        // The card's name carries its slot less one, and SelectMonsterCard adds the one back: slot
        // 1 is named "0" and selects Monster1.
        card.GetNode().SetName(std::to_string(slot - 1));
        card.GetNode().Get<Button>().onClick.Set(this, &PopupDungeonVisitorInfo::SelectMonsterCard);
        _selectObject.Set(static_cast<Tab>(slot), &top.GetNode().Find(Format("Monsters/Slot{0}/Select", slot)));
    }
    _dungeonSize = _dungeon->GetSize();
    const auto state = Dungeon::StateAt(Dungeon::StatePercent(_sumAdventurer, _dungeonSize));
    top.SetText("State", state ? Tables().String(state->_name) : "");
    Label& demand = top.LabelAt("Demand");
    // The pattern is read from the label only once, because the next line overwrites it with
    // numbers; a later InitPopup would find no placeholders left there.
    if (_formatDemand.empty()) _formatDemand = demand.Text();
    demand.SetText(Format(_formatDemand, _sumAdventurer, _dungeonSize));
    Sprite& icon = top.GetNode().Find<Sprite>("Tabs/SumVisitor/Icon");
    SetDungeonIcon(*_designDungeon, icon);
    AddFallenEvent(*_designDungeon, icon.GetNode());
    _selectObject.Set(Tab::SumVisitor, &top.GetNode().Find("Tabs/SumVisitor/Select"));
    _selectObject.Set(Tab::BasicVisitor, &top.GetNode().Find("Tabs/BasicVisitor/Select"));

    _facilityList.clear();
    // Several towns may have the same facility, so each id is kept once.
    for (const auto& town : Inventory::Instance().GetTownFacilityList()) {
        if (!_facilityList.Contains(town->_facilityId)) _facilityList.Add(town->_facilityId);
    }
    ChangeTab(Tab::SumVisitor);
}

void PopupDungeonVisitorInfo::ChangeTab(Tab tab) {
    // _curTab starts at Max, which is no real tab, so the first selection gets past this check and
    // fills the list.
    if (tab == _curTab) return;
    _curTab = tab;
    for (const auto& [each, mark] : _selectObject) {
        if (mark) mark->SetActive(each == tab);
    }
    Calculation();
    BuildRows();
}

void PopupDungeonVisitorInfo::Calculation() { _curAdventurerList = VisitorsOf(_dungeon, _curTab); }

void PopupDungeonVisitorInfo::BuildRows() {
    List<const Adventurer*> shown;
    for (const auto& [kind, entry] : _curAdventurerList) {
        // Spread can leave an entry at zero, for a kind whose count is zero; such kinds get no
        // row.
        if (entry._demand >= 1) shown.Add(&entry);
    }
    const bool isSum = _curTab == Tab::SumVisitor;
    // The callback refers to locals of this method, so it is valid only while Show runs.
    _grid->Show(shown.Count(), *_prefabVisitorInfoSet, [&](Node& row, int index) {
        const Adventurer& entry = *shown[index];
        View view(row);
        const auto kind = Tables().GetAdventurer(entry._index);
        view.SetText("Name", kind ? Tables().String(kind->_name) : "");
        view.SetText("Count", std::to_string(entry._demand));
        view.Show("Minus", isSum && entry._demandMinus >= 1);
        if (isSum && entry._demandMinus >= 1) view.SetText("Minus", Format("(–{0})", entry._demandMinus));
        List<int> demanded;
        if (kind) {
            for (const auto& [facilityId, count] : kind->_demandFacilityList) demanded.Add(facilityId);
        }
        // Places count from 1 and the list from 0. Places without a facility are hidden, and
        // facilities beyond the sixth get no place.
        for (int place = 1; place <= kFacilityPlaces; ++place) {
            Node& slot = row.Find(Format("Facilities/Facility{0}", place));
            const bool has = place <= demanded.Count();
            slot.SetActive(has);
            if (!has) continue;
            const int facilityId = demanded[place - 1];
            const auto facility = Tables().GetFacility(facilityId);
            View(slot).SetText("Label", facility ? Tables().String(facility->_name) : "");
            // The two sample sprites only lend their image: one for facilities the town list
            // holds, the other for those it lacks.
            const Sprite& sample = _facilityList.Contains(facilityId) ? *_isFacility : *_noFacility;
            slot.Find<Sprite>("Sprite").SetSprite(sample.AtlasPath(), sample.SpriteName());
        }
    });
    _scrollView->ResetPosition();
}

void PopupDungeonVisitorInfo::SelectMonsterCard(Button& card) {
    ChangeTab(static_cast<Tab>(ParseInt(card.GetNode().Name()) + 1));
}

void PopupDungeonVisitorInfo::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") return Close();
    if (name == "SumVisitor") return ChangeTab(Tab::SumVisitor);
    if (name == "BasicVisitor") ChangeTab(Tab::BasicVisitor);
}
