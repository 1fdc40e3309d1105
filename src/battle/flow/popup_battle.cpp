/*
 * Sets up the battle popup from a script command, a caller's ids, a found camp, an event essence
 * or an occupied essence. Each set-up that goes ahead runs `Init` first, which finds the nodes and
 * empties the enemy list, then fills the ids, party limits and `_monIdList`, and ends in
 * `FinishSetUp`, which draws the popup from those members. The order matters, because the drawing
 * steps take no arguments for most of what they show and read it from the members. When a hero
 * changes, the popup closes and a new one replays the stored set-up, except for the event essence,
 * which is looked up afresh.
 */
#include "battle/flow/popup_battle.h"

#include "battle/flow/party/start_condition_rules.h"
#include "design/core/items/design_item.h"
#include "state/records/world.h"

#include "design/core/monsters/design_monster.h"
#include "design/feature/dungeon/design_dungeon.h"
#include "design/feature/essence/design_essence_production.h"
#include "design/feature/essence/design_event_essence_invite.h"
#include "design/feature/modes/design_dimension.h"
#include "design/feature/modes/design_dimension_event.h"
#include "design/feature/modes/design_fragment.h"
#include "design/feature/modes/design_fragment_event.h"
#include "design/feature/modes/design_library.h"
#include "design/feature/modes/design_library_stage.h"
#include "design/feature/story/design_scenario.h"
#include "design/feature/world/design_world.h"
#include "design/table_manager.h"
#include "features/modes/dimension/popup_dimension_tower_auto.h"
#include "features/modes/dimension_start_condition.h"
#include "features/tutorial/scenario.h"
#include "model/item.h"
#include "net/content/res_manager.h"
#include "state/agit.h"
#include "state/expedition_info.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/dungeon.h"
#include "state/records/essence.h"
#include "state/records/new_essence.h"
#include "state/records/world_camp.h"
#include "ui/cards/cards.h"
#include "ui/cards/item_card.h"
#include "ui/cards/lists/object_list_bottom.h"
#include "ui/cards/tool_tips/stat_tool_tips.h"
#include "ui/cards/tool_tips/tool_tips.h"
#include "ui/costs/check_consume_actions.h"
#include "ui/design_icons.h"
#include "ui/hud/auto_currency.h"
#include "ui/popup/popup_manager.h"

// A script names an area and the battle fought there: `open Battle 9` fights for the region, `open Battle 3 7 116`
// catches monster 116 on area 3, and `open Battle 0 12 1201` climbs floor 1201 of the tower.
REGISTER_POPUP_WITH(PopupBattle, [](PopupBattle& popup, const auto& words) {
    using enum BattleType;
    const int id = ParseInt(words[0]);
    // With the area alone, as in `open Battle 9`, the type falls back to `Battle_Open_Region` and
    // the monster id to 0, so the last return below fights the region's own defenders.
    const auto type = words.HasIndex(1) ? static_cast<BattleType>(ParseInt(words[1])) : Battle_Open_Region;
    const int monsterId = words.HasIndex(2) ? ParseInt(words[2]) : 0;
    // The id is not used here: `InitPopupCampBase` takes its enemies from the camp that the
    // inventory holds as found.
    if (type == Battle_CampBase) return popup.InitPopupCampBase(type, {}, {});
    if (type == Battle_DimensionTower) {
        const auto floor = Tables().GetDimension(id);
        // The floor's skill goes in the last list, which is the enemy side's; the party's own list
        // stays empty.
        return popup.InitPopup(id, floor->_monsterList, type, 0, 0, {}, floor->_defenseSkillID);
    }
    if (BattlePartyRules::Of(type).isSideMode) {
        // Library stages and fragments come from different tables but share the `StoryStage` base,
        // which holds the two fields needed, so one call serves both. A side mode other than the
        // tower and the library is looked up as a fragment.
        const Shared<StoryStage> stage = type == Battle_Library ? Shared<StoryStage>(Tables().GetLibraryStage(id))
                                                                : Shared<StoryStage>(Tables().GetFragment(id));
        return popup.InitPopup(id, stage->_monsterList, type, 0, 0, {}, stage->_defenseSkillID);
    }
    const auto area = Tables().GetWorld(id);
    if (type == Battle_Catch_Monster) {
        // The met monster comes first and its friends follow. For `open Battle 3 7 116` the list
        // is 116 and then the friend list of 116's row, while 116 is also passed as the monster
        // id, so that `InitPopup` can load its row.
        List<int> enemies{monsterId};
        enemies.Append(Tables().Get<DesignMonster>().GetMonster(monsterId)->_friendMonsterList);
        return popup.InitPopup(id, enemies, type, 0, monsterId, {}, {});
    }
    popup.InitPopup(area->_index, area->_defenseMonsterList, type, 0, monsterId, {}, area->_buffSkillList);
});

