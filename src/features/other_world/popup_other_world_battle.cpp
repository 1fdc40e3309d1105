/*
 * Prepares a party for a battle on an other-world tile, against the tile's defenders, a fortress
 * stage or a fortress boss, and starts that battle. InitSetUp gathers the tile, lord, registration
 * and fortress and restores the stored party; each popup then adds its own enemy side, which the
 * guild hall buff count depends on. _selectList is the party itself, and the hero strip and the
 * slots are kept in step with it. A start passes through PressStart, which may ask about a small
 * party, to DoBattle, which fills the request and closes the popup.
 */
#include "features/other_world/popup_other_world_battle.h"

#include "battle/flow/addition_skills.h"
#include "battle/flow/popup_battle.h"
#include "battle/flow/requests/battle_links.h"
#include "battle/flow/requests/world_battles.h"
#include "design/core/heroes/domain/design_city.h"
#include "design/core/monsters/design_monster.h"
#include "design/feature/other_world/design_other_world_tile.h"
#include "design/feature/story/design_scenario.h"
#include "design/table_manager.h"
#include "features/friends/friends_manager.h"
#include "features/tutorial/scenario.h"
#include "foundation/option.h"
#include "foundation/texts.h"
#include "state/agit.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/cards/cards.h"
#include "ui/cards/lists/object_list_bottom.h"
#include "ui/cards/lists/party_pick.h"
#include "ui/cards/tool_tips/skill_card_tool_tip.h"
#include "ui/cards/tool_tips/stat_tool_tips.h"
#include "ui/cards/tool_tips/unit_tool_tips.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/modal.h"
#include "ui/popup/popup_manager.h"
#include "ui/rigs/object_rig.h"

namespace {

constexpr int kTextFewHeroes = 106299;
constexpr int kBossRenderQ = 3;

// Each world keeps its own stored party: world 3 uses "BattleOtherWorldCharList3".
std::string PartyKey(int worldId) { return Format("BattleOtherWorldCharList{0}", worldId); }

/// A scenario names the battle type and the tile.
template <class Popup>
void InitFromWords(Popup& popup, const List<std::string>& words) {
    // A missing word falls back to the default given beside it, so a short scenario line still
    // opens the popup.
    popup.InitPopup(static_cast<BattleType>(ParseInt(words.Get(0, "15"))), ParseInt(words.Get(1, "0")));
}

/// One side's extra skills: a card for each that has a first level, in the grid emptied of the last opening's.
void ShowSideSkills(Node& block, const List<int>& ids, SkillCardToolTip& toolTip) {
    block.Find("SkillCardPosition/Grid").DestroyChildren();
    List<Shared<DesignSkillData>> rows;
    for (const int id : ids) {
        if (const auto row = Tables().GetLevel1Skill(id)) rows.Add(row);
    }
    ShowAdditionSkillCards(block, rows, toolTip);
}

Shared<Monster> Defender(int monsterId, std::int64_t hpLeft, bool isFortress) {
    const auto row = TableManager::Get<DesignMonster>().GetMonster(monsterId);
    // Null means the id has no design row; callers skip such a monster, so it does not take a
    // place in the enemy list.
    if (!row) return nullptr;
    auto monster = Monster::Create(monsterId, row->_enchantLevel, row->_skillLevel);
    monster->_isCondition = true;
    // Only a fortress monster takes its remaining HP from the record. A tile's defender keeps what
    // Monster::Create gave it, and the 0 passed for it is not used.
    if (isFortress) monster->_hp = hpLeft;
    return monster;
}

}  // namespace

REGISTER_POPUP_WITH(PopupOtherWorldBattle,
                    [](PopupOtherWorldBattle& popup, const auto& words) { InitFromWords(popup, words); });
REGISTER_POPUP_WITH(PopupOtherWorldBattleBoss,
                    [](PopupOtherWorldBattleBoss& popup, const auto& words) { InitFromWords(popup, words); });

// ---- The rules.

