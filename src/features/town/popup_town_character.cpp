/*
 * Keeps a working choice of heroes for the town, redraws it at each change and sends it when the
 * popup is dismissed. InitPopup builds the strip and fills _selectList from the town's slots.
 * After that the strip's callback leads to SelectCard and a click on a filled slot to
 * UnSelectCard, and both redraw through UpdateCharacterList, which works from _selectList. The
 * effect text comes from DeployEffectOf, which sums the skills of the heroes it is given and reads
 * no state of the popup. Message compares the choice with the town's slots and sends it if they
 * differ.
 */
#include "features/town/popup_town_character.h"

#include "design/core/battle/design_skill_function.h"
#include "design/core/heroes/design_character_function.h"
#include "design/feature/town/design_facility.h"
#include "design/feature/town/design_town.h"
#include "design/table_manager.h"
#include "features/town/town_staff_endpoints.h"
#include "foundation/texts.h"
#include "model/character.h"
#include "platform/widgets/scroll_view.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/town.h"
#include "ui/cards/cards.h"
#include "ui/cards/lists/object_list_bottom.h"
#include "ui/cards/lists/party_pick.h"
#include "ui/cards/tool_tips/tool_tips.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupTownCharacter);

namespace {

// Lists a facility id once even if the town has several of that kind. DeployEffectOf adds the
// skills once per id, so a repeated id would count them twice.
List<int> TownFacilityIds() {
    List<int> ids;
    for (const auto& facility : Inventory::Instance().GetTownFacilityList()) {
        if (!ids.Contains(facility->_facilityId)) ids.Add(facility->_facilityId);
    }
    return ids;
}

/// Adds `increment` to the summed function of the type under `key`; the maps keep the order of first insertion.
void Accumulate(PopupTownCharacter::DeployEffect& effect, int key, const DesignSkillFunctionData& function,
                int increment) {
    // The sum goes into a record of its own, so the function passed in stays as it was. Type and
    // condition are copied because the redraw reads the condition back to find the facility's
    // name.
    auto& byType = effect.GetOrAdd(key);
    auto entry = byType.Get(function._type);
    if (!entry) entry = MakeShared<DesignSkillFunctionData>();
    entry->_type = function._type;
    entry->_condition = function._condition;
    entry->_value += increment;
    byType.Set(function._type, entry);
}

/// A hero's own skill counts in proportion to the stat, over `scale`; the same from equipment counts at face value.
void AddSkills(PopupTownCharacter::DeployEffect& effect, const Shared<Character>& hero, SkillKind kind, int condition,
               int stat, double scale) {
    // Skill values are in ten-thousandths with 10000 as the neutral point, so the part above it is
    // what counts. With a stat of 200 and a value of 10500, 200 * 500 = 100000, which gives 1000
    // over a scale of 100, shown as 10 percent. The product is formed in 64 bits before it is
    // narrowed.
    for (const auto& function : Character::GetSkillExceptItem(hero, kind, condition)) {
        const int weighted = ToInt32(static_cast<std::int64_t>(stat) * (function->_value - 10000));
        Accumulate(effect, condition, *function, ToInt32(weighted / scale));
    }
    // Neither stat nor scale enters here: a value of 10500 on equipment adds 500, shown as 5
    // percent, whoever wears it.
    for (const auto& function : Character::GetSkillByItem(hero, kind, condition))
        Accumulate(effect, condition, *function, function->_value - 10000);
}

}  // namespace

// Gives 0 when the town has no design row; CutToMaxHeroes would then empty the selection.
int PopupTownCharacter::MaxHeroes() const {
    const auto town = Tables().GetTown(Inventory::Instance().GetTownState(true)->_townId);
    return town ? town->_characterEquipment : 0;
}

// There is no strip while IsExpedition() holds, so in that state this may be called only after
// _effectScrollView is set.
int PopupTownCharacter::ToolTipBase() const {
    return _effectScrollView ? _effectScrollView->GetPanel().Depth()
                             : _characterList->getScrollView().GetPanel().Depth();
}

