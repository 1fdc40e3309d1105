/*
 * Lets the player form a party for one multi-world stage and sends the battle request. InitPopup
 * loads the rows, and InitList builds the strip of heroes, restores the saved party and draws both
 * sides. From then on _selectList is the party: a pick or a return changes it together with the
 * strip's marks, and UpdateCharacterList redraws the slots from it. Pressing start runs the checks
 * in StartBattle, may pass through a cost popup and a question about a short party, and ends in
 * GoBattleStart. The flag _isBattleStart keeps a second press from sending another request.
 */
#include "features/multi_world/popup_multi_world_battle.h"

#include "battle/flow/party/start_condition_rules.h"
#include "battle/flow/popup_battle.h"
#include "battle/flow/requests/mode_battles.h"
#include "design/core/monsters/design_monster.h"
#include "design/feature/multi_world/design_multi_world_group.h"
#include "design/feature/multi_world/design_multi_world_stage.h"
#include "design/table_manager.h"
#include "features/friends/friends_manager.h"
#include "features/modes/dimension_popups.h"
#include "features/multi_world/multi_world_manager.h"
#include "features/multi_world/multi_world_popups.h"
#include "foundation/option.h"
#include "foundation/texts.h"
#include "model/character.h"
#include "model/monster.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/cards/cards.h"
#include "ui/cards/character_card.h"
#include "ui/cards/lists/object_list_bottom.h"
#include "ui/cards/lists/party_pick.h"
#include "ui/cards/monster_card.h"
#include "ui/cards/tool_tips/skill_card_tool_tip.h"
#include "ui/cards/tool_tips/stat_tool_tips.h"
#include "ui/cards/tool_tips/unit_tool_tips.h"
#include "ui/design_icons.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/modal.h"
#include "ui/popup/popup_manager.h"
#include "ui/rigs/object_rig.h"

// Opened by words, the popup takes the group id first and the stage's row id second. Without words
// it opens group 1 and stage row 11; with the single word 2, group 2 and stage row 11.
REGISTER_POPUP_WITH(PopupMultiWorldBattle, [](PopupMultiWorldBattle& popup, const auto& words) {
    popup.InitPopup(words.HasIndex(0) ? ParseInt(words[0]) : 1, words.HasIndex(1) ? ParseInt(words[1]) : 11);
});

namespace {

using Setting = Option::OptionType;

constexpr int kTextShortParty = 68578;
constexpr int kMostPartySlots = 8;
constexpr int kFewPartySlots = 5;
constexpr int kBossSkillSlots = 5;
constexpr int kBossRenderQ = 3;
constexpr int kAttributeToolTipRaise = 2;
constexpr auto kCountryFirst = Inventory::CharacterListSortCountry::Akeatalos;

const DesignMonster& MonsterTable() { return TableManager::Get<DesignMonster>(); }

/// A stage monster built for showing, with what it has left in the group.
Shared<Monster> StageMonster(const DesignMonsterData& row) {
    // The monster comes without an HP ratio; UpdateEnemyList sets that itself, because it depends
    // on the slot and not on the table row.
    const auto monster = Monster::Create(row._index, row._enchantLevel, row._skillLevel);
    monster->_isCondition = true;
    return monster;
}

}  // namespace

int PopupMultiWorldBattle::SlotCount() const {
    // The form has 5 or 8 slots, whichever holds the allowed count. A stage for 4 uses 5 slots
    // with one barred, a stage for 6 uses 8 with two barred. Without a stage it is 5.
    return _designMultiWorldStage && _designMultiWorldStage->_characterCount > kFewPartySlots ? kMostPartySlots
                                                                                              : kFewPartySlots;
}