namespace {

// It is only the number written on the tower's start button by `Init`; nothing is charged from it
// here.
constexpr float kTowerStartCost = 1;

using Cost = BattlePartyRules::Cost;
using Condition = StartConditionType;

/// A monster that stands against the party, made from its row.
Shared<Monster> EnemyMonster(int designId, const Shared<DesignMonsterData>& reference) {
    // Without a row the monster keeps the levels `Monster::Create` gave it. The camp and the
    // essence pass null for that reason and then set the levels they have stored.
    const auto monster = Monster::Create(designId, 0);
    monster->_isCondition = true;
    if (!reference) return monster;
    // Zero in the row means "not given", so it leaves the created level alone instead of lowering
    // it to 0. The skill level below follows the same rule, and when given it applies to slots 1
    // to 5 alike.
    if (reference->_enchantLevel != 0) monster->_enchantLevel = reference->_enchantLevel;
    if (reference->_skillLevel != 0) {
        for (int slot = 1; slot <= 5; ++slot) monster->setSkillEnchantLevel(slot, reference->_skillLevel);
    }
    return monster;
}

}  // namespace

void PopupBattle::InitPopup(int worldId, const List<int>& monIdList, BattleType type, std::int64_t dungeonIdx,
                            int monsterId, const List<int>& player1AdditionSkillList,
                            const List<int>& player2AdditionSkillList) {
    using enum BattleType;
    // These two types have set-ups of their own. Closing comes before anything is stored, so no
    // `_reopen` is recorded and `_init` is not set by this call.
    if (type == Battle_CampBase || type == Battle_Occupy_Essence) return Close();
    // The lambda captures copies of the arguments, lists included, and works on the popup it is
    // handed. It can therefore run after the caller's lists are gone and on another popup than
    // this one.
    _reopen = [=](PopupBattle& popup) {
        popup.InitPopup(worldId, monIdList, type, dungeonIdx, monsterId, player1AdditionSkillList,
                        player2AdditionSkillList);
    };
    // Has to come before the rest: `Rules()` depends on the battle type it stores, and it empties
    // `_monIdList`, so enemies added earlier would be lost.
    Init(type);
    if (Rules().isSideMode) {
        // In a side mode `worldId` is a floor, fragment or stage id. It goes into that mode's own
        // member and `_worldId` is left untouched.
        SetUpSideMode(worldId);
    } else {
        _worldId = worldId;
        Hide("DimensionTower");
        Show("Occupy", true);
    }
    // These modes take heroes only. The counts are set after the side-mode step, so they win over
    // the defaults, and before `FinishSetUp`, which shows the monster slot marks by them: with a
    // monster count of 0, all of the marks are hidden.
    if (type == Battle_DimensionCube || type == Battle_DimensionCorridor) {
        _battleMonsterCount = 0;
        _battleMaxCount = _battleCharacterCount = 8;
    } else if (type == Battle_Raid_Boss) {
        _battleMonsterCount = 0;
        _battleMaxCount = _battleCharacterCount = 10;
    }
    _dungeonIdx = dungeonIdx;
    _monsterId = monsterId;
    // An expedition's ids are server indexes of a player's monsters, so there is no design row to
    // load for them.
    if (type != Battle_Expedition) {
        Shared<MonsterEventData> event;
        if (GameData::Instance().GetEventMonsterData(worldId, event)) {
            _monsterEventIdx = event->_idx;
            _monsterEventId = event->_eventId;
        }
        // Has to be loaded before the enemies are added: `AddEnemy` gives this row's levels to the
        // enemies that do not use their own rows.
        _designMonster = Tables().Get<DesignMonster>().GetMonster(_monsterId);
    }
    for (const int id : monIdList) AddEnemy(id);
    _player1AdditionSkillList = player1AdditionSkillList;
    _player2AdditionSkillList = player2AdditionSkillList;
    FinishSetUp();
}

