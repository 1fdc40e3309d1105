#include "battle/flow/popup_battle.h"

#include "app/scene_director.h"
#include "battle/flow/requests/occupation_battles.h"
#include "battle/flow/requests/world_battles.h"
#include "design/core/monsters/design_monster.h"
#include "design/feature/world/design_world.h"
#include "design/table_manager.h"
#include "features/friends/friends_manager.h"
#include "features/tutorial/tutorial.h"
#include "foundation/option.h"
#include "state/currency.h"
#include "state/expedition_info.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/dungeon.h"
#include "state/records/world_camp.h"
#include "ui/cards/cards.h"
#include "ui/cards/lists/object_list_bottom.h"
#include "ui/cards/tool_tips/tool_tips.h"
#include "ui/common/popup_buy_sell.h"
#include "ui/costs/check_consume_actions.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP_WITH(PopupBattle, [](PopupBattle& popup, const auto& words) {
    const auto area = Tables().GetWorld(ParseInt(words[0]));
    popup.InitPopup(area->_index, area->_defenseMonsterList, BattleType::Battle_Open_Region, 0, 0, {},
                    area->_buffSkillList);
});

namespace {

constexpr int kTextCannotPay = 53503;
constexpr int kTextEmptyParty = 53515;
constexpr int kTextMonsterBoxFull = 53522;

bool IsMonsterUnit(const BaseObject& unit) { return dynamic_cast<const Monster*>(&unit) != nullptr; }

List<std::int64_t> SavedIndexes(Option::OptionType option) {
    return Split(Option::GetOption(option, ""), ',', EmptyPieces::Drop).Map([](const std::string& piece) {
        return static_cast<std::int64_t>(std::atoll(piece.c_str()));
    });
}

template <class Input>
void NameArea(Input& input, int worldId) {
    const auto area = Inventory::Instance().GetWorld(worldId);
    input._worldIdx = area ? area->_idx : 0;
    input._worldId = worldId;
}

}  // namespace

void PopupBattle::InitPopup(int worldId, const List<int>& monIdList, BattleType type, std::int64_t dungeonIdx,
                            int monsterId, const List<int>& ownSkills, const List<int>& enemySkills) {
    InitPopup(worldId, monIdList.Map([](int id) { return std::int64_t{id}; }), type, dungeonIdx, monsterId, ownSkills,
              enemySkills);
}

void PopupBattle::InitPopup(int worldId, const List<std::int64_t>& monIdList, BattleType type, std::int64_t dungeonIdx,
                            int monsterId, const List<int>& ownSkills, const List<int>& enemySkills) {
    _battleType = type;
    _worldId = worldId;
    _dungeonIdx = dungeonIdx;
    _monsterId = monsterId;
    for (const std::int64_t id : monIdList) AddEnemy(id);
    SetUp(ownSkills, enemySkills);
}

void PopupBattle::InitPopupCampBase(BattleType type, const List<int>& ownSkills, const List<int>& enemySkills) {
    _battleType = type;
    _battleCharacterCount = 0;
    _battleMonsterCount = _battleMaxCount;
    const WorldCamp& camp = *Inventory::Instance()._findCampBase;
    for (int i = 0; i < std::min(WorldCamp::_monCount, camp._monsterIds.Count()); ++i)
        _monIdList.Add(DisplayMonster(camp._monsterIds[i], camp._monsterEnchantLevel.Get(i)));
    SetUp(ownSkills, enemySkills);
}

void PopupBattle::AddEnemy(std::int64_t id) {
    using enum BattleType;
    if (_battleType == Battle_Expedition) {
        const auto monster = GameData::Instance()._expeditionInfo->GetMonsterData(id);
        if (!monster) return;
        monster->_isCondition = true;
        return _monIdList.Add(monster);
    }
    // The friends of a met monster are as strong as it is.
    const int designId = static_cast<int>(id);
    const bool followsLeader =
        List<BattleType>{Battle_Catch_Monster, Battle_Open_Region, Battle_DungeonEventAttacked}.Contains(_battleType);
    const auto reference = TableManager::Get<DesignMonster>().GetMonster(followsLeader ? _monsterId : designId);
    if (designId > 0) _monIdList.Add(DisplayMonster(designId, reference ? reference->_enchantLevel : 0));
}