void PopupMultiWorldBattle::InitPopup(int groupId, int stageId) {
    _groupId = groupId;
    _designMultiWorldGroup = TableManager::Get<DesignMultiWorldGroup>().GetData(groupId);
    _designMultiWorldStage = TableManager::Get<DesignMultiWorldStage>().GetData(stageId);
    // From here on the other methods rely on the stage being there, so nothing is built without
    // it.
    if (!_designMultiWorldStage) return CloseNow();
    // Raised by the strip, as it is put above the popup.
    _characterToolTip = BaseCardToolTip::AddRaised<CharacterCardToolTip>(GetNode(), 0);
    _monsterToolTip = BaseCardToolTip::AddAbove<MonsterCardToolTip>(GetNode());
    _skillToolTip = BaseCardToolTip::AddAbove<SkillCardToolTip>(GetNode());
    _monsterAttributeStatToolTip =
        BaseCardToolTip::AddAbove<MonsterAttributeStatToolTip>(GetNode(), kAttributeToolTipRaise);
    // The saved party is drawn in the list before the icons exist; they count it from its first change on.
    InitList();
    InitCondition();
    _skipCheck = Find("BattleSkip/CheckOn");
    // Reads the choice kept from the last battle started. Ticking the box changes only this node;
    // GoBattleStart is what saves it.
    _skipCheck->SetActive(Option::GetOption(Setting::MultiWorldBattleSkip, 0) == 1);
}

void PopupMultiWorldBattle::InitList() {
    Node& holder = Find("ObjectList");
    holder.DestroyChildren();
    ObjectListBottom& strip = ObjectListBottom::AddTo(holder);
    // The tool tip, group and stage are handed over before init, so that they are in place when it
    // runs.
    strip._toolTipScript = _characterToolTip.Get();
    strip._designMultiWorldGroupId = _groupId;
    strip._designMultiWorldStage = _designMultiWorldStage;
    strip.init(
        CardType::Character_Battle_SelectItem, _designMultiWorldStage->_characterCount,
        [this](Shared<BaseObject> unit, bool isSelected) { SelectCard(unit, isSelected); },
        ObjectListBottom::Sort::Attack, {.isDeploySkip = true}, kCountryFirst);
    _characterList = strip;
    Node& buttons = strip.Find("Button");
    buttons.SetActive(true);
    for (Node* child : buttons.Children()) child->SetActive(false);
    Node& heal = View(buttons).Show("Heal");
    // The strip is a separate object with its own buttons, so its Heal button is tied to Message
    // by hand, which knows it by name.
    heal.Get<Button>().onClick.Add(this, &PopupMultiWorldBattle::Message);
    strip.ChangeDepth(Modal::DepthOf(GetNode()) + 1);

    Node& select = Find("Character/Select");
    for (Node* child : select.Children()) child->SetActive(false);
    // The form must be chosen before UpdateCharacterList, which does nothing while there is none.
    _selectForm = View(select).Show(SlotCount() > kFewPartySlots ? "Select8" : "Select5");
    LoadBattleOption();
    UpdateCharacterList();
    UpdateEnemyList();
}

void PopupMultiWorldBattle::LoadBattleOption() {
    _selectList.clear();
    const std::string saved = Option::GetOption(Setting::MultiWorldBattleCharList, "");
    // The party is saved as unit ids split by commas, and a plain 0 stands for no party. From
    // 12,,x,40 the empty piece is dropped, x is no number, and 12 and 40 are kept if the inventory
    // has them.
    if (saved != "0") {
        const Inventory& inventory = Inventory::Instance();
        for (const std::string& part : Split(saved, ',', EmptyPieces::Drop)) {
            // Counts the heroes found, not the pieces read, so an id that is gone doesn't use up a
            // place. A party saved for a larger stage is cut to this one's limit.
            if (_selectList.Count() >= _designMultiWorldStage->_characterCount) break;
            const auto idx = TryParseLong(part);
            if (const auto hero = idx ? inventory.GetCharacterDataOnlyOwner(*idx) : nullptr) _selectList.Add(hero);
        }
    }
    for (const auto& unit : _selectList) _characterList->Select(unit->_idx);
}