void PopupBattle::InitPopupCampBase(BattleType type, const List<int>& player1AdditionSkillList,
                                    const List<int>& player2AdditionSkillList) {
    _reopen = [=](PopupBattle& popup) {
        popup.InitPopupCampBase(type, player1AdditionSkillList, player2AdditionSkillList);
    };
    // Read again at each set-up and not captured by `_reopen`, so a popup opened again shows the
    // camp the inventory holds at that moment.
    const Shared<WorldCamp> camp = Inventory::Instance()._findCampBase;
    Init(type);
    Hide("DimensionTower");
    // The index runs over both lists together, so the shorter one sets the limit, with `_monCount`
    // as the upper bound. With 5 indexes and 4 ids, at most 4 monsters are made.
    const int count = std::min({WorldCamp::_monCount, camp->_monsterIdxs.Count(), camp->_monsterIds.Count()});
    for (int k = 0; k < count; ++k) {
        const auto monster = EnemyMonster(camp->_monsterIds[k], nullptr);
        monster->_enchantLevel = camp->_monsterEnchantLevel.Get(k);
        monster->setSkillEnchantLevel(camp->_monsterSkills.Get(k));
        _monIdList.Add(monster);
    }
    // A camp is fought with monsters alone: no heroes, and as many monsters as the party's full
    // size, 5 by default. This must precede `FinishSetUp`, which shows the slot marks from the
    // monster count.
    _battleCharacterCount = 0;
    _battleMonsterCount = _battleMaxCount;
    _player1AdditionSkillList = player1AdditionSkillList;
    _player2AdditionSkillList = player2AdditionSkillList;
    FinishSetUp();
}

void PopupBattle::InitPopupEventEssence(std::int64_t eventEssenceIdx, const List<int>& monIdList,
                                        const List<int>& player1AdditionSkillList) {
    // No `_reopen` is stored for this type, because `OnCharacterChanged` sends it to
    // `ReopenEventEssence` before it looks at `_reopen`.
    Init(BattleType::Battle_Occupy_EventEssence);
    _eventEssenceIdx = eventEssenceIdx;
    Hide("DimensionTower");
    Show("Occupy", true);
    for (const int id : monIdList) AddEnemy(id);
    _player1AdditionSkillList = player1AdditionSkillList;
    FinishSetUp();
}

void PopupBattle::InitPopupOccupyEssence(const Shared<Essence>& essence) {
    _reopen = [=](PopupBattle& popup) { popup.InitPopupOccupyEssence(essence); };
    Init(BattleType::Battle_Occupy_Essence);
    Hide("DimensionTower");
    Show("Occupy", true);
    // Kept because `ShowCosts` reads the occupation cost from it during `FinishSetUp`.
    _essence = essence;
    const auto production = essence->GetDesignEssenceProduction();
    // A reference into the shared essence, not a copy: what is written to the owner below stays in
    // the essence after the popup has closed.
    EssenceOwner& owner = essence->_owner;
    const List<int> defenders = production ? production->_defenseMonsterList : List<int>{};
    if (owner._userId == 0) {
        // Nobody holds it: the design data's guards defend it.
        owner._defSkill = production ? production->_buffSkillList.Get(0) : 0;
        // The slots are reset as a whole before the guards' ids go in, so that nothing of earlier
        // defenders, such as a grade or an enchant level, remains in them.
        for (int k = 0; k < owner._defencer.Count(); ++k) {
            EssenceDefencer& defender = owner._defencer[k];
            defender = {};
            defender._charId = defenders.Get(k);
            defender._isMon = defender._charId < 1;
        }
        for (const int id : defenders) _monIdList.Add(EnemyMonster(id, nullptr));
    } else {
        for (const EssenceDefencer& defender : owner._defencer) {
            // An id below 1 marks an empty slot. In the filled ones the grade tells the kind: a
            // grade other than 0 is a hero, and 0 is a monster.
            if (defender._charId < 1) continue;
            if (defender._charGrade != 0) {
                const auto hero = defender.ToHero(EssenceDefencer::Titles::Copied);
                hero->_isBlind = defender._isBlind;
                _monIdList.Add(hero);
            } else {
                const auto monster = EnemyMonster(defender._charId, nullptr);
                monster->_enchantLevel = defender._charEnchantLv;
                monster->_isBlind = defender._isBlind;
                _monIdList.Add(monster);
            }
        }
    }
    // The owner's defence skill is the enemy side's only extra skill. If the id has no level 1
    // row, `ShowSkillCards` makes no card for it.
    _player2AdditionSkillList = {owner._defSkill};
    FinishSetUp();
}

