/*
 * Raises the skills of a hero or a monster, and grants, re-rolls or levels a hero's special skill.
 * selectSkill sets the current slot and works out _currentSkill and _nextSkill, on which the
 * texts, cost lines and requests rest. The result methods write an answer into the inventory, and
 * RefreshAfterResult then has the slot redrawn and selected again. In the re-roll pane
 * _specialSkillFunction decides what a tap on a skill does, which material is due and when the
 * pane closes. _isSpecialSkillAttach blocks further special skill requests until the slot effect
 * has ended.
 */
#include "features/heroes/popup_enchant_skill.h"

#include "design/core/battle/design_skill.h"
#include "design/core/battle/design_skill_refine.h"
#include "design/core/config/design_game_config.h"
#include "design/core/heroes/design_character_job.h"
#include "design/core/items/design_item.h"
#include "design/table_manager.h"
#include "features/heroes/growth_endpoints.h"
#include "features/heroes/popup_character_info.h"
#include "features/monsters/monster_endpoints.h"
#include "features/monsters/popup_monster.h"
#include "foundation/texts.h"
#include "model/character.h"
#include "model/monster.h"
#include "platform/animation/clip.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/cards/cards.h"
#include "ui/cards/tool_tips/skill_card_tool_tip.h"
#include "ui/costs/check_consume_actions.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/motion/animation_sequence.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kTextUseTicket = 103412;
constexpr int kTextRerollDesc = 103423;
constexpr int kTextFinalGrantDesc = 103425;
constexpr int kTextReroll = 103419;
constexpr int kTextFinalGrant = 103426;
constexpr int kSkillCards = 6;

using Function = PopupEnchantSkill::SpecialSkillFunction;

// Every type other than 1 and 2 gets the last sprite, including the 0 that JobType gives when
// there is no job.
std::string PowerStoneSprite(int jobType) {
    return jobType == 1 ? "powerstone_battle" : jobType == 2 ? "powerstone_explore" : "powerstone_arrangement";
}

}  // namespace

// The second word is the slot to open and defaults to 1. With nothing owned base stays null, and
// InitPopup closes the popup.
REGISTER_POPUP_WITH(PopupEnchantSkill, [](PopupEnchantSkill& popup, const auto& words) {
    const bool isMonster = !words.empty() && words[0] == "monster";
    Shared<BaseObject> base;
    const auto list = isMonster ? Inventory::Instance().getMonsterList() : Inventory::Instance().getCharacterList();
    if (!list.empty()) base = list.front();
    popup.InitPopup(base, words.Count() > 1 ? ParseInt(words[1]) : 1);
});
REGISTER_POPUP_WITH(PopupSkillGrantInfo, [](PopupSkillGrantInfo& popup, const auto&) {
    const auto heroes = Inventory::Instance().getCharacterList();
    popup.InitPopup(heroes.empty() ? nullptr : heroes.front().template As<Character>());
});

// A final grant ends the pane whatever skill comes out. A reservation ends it only on a marked
// skill: with 11 and 12 marked, 12 ends it and 13 lets the player go on. Without a function the
// pane stays open.
bool PopupEnchantSkill::EndsReroll(SpecialSkillFunction function, const List<int>& reserved, int skillId) {
    return function == Function::FinalGrant || (function == Function::CloseReservation && reserved.Contains(skillId));
}

// Falls back to slot 1 whenever the wish cannot be met. With three slots open, 2 stays 2 if it
// holds a skill, 5 becomes 1, and the special slot becomes 1 for a monster.
int PopupEnchantSkill::FirstSlot(int selectSlot, bool isHero, int maxSkillSlot, bool hasSkill) {
    if (selectSlot == kSpecialSlot) return isHero ? kSpecialSlot : 1;
    return selectSlot < 1 || selectSlot > maxSkillSlot || !hasSkill ? 1 : selectSlot;
}

// The cast is to a reference, so an object of another type throws instead of giving null. _baseObj
// must be set, which is why InitPopup turns a null object away first.
AliveObject& PopupEnchantSkill::Object() const { return dynamic_cast<AliveObject&>(*_baseObj); }
Shared<Character> PopupEnchantSkill::Hero() const { return _baseObj.As<Character>(); }