List<std::int64_t> OtherWorldPartySetUp::UsableParty(std::string_view stored,
                                                     const CharacterRegistrationData& registration) {
    List<std::int64_t> party;
    // Text that is not a number, values below 1 and repeats are dropped while the order is kept:
    // "12,,x,12,-4,30" gives 12 and 30.
    for (const std::string& piece : Split(stored, ',', EmptyPieces::Drop)) {
        if (const auto idx = TryParseLong(piece); idx && *idx > 0 && !party.Contains(*idx)) party.Add(*idx);
    }
    Inventory& inventory = Inventory::Instance();
    // Walking from the end keeps RemoveAt from shifting entries not yet looked at. A hero stays
    // only if registered and without a waiting time.
    for (int k = party.Count() - 1; k >= 0; --k) {
        if (!registration._characterList.Contains(party[k]) || inventory.GetWaitBattleTime(party[k])) party.RemoveAt(k);
    }
    return party;
}

void OtherWorldPartySetUp::SortByAvgStatA(List<Shared<BaseObject>>& units) { units.Sort(&PopupBattle::SortByAvgStatA); }

// ---- The shared set-up.

bool OtherWorldPartySetUp::InitSetUp(BattleType type, int infoID, const List<int>& player1AdditionSkillList) {
    FriendsManager::Instance().ClearFriendsBattleList();
    GameData::Instance().ClearDesignPeriodEvent();
    _battleType = type;
    _infoID = infoID;
    // The strip raises the hero and monster tool tips as it is built.
    _characterToolTip = BaseCardToolTip::AddRaised<CharacterCardToolTip>(GetNode(), 0);
    _monsterToolTip = BaseCardToolTip::AddRaised<MonsterCardToolTip>(GetNode(), 0);
    _skillToolTip = BaseCardToolTip::AddAbove<SkillCardToolTip>(GetNode());
    _lordToolTip = BaseCardToolTip::AddAbove<LordCardToolTip>(GetNode(), 5);
    _player1AdditionSkillList = player1AdditionSkillList;

    Inventory& inventory = Inventory::Instance();
    // The lookups hang on one another: the tile gives the world for the registration and the index
    // for the fortress. A missing tile therefore leaves both null, and the check below catches it.
    _otherWorldTile = inventory.GetOtherWorldTile(infoID);
    const auto town = inventory.GetOtherTownParam();
    _lordData = town ? town->_lordData : nullptr;
    _registrationInfo = _otherWorldTile ? inventory.GetRegistration(_otherWorldTile->_worldId) : nullptr;
    _fort = _otherWorldTile && IsFortressBattle() ? inventory.GetFortress(_otherWorldTile->_fortIdx) : nullptr;
    // Later code uses these records without checking them, including the first fortress monster,
    // so all must be present before the set-up goes on. A false result means the popup is already
    // closing, and the caller must return at once.
    const bool isComplete = _otherWorldTile && _otherWorldTile->GetDesignOtherWorldTile() &&
                            _otherWorldTile->GetDesignCity() && _lordData && _registrationInfo &&
                            (!IsFortressBattle() || (_fort && !_fort->_fortressMonsterList.empty()));
    if (!isComplete) {
        Log::Error(Format("The battle set-up of tile {0} lacks its tile, lord, registration or fortress", infoID));
        CloseNow();
        return false;
    }
    // Comes after the check because it reads the tile's world and the registration. The buff count
    // is not drawn here, as the enemy list is not ready yet.
    LoadBattleOption();
    return true;
}

void OtherWorldPartySetUp::ShowStageLabel() {
    Label& label = Find<Label>("StageLabel");
    // The label's own text is the format, and SetText overwrites it. It is kept the first time
    // because a later showing would find no placeholder left to fill. _fort must be set, so only
    // the fortress battles call this.
    if (_stageLabelFormat.empty()) _stageLabelFormat = label.Text();
    label.SetText(Format(_stageLabelFormat, _fort->_stageLevel));
    label.GetNode().SetActive(true);
}

