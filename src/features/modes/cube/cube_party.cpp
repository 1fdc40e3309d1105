/*
 * Runs the screens around a cube or corridor battle: picking the party, starting the fight, and
 * showing drops, rewards and the revived guardian. A party popup sets its monster and battle type,
 * loads the saved heroes, then draws the enemy, the cards and the strip, since each step reads
 * what the earlier ones left. The strip, the party cards and AddFriendsObject all change
 * _selectList, and UpdateCharacterList redraws from it. Start makes the checks, and OnBattle hands
 * over to the subclass's SendBattle. The reward popups read their lists from GameData and empty
 * them once drawn.
 */
#include "features/modes/cube/cube_party.h"

#include "app/scene_director.h"
#include "battle/flow/popup_battle.h"
#include "battle/flow/requests/battle_endpoint.h"
#include "battle/flow/requests/mode_battles.h"
#include "design/core/monsters/design_monster.h"
#include "design/feature/modes/cube_stage.h"
#include "design/feature/modes/design_corridor.h"
#include "design/feature/modes/design_cube.h"
#include "design/feature/modes/design_event_cube.h"
#include "design/table_manager.h"
#include "features/friends/popup_friends.h"
#include "features/guild/popup_guild_agit_emblem_change.h"
#include "features/modes/cube/dimension_cube_scene.h"
#include "features/modes/mode_endpoints.h"
#include "features/tutorial/scenario.h"
#include "foundation/option.h"
#include "foundation/texts.h"
#include "model/character.h"
#include "model/monster.h"
#include "state/agit.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/cards/cards.h"
#include "ui/cards/lists/object_list_bottom.h"
#include "ui/cards/lists/party_pick.h"
#include "ui/cards/tool_tips/skill_card_tool_tip.h"
#include "ui/cards/tool_tips/stat_tool_tips.h"
#include "ui/cards/tool_tips/unit_tool_tips.h"
#include "ui/common/popup_interaction_wait.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/motion/animation_sequence.h"
#include "ui/popup/modal.h"
#include "ui/popup/popup_manager.h"
#include "ui/rigs/object_rig.h"

REGISTER_POPUP(PopupDimensionCubeBattle);
REGISTER_POPUP(PopupDimensionCubeReward);
REGISTER_POPUP(PopupCorridorReward);
REGISTER_POPUP(PopupDimensionCubeRivive);
REGISTER_POPUP_WITH(PopupDimensionCubeDropInfo, [](PopupDimensionCubeDropInfo& popup, const auto& words) {
    // Without a first word the index is 0, and an index with no cube gives an empty list, so the
    // popup still opens, just without cards.
    const auto cube = Tables().GetCube(words.HasIndex(0) ? ParseInt(words[0]) : 0);
    popup.InitPopup(cube ? cube->_randomRewardList : List<Shared<DesignCubeRandomRewardData>>{});
});

namespace {

constexpr int kTextNewDay = 64518;
constexpr int kTextNotFull = 53617;
constexpr int kBossSkills = 5;
constexpr int kReviveRenderQ = 30;

/// A saved party: indexes between commas. What is no number is dropped.
List<std::int64_t> ReadParty(std::string_view text) {
    List<std::int64_t> party;
    // For example "12,,x,7" gives 12 and 7: Split drops the empty piece and TryParseLong refuses
    // the "x".
    for (const std::string& entry : Split(text, ',', EmptyPieces::Drop)) {
        if (const auto idx = TryParseLong(entry)) party.Add(*idx);
    }
    return party;
}

float UiScaleOf(const DesignMonsterData& monster) {
    // Only a negative scale stands for "not set" and takes the configured default; a scale of 0 is
    // used as it is.
    return monster._uiScale < 0 ? TableManager::GameConfig<double>("monster_defaultUIscale") : monster._uiScale;
}

}  // namespace

