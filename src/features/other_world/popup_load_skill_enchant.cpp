/*
 * Lets the player pick one of a city lord's skills, compare its present and next level, and pay to
 * raise it. `InitPopup` builds the cards and selects the first slot; from then on `selectSkill` is
 * the one place that sets `_currentSkill`, `_nextSkill` and `_currentSlot`, which the description,
 * the cost check and the upgrade request rely on. A null `_nextSkill` stands for a skill at its
 * top level throughout.
 */
#include "features/other_world/popup_load_skill_enchant.h"

#include "design/core/battle/design_skill.h"
#include "design/core/heroes/design_character.h"
#include "design/table_manager.h"
#include "features/other_world/lord_endpoints.h"
#include "features/other_world/popup_lord_info.h"
#include "foundation/texts.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/cards/cards.h"
#include "ui/costs/check_consume_actions.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupLoadSkillEnchant);

void PopupLoadSkillEnchant::InitPopup(int cityId) {
    _cityId = cityId;
    _designCharacter = LordViews::LordDesign();
    // Both the lord's design and the city are needed below, so the popup logs the city id and
    // closes when either is missing.
    if (!_designCharacter || !Inventory::Instance().GetCityInfo(cityId)) {
        Log::Error(Format("The lord of city {0} is not held", cityId));
        return CloseNow();
    }
    LordViews::ShowPortrait(Find("SkillEnchantInfo/TopInfo/RigPosition"), Find("SkillEnchantInfo/TopInfo/Img"));
    const auto lord = LordViews::Lord();
    Grid& grid = Find<Grid>("SkillEnchantInfo/TopInfo/SkillPosition/Grid");
    grid.GetNode().DestroyChildren();
    // Positions start at 1, so entry 0 of the skill list gets no card. The holder is named after
    // its position, and both `selectSkillBtn` and `selectSkill` find it by that name.
    for (int position = 1; position < _designCharacter->_skillList.Count(); ++position) {
        Node& holder = grid.GetNode().AddChild(std::to_string(position));
        const auto skill =
            Tables().GetSkill(_designCharacter->_skillList[position], LordViews::StoredSkillLevel(*lord, position) + 1);
        CardIn<SkillCard>(holder).setCard(skill, CardType::Skill_Normal);
        // Made after the popup has wired its buttons: a press chooses the skill and reports nothing to the director.
        for (Button* button : holder.GetAllInChildren<Button>())
            button->onClick.Set(this, &PopupLoadSkillEnchant::selectSkillBtn);
    }
    grid.Reposition();
    // Has to be found before `selectSkill(1)`, which uses it straight away.
    _checkConsume = Find<CheckConsumeEnchantSkill>("ConditionInfo/TopInfo/ConsumeCondition");
    selectSkill(1);
    UpdateMoneyInfo();
}

// Climbs from the pressed button to the nearest ancestor whose name is a number, so a press deep
// inside holder `3` selects slot 3. If no ancestor has such a name, the press is ignored.
void PopupLoadSkillEnchant::selectSkillBtn(Button& button) {
    const Node* holder = &button.GetNode();
    while (holder && !TryParseInt(holder->Name())) holder = holder->Parent();
    if (const auto position = holder ? TryParseInt(holder->Name()) : std::nullopt) selectSkill(*position);
}

// Reads the lord afresh, so calling it again with the same slot picks up a changed level. If the
// lord, its design or the skill row is missing, it returns with the earlier selection intact.
void PopupLoadSkillEnchant::selectSkill(int slot) {
    const auto lord = LordViews::Lord();
    _designCharacter = LordViews::LordDesign();
    if (!lord || !_designCharacter) return;
    const auto current =
        Tables().GetSkill(_designCharacter->_skillList.Get(slot, 0), LordViews::StoredSkillLevel(*lord, slot) + 1);
    if (!current) return;
    _currentSkill = current;
    _nextSkill = Tables().GetSkill(current->_index, current->_level + 1);
    if (_nextSkill) {
        _checkConsume->init(_nextSkill, this);
    } else {
        // At the top level there is no row to price, so the costs of the skill selected before are
        // removed.
        _checkConsume->clear();
    }
    UpdateDescription();
    UpdateMoneyInfo();
    for (int position = 1; position < _designCharacter->_skillList.Count(); ++position) {
        Node* holder = TryFind(Format("SkillEnchantInfo/TopInfo/SkillPosition/Grid/{0}", position));
        if (!holder) continue;
        SkillCard& card = CardIn<SkillCard>(*holder);
        // The chosen card alone is redrawn with its current level; the others merely lose their
        // highlight.
        if (position == slot) card.setCard(_currentSkill, CardType::Skill_Normal);
        card.Select(position == slot);
    }
    _currentSlot = slot;
}

void PopupLoadSkillEnchant::UpdateDescription() {
    const View bottom(Find("SkillEnchantInfo/BottomInfo"));
    bottom.SetText("SkillName", Tables().String(_currentSkill->_name));
    bottom.SetText("SkillLevel",
                   Format(Tables().String(Texts::kSkillLevel), _currentSkill->_level, _currentSkill->_maxLevel));
    bottom.SetText("Now/SkillLabel", _currentSkill->FunctionDescription());
    // The next-level block and the top-level mark exclude each other.
    bottom.Show("After", static_cast<bool>(_nextSkill));
    if (_nextSkill) bottom.SetText("After/SkillLabel", _nextSkill->FunctionDescription());
    bottom.Show("MaxLevel", !_nextSkill);
}

void PopupLoadSkillEnchant::UpdateMoneyInfo() {
    const GameData& account = GameData::Instance();
    SetText("ConditionInfo/Money/Count", Format("{0:N0}", account._gold()));
    // Both kinds of cash show as one sum: 1200 and 300 appear as 1500 in total.
    SetText("ConditionInfo/Cash/Count", Format("{0:N0}", account._cash() + account._eventCash()));
}

void PopupLoadSkillEnchant::Message(Button& button) {
    if (button.Name() == "Close") {
        // If the lord popup is open underneath, it is told to show its portrait again before this
        // one closes.
        Popups().IfOpen(&PopupLordInfo::ShowPortrait, true);
        return Close();
    }
    if (button.Name() != "SkillEnchant") return;
    // Comes before the cost check, because at the top level the costs have been cleared and
    // `CanPay` would have nothing to judge.
    if (!_nextSkill) return ToastTop(Texts::kSkillAtTop);
    if (!_checkConsume->CanPay()) return ToastCenter(Texts::kCannotPay);
    const auto lord = LordViews::Lord();
    const auto city = Inventory::Instance().GetCityInfo(_cityId);
    if (!lord || !city) return;
    SendRequest<WWWUpgradeLordSkill>(
        [&](auto& input) {
            input._worldId = city->_worldId;
            input._cityId = city->_cityId;
            input._lordId = lord->_lordId;
            input._lordIdx = city->_lordIdx;
            input._skillSlot = _currentSlot;
            // Sends the level shown now, not the one aimed at: a stored 4 goes out as 5.
            input._skillLevel = _currentSkill->_level;
        },
        &button);
}