// Gives 0 for monsters and for heroes without a job row.
int PopupEnchantSkill::JobType() const {
    const auto hero = Hero();
    const auto job = hero ? hero->getDesignCharacterJob() : nullptr;
    return job ? job->_type : 0;
}

void PopupEnchantSkill::InitPopup(const Shared<BaseObject>& baseObj, int selectSlot) {
    if (!baseObj) return CloseNow();
    // Hero() and Object() both read this field, so it is set before anything else asks for them.
    _baseObj = baseObj;
    const auto hero = Hero();
    if (hero) {
        ShowHeroCard(Find("SkillEnchantInfo/TopInfo/CardPosition"), hero, CardType::Character_Enchant_Selected);
        _maxSkillSlot = hero->getMaxSkillSlot();
    } else {
        ShowMonsterCard(Find("SkillEnchantInfo/TopInfo/CardPosition"), _baseObj.As<Monster>(),
                        CardType::Monster_Enchant_Selected);
    }
    // Only the re-roll pane's cards carry it, 25 layers above the popup: what may be drawn is shown at every level.
    BaseCardToolTip::AddAbove<SkillCardToolTip>(GetNode(), 25).EnableLevelChange(true);
    const auto cells = Find("SkillEnchantInfo/TopInfo/SkillPosition/Grid").Children();
    // Slots count from 1 and cells from 0. The loop stops at whichever runs out first, the cards
    // or the cells in the layout.
    for (int slot = 1; slot <= kSkillCards && slot <= cells.Count(); ++slot) {
        Node& cell = *cells[slot - 1];
        // Monsters have no special skill, so their cell for it is hidden.
        cell.SetActive(hero || slot != kSpecialSlot);
        SkillCard& card = ShowSkillCard(
            cell, slot == kSpecialSlot ? Object().getSpecialDesignSkill() : Object().getDesignSkill(slot, false));
        // The slot is captured by value because the click comes long after the loop variable is
        // gone.
        card._btn->onClick.Set(this, [this, slot](Button&) { selectSkill(slot); });
        if (slot == kSpecialSlot) card.setSpecialSkillLock(hero && hero->_specialSkillId == 0);
        // Slots beyond the hero's limit are barred: with a limit of 3, slot 4 and those after it,
        // except the special one, which has its own lock.
        if (slot != kSpecialSlot && hero && slot > _maxSkillSlot) card.setProhibition(true);
    }
    // The special slot counts as usable even while it is empty, since that is where a hero gets
    // its first special skill.
    const bool hasSkill = selectSlot == kSpecialSlot || Object().getDesignSkill(selectSlot, false) != nullptr;
    selectSkill(FirstSlot(selectSlot, hero != nullptr, _maxSkillSlot, hasSkill));
}

void PopupEnchantSkill::selectSkill(int slot) {
    if (slot != kSpecialSlot) {
        _specialSkillFunction = Function::None;
        const auto skill = Object().getDesignSkill(slot, false);
        // A slot without a skill keeps the slot and skill selected before.
        if (!skill) return;
        _currentSlot = slot;
        _currentSkill = skill;
        _possibleEnchant = Object().getDesignSkill(slot, true) != nullptr;
        // A normal slot closes the re-roll pane. The special slot leaves it as it is, so that
        // selecting the slot again after a re-roll keeps the pane open.
        _isRerollOpen = false;
    } else {
        _currentSlot = kSpecialSlot;
        _currentSkill = Hero() ? Object().getSpecialDesignSkill() : nullptr;
    }
    // At level 4 of 5 this is the row of level 5; at 5 of 5 it is null. The later tests for the
    // top level look only at this pointer, so it has to be worked out again after each level
    // gained.
    _nextSkill = _currentSkill && _currentSkill->_level < _currentSkill->_maxLevel
                     ? Tables().GetSkill(_currentSkill->_index, _currentSkill->_level + 1)
                     : nullptr;
    const auto cells = Find("SkillEnchantInfo/TopInfo/SkillPosition/Grid").Children();
    const auto hero = Hero();
    for (int each = 1; each <= cells.Count(); ++each) {
        auto* card = cells[each - 1]->TryGetInChildren<SkillCard>();
        if (!card) continue;
        // A special slot that is still locked shows its selection through its own call instead of
        // Select.
        if (each == kSpecialSlot && hero && hero->_specialSkillId == 0) {
            card->SelectSpecialSkillLock(each == _currentSlot);
        } else {
            card->Select(each == _currentSlot);
        }
    }
    updateSkillDescription();
    updateCurrency();
}