void CubeParty::InitParty(int monsterId, BattleType type) {
    _monsterID = monsterId;
    _battleType = type;
    FriendsManager::Instance().ClearFriendsBattleList();
    GameData::Instance().ClearDesignPeriodEvent();
    // The hero tool tip is raised by the strip, as it is put above the popup.
    _characterToolTip = BaseCardToolTip::AddRaised<CharacterCardToolTip>(GetNode(), 0);
    // Made before any card is drawn, as UpdateEnemyList hands this tool tip to every skill card it
    // adds.
    _skillToolTip = BaseCardToolTip::AddAbove<SkillCardToolTip>(GetNode());
    _monsterAttributeStatToolTip = BaseCardToolTip::AddAbove<MonsterAttributeStatToolTip>(GetNode(), 2);
    _myCharacterGrid = Find("Character/CharacterCard");
}

void CubeParty::LoadBattleOption(std::string_view key, std::string_view fallback) {
    std::string text = Option::GetOption(key, "");
    // The fallback is read when the first text is empty, whether or not the key was ever saved. A
    // text that is there but yields no usable hero does not fall back.
    if (text.empty()) text = Option::GetOption(fallback, "");
    List<std::int64_t> party = ReadParty(text);
    const Inventory& inventory = Inventory::Instance();
    party.RemoveIf(
        [&](std::int64_t idx) { return inventory.isCharacterDeploy(idx) || inventory.isCharacterExplore(idx); });
    for (const std::int64_t idx : party) {
        // An index for which the inventory returns nothing is skipped, so _selectList gets no null
        // entry from a hero that can't be found.
        if (const auto hero = inventory.GetCharacterDataOnlyOwner(idx)) _selectList.Add(hero);
    }
}

void CubeParty::UpdateEnemyList() {
    const auto row = TableManager::Get<DesignMonster>().GetMonster().Get(_monsterID);
    // An unknown monster leaves the panel as it was, because nothing has been cleared yet.
    if (!row) return;
    const float scale = UiScaleOf(*row);
    Node& anchor = Find("Monster/BossPosition");
    // The anchor is emptied first so that a second call replaces the figure instead of stacking
    // another on it. The scale goes on the anchor, which the new rig inherits as its child.
    anchor.DestroyChildren();
    ObjectRig::Create(anchor).Init(row->_rigFolder, row->_rigData, row->GetRigSkinName(), ObjectRig::Animation::victory,
                                   Find<Widget>("Monster/Background"));
    anchor.SetScale({scale, scale, 1});
    Grid& skills = Find<Grid>("Monster/SkillSet");
    skills.GetNode().DestroyChildren();
    // Slots run from 1 to 5, not from 0. A slot without a level 1 skill gets no holder, so the
    // grid is laid out without a gap for it.
    for (int slot = 1; slot <= kBossSkills; ++slot) {
        if (const auto skill = Tables().GetLevel1Skill(row->_skillList.Get(slot)))
            ShowSkillCard(skills.GetNode().AddChild("Skill"), skill, CardType::Skill_Normal, _skillToolTip.Get());
    }
    skills.Reposition();
}

void CubeParty::UpdateCharacterList() {
    _myCharacterGrid->DestroyChildren();
    // Sorting has to come before the cards are made: each holder is named after its hero's index
    // in _selectList, and UpdateWinRewardBonus looks holders up by that name. A later sort would
    // leave the names pointing at other heroes.
    _selectList.Sort(&PopupBattle::SortByAvgStatA);
    for (int slot = 0; slot < kMostHeroes; ++slot) {
        const auto hero = _selectList.Get(slot).As<Character>();
        // Slots past the end of the party are passed over, so three heroes make the holders "0",
        // "1" and "2".
        if (!hero) continue;
        Node& holder = _myCharacterGrid->AddChild(std::to_string(slot));
        ShowHeroCard(holder, hero, CardType::Character_Battle_Selected, _characterToolTip.Get());
        Button::RouteAll(holder, this, &CubeParty::UnSelectCard);
    }
    _myCharacterGrid->Get<Grid>().Reposition();
    UpdateFriendsBattleCount();
    // Comes last because it marks the cards just made. The rebuild above threw the old cards away
    // together with their marks, so every redraw has to set them again.
    UpdateWinRewardBonus();
}

void CubeParty::UpdateFriendsBattleCount() {
    // With one friend's leader reserved and room for two, this reads "(1/2)".
    SetText("FriendJoinBtn/FriendJoin/Count",
            Format("({0}/{1})", FriendsManager::Instance().GetFriendsBattleCount(), _battleFriendCount));
}