void OtherWorldPartySetUp::LoadBattleOption() {
    _selectList.clear();
    const std::string stored = Option::GetOption(PartyKey(_otherWorldTile->_worldId), std::string_view());
    Inventory& inventory = Inventory::Instance();
    for (const std::int64_t idx : UsableParty(stored, *_registrationInfo->_registrationData)) {
        const auto hero = inventory.GetCharacterDataOnlyOwner(idx);
        // A hero no longer owned is passed over without using up a place, so the next stored hero
        // moves forward. Heroes beyond kHeroPlaces are left out.
        if (hero && _selectList.Count() < kHeroPlaces) _selectList.Add(hero);
    }
    _isBattleSkip = false;
    Show("BattleSkip", IsFortressBattle());
    // The choice is stored as "1" or "0" and applies only to fortresses; for a tile battle the
    // flag stays false.
    if (IsFortressBattle()) _isBattleSkip = Option::GetOption(Option::OptionType::BattleSkip_Fortress, "0") == "1";
    Show("BattleSkip/CheckOn", _isBattleSkip);
    // The slots are drawn from _selectList first, and InitList then marks the same heroes on the
    // new strip.
    UpdateCharacterList();
    InitList();
    SetText("Money/Count", Format("{0:N0}", GameData::Instance()._gold()));
    ShowAdditionSkills();
}

void OtherWorldPartySetUp::InitList() {
    Node& holder = Find("ObjectList");
    holder.DestroyChildren();
    ObjectListBottom& strip = ObjectListBottom::AddTo(holder);
    strip._toolTipScript = _characterToolTip.Get();
    strip.init(CardType::Character_Registration_BattleSelectItem, kHeroPlaces,
               WhileAlive([this](Shared<BaseObject> data, bool isSelect) { SelectCard(data, isSelect); }),
               _registrationInfo, ObjectListBottom::Sort::Attack, ObjectListBottom::SortCountry::None);
    // The strip's own buttons show, though this screen offers neither of its switches; what they send comes here.
    Node& buttons = View(strip.GetNode()).Show("Button");
    View(buttons).Hide("Character");
    View(buttons).Hide("Monster");
    for (Button* button : buttons.GetAllInChildren<Button>()) button->onClick.Set(this, &OtherWorldPartySetUp::Message);
    // The boss's screen has no monster cards on its enemy side.
    const int depth = Modal::DepthOf(GetNode());
    // The strip covers part of this popup, so the monster tool tip is lifted well past it: at a
    // popup depth of 40 the tool tip rises by 45 and the strip goes to 41.
    if (_battleType != BattleType::Battle_Other_Fortress_Boss) _monsterToolTip->_panelDepth += depth + 5;
    for (const auto& hero : _selectList) strip.Select(hero->_idx);
    strip.ChangeDepth(depth + 1);
    // Set last; while this handle is empty, SelectCard and UnSelectCard leave the party as it is.
    _characterList = strip;
}

void OtherWorldPartySetUp::UpdateCharacterList() {
    // Sorting at each redraw means a hero's slot follows its stats, not the order of choosing.
    SortByAvgStatA(_selectList);
    for (int k = 0; k < kHeroPlaces; ++k) {
        Node& slot = Find(Format("Character/Select/Slot{0}", k + 1));
        slot.DestroyChildren();
        // Places past the end of the party have no hero; they get an empty card with no tool tip
        // and no press handler.
        const auto hero = _selectList.Get(k).As<Character>();
        Node& holder = slot.AddChild(Format("{0}", k));
        ShowHeroCard(holder, hero, CardType::Character_Battle_Selected, hero ? _characterToolTip.Get() : nullptr);
        // Made after the popup has wired its buttons, as the strip's own are: a press gives the hero back and reports
        // nothing to the director.
        if (!hero) continue;
        for (Button* button : holder.GetAllInChildren<Button>())
            button->onClick.Set(this, &OtherWorldPartySetUp::UnSelectCard);
    }
    // The lord's holder sits in the slot after the heroes', which the loop does not clear. Making
    // it only once keeps a second card from being laid over the first.
    if (!_lord) {
        _lord = Find(Format("Character/Select/Slot{0}", kHeroPlaces + 1)).AddChild(Format("{0}", kHeroPlaces));
        UpdateLordCard();
    }
}

void OtherWorldPartySetUp::UpdateLordCard() {
    const auto town = Inventory::Instance().GetOtherTownParam();
    const auto city = _otherWorldTile ? _otherWorldTile->GetDesignCity() : nullptr;
    if (!_lord || !town || !city) return;
    // The lord is read again from the town, and the field is renewed with it because DoBattle
    // sends this lord's index.
    _lordData = town->_lordData;
    ShowHeroCard(*_lord, _lordData->ToFighter(city->_lordId), CardType::Character_Battle_Selected, _lordToolTip.Get());
}

