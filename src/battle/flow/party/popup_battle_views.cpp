/*
 * Draws both sides of the battle popup and turns presses on cards into changes of the party.
 * UpdateEnemyList() sorts the enemies and shows them either as one large boss or as a row of
 * cards. InitList() builds one strip of heroes and one of monsters to pick from. A pick goes
 * through OnSelect() and a press on a placed card through UnSelectCard(); both hand _selectList to
 * PartyPick and then redraw the party with UpdateCharacterList(). The strips must exist before
 * either path runs, since both dereference them.
 */
#include "app/scene_director.h"
#include "battle/flow/party/saved_parties.h"
#include "battle/flow/popup_battle.h"
#include "design/core/monsters/design_monster.h"
#include "design/core/monsters/design_monster_event_group.h"
#include "design/feature/world/design_world.h"
#include "design/table_manager.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/agit.h"
#include "state/records/world.h"
#include "ui/cards/cards.h"
#include "ui/cards/lists/object_list_bottom.h"
#include "ui/cards/lists/party_pick.h"
#include "ui/cards/tool_tips/stat_tool_tips.h"
#include "ui/cards/tool_tips/tool_tips.h"
#include "ui/popup/modal.h"
#include "ui/rigs/object_rig.h"

namespace {

constexpr int kBossRenderQ = 3, kRaidBossRenderQ = -1;
constexpr int kBossSkillCount = 5, kRaidBossSkillCount = 10;

// Gives null for a unit flagged as blind, so that the card drawn from the result receives nothing
// of the unit to show.
template <class Unit>
Shared<Unit> Blinded(const Shared<Unit>& unit) {
    return unit->_isBlind ? nullptr : unit;
}

}  // namespace

// Puts heroes before monsters whatever their stats and, within a kind, the higher getAvgStatA()
// first. Equal units give false both ways, as sorting needs. Both arguments must be non-null
// AliveObjects, because the casts are unchecked.
bool PopupBattle::SortByAvgStatA(const Shared<BaseObject>& a, const Shared<BaseObject>& b) {
    const bool aIsMonster = IsMonsterUnit(*a), bIsMonster = IsMonsterUnit(*b);
    if (aIsMonster != bIsMonster) return bIsMonster;
    const auto& aliveA = static_cast<const AliveObject&>(*a);
    const auto& aliveB = static_cast<const AliveObject&>(*b);
    return aliveA.getAvgStatA() > aliveB.getAvgStatA();
}

void PopupBattle::UpdateEnemyList() {
    using enum BattleType;
    _monIdList.Sort([](const auto& a, const auto& b) { return SortByAvgStatA(a, b); });
    const bool isDetailed = Rules().showsEnemyDetail;
    // A raid boss gets the boss view in any case. Otherwise the rules must show enemy detail and
    // the list must hold exactly one unit, a monster; the count is tested first, so index 0 is
    // read only when it exists.
    const bool isBossView =
        _battleType == Battle_Raid_Boss || (isDetailed && _monIdList.Count() == 1 && IsMonsterUnit(*_monIdList[0]));
    if (Node* detail = _enemyForm->TryFind("StatDetail")) detail->SetActive(isBossView);
    if (isBossView) return ShowBossView();
    ShowEnemySlots(isDetailed);
}