// The final grant has its own price, so the result changes with _specialSkillFunction. That is why
// Message redraws the description after switching the function.
std::pair<int, int> PopupEnchantSkill::Material() const {
    int itemId = 0;
    int count = 0;
    if (_specialSkillFunction == Function::FinalGrant) {
        Tables().GetGrantPowerStoneMaterialFix(JobType(), itemId, count);
    } else {
        Tables().GetGrantPowerStoneMaterial(JobType(), itemId, count);
    }
    return {itemId, count};
}

bool PopupEnchantSkill::HoldsMaterial() const {
    const auto [itemId, count] = Material();
    return Inventory::Instance().GetItemCount(itemId) >= count;
}

void PopupEnchantSkill::ShowMaterial(std::string_view path) {
    const View view = Find(path);
    const auto [itemId, count] = Material();
    const std::int64_t held = Inventory::Instance().GetItemCount(itemId);
    view.SetSprite("PowerStoneIcon", "SkillIcon/Prefab_SkillIcon2", PowerStoneSprite(JobType()));
    // Two labels share the place, and only the fitting one is shown and written. The need comes
    // first: 30 needed and 12 held reads "30 / 12" on the label for a shortage.
    const bool isShort = held < count;
    view.Show("PowerStoneCount", !isShort);
    view.Show("PowerStoneCount_Minus", isShort);
    view.SetText(isShort ? "PowerStoneCount_Minus" : "PowerStoneCount", Format("{0:N0} / {1:N0}", count, held));
}

// Everything is hidden first, then one of four cases shows its own panes: a normal slot, the open
// re-roll pane, a special skill already owned, or none granted yet.
void PopupEnchantSkill::updateSkillDescription() {
    for (const char* pane : {"NormalInfo", "SpecialInfo", "SpecialLVUpInfo", "SkillEnchantInfo/BottomInfo",
                             "SkillEnchantInfo/BottomInfo_Special"})
        Hide(pane);
    Show("SpecialLVUpInfo_2", _isRerollOpen && _currentSlot == kSpecialSlot);
    const auto hero = Hero();
    if (_currentSlot != kSpecialSlot) {
        Find<CheckConsumeEnchantSkill>("NormalInfo/TopInfo/ConsumeCondition").init(_nextSkill, this);
        Show("NormalInfo");
        Show("SkillEnchantInfo/BottomInfo");
        Show("NormalInfo/SkillEnchant", _possibleEnchant);
        Show("NormalInfo/NoEnchant", !_possibleEnchant);
    } else if (_isRerollOpen) {
        ShowMaterial("SpecialLVUpInfo_2/BottomInfo/Stone");
        // A final grant also needs a chosen skill, so the button stays off until LockSpecialSkill
        // has stored one.
        SetButtonEnabled(
            "SpecialLVUpInfo_2/SkillGrantBtn",
            HoldsMaterial() && !(_specialSkillFunction == Function::FinalGrant && _selectSpecialSkillFix == 0));
        Show(hero && hero->_specialSkillId != 0 ? "SkillEnchantInfo/BottomInfo"
                                                : "SkillEnchantInfo/BottomInfo_Special");
    } else if (hero && hero->_specialSkillId != 0) {
        Find<CheckConsumeEnchantSkill>("SpecialLVUpInfo/TopInfo/ConsumeCondition").init(_nextSkill, this);
        Show("SpecialLVUpInfo");
        Show("SpecialLVUpInfo/TopInfo", _nextSkill != nullptr);
        Show("SkillEnchantInfo/BottomInfo");
        ShowMaterial("SpecialLVUpInfo/BottomInfo");
        SetButtonEnabled("SpecialLVUpInfo/SkillGrantBtn", HoldsMaterial());
    } else {
        Show("SpecialInfo");
        Show("SkillEnchantInfo/BottomInfo_Special");
        ShowMaterial("SpecialInfo/TopInfo");
        SetButtonEnabled("SpecialInfo/SkillGrantBtn", HoldsMaterial());
    }
    // The branches above have decided whether the skill texts are on show, so the pane's own state
    // is asked instead of repeating their conditions. Without a current skill there is nothing to
    // write.
    if (!Find("SkillEnchantInfo/BottomInfo").IsActive() || !_currentSkill) return;
    const View bottom = Find("SkillEnchantInfo/BottomInfo");
    bottom.SetText("SkillName", Tables().String(_currentSkill->_name));
    bottom.SetText("SkillLevel",
                   Format(Tables().String(Texts::kSkillLevel), _currentSkill->_level, _currentSkill->_maxLevel));
    bottom.SetText("Now/SkillLabel", _currentSkill->FunctionDescription());
    // The next level and the note for the highest level exclude each other, both following
    // _nextSkill.
    bottom.Show("After", _nextSkill != nullptr);
    if (_nextSkill) bottom.SetText("After/SkillLabel", _nextSkill->FunctionDescription());
    bottom.Show("MaxLevel", _nextSkill == nullptr);
}