void PopupTownCharacter::InitPopup() {
    // Its depth is set from the strip's and the effect view's, here and at every redraw.
    CharacterCardToolTip& toolTip = BaseCardToolTip::AddRaised<CharacterCardToolTip>(GetNode(), 0);
    // While IsExpedition() holds, no strip is made and no deployment is loaded; the redraw at the
    // end still runs.
    if (!GameData::Instance().IsExpedition()) {
        // Noted before the strip is made, because the steps below must still tell a first call
        // from a later one once _characterList is set.
        const bool isBuilt = _characterList != nullptr;
        if (!isBuilt) {
            _characterList = &ObjectListBottom::AddTo(Find("CharaterRoot/ObjectList"));
            _characterList->getScrollView().GetPanel().SetDepth(GetNode().Get<Panel>().Depth() + 1);
            _characterList->_toolTipScript = &toolTip;
        }
        _characterList->init(CardType::Character_Town_SelectItem, MaxHeroes(),
                             [this](const Shared<BaseObject>& data, bool isSelect) { SelectCard(data, isSelect); },
                             ObjectListBottom::Sort::Deploy, {.isDeploySkip = true});
        if (!isBuilt) {
            const int base = ToolTipBase();
            toolTip._panelDepth = base + 10;
            _characterList->ChangeDepth(base);
        }
        // A new strip shows every deployed hero, even beyond what the town takes now; one that stands keeps its
        // selection, cut to that.
        isBuilt ? CutToMaxHeroes() : LoadDeployment();
    }
    UpdateCharacterList();
}

// Empty slots (0) and heroes that the inventory does not find are passed over, so gaps close up:
// slots 5, 0, 7 give a selection of two heroes at positions 0 and 1.
void PopupTownCharacter::LoadDeployment() {
    _selectList.clear();
    for (const std::int64_t idx : Inventory::Instance().GetTownState(false)->GetCharSlots()) {
        const auto hero = idx != 0 ? Inventory::Instance().GetCharacterData(idx) : nullptr;
        if (!hero) continue;
        _selectList.Add(hero);
        _characterList->Select(idx);
    }
}

// Takes heroes from the back, so those chosen first stay: with five chosen and room for three, the
// fifth goes and then the fourth. The strip's mark is cleared along with the entry, to keep the
// two in step.
void PopupTownCharacter::CutToMaxHeroes() {
    while (_selectList.Count() > MaxHeroes()) {
        _characterList->UnSelect(_selectList.back()->_idx);
        _selectList.pop_back();
    }
}

void PopupTownCharacter::UpdateCharacterList() {
    const int maxHeroes = MaxHeroes();
    Grid& grid = Find<Grid>("CharaterRoot/CharacterSet");
    // Heroes beyond the limit get a slot too, so that they can be seen and taken out: four
    // deployed where the town takes three still make four slots. Positions past the selection show
    // an empty card.
    grid.Show(std::max(maxHeroes, _selectList.Count()), Find("Prefab_TownHeroSlot"), [&](Node& holder, int position) {
        holder.SetName(Format("{0}", position));
        const auto hero = _selectList.Get(position).As<Character>();
        CharacterCard& card = ShowHeroCard(holder, hero, CardType::Character_Town_Selected);
        // Should the grid reuse a card, its old handler would otherwise remain, and a slot that
        // has become empty would still answer clicks.
        card._btn->onClick.Clear();
        if (hero) card._btn->onClick.Add(this, [this, position](Button&) { UnSelectCard(position); });
    });
    FillText("CharaterRoot/EffectDesc/CountLabel", _selectList.Count(), maxHeroes);

    const List<int> owned = TownFacilityIds();
    std::string text;
    for (const auto& [key, byType] : GetDeployEffect()) {
        for (const auto& [type, function] : byType) {
            const auto row = Tables().GetDesignCharacterFunction(type);
            const std::string format = row ? Tables().String(row->_description) : "{0}";
            // Turns ten-thousandths into percent with at most two decimals: 500 becomes "5" and
            // 1250 becomes "12.5".
            const std::string percent = Format("{0:0.##}", (Decimal(function->_value) / 10000_m * 100_m).ToDouble());
            const auto kind = static_cast<SkillKind>(type);
            // These two kinds hold for the whole town and are summed under condition 0, so there
            // is no facility to name or to grey out.
            if (kind == SkillKind::deploy_facility || kind == SkillKind::deploy_facility_profit) {
                text += Format(format, percent) + "\n";
                continue;
            }
            const auto facility = function->_condition >= 1 ? Tables().GetFacility(function->_condition) : nullptr;
            const std::string line =
                Format(format, percent, facility ? Tables().String(facility->_name) : "designFacility Null");
            // Effects for facilities that the town lacks are still listed, but in grey, since they
            // would add nothing at present.
            text += (owned.Contains(function->_condition) ? line : Format("[5A5A5A]{0}[-]", line)) + "\n";
        }
    }
    // Set before ToolTipBase is asked, which from here on takes the effect view's depth instead of
    // the strip's.
    _effectScrollView = &Find<ScrollView>("CharaterRoot/EffectDesc/ScrollView");
    if (auto* toolTip = GetNode().TryGet<CharacterCardToolTip>()) toolTip->_panelDepth = ToolTipBase() + 10;
    SetText("CharaterRoot/EffectDesc/ScrollView/Effect", text);
    _effectScrollView->ResetPosition();
}