void PopupBattle::ShowBossView() {
    using enum BattleType;
    _enemyForm->Find("Select").SetActive(false);
    _enemyForm->Find("Background").SetActive(true);
    const auto row = Tables().Get<DesignMonster>().GetMonster().Get(_monIdList.Get(0) ? _monIdList[0]->_designId : 0);
    Node& holder = _enemyForm->Find("BossPosition");
    holder.DestroyChildren();
    holder.SetActive(true);
    if (!row) return;
    const bool isRaid = _battleType == Battle_Raid_Boss;
    // A negative _uiScale selects the configured default; zero and above are used as they are.
    const float scale = row->_uiScale < 0 ? TableManager::GameConfig<double>("monster_defaultUIscale") : row->_uiScale;
    Widget& target = isRaid ? Find<Widget>("Occupy/ButtonImg") : _enemyForm->Find<Widget>("Background");
    ObjectRig& rig = ObjectRig::Create(holder);
    rig.Init(row->_rigFolder, row->_rigData, row->GetRigSkinName(), ObjectRig::Animation::victory, target);
    rig.SetRenderQValue(isRaid ? kRaidBossRenderQ : kBossRenderQ);
    holder.SetScale({scale, scale, 1});

    Grid& skills = _enemyForm->Find<Grid>("SkillSet");
    skills.GetNode().DestroyChildren();
    const int skillCount = isRaid ? kRaidBossSkillCount : kBossSkillCount;
    // Skill slots are read from 1, not 0: 1 to 5 for a usual boss and 1 to 10 for a raid boss. A
    // slot for which no skill is found adds no card.
    for (int slot = 1; slot <= skillCount; ++slot) {
        if (const auto skill = Tables().GetLevel1Skill(row->_skillList.Get(slot)))
            ShowSkillCard(skills.GetNode().AddChild("Skill"), skill, CardType::Skill_Normal, _skillToolTip.Get());
    }
    skills.Reposition();

    Node& hp = _enemyForm->Find("HP");
    hp.SetActive(false);
    // Multiplied as doubles, so that a large product cannot overflow an integer. An HP of 1000
    // with a balance of 3 makes 3000, and 1500 left then fills half of the bar.
    const double rowHp = static_cast<double>(row->_hp) * ToInt64(row->GetBattleHPBalance());
    if (_battleType == Battle_Catch_Monster && row->_isBoss != MonsterBossType::None) {
        const auto area = Inventory::Instance().GetWorld(_worldId);
        const std::int64_t left = area ? area->_findMonsterHp : 0;
        hp.SetActive(true);
        View(hp).SetValue("Guage", left == 0 || rowHp <= 0 ? 0.0f : static_cast<float>(left / rowHp));
    } else if (_battleType == Battle_NewBossMonster) {
        const auto& boss = GameData::Instance()._newBossSchedule;
        // Unlike the met boss's, the guild boss's balance keeps its fraction.
        const double full = boss ? static_cast<double>(Tables().GetGuildBossHp(boss->_schedule, boss->_lv)) *
                                       row->GetBattleHPBalance().ToDouble()
                                 : 0;
        hp.SetActive(true);
        // A missing schedule, less than 1 HP left or a full value of 0 gives an empty bar, and the
        // last test also prevents a division by zero. A base of 1000 with a balance of 1.5 makes
        // 1500, so 750 left shows 0.5.
        View(hp).SetValue("Guage", !boss || boss->_hp < 1 || full <= 0 ? 0.0f : static_cast<float>(boss->_hp / full));
    }
}

void PopupBattle::ShowEnemySlots(bool isDetailed) {
    _enemyForm->Find("Select").SetActive(true);
    // Looked up with TryFind(), so a layout without these nodes is accepted here.
    for (const char* bossOnly : {"BossPosition", "Background"}) {
        if (Node* node = _enemyForm->TryFind(bossOnly)) node->SetActive(false);
    }
    Shared<DesignMonsterEventGroupData> eventGroup;
    const bool hasEvent = _monsterEventId > 0 && Tables().GetMonsterEventGroup(_monsterEventId, eventGroup);
    for (int k = 0; k < kSlotCount; ++k) {
        Node& slot = _enemyForm->Find(Format("Select/Slot{0}", k + 1));
        slot.DestroyChildren();
        Node& holder = slot.AddChild("Unit");
        const Shared<AliveObject> enemy = _monIdList.Get(k);
        if (!enemy) {
            ShowHeroCard(holder, nullptr, CardType::Character_Battle_Selected);
        } else if (const auto monster = enemy.As<Monster>()) {
            auto& card = ShowMonsterCard(holder, Blinded(monster), CardType::Monster_Battle_EnemyMonster,
                                         isDetailed ? _monsterToolTip.Get() : nullptr);
            if (monster->_isBlind) card.Hide(true);
            // A blind monster gets no event mark, which would give away something about it. The
            // flag is true just for the monster that the group names.
            if (!monster->_isBlind && hasEvent)
                card.SetMonsterEvent(eventGroup, eventGroup->_monsterId == monster->_designId);
        } else {
            const auto hero = enemy.As<Character>();
            auto& card = ShowHeroCard(holder, Blinded(hero), CardType::Character_Battle_Selected,
                                      isDetailed ? _characterToolTip.Get() : nullptr);
            if (hero->_isBlind) card.Hide(true);
        }
    }
}