void OtherWorldPartySetUp::SelectCard(const Shared<BaseObject>& data, bool isSelect) {
    // PartyPick receives both the party and the strip so that a choice changes them together. The
    // slots are redrawn in either case.
    if (_characterList) PartyPick::OnStrip(_selectList, kHeroPlaces, *_characterList, data, isSelect);
    UpdateCharacterList();
}

void OtherWorldPartySetUp::UnSelectCard(Button& button) {
    if (!_characterList) return;
    // The pressed node leads back to the unit in its slot. The slots are redrawn only if a unit
    // was really given back.
    if (PartyPick::GiveBack(_selectList, *_characterList, PartyPick::UnitAt(_selectList, button.GetNode())))
        UpdateCharacterList();
}

void OtherWorldPartySetUp::ShowAdditionSkills() {
    ShowSideSkills(Find("Character/DungeonBuff"), _player1AdditionSkillList, *_skillToolTip);
}

void OtherWorldPartySetUp::UpdateAgitSkillBuff() {
    const auto& agit = GameData::Instance()._agit;
    // The active skills depend on the enemy's ids, so this must run after the enemy side is known.
    const int count = agit ? agit->GetActiveSkillList(_battleType, EnemyDesignIds()).Count() : 0;
    Show("AgitBuff", count > 0);
    if (count > 0) FillText("AgitBuff/Count", count);
}

void OtherWorldPartySetUp::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") return Close();
    if (name == StartButton()) return PressStart();
    if (name == "CheckBox") {
        // Only this screen's copy changes. PressStart stores it, so closing without starting
        // leaves the stored option as it was.
        _isBattleSkip = !_isBattleSkip;
        Show("BattleSkip/CheckOn", _isBattleSkip);
        return;
    }
    if (name == "AgitBuff") return BattleLinks::ShowGuildHallBuffs(_battleType, EnemyDesignIds());
    // Names not handled here go to the popup's own handler; the boss screen uses it for its stat
    // button.
    OnOtherButton(button);
}

void OtherWorldPartySetUp::PressStart() {
    if (IsFortressBattle()) {
        // Stored before the checks below, so the choice is remembered even when the start is
        // refused.
        Option::SetOption(Option::OptionType::BattleSkip_Fortress, _isBattleSkip ? "1" : "0");
        GameData::Instance()._isBattleSkip = _isBattleSkip;
    }
    const int chosen = _selectList.Count();
    if (chosen == 0) return ToastCenter(Texts::kChooseAFighter);
    // The boss battle checks only item storage, and does so before any question. The ordinary
    // fortress battle checks items and monsters in DoBattle, after the question.
    if (_battleType == BattleType::Battle_Other_Fortress_Boss && GameData::Instance().isItemFull(0))
        return ToastCenter(Texts::kItemStorageFullForMode);
    // A full party starts at once; a smaller one must first be confirmed, with its size shown in
    // the question.
    if (chosen >= kHeroPlaces) return DoBattle();
    MsgBox::Ask(Format(Tables().String(kTextFewHeroes), chosen), WhileAlive([this] { DoBattle(); }));
}

void OtherWorldPartySetUp::DoBattle() {
    const GameData& account = GameData::Instance();
    if (_battleType == BattleType::Battle_Other_Fortress) {
        if (account.isItemFull(0)) return ToastCenter(Texts::kItemStorageFullForMode);
        if (account.isMonsterFull(0)) return ToastCenter(Texts::kMonstersFull);
    }
    const auto city = Inventory::Instance().GetCityInfo(_otherWorldTile->_cityId);
    // A city that is not held sends 0 as its index, and the same value fills both index fields.
    const std::int64_t cityIdx = city ? city->_worldIdx : 0;
    // The two endpoints take different input types, so this generic lambda fills the fields they
    // share, and the fortress request adds its own afterwards.
    const auto fill = [&](auto& input) {
        input._worldIdx = input._cityIdx = cityIdx;
        input._worldId = _otherWorldTile->_worldId;
        input._cityId = _otherWorldTile->_cityId;
        input._tileIdx = _otherWorldTile->_idx;
        input._tileId = _otherWorldTile->_tileId;
        for (const auto& unit : _selectList) {
            (dynamic_cast<const Monster*>(unit.Get()) ? input._monIdxList : input._charIdxList).Add(unit->_idx);
        }
        input._lordIdx = _lordData->_lordIdx;
    };
    GameData::Instance()._isBattlePVE = true;
    if (IsFortressBattle()) {
        StartBattle<WWWBattleFortress>([&](auto& input) {
            fill(input);
            input._fortressIdx = _otherWorldTile->_fortIdx;
            input._fortressId = _otherWorldTile->_fortId;
            input._isboss = _battleType == BattleType::Battle_Other_Fortress_Boss;
            input._battleType =
                input._isboss ? BattleType::Battle_Other_Fortress_Boss : BattleType::Battle_Other_Fortress;
        });
    } else {
        // The endpoint names the battle itself, so the type stays unset.
        StartBattle<WWWBattleOtherOpenRegion>(fill);
    }
    // The request is filled from this popup's tile, party and lord, so closing comes last.
    Close();
}