void PopupMultiWorldBattle::UpdateCharacterList() {
    if (!_selectForm) return;
    const int slots = SlotCount();
    const int allowed = _designMultiWorldStage->_characterCount;
    // Sorts the party itself and not a copy, so the slots follow this order and so do the ids that
    // GoBattleStart sends.
    _selectList.Sort(&PopupBattle::SortByAvgStatA);
    _characterCardList.clear();
    for (int slot = 0; slot < slots; ++slot) {
        Node& holder = _selectForm->Find(std::to_string(slot));
        holder.DestroyChildren();
        CharacterCard& card = AddCard<CharacterCard>(holder);
        card.GetNode().SetName(std::to_string(slot));
        // Slots past the end of the party get a card without a hero. Those at or beyond the
        // allowed count are barred: with 4 allowed, slot 4 of the 5 is.
        const auto hero = slot < allowed ? _selectList.Get(slot).As<Character>() : nullptr;
        card.setCard(hero, CardType::Character_Battle_Selected, false, hero ? _characterToolTip.Get() : nullptr);
        if (slot >= allowed) {
            card.setChildRestriction();
        } else if (hero) {
            card.setChildProhibitionCondition(_designMultiWorldStage->_startCondition);
        }
        card.setMultiWorldHP(_groupId);
        _characterCardList.Add(card);
    }
    // The cards were all made anew above, so their buttons have to be routed on every redraw.
    Button::RouteAll(*_selectForm, this, &PopupMultiWorldBattle::UnSelectCard);
    UpdateDimensionCondition();
}

void PopupMultiWorldBattle::UpdateEnemyList() {
    const DesignMultiWorldStageData& stage = *_designMultiWorldStage;
    const MultiWorldManager& manager = MultiWorldManager::Instance();
    _monsterList.clear();
    for (int slot = 0; slot < stage._monster.Count(); ++slot) {
        const auto row = MonsterTable().GetMonster(stage._monster[slot]);
        if (!row) continue;
        const auto monster = StageMonster(*row);
        // The ratio has to be read here, while slot is still the position in the stage's list.
        // Skipped rows and the sort below make an index into _monsterList something else.
        monster->_multiWorldHPRatio = manager.GetStageMonsterHPRatio(_groupId, stage._roadId, stage._stageLevel, slot);
        _monsterList.Add(monster);
    }
    _monsterList.Sort([](const auto& a, const auto& b) { return PopupBattle::SortByAvgStatA(a, b); });

    Node& skills = Find("Monster/StageSkillPosition");
    skills.DestroyChildren();
    for (const int skillId : stage._skill) {
        if (const auto skill = Tables().GetLevel1Skill(skillId))
            ShowSkillCard(skills.AddChild("Skill"), skill, CardType::Skill_Normal, _skillToolTip.Get());
    }
    skills.Get<Grid>().Reposition();

    Node& select = Find("Monster/Select");
    for (Node* child : select.Children()) child->SetActive(false);
    // A stage with one monster shows it as a large figure with its HP gauge and its own skills, in
    // place of cards.
    if (stage._monster.Count() == 1 && !_monsterList.empty()) {
        const auto& monster = static_cast<Monster&>(*_monsterList[0]);
        const auto row = MonsterTable().GetMonster(monster._designId);
        Node& view = View(select).Show("Select1");
        Node& anchor = view.Find("Anchor");
        anchor.DestroyChildren();
        ObjectRig& rig = ObjectRig::Create(anchor);
        rig.Init(row->_rigFolder, row->_rigData, row->GetRigSkinName(), ObjectRig::Animation::victory,
                 Find<Widget>("Monster/Background"));
        rig.SetRenderQValue(kBossRenderQ);
        if (monster._multiWorldHPRatio <= 0) rig.SetDeath(false, false);
        const float scale =
            row->_uiScale < 0 ? TableManager::GameConfig<double>("monster_defaultUIscale") : row->_uiScale;
        anchor.SetScale({scale, scale, 1});
        View(view).SetValue("MultiWorldHP", monster._multiWorldHPRatio);
        Node& bossSkills = view.Find("SkillPosition");
        bossSkills.DestroyChildren();
        // Starts at 1, so entry 0 of the skill list is not shown; entries 1 to 5 are shown where a
        // skill is found.
        for (int skillSlot = 1; skillSlot <= kBossSkillSlots; ++skillSlot) {
            if (const auto skill = Tables().GetLevel1Skill(row->_skillList.Get(skillSlot)))
                ShowSkillCard(bossSkills.AddChild("Skill"), skill, CardType::Skill_Normal, _skillToolTip.Get());
        }
        bossSkills.Get<Grid>().Reposition();
        return;
    }
    // Up to 5 monsters use the smaller form and 6 or more the larger. An index without a holder of
    // that name is passed over.
    Node& formation = View(select).Show(stage._monster.Count() < 6 ? "Select5" : "Select8");
    for (int i = 0; i < _monsterList.Count(); ++i) {
        Node* holder = formation.TryFind(std::to_string(i));
        if (!holder) continue;
        holder->DestroyChildren();
        MonsterCard& card = ShowMonsterCard(*holder, _monsterList[i].As<Monster>(),
                                            CardType::Monster_Battle_EnemyMonster, _monsterToolTip.Get());
        card.SetMultiWorldHP();
    }
}