// Redraws the whole party from _selectList. Sorting puts the heroes first, so they fill the places
// from Slot{_battleMaxCount} downwards, while monsters fill them from Slot1 upwards. With room for
// 5 and a party of two heroes and a monster, the heroes take Slot5 and Slot4. The monster, at
// index 2, leaves an empty card in Slot3 and stands in Slot1. Indexes 3 and 4 have no unit and lay
// empty cards in Slot2 and, beneath the monster, in Slot1.
void PopupBattle::UpdateCharacterList() {
    if (!_myForm) return;
    _selectList.Sort(&PopupBattle::SortByAvgStatA);
    const StartConditions* conditions = SideModeConditions();
    const auto slotAt = [this](int k) {
        // The party faces the enemy, so its first place is on the right. A place the layout lacks is not drawn.
        return _myForm->TryFind(Format("Select/Slot{0}", _battleMaxCount - k));
    };
    const auto holderAt = [&](int k, std::string name) {
        Node* slot = slotAt(k);
        return slot ? &slot->AddChild(std::move(name)) : nullptr;
    };
    // All places are cleared before the first is drawn. A monster can stand in a place that
    // belongs to a later index, so clearing inside the drawing loop would wipe its card again.
    for (int k = 0; k < _battleMaxCount; ++k) {
        if (Node* slot = slotAt(k)) slot->DestroyChildren();
    }
    const auto emptyCard = [&](int k) {
        // Beneath whatever the place already holds, so that a monster placed there stays in sight.
        if (Node* holder = holderAt(k, "Unit")) {
            holder->SetSiblingIndex(0);
            ShowHeroCard(*holder, nullptr, CardType::Character_Battle_Selected);
        }
    };
    int monstersPlaced = 0;
    for (int k = 0; k < _battleMaxCount; ++k) {
        const Shared<BaseObject> unit = _selectList.Get(k);
        if (!unit) {
            emptyCard(k);
            continue;
        }
        if (const auto monster = unit.As<Monster>()) {
            if (_selectList.Count() < _battleMaxCount) emptyCard(k);
            // Monsters stand at the back, from the last place forward.
            Node* holder = holderAt(_battleMaxCount - 1 - monstersPlaced++, Format("{0}", k));
            if (!holder) continue;
            auto& card = ShowMonsterCard(*holder, monster, CardType::Monster_BattleScene, _monsterToolTip.Get());
            if (conditions) card.setChildProhibitionCondition(*conditions);
            // The count already includes this monster: with room for one, the second makes 2 > 1
            // and is marked as prohibited.
            if (monstersPlaced > _battleMonsterCount) card.setChildProhibitionCondition(true);
            SceneDirector::BuildButtonMessage(*holder, this, &PopupBattle::UnSelectCard);
            continue;
        }
        Node* holder = holderAt(k, Format("{0}", k));
        if (!holder) continue;
        auto& card =
            ShowHeroCard(*holder, unit.As<Character>(), CardType::Character_Battle_Selected, _characterToolTip.Get());
        if (conditions) card.setChildProhibitionCondition(*conditions);
        SceneDirector::BuildButtonMessage(*holder, this, &PopupBattle::UnSelectCard);
    }
    UpdateFriendsBattleCount();
    UpdateDimensionCondition();
    UpdateWinRewardBonus();
}