PopupTownCharacter::DeployEffect PopupTownCharacter::GetDeployEffect() const {
    return DeployEffectOf(_selectList, TownFacilityIds());
}

OrderedMap<int, OrderedMap<int, Shared<DesignSkillFunctionData>>> DeployEffectOf(const List<Shared<BaseObject>>& heroes,
                                                                                 const List<int>& owned) {
    PopupTownCharacter::DeployEffect effect;
    // Production skills are weighted by the produce stat and profit skills by the transport stat.
    // The scale of 20 makes a skill tied to one facility count five times as much as a town-wide
    // one: a stat of 100 and a value of 10200 give 1000 here, but 200 over 100.
    const auto addFacility = [&](const Shared<Character>& hero, int facilityId, int produce, int transport) {
        AddSkills(effect, hero, SkillKind::deploy_facility_condition, facilityId, produce, 20.0);
        AddSkills(effect, hero, SkillKind::deploy_facility_profit_condition, facilityId, transport, 20.0);
    };
    for (const auto& object : heroes) {
        const auto hero = object.As<Character>();
        const int produce = hero->getProduce(true, true);
        const int transport = hero->getTransport(true, true);
        AddSkills(effect, hero, SkillKind::deploy_facility, 0, produce, 100.0);
        AddSkills(effect, hero, SkillKind::deploy_facility_profit, 0, transport, 100.0);
        for (const int id : owned) addFacility(hero, id, produce, transport);
    }
    // A second pass over the heroes, because the map keeps the order of insertion. In a single
    // pass the first hero's skills for lacking facilities would come before the second hero's for
    // owned ones.
    for (const auto& object : heroes) {
        const auto hero = object.As<Character>();
        const int produce = hero->getProduce(true, true);
        const int transport = hero->getTransport(true, true);
        for (const auto& [id, facility] : Tables().GetFacilityList()) {
            if (!owned.Contains(id)) addFacility(hero, id, produce, transport);
        }
    }
    return effect;
}

// Adding a hero who is already in the list changes nothing, so a repeated call from the strip
// cannot give him two slots or count his skills twice.
void PopupTownCharacter::SelectCard(const Shared<BaseObject>& data, bool isSelect) {
    if (isSelect) {
        if (!_selectList.Contains(data)) _selectList.Add(data);
    } else {
        _selectList.Remove(data);
    }
    UpdateCharacterList();
}

// The hero has to leave both the selection and the strip, so both go to GiveBack; the redraw
// follows only when it returns true.
void PopupTownCharacter::UnSelectCard(int position) {
    if (GameData::Instance().IsExpedition()) return ToastTop(Texts::kOtherLords);
    if (_characterList && PartyPick::GiveBack(_selectList, *_characterList, _selectList.Get(position)))
        UpdateCharacterList();
}

// Closes directly and not by way of Message, which would send the choice. The new popup is fetched
// from Popups(), so no member of this one is used after it has closed.
void PopupTownCharacter::OnCharacterChanged(std::int64_t) {
    CloseNow();
    Popups().Show<PopupTownCharacter>().InitPopup();
}

void PopupTownCharacter::Message(Button& button) {
    if (button.Name() != "No" && button.Name() != "Close") return;
    const auto state = Inventory::Instance().GetTownState(false);
    if (!GameData::Instance().IsExpedition()) {
        // Ten slots, with the unused ones left at 0 so that the array can be compared with the
        // town's. Heroes past the tenth are not sent.
        std::array<std::int64_t, 10> chosen{};
        for (int i = 0; i < std::min(_selectList.Count(), 10); ++i) chosen[i] = _selectList[i]->_idx;
        // Compared position by position: the same heroes in another order count as a change, while
        // an untouched choice without gaps sends nothing.
        if (chosen != state->GetCharSlots()) {
            SendRequest<WWWDeployTown>([&](auto& input) {
                input._townId = state->_townId;
                // The zeros serve the comparison alone and are left out of the request, so an
                // empty selection sends an empty list.
                for (const std::int64_t idx : chosen) {
                    if (idx != 0) input._charList.Add(idx);
                }
            });
        }
    }
    Close();
}