void PopupBattle::OnCharacterChanged(std::int64_t) {
    // A change that arrives before the set-up has finished is ignored, since there is nothing
    // complete to replay yet.
    if (!_init) return;
    if (_battleType == BattleType::Battle_Occupy_EventEssence) return ReopenEventEssence();
    if (!_reopen) return;
    // The popup opens again with what it was set up with; the party comes back from its slot.
    const auto reopen = _reopen;
    // Like `reopen`, these are copied to locals before `CloseNow`, so that no member of this popup
    // is read once it has closed.
    const int scheduleIdx = _playRaidScheduleIdx, subGroupId = _playRaidSubGroupId;
    CloseNow();
    PopupBattle& popup = Popups().Show<PopupBattle>();
    // The raid ids are not part of the captured set-up, so they are handed over separately, and
    // before `reopen` runs, because the set-up expects to find them in place.
    popup.SetRaid(scheduleIdx, subGroupId);
    reopen(popup);
}

void PopupBattle::ReopenEventEssence() {
    // The sanctum is set up again as the player holds it now, with its invitation's defenders.
    const auto sanctum = Inventory::Instance().GetEventEssence(_eventEssenceIdx);
    // The sanctum is looked up before this, while `_eventEssenceIdx` can still be read from the
    // open popup.
    CloseNow();
    // Without it, nothing opens again: a new popup left without a set-up would stand empty, and a press on one of
    // its party slots would reach a side of the party that was never found, and fail.
    if (!sanctum) return;
    // A sanctum without an invitation row still opens again, with an empty list of enemies.
    const auto invitation = Tables().getEventEssenceInvite(sanctum->_essenceId);
    Popups().Show<PopupBattle>().InitPopupEventEssence(sanctum->_idx,
                                                       invitation ? invitation->_defenseMonsterList : List<int>{}, {});
}

void PopupBattle::SetRaid(int scheduleIdx, int subGroupId) {
    _playRaidScheduleIdx = scheduleIdx;
    _playRaidSubGroupId = subGroupId;
}

void PopupBattle::Init(BattleType type) {
    using enum BattleType;
    FriendsManager::Instance().ClearFriendsBattleList();
    // The event is account-wide state that outlives a popup. Clearing it here keeps an earlier
    // battle's bonus from passing the test at the end of `FinishSetUp`.
    GameData::Instance().ClearDesignPeriodEvent();
    _battleType = type;
    _dimensionTower = Find("DimensionTower");
    FillText("DimensionTower/DimensionTowerStart/Cost", kTowerStartCost);
    _friendCount = Find<Label>("FriendJoinBtn/FriendJoin/Count");
    _friendTowerCount = Find<Label>("DimensionTower/FriendJoin/Count");
    _autoPlayCheck = Find("DimensionTower/AutoPlay/CheckOn");
    // The box shows the account's flag, so the choice of auto play carries over from one popup to
    // the next.
    _autoPlayCheck->SetActive(GameData::Instance()._isCheckDimensionPlay);
    _money = Find<Label>("Money/Count");
    const bool isRaid = type == Battle_Raid_Boss;
    // Raids have forms of their own in the layout. One set is shown and the other hidden, and
    // `InitParty` picks the matching pair as `_myForm` and `_enemyForm`.
    Show("Money", !isRaid);
    Show("Character", !isRaid);
    Show("Monster", !isRaid);
    for (const char* raidOnly : {"RaidBoss_Character", "RaidBoss_Monster", "RaidBoss_Desc"}) Show(raidOnly, isRaid);
    Show("Resource/Desc", !isRaid);
    _battleSkip = Find("BattleSkip");
    InitParty(type);
}

void PopupBattle::InitParty(BattleType type) {
    // Stored here as well as in `Init`, because derived popups may call this method directly, and
    // `Rules()` needs the type.
    _battleType = type;
    const bool isRaid = type == BattleType::Battle_Raid_Boss;
    _myForm = Find(isRaid ? "RaidBoss_Character" : "Character");
    _enemyForm = Find(isRaid ? "RaidBoss_Monster" : "Monster");
    InitPartySlot();
    AddToolTips();
    // Whoever calls this has to add the enemies afterwards.
    _monIdList.clear();
}