void PopupEnchantSkill::updateCurrency() {
    const GameData& account = GameData::Instance();
    SetText("Money/Count", Format(Tables().String(Texts::kPrice), account._gold()));
    SetText("Cash/Count", Format(Tables().String(Texts::kPrice), account._eventCash() + account._cash()));
}

// The re-roll pane

void PopupEnchantSkill::ChangeViewList() {
    // Each view has an On and an Off node, and exactly one of the pair is shown. The visible Off
    // node belongs to the view not in use, and Message takes a press on it as the wish to switch.
    const View pane = Find("SpecialLVUpInfo_2");
    pane.Show("TopInfo/ViewList_Icon/On", _viewListIcon);
    pane.Show("TopInfo/ViewList_Icon/Off", !_viewListIcon);
    pane.Show("TopInfo/ViewList_List/On", !_viewListIcon);
    pane.Show("TopInfo/ViewList_List/Off", _viewListIcon);
    pane.Show("ViewList_Icon", _viewListIcon);
    pane.Show("ViewList_List", !_viewListIcon);
    Node& grid = pane.GetNode().Find(_viewListIcon ? "ViewList_Icon/ScrollView/Grid" : "ViewList_List/ScrollView/Grid");
    // The grid is filled from scratch on each call, so the old entries go first or they would be
    // listed twice.
    grid.DestroyChildren();
    auto& toolTip = GetNode().Get<SkillCardToolTip>();
    for (const auto& refine : TableManager::Get<DesignSkillRefine>().FindTypeList(JobType())) {
        const auto skill = Tables().GetLevelMaxSkill(refine->_skillId);
        if (!skill) continue;
        Node& holder = _viewListIcon ? Instantiate(Find("SpecialLVUpInfo_2/IconTemplate"), &grid)
                                     : Instantiate(Find("SpecialLVUpInfo_2/SkillList_Item"), &grid);
        // The name carries the skill id: UpdateSpecialSkillInfo parses it back to find which entry
        // to mark. Renaming the holders would break the marks.
        holder.SetName(std::to_string(refine->_skillId));
        SkillCard& card = ShowSkillCard(_viewListIcon ? holder : holder.Find("SkillCard_Position"), skill,
                                        CardType::Skill_Normal, &toolTip);
        if (!_viewListIcon) View(holder).SetText("SkillName_Label", Tables().String(skill->_name));
        // A tap marks or chooses the skill; its tool tip waits for a long touch.
        card.SetToolTip(&toolTip, true);
        card._btn->onClick.Set(this, [this, id = refine->_skillId](Button&) { LockSpecialSkill(id); });
    }
    // The entries are laid out once all are in, then the scroll position is reset. The marks come
    // last because the new cards carry none yet.
    grid.Get<Grid>().Reposition();
    pane.GetNode()
        .Find<ScrollView>(_viewListIcon ? "ViewList_Icon/ScrollView" : "ViewList_List/ScrollView")
        .ResetPosition();
    UpdateSpecialSkillInfo();
}