void OtherWorldPartySetUp::OnCharacterChanged(std::int64_t) {
    // The set-up opens again as it was asked for, the boss's without the enemy's extra skills; the party comes back
    // from the stored one.
    const BattleType type = _battleType;
    const int tileId = _infoID;
    const List<int> skills = _player1AdditionSkillList;
    const List<int> enemySkills = _player2AdditionSkillList;
    const bool isBoss = type == BattleType::Battle_Other_Fortress_Boss;
    // From here only the local copies are read, because closing may end this popup and its fields.
    CloseNow();
    if (isBoss) {
        Popups().Show<PopupOtherWorldBattleBoss>().InitPopup(type, tileId, skills);
    } else {
        Popups().Show<PopupOtherWorldBattle>().InitPopup(type, tileId, skills, enemySkills);
    }
}

// ---- Against a tile's defenders or a fortress's stage.

void PopupOtherWorldBattle::InitPopup(BattleType type, int infoID, const List<int>& player1AdditionSkillList,
                                      const List<int>& player2AdditionSkillList) {
    // Emptied first, since the loops below add to the list and a second opening would otherwise
    // keep the earlier enemies.
    _monIdList.clear();
    if (!InitSetUp(type, infoID, player1AdditionSkillList)) return;
    _player2AdditionSkillList = player2AdditionSkillList;
    if (IsFortressBattle()) {
        for (const FortressMonsterData& entry : _fort->_fortressMonsterList) {
            if (const auto monster = Defender(entry._monsterId, entry._monsterHp, true)) _monIdList.Add(monster);
        }
        ShowStageLabel();
    } else {
        for (const int id : _otherWorldTile->GetDesignOtherWorldTile()->_defenseMonsterList) {
            if (const auto monster = Defender(id, 0, false)) _monIdList.Add(monster);
        }
        Hide("StageLabel");
    }
    UpdateEnemyList();
    ShowSideSkills(Find("Monster/DungeonBuff"), _player2AdditionSkillList, *_skillToolTip);
    if (!IsFortressBattle()) TellStory();
    // Runs last because the count is taken from _monIdList, which the loops above have just
    // filled.
    UpdateAgitSkillBuff();
}

void PopupOtherWorldBattle::UpdateEnemyList() {
    _monIdList.Sort([](const auto& a, const auto& b) { return PopupBattle::SortByAvgStatA(a, b); });
    // Fortress monsters carry their own remaining HP, so they get the card type that goes with it.
    const CardType type =
        IsFortressBattle() ? CardType::Monster_Battle_HpMonster : CardType::Monster_Battle_EnemyMonster;
    // Five slots are drawn whatever the list holds. A shorter list leaves empty cards, while
    // monsters past the fifth get no card but still count in EnemyDesignIds.
    for (int k = 0; k < 5; ++k) {
        Node& slot = Find(Format("Monster/Select/Slot{0}", k + 1));
        slot.DestroyChildren();
        Node& holder = slot.AddChild("Unit");
        if (const auto monster = _monIdList.Get(k).As<Monster>()) {
            ShowMonsterCard(holder, monster, type, _monsterToolTip.Get());
        } else {
            ShowHeroCard(holder, nullptr, CardType::Character_Battle_Selected);
        }
    }
}

List<int> PopupOtherWorldBattle::EnemyDesignIds() const {
    return _monIdList.Map([](const auto& monster) { return monster->_designId; });
}