void PopupBattle::AddToolTips() {
    // The strips raise the hero and monster tool tips each time they are built.
    _characterToolTip = BaseCardToolTip::AddRaised<CharacterCardToolTip>(GetNode(), 0);
    _monsterToolTip = BaseCardToolTip::AddRaised<MonsterCardToolTip>(GetNode(), 0);
    _skillToolTip = BaseCardToolTip::AddAbove<SkillCardToolTip>(GetNode());
    _monsterAttributeStatToolTip = BaseCardToolTip::AddAbove<MonsterAttributeStatToolTip>(GetNode(), 2);
}

void PopupBattle::SetUpSideMode(int id) {
    using enum BattleType;
    Show("DimensionTower", true);
    Hide("Occupy");
    Shared<DesignItemData> ticket;
    // Stays null when the stage's row or its event or library row is missing. The ticket picture,
    // the condition limits and the bonus refresh below are then skipped.
    const StartConditions* conditions = nullptr;
    int winRewardType = 0;
    if (_battleType == Battle_DimensionTower) {
        _dimensionId = id;
        _designDimension = Tables().GetDimension(id);
        _designDimensionEvent = _designDimension ? _designDimension->GetDimensionEvent() : nullptr;
        if (_designDimensionEvent) {
            ticket = _designDimensionEvent->GetNeedItem();
            // The tower keeps its conditions in the event row, whereas the fragment and the
            // library keep them in the stage row. `SideModeConditions` has to make the same
            // choice.
            conditions = &_designDimensionEvent->_startCondition;
            winRewardType = _designDimension->_winRewardType;
        }
    } else if (_battleType == Battle_DimensionFragment) {
        _fragmentId = id;
        Hide("DimensionTower/AutoPlay");
        _designFragment = Tables().GetFragment(id);
        _designFragmentEvent = _designFragment ? _designFragment->GetFragmentEvent() : nullptr;
        if (_designFragmentEvent) {
            ticket = _designFragmentEvent->GetNeedItem();
            conditions = &_designFragment->_startCondition;
            winRewardType = _designFragment->_winRewardType;
        }
    } else {
        // Reached by each side mode that is neither tower nor fragment, and treats the id as a
        // library stage.
        _libraryId = id;
        Hide("DimensionTower/AutoPlay");
        _designLibraryStage = Tables().GetLibraryStage(id);
        _designLibrary = _designLibraryStage ? _designLibraryStage->GetLibrary() : nullptr;
        if (_designLibrary) {
            ticket = _designLibrary->GetNeedItem();
            conditions = &_designLibraryStage->_startCondition;
        }
    }
    // The ticket's own counter shows its icon; the start button shows the round picture of what it takes.
    if (ticket) {
        ResManager::SetAtlas(Find<Sprite>("DimensionTower/DimensionTowerStart/ButtonImg/Icon"), ticket->_roundFolder,
                             ticket->_roundAtlas, ticket->_roundImage);
    }
    if (conditions) ReadSideModeConditions(*conditions, _battleType == Battle_Library);
    // The library has no win-reward bonus; the others refresh it when the stage gives none of its own.
    if (conditions && _battleType != Battle_Library && winRewardType < 1)
        GameData::Instance().UpdatePeriodEvent(Util::GetCurrentTime(), static_cast<int>(_battleType));
    // Without its condition icons the tower's party would not know what the floor asks; a floor that asks nothing
    // shows no box for them.
    if (_battleType != Battle_DimensionTower || (conditions && !conditions->empty())) InitDimensionCondition();
}

// Turns the stage's conditions into party limits. It has to run before `FinishSetUp`, whose slot
// marks depend on the monster count.
void PopupBattle::ReadSideModeConditions(const StartConditions& conditions, bool hidesFriendsWithout) {
    if (const List<int>* monsters = conditions.Find(Condition::MonsterCount); monsters && monsters->Get(0) > 0) {
        _battleMonsterCount = monsters->Get(0);
        // The party's full size stays the same and heroes make way for monsters: with a maximum of
        // 5 and a condition of 2 monsters, 3 heroes may join. A condition of 0 never gets here, so
        // the default limits of 5 heroes and 1 monster remain.
        _battleCharacterCount = _battleMaxCount - _battleMonsterCount;
    }
    if (const List<int>* friends = conditions.Find(Condition::FriendsCount)) {
        // Replaces the default of 1 friend. Without this condition the tower and the fragment keep
        // that default, and the library hides both friend buttons.
        _battleFriendCount = friends->Get(0);
    } else if (hidesFriendsWithout) {
        Hide("FriendJoinBtn");
        Hide("DimensionTower/FriendJoin");
    }
}