void CubeParty::InitList() {
    Node& holder = Find("ObjectList");
    holder.DestroyChildren();
    ObjectListBottom& strip = ObjectListBottom::AddTo(holder);
    strip._toolTipScript = _characterToolTip.Get();
    strip.init(CardType::Character_Battle_SelectItem, _battleCharacterCount,
               [this](Shared<BaseObject> data, bool isSelect) { SelectCard(data, isSelect); },
               ObjectListBottom::Sort::Attack, {.isDeploySkip = true});
    _characterList = strip;
    // The party was loaded before the strip existed, so its heroes are marked as chosen here, one
    // by one.
    for (const auto& unit : _selectList) strip.Select(unit->_idx);
    strip.ChangeDepth(Modal::DepthOf(GetNode()) + 1);
}

void CubeParty::SelectCard(const Shared<BaseObject>& data, bool isSelect) {
    // _characterList is set only after the strip's init has returned. A pick reported before that,
    // or once the strip is gone, leaves the party unchanged and merely redraws it.
    if (_characterList) PartyPick::OnStrip(_selectList, kMostHeroes, *_characterList, data, isSelect);
    UpdateCharacterList();
}

void CubeParty::UnSelectCard(Button& button) {
    const Shared<BaseObject> unit = PartyPick::UnitAt(_selectList, button.GetNode());
    // Taps are ignored while the strip is still moving a card, so a hero is not handed back in the
    // middle of that motion.
    if (!unit || !_characterList || _characterList->IsCardAnimation()) return;
    // A friend's leader that leaves the party gives its reservation up.
    if (const auto hero = unit.As<Character>(); hero && hero->_friendsUserId > 0)
        FriendsManager::Instance().DeleteFriendsBattleList(hero->_friendsUserId);
    PartyPick::GiveBack(_selectList, *_characterList, unit);
    UpdateCharacterList();
}

void CubeParty::AddFriendsObject(const Shared<LeaderObject>& leader) {
    // A missing leader, or one without data, adds nothing, but the redraw below still runs and
    // brings the friend count up to date.
    if (const auto unit = leader ? leader->_data() : nullptr) _selectList.Add(unit);
    UpdateCharacterList();
}

void CubeParty::UpdateMoney() { SetText("Money/Count", Format("{0:N0}", GameData::Instance()._gold())); }

void CubeParty::UpdateAgitSkillBuff() {
    const auto& agit = GameData::Instance()._agit;
    // Without an _agit the count is 0, which hides the badge in the same way as having no active
    // skill for this battle type and monster.
    const int count = agit ? agit->GetActiveSkillList(_battleType, {_monsterID}).Count() : 0;
    Show("AgitBuff", count > 0);
    if (count > 0) SetText("AgitBuff/Count", count);
}

void CubeParty::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") return Close();
    if (name == "FriendJoin") {
        // Once the friends' places are taken the button does nothing, so the popup for picking
        // another leader does not open.
        if (!FriendsManager::Instance().isFriendsBattleFull())
            Popups().Show<PopupFriends>().InitPopup(PopupFriends::Tab::TabJoinBattle);
        return;
    }
    if (name == "Occupy") return Start();
    if (name == "AgitBuff") return Popups().Show<PopupGuildAgitBuffList>().InitPopup(_battleType, {_monsterID});
    // "On" is too general a name to go by alone, so the parent must be "StatDetail" as well. The
    // null check on the parent comes first because the name is read through it.
    if (name == "On" && button.GetNode().Parent() && button.GetNode().Parent()->Name() == "StatDetail") {
        if (const auto row = TableManager::Get<DesignMonster>().GetMonster().Get(_monsterID)) {
            // This monster is built from the table row just for the tool tip, with the row's own
            // enchant and skill levels.
            const auto monster = Monster::Create(row->_index, row->_enchantLevel, row->_skillLevel);
            monster->_isCondition = true;
            _monsterAttributeStatToolTip->Open(monster);
        }
    }
}