void PopupMultiWorldBattle::InitCondition() {
    Node& area = Show("ProhibitionIcon_Position");
    SetConditionIcon(_designMultiWorldStage->_startCondition, area.Find("Grid"));
}

void PopupMultiWorldBattle::UpdateDimensionCondition() {
    if (Node* grid = TryFind("ProhibitionIcon_Position/Grid"))
        StartConditionRules::DrawAgainstParty(*grid, _selectList);
}

// Returns true when the party breaks a condition, not when it meets them all; the first broken one
// decides.
bool PopupMultiWorldBattle::CheckBattleDimensionCondition() const {
    const auto [heroes, monsters] = StartConditionRules::SplitParty(_selectList);
    for (const auto& [condition, values] : _designMultiWorldStage->_startCondition) {
        // Here the counts of monsters and friends are only shown.
        if (condition == StartConditionType::MonsterCount || condition == StartConditionType::FriendsCount) continue;
        if (StartConditionRules::Breaks(condition, values, heroes, monsters, 0)) return true;
    }
    return false;
}

void PopupMultiWorldBattle::SelectCard(const Shared<BaseObject>& unit, bool isSelected) {
    if (_characterList)
        PartyPick::OnStrip(_selectList, _designMultiWorldStage->_characterCount, *_characterList, unit, isSelected);
    UpdateCharacterList();
}

void PopupMultiWorldBattle::UnSelectCard(Button& button) {
    if (!_characterList) return;
    // Redraws only if a unit was really given back, so pressing an empty or barred slot changes
    // nothing.
    if (PartyPick::GiveBack(_selectList, *_characterList, PartyPick::UnitAt(_selectList, button.GetNode())))
        UpdateCharacterList();
}

void PopupMultiWorldBattle::UpdateCharacterHP() {
    // Refreshes HP on the cards already there, so the party and its order stay as they are.
    for (const auto& card : _characterCardList) {
        if (card) card->setMultiWorldHP(_groupId);
    }
    if (_characterList) _characterList->UpdateViewList();
}

void PopupMultiWorldBattle::OnCharacterChanged(std::int64_t) {
    // Both ids are copied before the popup closes, as its own fields can't be relied on
    // afterwards. The new popup builds everything again, and its party comes from the saved
    // option, not from the picks made here.
    const int groupId = _groupId;
    const int stageId = _designMultiWorldStage ? _designMultiWorldStage->_id : 0;
    CloseNow();
    Popups().Show<PopupMultiWorldBattle>().InitPopup(groupId, stageId);
}