// Brings the check marks, texts and card marks into line with the current function without
// rebuilding the grid. It only touches the view in use, which is enough because ChangeViewList
// calls it after each switch.
void PopupEnchantSkill::UpdateSpecialSkillInfo() {
    const View pane = Find("SpecialLVUpInfo_2");
    const bool isFinal = _specialSkillFunction == Function::FinalGrant;
    pane.Show("TopInfo/CloseReservation_Btn/Check", _specialSkillFunction == Function::CloseReservation);
    pane.Show("TopInfo/FinalGrant_Btn/Check", isFinal);
    pane.SetText("BottomInfo/Desc", Tables().String(isFinal ? kTextFinalGrantDesc : kTextRerollDesc));
    pane.SetText("SkillGrantBtn/Label", Tables().String(isFinal ? kTextFinalGrant : kTextReroll));
    Node& grid = pane.GetNode().Find(_viewListIcon ? "ViewList_Icon/ScrollView/Grid" : "ViewList_List/ScrollView/Grid");
    for (Node* holder : grid.Children()) {
        const int skillId = ParseInt(holder->Name());
        auto* card = holder->TryGetInChildren<SkillCard>();
        if (!card) continue;
        const bool isChosen = isFinal && skillId == _selectSpecialSkillFix;
        // The icons show the chosen skill on the card itself, the rows by their own mark.
        card->Select(_viewListIcon && isChosen);
        if (!_viewListIcon) View(*holder).Show("Select", isChosen);
        // Locks are drawn only while the reservation is on.
        card->setLock(_specialSkillFunction == Function::CloseReservation && _lockSkillIdList.Contains(skillId));
    }
}

void PopupEnchantSkill::LockSpecialSkill(int skillId) {
    if (_specialSkillFunction == Function::FinalGrant) {
        // Only one skill can be the final one, so a new tap replaces the last. The description is
        // redrawn because this choice can enable the grant button.
        _selectSpecialSkillFix = skillId;
        updateSkillDescription();
    } else if (_specialSkillFunction == Function::CloseReservation) {
        // Remove tells whether the skill was marked, which makes a tap switch the mark on or off.
        // Without a function a tap changes nothing.
        if (!_lockSkillIdList.Remove(skillId)) _lockSkillIdList.Add(skillId);
    }
    UpdateSpecialSkillInfo();
}

// Requests

void PopupEnchantSkill::SkillEnchant(Button& button, int ticketId) {
    if (!_nextSkill) return ToastTop(Texts::kSkillAtTop);
    // One generic lambda fills both request types, since the hero and monster inputs share these
    // fields. A ticket id of 0 means the step is paid without a ticket, as Message asks for it.
    // The level sent is the present one, not the target.
    const auto fill = [&](auto& input) {
        input._index = _baseObj->_idx;
        input._skillSlot = _currentSlot;
        input._skillLevel = _currentSkill->_level;
        input._useSkillTicketId = ticketId;
    };
    if (Hero()) return SendRequest<WWWEnchantCharacterSkill>(fill, &button);
    SendRequest<WWWEnchantMonsterSkill>(fill, &button);
}

// Monsters share one key, while heroes have one for each job: type 2 takes the second entry,
// "skillTicket_search". A type outside 1 to 3 gives only the bare prefix.
std::string PopupEnchantSkill::TicketKey() const {
    if (!Hero()) return "skillTicket_monster";
    constexpr std::array kJobKeys{"skillTicket_battle", "skillTicket_search", "skillTicket_place"};
    const int job = JobType();
    return job >= 1 && job <= std::ssize(kJobKeys) ? kJobKeys[job - 1] : "skillTicket_";
}