void PopupBattle::SetUp(const List<int>& ownSkills, const List<int>& enemySkills) {
    FriendsManager::Instance().ClearFriendsBattleList();
    GameData::Instance().ClearDesignPeriodEvent();
    const auto addStrip = [this](CardType type) -> ObjectListBottom& {
        ObjectListBottom& strip = ObjectListBottom::AddTo(Find("ObjectList"));
        strip.init(type, _battleMaxCount, [this](Shared<BaseObject> unit, bool isSelect) { OnSelect(unit, isSelect); });
        return strip;
    };
    _characterList = addStrip(CardType::Character_Battle_SelectItem);
    _monsterList = addStrip(CardType::Monster_Essence_Occupy_SelectItem);
    ShowStrip(_battleCharacterCount > 0);
    Show("Switch", _battleCharacterCount > 0);

    auto& toolTip = GetNode().GetOrAdd<MonsterCardToolTip>();
    for (int i = 0; i < std::min(_battleMaxCount, _monIdList.Count()); ++i)
        ShowMonsterCard(Find(Format("Monster/Select/Slot{0}", i + 1)), _monIdList[i],
                        CardType::Monster_Battle_EnemyMonster, &toolTip);
    LoadBattleOption();
    UpdateCharacterList();
    ShowSkills("Character", ownSkills);
    ShowSkills("Monster", enemySkills);
    ShowCosts();
    UpdateMoneyInfo();
}

void PopupBattle::ShowCosts() {
    using enum BattleType;
    const bool isExpedition = _battleType == Battle_Expedition;
    Show("Occupy", !isExpedition);
    Show("ExpeditionStart", isExpedition);
    if (isExpedition) {
        const int tickets = Tables().GameConfigInt("EXPLOREWORLD_NEEDTICKET");
        FillText("ExpeditionStart/Cost", tickets);
        if (GameData::Instance()._actionPoint() < tickets) Find<Widget>("ExpeditionStart/Cost").SetColor("bad");
    }
    if (List<BattleType>{Battle_Expedition, Battle_DungeonEventAttacked, Battle_NewBossMonster, Battle_Raid_Boss,
                         Battle_CampBase}
            .Contains(_battleType)) {
        Hide("Resource");
        return;
    }
    _checkConsumeScript = Find<CheckConsumeBattle>("Resource/ConsumeCondition");
    _checkConsumeScript->init(_battleType, _worldId, _monsterId, this);
}

void PopupBattle::ShowSkills(std::string_view form, const List<int>& skills) {
    Grid& grid = Find<Grid>(Format("{0}/DungeonBuff/Grid", form));
    for (const int id : skills) {
        if (const auto row = Tables().GetLevel1Skill(id))
            ShowSkillCard(grid.GetNode().AddChild("Skill"), row, CardType::Skill_Normal,
                          &GetNode().GetOrAdd<SkillCardToolTip>());
    }
    grid.Reposition();
}

void PopupBattle::UpdateMoneyInfo() { FillText("Money/Count", GameData::Instance()._gold()); }

void PopupBattle::LoadBattleOption() {
    const auto enlist = [this](const Shared<BaseObject>& unit) {
        if (!unit || _selectList.Contains(unit) || !HasRoomFor(*unit)) return;
        _selectList.Add(unit);
        StripOf(*unit).Select(unit->_idx);
    };
    const Inventory& inventory = Inventory::Instance();
    for (const std::int64_t idx : SavedIndexes(Option::OptionType::BattleCharList))
        enlist(inventory.GetCharacterData(idx));
    for (const std::int64_t idx : SavedIndexes(Option::OptionType::BattleMonList))
        enlist(inventory.GetMonsterData(idx));
}

void PopupBattle::UpdateCharacterList() {
    for (int i = 0; i < _battleMaxCount; ++i) {
        // The party faces the enemy, so its first place is on the right.
        Node& slot = Find(Format("Character/Select/Slot{0}", _battleMaxCount - i));
        slot.DestroyChildren();
        const Shared<BaseObject> unit = _selectList.Get(i);
        if (!unit) continue;
        Node& holder = slot.AddChild("Unit");
        if (IsMonsterUnit(*unit)) {
            ShowMonsterCard(holder, unit.As<Monster>(), CardType::Monster_Essence_Occupy_Selected);
        } else {
            ShowHeroCard(holder, unit.As<Character>(), CardType::Character_Battle_Selected);
        }
        SceneDirector::BuildButtonMessage(holder, this, [this, unit](Button&) {
            StripOf(*unit).UnSelect(unit->_idx);
            OnSelect(unit, false);
        });
    }
}

void PopupBattle::ShowStrip(bool showsHeroes) {
    _characterList->SetActive(showsHeroes);
    _monsterList->SetActive(!showsHeroes);
    (showsHeroes ? _characterList : _monsterList)->StartCardAnimation();
    Show("Switch/Monster", showsHeroes);
    Show("Switch/Character", !showsHeroes);
}

ObjectListBottom& PopupBattle::StripOf(const BaseObject& unit) const {
    return IsMonsterUnit(unit) ? *_monsterList : *_characterList;
}