void PopupMultiWorldBattle::Message(Button& button) {
    const std::string& name = button.Name();
    const Node* parent = button.GetNode().Parent();
    if (name == "Close") return Close();
    if (name == "CheckBox") return _skipCheck->SetActive(!_skipCheck->IsActive());
    if (name == "Heal") return Popups().Show<PopupMultiWorldHeal>().InitPopup(_groupId);
    // The parent is checked too, so that another button named On isn't taken for this one. The
    // tool tip shows the monster in the stage's first slot.
    if (name == "On" && parent && parent->Name() == "StatDetail") {
        const auto row = MonsterTable().GetMonster(_designMultiWorldStage->_monster.Get(0));
        if (row) _monsterAttributeStatToolTip->Open(StageMonster(*row));
        return;
    }
    if (name == "BattleStart" && !_isBattleStart) StartBattle();
}

void PopupMultiWorldBattle::StartBattle() {
    // The checks run in a fixed order: empty party, fallen hero, broken condition, item cost,
    // short party. Each one that stops the start ends the press, so the player meets one obstacle
    // at a time.
    if (_selectList.empty()) return ToastCenter(Texts::kChooseAFighter);
    const MultiWorldManager& manager = MultiWorldManager::Instance();
    // A fallen hero never reaches the server: the heal is offered instead.
    if (_selectList.Any([&](const auto& unit) { return manager.GetCharacterHPRatio(_groupId, unit->_idx) <= 0; }))
        return Popups().Show<PopupMultiWorldHeal>().InitPopup(_groupId);
    if (CheckBattleDimensionCondition()) return ToastTop(Texts::kConditionBroken);
    const StartConditions& conditions = _designMultiWorldStage->_startCondition;
    // The start breaks off here for the cost popup. ContinueStartConditionCost takes it up again
    // at the next step, without repeating the earlier checks.
    if (conditions.Contains(StartConditionType::CostItem))
        return Popups().Show<PopupDimensionFragmentCost>().InitPopup(ConditionCosts(conditions));
    AskShortParty();
}

void PopupMultiWorldBattle::ContinueStartConditionCost() { AskShortParty(); }

void PopupMultiWorldBattle::AskShortParty() {
    const int allowed = _designMultiWorldStage->_characterCount;
    // A full party starts at once, while 3 of 5 asks first. The flag is tested again in the answer
    // because it comes later, when a battle may already have been started.
    if (_selectList.Count() >= allowed) return GoBattleStart();
    MsgBox::Ask(Format(Tables().String(kTextShortParty), _selectList.Count(), allowed), WhileAlive([this] {
                    if (!_isBattleStart) GoBattleStart();
                }));
}

void PopupMultiWorldBattle::GoBattleStart() {
    GameData& account = GameData::Instance();
    // Saved on every start, whether ticked or not, so the box opens next time as it was left.
    const bool isSkip = _skipCheck && _skipCheck->IsActive();
    account._isBattleSkip = isSkip;
    Option::SetOption(Setting::MultiWorldBattleSkip, isSkip ? 1 : 0);
    // Set before the request goes out, so that further presses of the start button are ignored.
    _isBattleStart = true;
    const DesignMultiWorldStageData& stage = *_designMultiWorldStage;
    auto& request = WebConnector::Instance().Add<WWWBattleMultiWorld>();
    BattleMultiWorldParamInput& input = request._inputParam;
    input._groupId = _groupId;
    input._road = stage._roadId;
    input._stage = stage._stageLevel;
    // Units go into two lists by their real type: a party of hero 12, monster 7 and hero 40 sends
    // 12 and 40 as characters and 7 as a monster.
    for (const auto& unit : _selectList) (unit.As<Monster>() ? input._monIdxList : input._charIdxList).Add(unit->_idx);
    account._lastMultiWorldStageId = stage._id;
    // MakeRoad in the group's scene reads this road on the next entry and opens it again.
    account._lastMultiWorldRoadId = stage._roadId;
    account._isBattlePVE = true;
    // The battle in flight; the loader leaves it alone, as it is sent here.
    Global::Instance()._battleWWWData = request;
    // Sent last, once the input is filled and the account and Global hold what belongs to this
    // battle.
    request.Req();
}