void PopupEnchantSkill::CheckExistFacilityTicket() {
    if (!_nextSkill) return ToastTop(Texts::kSkillAtTop);
    // The kind's own text, read now: the lists parsed at load are all empty when any one of the four keys is.
    const auto tickets = Split(TableManager::Get<DesignGameConfig>().GetGameConfig(TicketKey()), ',');
    const int level = _currentSkill->_level;
    // The configured list has one ticket for each present level, so a skill at level 3 uses the
    // third entry, tickets[2]. A level outside the list or an entry that is no number gives no id
    // and ends in the log.
    const auto ticketId = level >= 1 && level <= tickets.Count() ? TryParseInt(tickets[level - 1]) : std::nullopt;
    if (!ticketId) return Log::Error("Error CheckExistFacilityTicket");
    _skillTicketId = *ticketId;
    const auto ticket = Tables().GetDesignItem(_skillTicketId);
    if (!ticket || !Tables().IsSkillTicket(ticket)) return;
    if (!Inventory::Instance().GetItemFromItemId(_skillTicketId)) return void(MsgBox::Tell(Texts::kNoTicket));
    // The request carries the box's own "Yes".
    auto onYes = WhileAlive([this](Button& yes) {
        // Tested again, because the skill may have changed while the box stood open.
        if (!_nextSkill) return ToastTop(Texts::kSkillAtTop);
        SkillEnchant(yes, _skillTicketId);
    });
    // The box can outlive this popup, so the lambda holds only the guarded onYes and no pointer of
    // its own to the popup. It is mutable so that it can call its stored copy of onYes.
    const auto answer = [onYes](Node& box, Button& button) mutable {
        MsgBox::Instance().Close(box);
        if (button.Name() == "Yes") onYes(button);
    };
    MsgBox::Instance().Show(MsgBox::MSGBOXTYPE::MsgBox_Two_Item, kTextUseTicket, answer, _skillTicketId);
}

void PopupEnchantSkill::SpecialLevelUp(Button& button) {
    // While a grant is waiting for its effect the special skill is about to change, so no level-up
    // is sent for it.
    if (_isSpecialSkillAttach) return;
    if (!_nextSkill) return ToastTop(Texts::kSkillAtTop);
    if (!Find<CheckConsumeEnchantSkill>("SpecialLVUpInfo/TopInfo/ConsumeCondition").CanPay())
        return ToastCenter(Texts::kCannotPay);
    SendRequest<WWWEnchantSpecialSkill>(
        [&](auto& input) {
            input._index = _baseObj->_idx;
            // Sends the present level less one, so a skill at level 3 goes out as 2, whereas
            // SkillEnchant sends the level as it stands.
            input._attachSkillLevelPrev = _currentSkill->_level - 1;
        },
        &button);
}

// The grant buttons of the different panes share one name and end up here. Inside the re-roll pane
// a press sends the request, as it does for a hero without a special skill. Otherwise it only
// opens the pane. Hero() must not be null, which Message has checked.
void PopupEnchantSkill::GrantOrReroll(Button& button) {
    if (_isRerollOpen) {
        if (_specialSkillFunction == Function::FinalGrant && _selectSpecialSkillFix == 0) return;
        return SendAttachSpeicalSkill(button);
    }
    if (Hero()->_specialSkillId == 0) return SendAttachSpeicalSkill(button);
    // The leftovers of an earlier visit are cleared before ChangeViewList, which draws its marks
    // from them.
    _specialSkillFunction = Function::None;
    _lockSkillIdList.clear();
    _selectSpecialSkillFix = 0;
    _isRerollOpen = true;
    updateSkillDescription();
    ChangeViewList();
}

void PopupEnchantSkill::SendAttachSpeicalSkill(Button& button) {
    if (_isSpecialSkillAttach) return;
    const auto [itemId, count] = Material();
    // Repeats the test behind the button state, as the stock may have changed since the last
    // redraw.
    if (Inventory::Instance().GetItemCount(itemId) < count) return ToastCenter(Texts::kCannotPay);
    SendRequest<WWWAttachSpeicalSkill>(
        [&](auto& input) {
            input._index = _baseObj->_idx;
            // This is 0 for a first grant. The fixed skill below is 0 too, unless a final grant
            // has chosen one.
            input._attackSkillIdPrev = Hero()->_specialSkillId;
            input._fixSkillId = _selectSpecialSkillFix;
        },
        &button);
    // Only the slot effect of the new skill ends the wait.
    _isSpecialSkillAttach = true;
}

// Results

// The answers store the new values on the owned hero or monster here alone: with this popup closed they keep their
// old values until the roster is next loaded.