void PopupBattle::AddEnemy(int id) {
    if (_battleType == BattleType::Battle_Expedition) {
        // The visited player's own monsters, by their server indexes.
        const auto monster = GameData::Instance()._expeditionInfo->GetMonsterData(id);
        // An index that the expedition data does not know is left out, so `_monIdList` can be
        // shorter than the list of ids.
        if (!monster) return;
        monster->_isCondition = true;
        return _monIdList.Add(monster);
    }
    if (Rules().enemiesUseOwnRows) {
        // Overwrites the member, so after the last enemy `_designMonster` is that enemy's row and
        // no longer the one `InitPopup` loaded for `_monsterId`.
        _designMonster = Tables().Get<DesignMonster>().GetMonster(id);
        return _monIdList.Add(EnemyMonster(id, _designMonster));
    }
    // The friends of a met monster are as strong as it is.
    _monIdList.Add(EnemyMonster(id, _designMonster));
}

// Shared last step of the four set-ups. It expects the battle type, enemies, limits, ids and skill
// lists to be in the members already, and skips what the camp and the essences do not use.
void PopupBattle::FinishSetUp() {
    const bool isCamp = _battleType == BattleType::Battle_CampBase;
    const bool isEssence = _battleType == BattleType::Battle_Occupy_Essence;
    LoadBattleOption();
    if (!isEssence) LoadBattleSkip();
    // The essences' set-ups leave the marks as the layout has them: one monster may join.
    if (!isEssence && _battleType != BattleType::Battle_Occupy_EventEssence) ShowMonsterSlots();
    UpdateEnemyList();
    ShowCosts();
    UpdateMoney();
    UpdateAdditionSkill(_player1AdditionSkillList, _player2AdditionSkillList);
    if (!isCamp && !isEssence) StartStory();
    if (!isCamp) UpdateAgitSkillBuff();
    if (!isCamp && !isEssence && _battleType != BattleType::Battle_Occupy_EventEssence) {
        const auto dungeon = Inventory::Instance().GetDungeon(_dungeonIdx);
        _designDungeon = dungeon ? dungeon->GetDesignDungeon() : nullptr;
        // With no dungeon under the index, the button is updated with dungeon id 0 and depends on
        // the monster id alone.
        UpdateBattleStartButton(dungeon ? dungeon->_dungeonId : 0, _monsterId);
    }
    // From here on `OnUpdate` refreshes the money and `OnCharacterChanged` may open the popup
    // again; until now both return at once.
    _init = true;
    // `Init` has cleared the event, so it is present only if it was filled during this set-up, for
    // instance by the refresh in `SetUpSideMode`.
    if (GameData::Instance()._designPeriodEvent) UpdateWinRewardBonus();
    // A running tower run starts the battle by itself a moment later.
    if (auto* autoPlay = Popups().GetPopupScript<PopupDimensionTowerAuto>(); autoPlay && !isCamp && !isEssence)
        autoPlay->Delay(PopupDimensionTowerAuto::kStepDelay, &PopupDimensionTowerAuto::CallReady);
}

void PopupBattle::ShowMonsterSlots() {
    for (int n = 1; n <= _battleMaxCount; ++n) {
        // The marks are numbered from 1, and a layout may have fewer of them than the party's
        // maximum, hence `TryFind`. With a maximum of 5 and 2 monsters, marks 1 and 2 show and 3
        // to 5 are hidden.
        if (Node* slot = _myForm->TryFind(Format("Select/MonsterSlot{0}", n)))
            slot->SetActive(n <= _battleMonsterCount);
    }
}