void CubeParty::Start() {
    // Cleared before the checks, so the skip flag of an earlier battle is gone even if this start
    // is refused.
    GameData::Instance()._isBattleSkip = false;
    // The mode's own check comes ahead of item room and party size, so a day that has turned over
    // is dealt with before the player is asked about the party.
    if (!CanStart()) return;
    if (GameData::Instance().isItemFull(0)) return ToastCenter(Texts::kItemBoxFull);
    if (_selectList.empty()) return ToastTop(Texts::kChooseAHero);
    if (_selectList.Count() < kMostHeroes) {
        // With five heroes the question is filled in with 5 and the start waits for the answer.
        // WhileAlive drops the answer if the popup has gone in the meantime.
        MsgBox::Ask(Format(Tables().String(kTextNotFull), _selectList.Count()), WhileAlive([this] { OnBattle(); }));
        return;
    }
    OnBattle();
}

void CubeParty::OnBattle() {
    // A second tap or answer finds the flag set and stops here, so SendBattle is not run twice for
    // one popup.
    if (_isBattleStart) return;
    _isBattleStart = true;
    GameData::Instance()._isBattlePVE = true;
    SendBattle();
}

void PopupDimensionCubeBattle::OnCharacterChanged(std::int64_t) {
    // Everything needed is copied to locals first, because CloseNow may end this popup and its
    // fields with it. The new popup then takes its party from the saved option again.
    const int dayOfWeek = _dayOfWeek;
    const std::int16_t level = _level;
    const int monsterId = _monsterID;
    const bool isEventCube = _isEventCube;
    const Shared<DesignEventCubeData> designEventCube = _designEventCube;
    CloseNow();
    Popups().Show<PopupDimensionCubeBattle>().InitPopup(dayOfWeek, level, monsterId, isEventCube, designEventCube);
}

void PopupDimensionCubeBattle::InitPopup(int dayOfWeek, std::int16_t level, int monsterID, bool isEventCube,
                                         const Shared<DesignEventCubeData>& designEventCube) {
    _dayOfWeek = dayOfWeek;
    _level = level;
    _isEventCube = isEventCube;
    _designEventCube = designEventCube;
    InitParty(monsterID, BattleType::Battle_DimensionCube);
    // The mode comes from this GameData flag, as it does in CanStart, OnResetCube and SendBattle,
    // so the saved party, the checks and the request all belong to the same cube.
    const bool isEvent = GameData::Instance()._isDimensionEventCube;
    if (isEvent) {
        LoadBattleOption("BattleDemensionEventCubeCharList", "BattleDemensionEventCubeCharList");
    } else {
        // Each weekday keeps its own party: day 3 reads "BattleDemensionCubeCharList_3" and falls
        // back to the key without a number. The spelling is part of the stored key, so changing it
        // would lose sight of saved parties.
        LoadBattleOption(Format("BattleDemensionCubeCharList_{0}", dayOfWeek), "BattleDemensionCubeCharList");
    }
    // Belongs between InitParty, which clears the period event, and UpdateCharacterList, whose
    // bonus marks depend on it.
    GameData::Instance().UpdatePeriodEvent(Util::GetCurrentTime(), ToInt(BattleType::Battle_DimensionCube));
    UpdateEnemyList();
    UpdateCharacterList();
    InitList();
    UpdateMoney();
    UpdateAgitSkillBuff();
    if (isEvent) {
        const auto row = Tables().GetEventCubeLevel(_level);
        // Runs last, when the popup is already drawn. A level with no row, or with _scenarioBefore
        // at 0, has no story to check.
        if (row && row->_scenarioBefore > 0) Scenario::CheckScenario(row->_scenarioBefore, _monsterID);
    }
}