void PopupEnchantSkill::resultCharacter(std::int64_t idx, int skillSlot, int skillLevel) {
    // The hero is looked up by the idx of the answer, not through _baseObj. If it is no longer
    // owned, nothing is stored and only the redraw follows.
    if (const auto hero = Inventory::Instance().GetCharacterDataOnlyOwner(idx))
        hero->setSkillEnchantLevel(skillSlot, skillLevel);
    RefreshAfterResult(skillSlot);
}

void PopupEnchantSkill::resultMonster(std::int64_t idx, int skillSlot, int skillLevel) {
    if (const auto monster = Inventory::Instance().GetMonsterDataOnlyOwner(idx))
        monster->setSkillEnchantLevel(skillSlot, skillLevel);
    RefreshAfterResult(skillSlot);
}

void PopupEnchantSkill::resultEnchantSepcialSkill(std::int64_t idx, int skillLevel) {
    if (const auto hero = Inventory::Instance().GetCharacterDataOnlyOwner(idx))
        hero->_specialSkillLevel = static_cast<std::uint8_t>(skillLevel);
    RefreshAfterResult(kSpecialSlot);
}

void PopupEnchantSkill::resultAttachSepcialSkill(std::int64_t idx, int skillId, int skillLevel) {
    if (const auto hero = Inventory::Instance().GetCharacterDataOnlyOwner(idx)) {
        // Stored before the redraw, because RefreshSlot reads the skill, the lock and the next
        // level from the object.
        hero->_specialSkillId = skillId;
        hero->_specialSkillLevel = static_cast<std::uint8_t>(skillLevel);
    }
    ShowSpecialSkillChange();
    RefreshAfterResult(kSpecialSlot);
    // Other outcomes leave the pane open with its marks, so the player can re-roll again at once.
    // When it closes, the description is redrawn now and once more by the delayed RefreshSlot.
    if (_isRerollOpen && EndsReroll(_specialSkillFunction, _lockSkillIdList, skillId)) {
        _specialSkillFunction = Function::None;
        _isRerollOpen = false;
        updateSkillDescription();
    }
}

void PopupEnchantSkill::RefreshAfterResult(int skillSlot) {
    // The delayed method takes no argument, so the slot waits in a field. A second answer before
    // the delay ends would replace it.
    _refreshSlot = skillSlot;
    // After a grant the flag is still set, which holds the card change back for 0.1 seconds while
    // the slot effect starts. Other results wait for 0 seconds.
    Delay(_isSpecialSkillAttach ? 0.1f : 0.f, &PopupEnchantSkill::RefreshSlot);
    RefreshBehind();
}

void PopupEnchantSkill::ShowSpecialSkillChange() {
    Node& slots = Find("SkillEnchantInfo/TopInfo/SkillPosition");
    // A sequence left from an earlier grant is removed and its clip stopped before the new one
    // starts on the same node.
    if (auto* running = slots.TryGet<AnimationSequence>()) running->Remove();
    if (auto* player = slots.TryGet<ClipPlayer>()) player->Stop();
    // The end of the effect clears the flag through EndEffect, which allows the next special skill
    // request. The guard covers a popup closed in the meantime.
    slots.Add<AnimationSequence>().PlaySequence("Ani_SkillSlotAdd", WhileAlive([this](Node&) { EndEffect(); }));
}

void PopupEnchantSkill::EndEffect() { _isSpecialSkillAttach = false; }

void PopupEnchantSkill::RefreshSlot() {
    const auto cells = Find("SkillEnchantInfo/TopInfo/SkillPosition/Grid").Children();
    if (_refreshSlot >= 1 && _refreshSlot <= cells.Count()) {
        auto* card = cells[_refreshSlot - 1]->TryGetInChildren<SkillCard>();
        const auto skill = _refreshSlot == kSpecialSlot ? Object().getSpecialDesignSkill()
                                                        : Object().getDesignSkill(_refreshSlot, false);
        if (card) card->setCard(skill, CardType::Skill_Normal);
        // The lock is set again after the new skill is on the card, so a first grant opens the
        // slot.
        if (card && _refreshSlot == kSpecialSlot) card->setSpecialSkillLock(Hero() && Hero()->_specialSkillId == 0);
    }
    // Selecting the slot again works out the current and next skill from the new level, and with
    // them the texts and cost lines. It also moves the selection back here if the player has
    // picked another slot meanwhile.
    selectSkill(_refreshSlot);
}