void PopupOtherWorldBattle::TellStory() {
    const int tileId = _otherWorldTile->_tileId;
    for (const int group : Tables().getScenarioListFromWorldID(_otherWorldTile->_worldId, tileId)) {
        const auto last = Tables().getScenarioLastStep(group);
        // A group is considered only if its last step is of the MonsterDefense type. The first one
        // that CheckScenario accepts ends the search, so at most one is told.
        if (!last || last->_type != DesignScenarioData::Type::MonsterDefense) continue;
        if (Scenario::CheckScenario(group, tileId)) return;
    }
}

// ---- Against a fortress's boss.

float PopupOtherWorldBattleBoss::BossHpShare(std::int64_t hpLeft, const DesignMonsterData& row) {
    // Full HP is the row's HP times its balance: 2000 at 1.5 gives 3000, so 750 left is a share of
    // 0.25. A full value of zero or less counts as a full gauge, which avoids dividing by zero.
    // The share is not capped.
    const auto full = static_cast<float>(row.GetBattleHPBalance().ToDouble() * static_cast<double>(row._hp));
    if (full <= 0) return 1;
    return static_cast<float>(hpLeft) / full;
}

void PopupOtherWorldBattleBoss::InitPopup(BattleType type, int infoID, const List<int>& player1AdditionSkillList,
                                          const List<int>&) {
    _monsterAttributeStatToolTip = BaseCardToolTip::AddAbove<MonsterAttributeStatToolTip>(GetNode(), 6);
    // The enemy's extra skills are not taken on this screen, so the last parameter has no name.
    if (!InitSetUp(type, infoID, player1AdditionSkillList)) return;
    ShowStageLabel();
    UpdateEnemyList();
    UpdateAgitSkillBuff();
}

Shared<DesignMonsterData> PopupOtherWorldBattleBoss::BossRow() const {
    // The boss is the first entry of the fortress's list. The result can be null when no design
    // row matches, and callers check for that.
    const auto boss = _fort ? _fort->_fortressMonsterList.Get(0) : FortressMonsterData();
    return TableManager::Get<DesignMonster>().GetMonster(boss._monsterId);
}

void PopupOtherWorldBattleBoss::UpdateEnemyList() {
    const auto row = BossRow();
    Node& holder = Find("Monster/RigPosition");
    holder.DestroyChildren();
    // The old figure is already gone here, so without a row its place stays empty and the gauge
    // and skills are not touched.
    if (!row) return;
    ObjectRig& rig = ObjectRig::Create(holder);
    rig.Init(row->_rigFolder, row->_rigData, row->GetRigSkinName(), ObjectRig::Animation::victory,
             Find<Widget>("Monster/Background"));
    rig.SetRenderQValue(kBossRenderQ);
    // Entry 0 can be read directly because InitSetUp refuses a fortress with an empty monster
    // list.
    SetValue("Monster/HP/Guage", BossHpShare(_fort->_fortressMonsterList[0]._monsterHp, *row));
    Grid& skills = Find<Grid>("Monster/SkillSet");
    skills.GetNode().DestroyChildren();
    for (int slot = 1; slot <= 5; ++slot) {
        // The row's skills are read from position 1. A position without a first-level skill adds
        // no child, so the grid closes up with no gap.
        if (const auto skill = Tables().GetLevel1Skill(row->_skillList.Get(slot)))
            ShowSkillCard(skills.GetNode().AddChild("Skill"), skill, CardType::Skill_Normal, _skillToolTip.Get());
    }
    skills.Reposition();
}

List<int> PopupOtherWorldBattleBoss::EnemyDesignIds() const {
    const auto row = BossRow();
    return row ? List<int>{row->_index} : List<int>{};
}

void PopupOtherWorldBattleBoss::OnOtherButton(Button& button) {
    const Node* parent = button.GetNode().Parent();
    // The button's name alone is not enough, so the parent must match as well.
    if (button.Name() != "On" || !parent || parent->Name() != "StatDetail") return;
    const auto row = BossRow();
    if (!row || !_monsterAttributeStatToolTip) return;
    // A new monster is built from the design row alone. The fortress's remaining HP is not copied
    // to it, so the tool tip describes the boss by its design and not by its wounds.
    auto boss = Monster::Create(row->_index, row->_enchantLevel, row->_skillLevel);
    boss->_isCondition = true;
    _monsterAttributeStatToolTip->Open(boss);
}