void PopupDimensionCubeBattle::UpdateWinRewardBonus() {
    const GameData& account = GameData::Instance();
    if (!account._designPeriodEvent) return;
    // One hero of each design shows the bonus: the highest enchant, then the highest grade, then the first.
    OrderedMap<int, int> best;
    for (int slot = 0; slot < _selectList.Count(); ++slot) {
        const auto hero = _selectList[slot].As<Character>();
        if (!hero || account.getAdventBonus(hero) <= 0) continue;
        const auto* kept = best.Find(hero->_designId);
        const auto other = kept ? _selectList[*kept].As<Character>() : nullptr;
        // Maps each design to the slot kept so far. If slot 0 has enchant 5 and grade 3, and slot
        // 2 the same design with enchant 5 and grade 4, slot 2 replaces it. On a full tie the
        // strict comparisons keep slot 0.
        if (!other || hero->_enchantLevel > other->_enchantLevel ||
            (hero->_enchantLevel == other->_enchantLevel && hero->_grade > other->_grade))
            best.Set(hero->_designId, slot);
    }
    for (const auto& [designId, slot] : best) {
        // The party is walked to its end but holders exist only for the first kMostHeroes slots,
        // so a missing holder is passed over.
        if (Node* holder = _myCharacterGrid->TryFind(std::to_string(slot))) {
            if (auto* card = holder->TryGetInChildren<CharacterCard>()) card->setChildBonus(true);
        }
    }
}

bool PopupDimensionCubeBattle::CanStart() {
    const DateTime now = Util::GetCurrentTime();
    const GameData& account = GameData::Instance();
    if (!account._isDimensionEventCube) {
        // A true result means the cube's data is due to be fetched again: the start is refused and
        // the message leads to OnResetCube.
        if (!account.CheckGetDimentionCube(now)) return true;
        MsgBox::Tell(kTextNewDay, WhileAlive([this] { OnResetCube(); }));
        return false;
    }
    if (!Tables().CheckEventCube()) {
        // With no event cube running there is nothing to fetch again, so the player leaves for the
        // world. The callback uses nothing of this popup and needs no WhileAlive.
        MsgBox::Tell(kTextNewDay, [] { SceneDirector::ChangeScene("World", SceneDirector::LoadingType::Fade); });
        return false;
    }
    if (!account.CheckGetDimentionEventCube(now)) return true;
    MsgBox::Tell(kTextNewDay, WhileAlive([this] { OnResetCube(); }));
    return false;
}

void PopupDimensionCubeBattle::OnResetCube() {
    Popups().Show<PopupInteractionWait>(PopupAnimation::None, false).InitPopup(0);
    if (GameData::Instance()._isDimensionEventCube) {
        SendRequest<WWWGetDimensionEventCube>();
    } else {
        SendRequest<WWWGetDimensionCube>();
    }
}

void PopupDimensionCubeBattle::SendBattle() {
    // The indexes go out in the order of _selectList, which UpdateCharacterList has sorted.
    // Friends' leaders are in the same list and are sent the same way.
    const auto indexes = _selectList.Map([](const Shared<BaseObject>& unit) { return unit->_idx; });
    if (GameData::Instance()._isDimensionEventCube) {
        // The lambda borrows indexes by reference, so it must be run before this function returns.
        // The event request carries no weekday, only the level.
        StartBattle<WWWBattleDimensionEventCube>([&](auto& input) {
            input._charIdxList = indexes;
            input._level = _level;
        });
    } else {
        StartBattle<WWWBattleDimensionCube>([&](auto& input) {
            input._charIdxList = indexes;
            input._dayOfWeek = _dayOfWeek;
            input._level = _level;
        });
    }
}

void PopupCorridorBattle::InitPopup(const Shared<DesignCorridorData>& designCorridor) {
    _designCorridor = designCorridor;
    // The guild-hall buffs counted and listed here are those valid in a corridor battle, not in a cube battle,
    // though the two parties share their screen: the engine checks each skill's battle type against the running
    // battle, so counting the cube's would show skills that do not act in the corridor.
    InitParty(designCorridor ? designCorridor->_monsterId : 0, BattleType::Battle_DimensionCorridor);
    // The stages of one group share a saved party: group 4 reads "BattleCorridorCharList_4", and
    // "BattleLastCharList" if that is empty.
    LoadBattleOption(Format("BattleCorridorCharList_{0}", designCorridor ? designCorridor->_groupIdx : 0),
                     "BattleLastCharList");
    UpdateEnemyList();
    UpdateCharacterList();
    InitList();
    UpdateMoney();
    UpdateAgitSkillBuff();
}

void PopupCorridorBattle::OnCharacterChanged(std::int64_t) {
    // The local Shared keeps the row alive across CloseNow, after which no field of this popup is
    // touched.
    const Shared<DesignCorridorData> designCorridor = _designCorridor;
    CloseNow();
    Popups().Show<PopupCorridorBattle>().InitPopup(designCorridor);
}