bool PopupBattle::HasRoomFor(const BaseObject& unit) const {
    const bool isMonster = IsMonsterUnit(unit);
    const int ofItsKind =
        _selectList.Where([&](const auto& other) { return IsMonsterUnit(*other) == isMonster; }).Count();
    return _selectList.Count() < _battleMaxCount &&
           ofItsKind < (isMonster ? _battleMonsterCount : _battleCharacterCount);
}

void PopupBattle::OnSelect(const Shared<BaseObject>& unit, bool isSelect) {
    if (isSelect && !HasRoomFor(*unit)) return StripOf(*unit).UnSelect(unit->_idx);
    _selectList.Remove(unit);
    if (isSelect) _selectList.Add(unit);
    UpdateCharacterList();
}

void PopupBattle::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") Close();
    if (name == "Character" || name == "Monster") ShowStrip(name == "Character");
    if (name == "Occupy" || name == "ExpeditionStart") Start();
}

template <class Request, class Fill>
void PopupBattle::Fight(Fill fill) {
    if (std::exchange(_isBattleStart, true)) return;
    StartBattle<Request>([&](auto& input) {
        for (const auto& unit : _selectList)
            (IsMonsterUnit(*unit) ? input._monIdxList : input._charIdxList).Add(unit->_idx);
        fill(input);
    });
    using enum PopupType;
    for (const PopupType opener : {Search, FindMonster, DungeonOccupy, DungeonFortressOccupy, DungeonDestroy})
        Popups().Close(opener);
    Close();
}

template <class Request>
void PopupBattle::StartDungeonBattle() {
    Fight<Request>([this](auto& input) {
        NameArea(input, _worldId);
        input._findDungeonId = static_cast<int>(_dungeonIdx);
        input._closeAds = GameData::Instance()._dungeonAdsList.Get(_worldId);
    });
}

void PopupBattle::Start() {
    using enum BattleType;
    if (_selectList.empty()) return ToastCenter(kTextEmptyParty);
    if (_checkConsumeScript && !_checkConsumeScript->CanPay()) {
        MsgBox::Tell(kTextCannotPay);
        return;
    }
    if (_selectList.Any([](const auto& unit) { return IsMonsterUnit(*unit); }) &&
        !Tutorial::IsTutorialComplete(TutorialGroup::BattleMonster))
        Tutorial::SendTutorial(TutorialGroup::BattleMonster);

    switch (_battleType) {
    case Battle_Catch_Monster: return StartCatchOrAsk();
    case Battle_Occupy_Dungeon: return StartDungeonBattle<WWWBattleOccupyDungeon>();
    case Battle_CoercionCancelOccupyDungeon: return StartDungeonBattle<WWWBattleCoercionCancelOccupyDungeon>();
    case Battle_Open_Region: return Fight<WWWBattleOpenRegion>([this](auto& input) { NameArea(input, _worldId); });
    case Battle_DungeonEventAttacked:
        return Fight<WWWBattleDungeonEventAttacked>([this](auto& input) {
            input._dungeonIdx = _dungeonIdx;
            input._enemyMonsterIDList = _monIdList.Map([](const auto& enemy) { return enemy->_designId; });
        });
    case Battle_Expedition:
        if (!GameData::Instance().IsExpedition()) return;
        return Fight<WWWBattleExpedition>([this](auto& input) {
            input._dungeonIdx = _dungeonIdx;
            input._dungeonId = GameData::Instance()._expeditionInfo->GetDungeon(_dungeonIdx)->_dungeonId;
            input._enemyMonsterIDList = _monIdList.Map([](const auto& enemy) { return enemy->_idx; });
        });
    case Battle_CampBase:
        return Fight<WWWBattleCampBase>([](auto& input) {
            input._campIdx = Inventory::Instance()._findCampBase->_campIdx;
            input._campId = Inventory::Instance()._findCampBase->_campId;
        });
    default: NotBuilt();
    }
}

void PopupBattle::StartCatchOrAsk() {
    if (TableManager::Get<DesignMonster>().GetMonster(_monsterId)->_isBoss == MonsterBossType::None)
        return GameData::Instance().isMonsterFull(0) ? ToastCenter(kTextMonsterBoxFull) : StartCatch();
    const int price = Inventory::Instance().GetWorld(_worldId)->GetFieldBossBattleMoney();
    if (price < 1) return StartCatch();
    Popups().Show<PopupBuySell>().InitPopup(PopupBuySell::eType::Field_Boss, price, CurrencyId::kGold);
}

void PopupBattle::StartCatch() {
    Fight<WWWBattleCatchMonster>([this](auto& input) {
        NameArea(input, _worldId);
        input._monsterId = _monsterId;
        if (const auto event = GameData::Instance()._monsterEventList.Get(_worldId)) {
            input._monsterEventIdx = event->_idx;
            input._monsterEventId = event->_eventId;
        }
    });
}