// The cost kinds exclude each other. The battle and essence branches return once their check is
// shown; whatever gets past them, the expedition included, ends with "Resource" hidden.
void PopupBattle::ShowCosts() {
    const Cost cost = Rules().cost;
    Show("ExpeditionStart", cost == Cost::Expedition);
    if (cost == Cost::Expedition) {
        Hide("Occupy");
        const int tickets = TableManager::GameConfigInt("EXPLOREWORLD_NEEDTICKET");
        FillText("ExpeditionStart/Cost", tickets);
        // Having exactly the needed points is enough: with a price of 5, 5 points show white and 4
        // show red.
        Find<Widget>("ExpeditionStart/Cost").SetColor(GameData::Instance()._actionPoint() >= tickets ? "white" : "red");
    }
    if (cost == Cost::Battle) {
        auto& check = Find<CheckConsumeBattle>("Resource/ConsumeCondition");
        check.init(_battleType, _worldId, _monsterId, this);
        _checkConsumeScript = check;
        Show("Resource/ConsumeCondition", true);
        return;
    }
    // `_essence` is set only by `InitPopupOccupyEssence`, so for other battles this is null and
    // the branch below is passed over.
    const auto production = _essence ? _essence->GetDesignEssenceProduction() : nullptr;
    // An occupation counts as having a price only if both the item type and the amount are at
    // least 1. Otherwise it is treated as free and "Resource" is hidden.
    if (cost == Cost::EssenceOccupation && production && production->_needItemType >= 1 &&
        production->_needItemValue >= 1) {
        auto& check = Find<CheckConsumeEssenceOccupy>("Resource/ConsumeCondition");
        check.init(this, _essence->_essenceId);
        _checkConsumeScript = check;
        Show("Resource/ConsumeCondition", true);
        Show("Resource", true);
        return;
    }
    Hide("Resource");
}

void PopupBattle::StartStory() {
    using enum DesignScenarioData::Type;
    const bool isCatch = _battleType == BattleType::Battle_Catch_Monster;
    // A catch looks up its stories by the monster, other battles by the area.
    const List<int> groups =
        isCatch ? Tables().getScenarioListFromMonsterID(_monsterId) : Tables().getScenarioListFromWorldID(0, _worldId);
    for (const int group : groups) {
        const auto lastStep = Tables().getScenarioLastStep(group);
        // The type of a group's last step decides whether the group belongs to this kind of
        // battle; the types of its earlier steps are not looked at.
        if (!lastStep || lastStep->_type != (isCatch ? MonsterFind : MonsterDefense)) continue;
        // The first group that `CheckScenario` accepts ends the search, so later groups are not
        // tried in the same set-up.
        if (Scenario::CheckScenario(group, isCatch ? _monsterId : _worldId)) return;
    }
}

void PopupBattle::OnUpdate() {
    if (!_init) return;
    _time += Time().delta;
    // The time above the limit is dropped, not carried over: with frames of 0.3 seconds and a
    // limit of 1, the refresh comes on the fourth frame, at 1.2, and counting starts again from 0.
    if (_time <= _refreshTime) return;
    UpdateMoney();
    _time = 0;
}

void PopupBattle::UpdateMoney() {
    using enum BattleType;
    if (_money) _money->SetText(Format("{0:N0}", GameData::Instance()._gold()));
    // The ticket counter is added once, and its handle then stops later calls here. As long as the
    // box is inactive, or no item is found, the next refresh tries again.
    if (!_dimensionTower || !_dimensionTower->IsActiveInHierarchy() || _dimensionAutoCurrency) return;
    using Ticket = AutoCurrency::eTicket;
    Shared<DesignItemData> item;
    Ticket kind = Ticket::none;
    if (_battleType == Battle_DimensionTower && _designDimensionEvent) {
        kind = Ticket::tower;
        item = _designDimensionEvent->GetNeedItem();
    } else if (_battleType == Battle_DimensionFragment && _designFragmentEvent) {
        kind = Ticket::fragment;
        item = _designFragmentEvent->GetNeedItem();
    } else if (_battleType == Battle_Library && _designLibrary) {
        kind = Ticket::library;
        item = _designLibrary->GetNeedItem();
    }
    if (!item) return;
    auto& counter = Find("DimensionTower/DimensionTowerTicket").Add<AutoCurrency>();
    _dimensionAutoCurrency = counter;
    counter.init(AutoCurrency::eAnchors::AnchorsOff, AutoCurrency::eTime::TimeOn, AutoCurrency::eBuy::BuyOn, kind,
                 item->_index);
}

void PopupBattle::UpdateAdditionSkill(const List<int>& p1, const List<int>& p2) {
    _player1AdditionSkillList = p1;
    _player2AdditionSkillList = p2;
    ShowSkillCards(*_myForm, _player1AdditionSkillList);
    ShowSkillCards(*_enemyForm, _player2AdditionSkillList);
}