void PopupCorridorBattle::SendBattle() {
    const auto indexes = _selectList.Map([](const Shared<BaseObject>& unit) { return unit->_idx; });
    const int corridorId = _designCorridor ? _designCorridor->_id : 0;
    StartBattle<WWWBattleCorridor>([&](auto& input) {
        input._charIdxList = indexes;
        input._corridorId = corridorId;
    });
}

void PopupDimensionCubeDropInfo::InitPopup(const List<Shared<DesignCubeRandomRewardData>>& drops) {
    Node& grid = Find("ScrollView/Grid");
    grid.DestroyChildren();
    for (const auto& drop : drops)
        AddCard<ItemCard>(grid).setCard(DisplayItem(drop->_itemId, drop->_itemCount), CardType::Item_Normal);
    grid.Get<Grid>().Reposition();
    // Follows Reposition, so the scroll position is reset against the new layout and not the old
    // one.
    Find<ScrollView>("ScrollView").ResetPosition();
}

void PopupDimensionCubeDropInfo::Message(Button& button) {
    if (button.Name() != "Close") return;
    // Only the weekday cube goes on with its effects; the event cube would start its after-battle story.
    if (auto* scene = SceneDirector::GetCurScene<DimensionCubeScene>()) scene->NextShowEffect();
    Close();
}

void PopupDimensionCubeReward::ShowRewards(List<Shared<Item>>& rewards) {
    Node& grid = Find("Reward/Grid");
    grid.DestroyChildren();
    for (const auto& item : rewards) {
        ItemCard& card = AddCard<ItemCard>(grid);
        card.setCard(DisplayItem(item->_designId, item->_count), CardType::Item_Normal);
        // A rare drop shines, only on its own card.
        if (item->_magicId == 1 || item->_magicId == 2)
            Instantiate(item->_magicId == 1 ? "FxData/Prefab_Fx_GetItem_Small" : "FxData/Prefab_Fx_GetItem_Large",
                        &card.GetNode());
        // Clears the mark on the item itself, which is shared, so the same item does not shine
        // again if it is shown elsewhere.
        item->_magicId = 0;
    }
    grid.Get<Grid>().Reposition();
    // An empty list stands for a lost battle, so the labels have to be set before the list is
    // cleared below.
    Show("Reward", !rewards.empty());
    Show("WinLabel", !rewards.empty());
    Show("LoseLabel", rewards.empty());
    // This empties the caller's list in GameData, not a copy. The corridor scene queues the reward
    // popup whenever its list has items, so leaving them would show the same result on the next
    // entry.
    rewards.clear();
}

void PopupDimensionCubeReward::InitPopup() { ShowRewards(GameData::Instance()._dimensionCubeRewardList); }

void PopupDimensionCubeReward::Message(Button& button) {
    if (button.Name() != "Close") return;
    // Tells the current scene to move on to its next effect; any scene will do, as the call goes
    // through SceneBase.
    if (SceneBase* scene = SceneDirector::GetCurScene()) scene->NextShowEffect();
    Close();
}

void PopupCorridorReward::InitPopup() { ShowRewards(GameData::Instance()._corridorRewardList); }

void PopupCorridorReward::Message(Button& button) { PopupDimensionCubeReward::Message(button); }

void PopupDimensionCubeRivive::InitPopup(int monsterId) {
    const auto row = TableManager::Get<DesignMonster>().GetMonster().Get(monsterId);
    if (!row) {
        // Without its figure nothing would ever close it.
        CloseNow();
        return;
    }
    ObjectRig& rig = ObjectRig::Create(Find("Anchor"));
    // Message ignores all buttons, so this callback from the rig is what closes the popup.
    // WhileAlive covers a popup already destroyed, and IsOpen one that is already closing.
    rig.Init(row->_rigFolder, row->_rigData, row->GetRigSkinName(), ObjectRig::Animation::victory,
             Find<Widget>("Background"), WhileAlive([this](const std::string&) {
                 if (IsOpen()) Close();
             }));
    rig.SetRenderQValue(kReviveRenderQ);
}