// The popup underneath shows the same hero or monster, so it is told about the change if it is
// open.
void PopupEnchantSkill::RefreshBehind() {
    if (Hero()) return Popups().IfOpen(&PopupCharacterInfo::OnPostsChanged);
    if (auto* monsters = Popups().GetPopupScript<PopupMonster>()) monsters->OnPostsChanged();
}

void PopupEnchantSkill::Message(Button& button) {
    const std::string& name = button.Name();
    // Both view switches have a button named "Off", so the parent's name is needed to recognise
    // them.
    const std::string parent = button.GetNode().Parent() ? button.GetNode().Parent()->Name() : "";
    if (name == "Close") return Close();
    if (name == "SkillEnchant") {
        if (!_nextSkill) return ToastTop(Texts::kSkillAtTop);
        if (!Find<CheckConsumeEnchantSkill>("NormalInfo/TopInfo/ConsumeCondition").CanPay())
            return ToastCenter(Texts::kCannotPay);
        return SkillEnchant(button, 0);
    }
    if (name == "TicketEnchant") return CheckExistFacilityTicket();
    // Everything below concerns the special skill, which monsters do not have; some of the calls
    // dereference Hero() without a test.
    if (!Hero()) return;
    if (name == "SkillGrantBtn") return GrantOrReroll(button);
    if (name == "SkillGrantLevelBtn") return SpecialLevelUp(button);
    if (name == "Return") {
        // Leaving the pane drops the function, so Material gives the normal price again. Old marks
        // may remain, since GrantOrReroll clears them on the next opening.
        _specialSkillFunction = Function::None;
        _isRerollOpen = false;
        return updateSkillDescription();
    }
    if (name == "CloseReservation_Btn") {
        // A second press switches the reservation off and forgets its marks. The final choice is
        // dropped either way, because the two functions exclude each other.
        _specialSkillFunction =
            _specialSkillFunction == Function::CloseReservation ? Function::None : Function::CloseReservation;
        if (_specialSkillFunction == Function::None) _lockSkillIdList.clear();
        _selectSpecialSkillFix = 0;
        UpdateSpecialSkillInfo();
        return updateSkillDescription();
    }
    if (name == "FinalGrant_Btn") {
        _specialSkillFunction = _specialSkillFunction == Function::FinalGrant ? Function::None : Function::FinalGrant;
        _selectSpecialSkillFix = 0;
        // Reserved skills mean nothing to a final grant, so they go whether it is being switched
        // on or off.
        _lockSkillIdList.clear();
        UpdateSpecialSkillInfo();
        return updateSkillDescription();
    }
    if (name == "SkillListDetail") return Popups().Show<PopupSkillGrantInfo>().InitPopup(Hero());
    if (name == "Off" && (parent == "ViewList_Icon" || parent == "ViewList_List")) {
        _viewListIcon = !_viewListIcon;
        ChangeViewList();
    }
}

// The grantable skills

void PopupSkillGrantInfo::InitPopup(const Shared<Character>& character) {
    if (!character) return CloseNow();
    auto& toolTip = BaseCardToolTip::AddAbove<SkillCardToolTip>(GetNode(), 10);
    toolTip.EnableLevelChange(true);
    Grid& grid = Find<Grid>("List/ScrollView/Grid");
    grid.GetNode().DestroyChildren();
    const auto job = character->getDesignCharacterJob();
    // The same job list as in the re-roll pane, with each skill shown at its highest level.
    // Entries without such a skill are left out, and a hero without a job row asks for type 0.
    for (const auto& refine : TableManager::Get<DesignSkillRefine>().FindTypeList(job ? job->_type : 0)) {
        if (const auto skill = Tables().GetLevelMaxSkill(refine->_skillId))
            ShowSkillCard(Instantiate(Find("List/Slot"), &grid.GetNode()), skill, CardType::Skill_Normal, &toolTip);
    }
    // The grid is arranged once, after all cards are in.
    grid.Reposition();
}

void PopupSkillGrantInfo::Message(Button& button) {
    if (button.Name() == "Close") Close();
}