void PopupBattle::ShowSkillCards(Node& form, const List<int>& skills) {
    Grid& grid = form.Find<Grid>("DungeonBuff/SkillCardPosition/Grid");
    // The old cards go first, so calling this again replaces the cards and does not add to them.
    grid.GetNode().DestroyChildren();
    for (const int id : skills) {
        if (const auto row = Tables().GetLevel1Skill(id))
            ShowSkillCard(grid.GetNode().AddChild("Skill"), row, CardType::Skill_Normal, _skillToolTip.Get());
    }
    // The box depends on the cards made, not on the ids given: a list whose ids all lack a level 1
    // row hides it just as an empty list does.
    const bool hasCards = grid.GetNode().ChildCount() > 0;
    form.Find("DungeonBuff").SetActive(hasCards);
    if (hasCards) grid.Reposition();
}

// Works in two passes, since the hero to mark for a design id is known only when all cards have
// been seen. With two heroes of one design id, both at enchant level 5 and of grades 3 and 4, the
// grade 4 hero is marked.
void PopupBattle::UpdateWinRewardBonus() {
    const GameData& account = GameData::Instance();
    if (!account._designPeriodEvent || !_myForm) return;
    // One hero of each design id shows the mark: the most enchanted, then the highest grade, then the first met.
    OrderedMap<int, Shared<Character>> kept;
    const auto cards = _myForm->Find("Select").GetAllInChildren<CharacterCard>(Inactive::Skip);
    for (CharacterCard* card : cards) {
        const auto hero = card->GetCharacter();
        // Heroes without a bonus are left out here, so a stronger one cannot push aside a hero
        // that has it.
        if (!hero || account.getAdventBonus(hero) <= 0) continue;
        const Shared<Character> held = kept.Get(hero->_designId);
        if (!held || hero->_enchantLevel > held->_enchantLevel ||
            (hero->_enchantLevel == held->_enchantLevel && hero->_grade > held->_grade))
            kept.Set(hero->_designId, hero);
    }
    if (kept.empty()) return;
    for (CharacterCard* card : cards) {
        const auto hero = card->GetCharacter();
        // Compares the hero object itself, not the design id, so other heroes of the same design
        // get no mark.
        if (hero && kept.Get(hero->_designId) == hero) card->setChildBonus(true);
    }
}

List<int> PopupBattle::EnemyDesignIds() const {
    // Taken from the built enemies, not from the ids given to the set-up, because on an expedition
    // those are server indexes.
    return _monIdList.Map([](const auto& enemy) { return enemy->_designId; });
}

void PopupBattle::UpdateAgitSkillBuff() {
    const auto& agit = GameData::Instance()._agit;
    // Without agit data the count is 0, which hides the badge.
    const int count = agit ? agit->GetActiveSkillList(_battleType, EnemyDesignIds()).Count() : 0;
    Show("AgitBuff", count > 0);
    if (count > 0) FillText("AgitBuff/Count", count);
}

// The pointer leads into a row that a member of this popup holds, so it should be used while that
// row is held and not stored. It is null outside the side modes, and also when the row was not
// found.
const StartConditions* PopupBattle::SideModeConditions() const {
    if (_battleType == BattleType::Battle_Library && _designLibraryStage) return &_designLibraryStage->_startCondition;
    if (_battleType == BattleType::Battle_DimensionFragment && _designFragment)
        return &_designFragment->_startCondition;
    if (_battleType == BattleType::Battle_DimensionTower && _designDimensionEvent)
        return &_designDimensionEvent->_startCondition;
    return nullptr;
}

void PopupBattle::InitDimensionCondition() {
    const StartConditions* conditions = SideModeConditions();
    // Returning here leaves the condition box as the layout has it.
    if (!conditions) return;
    Show("FragmentCondition", true);
    SetConditionIcon(*conditions, Find("FragmentCondition/Grid"));
}

void PopupBattle::UpdateDimensionCondition() {
    // Marks the icons that `InitDimensionCondition` placed, against the current selection, so it
    // has to run again when `_selectList` changes. A layout without the grid is passed over.
    if (Node* grid = TryFind("FragmentCondition/Grid")) StartConditionRules::DrawAgainstParty(*grid, _selectList);
}