// Clears the holder first, so that a repeated call replaces the strips instead of stacking them.
// Both strips are built even if the battle takes only one kind; the other just stays hidden, and
// code that uses either pointer needs no check for it.
void PopupBattle::InitList() {
    using enum BattleType;
    Node& holder = Find("ObjectList");
    holder.DestroyChildren();
    const bool skipsPlaced = !Rules().allowsPlacedUnits;
    const auto addStrip = [&](CardType type, int most, BaseCardToolTip* toolTip, auto onSelect,
                              ObjectListBottom::SortCountry country) -> ObjectListBottom& {
        ObjectListBottom& strip = ObjectListBottom::AddTo(holder);
        strip._toolTipScript = toolTip;
        strip._designDimensionEvent = _designDimensionEvent;
        strip._designFragment = _designFragment;
        strip._designLibraryStage = _designLibraryStage;
        strip.init(
            type, most, [this, onSelect](Shared<BaseObject> data, bool isSelect) { (this->*onSelect)(data, isSelect); },
            ObjectListBottom::Sort::Attack, {.isDeploySkip = skipsPlaced}, country);
        return strip;
    };
    const auto heroCountry = _battleType == Battle_DimensionTower ? ObjectListBottom::SortCountry::Akeatalos
                                                                  : ObjectListBottom::SortCountry::None;
    _characterList = addStrip(CardType::Character_Battle_SelectItem, _battleCharacterCount, _characterToolTip.Get(),
                              &PopupBattle::SelectCard, heroCountry);
    _monsterList = addStrip(CardType::Monster_Battle_Ready, _battleMonsterCount, _monsterToolTip.Get(),
                            &PopupBattle::SelectMonsterCard, ObjectListBottom::SortCountry::None);
    // The first case that holds decides: a party of neither kind keeps the heroes' strip.
    PartyPick::StripSwitch heroLabels{.monster = true};
    PartyPick::StripSwitch monsterLabels{.character = true};
    bool showsHeroes = true;
    if (_battleMonsterCount < 1) {
        heroLabels = {.character = true};
        monsterLabels = {};
    } else if (_battleCharacterCount < 1) {
        heroLabels = {};
        monsterLabels = {.monster = true};
        showsHeroes = false;
    }
    // Only routed: made after the popup's wiring, the switches do their work and do not report to the director.
    const auto offerSwitch = [this](ObjectListBottom& strip, PartyPick::StripSwitch labels) {
        Button::RouteAll(PartyPick::OfferSwitch(strip, labels), this, &PopupBattle::Message);
    };
    offerSwitch(*_characterList, heroLabels);
    offerSwitch(*_monsterList, monsterLabels);
    _characterList->SetActive(showsHeroes);
    _monsterList->SetActive(!showsHeroes);
    for (const auto& unit : _selectList) {
        // Only units with a positive index are marked as selected; a friend's lent unit has none
        // of the player's own to look up.
        if (unit->_idx > 0) (IsMonsterUnit(*unit) ? *_monsterList : *_characterList).Select(unit->_idx);
    }
    const int depth = Modal::DepthOf(GetNode()) + 1;
    _characterList->ChangeDepth(depth);
    _monsterList->ChangeDepth(depth);
}

// Does nothing unless the battle takes both kinds, because a switch would otherwise bring up units
// for which there is no room.
void PopupBattle::SwitchStrip() {
    if (_battleMonsterCount < 1 || _battleCharacterCount < 1) return;
    PartyPick::SwitchStrips(*_characterList, *_monsterList);
}

void PopupBattle::SelectCard(const Shared<BaseObject>& data, bool isSelect) {
    OnSelect(*_characterList, data, isSelect);
}

void PopupBattle::SelectMonsterCard(const Shared<BaseObject>& data, bool isSelect) {
    OnSelect(*_monsterList, data, isSelect);
}

// The party is redrawn whatever OnStrip() answers, but OnPartySlotModify() runs only when it
// returns true.
void PopupBattle::OnSelect(ObjectListBottom& strip, const Shared<BaseObject>& data, bool isSelect) {
    const bool isTaken = PartyPick::OnStrip(_selectList, _battleMaxCount, strip, data, isSelect);
    UpdateCharacterList();
    if (isTaken) OnPartySlotModify();
}

void PopupBattle::UnSelectCard(Button& button) {
    // Held by a shared pointer of its own, so the unit outlives its removal from _selectList in
    // the steps below.
    const Shared<BaseObject> unit = PartyPick::UnitAt(_selectList, button.GetNode());
    if (!unit) return;
    // Only the strip of the unit's own kind holds its presses while it flies in.
    ObjectListBottom& strip = IsMonsterUnit(*unit) ? *_monsterList : *_characterList;
    if (strip.IsCardAnimation()) return;
    // A friend's leader that leaves the party gives its reservation up.
    const auto* alive = dynamic_cast<const AliveObject*>(unit.Get());
    if (alive && alive->_friendsUserId > 0) FriendsManager::Instance().DeleteFriendsBattleList(alive->_friendsUserId);
    PartyPick::GiveBack(_selectList, strip, unit);
    UpdateCharacterList();
    OnPartySlotModify();
}

// Opens the tool tip on a monster newly made from the design row of the first enemy, so the
// enchant and skill levels come from that row and not from the enemy in the list. With no enemy or
// no row, nothing opens.
void PopupBattle::ShowStatDetail() {
    if (_monIdList.empty()) return;
    const auto row = Tables().Get<DesignMonster>().GetMonster().Get(_monIdList[0]->_designId);
    if (!row) return;
    const auto monster = Monster::Create(row->_index, row->_enchantLevel, row->_skillLevel);
    monster->_isCondition = true;
    _monsterAttributeStatToolTip->Open(monster);
}
