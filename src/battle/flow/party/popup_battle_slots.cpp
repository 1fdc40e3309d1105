/*
 * Loads, switches and saves the popup's parties, and decides when friends may join.
 * LoadBattleOption reads the slots' texts into _strPartyCharSlot and _strPartyMonSlot,
 * UpdatePartySlot picks one slot, and UpdateBattleOption turns its indexes into the units of
 * _selectList. OnPartySlotModify marks an edit, and SaveParty writes a slot's party back only when
 * that mark is set. InitPartySlot has to run before a slot is shown, because it finds the pictures
 * that the other methods switch.
 */
#include "battle/flow/party/saved_parties.h"
#include "battle/flow/popup_battle.h"
#include "design/core/monsters/design_boss_monster.h"
#include "design/core/monsters/design_monster.h"
#include "design/feature/dungeon/design_dungeon.h"
#include "design/table_manager.h"
#include "features/raid/raid_manager.h"
#include "features/tutorial/tutorial.h"
#include "foundation/option.h"
#include "state/game_data.h"
#include "state/inventory.h"

namespace {

// The save button takes the last pair in _partyOn and _partyOff, behind the pairs of the slots.
constexpr int kSaveButton = PopupBattle::kSlotButtonCount - 1;
constexpr int kSlotsOnlyForFive = 3;
constexpr int kTutorialMonsterGrade = 3;

}  // namespace

int PopupBattle::BossKey() const {
    // Only the guild's boss keeps its parties by boss; the other battles name none.
    if (Rules().store != PartyStore::Boss) return 0;
    const auto boss = Tables().getBossMonster(_monsterId);
    // Taking the level off gives the levels of one boss a common key: id 1203 at level 3 and id
    // 1201 at level 1 both give 1200. An id without a boss row is its own key.
    return boss ? _monsterId - boss->_level : _monsterId;
}

Shared<RaidGuild> PopupBattle::Raid() const {
    return RaidManager::Instance().GetRaidGuild(_playRaidScheduleIdx, _playRaidSubGroupId);
}

void PopupBattle::InitPartySlot() {
    _partySave = Find("PartySave");
    const bool hasSlots = Rules().HasPartySlots();
    _partySave->SetActive(hasSlots);
    const bool hasFive = Rules().SlotCount() == kSlotCount;
    for (int n = 1; n <= kSlotCount; ++n) {
        Node& button = _partySave->Find(Format("{0}", n));
        // Found for hidden buttons too, since UpdatePartySlot goes through all the pairs whatever
        // the number of slots in use.
        _partyOn[n - 1] = button.Find("On");
        _partyOff[n - 1] = button.Find("Off");
        // Slots 4 and 5 show only when the store has kSlotCount slots, so a store with three hides
        // them.
        if (n > kSlotsOnlyForFive) button.SetActive(hasFive);
    }
    _partyOn[kSaveButton] = _partySave->Find("Save/On");
    _partyOff[kSaveButton] = _partySave->Find("Save/Off");
    ShowSaveButtonClean(true);
}

void PopupBattle::ShowSaveButtonClean(bool isClean) {
    if (_partyOn[kSaveButton]) _partyOn[kSaveButton]->SetActive(isClean);
    if (_partyOff[kSaveButton]) _partyOff[kSaveButton]->SetActive(!isClean);
}

void PopupBattle::LoadBattleOption() {
    const SavedParties saved(_battleType, BossKey(), Raid());
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const PartyText party = saved.Load(slot);
        _strPartyCharSlot[slot] = party.heroes;
        _strPartyMonSlot[slot] = party.monsters;
    }
    // A store without slots keeps _lastPartySlot as it was.
    if (Rules().HasPartySlots()) _lastPartySlot = static_cast<ePartySlot>(saved.LoadLastSlot());
    UpdatePartySlot(_lastPartySlot);
}

void PopupBattle::UpdatePartySlot(ePartySlot partySlot) {
    const int slot = static_cast<int>(partySlot);
    if (slot < 0 || slot >= kSlotCount) return;
    _lastPartySlot = partySlot;
    if (Rules().HasPartySlots()) {
        for (int i = 0; i < kSlotCount; ++i) {
            _partyOn[i]->SetActive(i == slot);
            _partyOff[i]->SetActive(i != slot);
        }
        ShowSaveButtonClean(true);
    }
    // An edit made before the switch stays, so that the next save writes the party loaded here into its slot. A
    // friend who joined the party before is not in the slot's party, and must not fight unseen.
    FriendsManager::Instance().ClearFriendsBattleList();
    const std::string& heroes = _strPartyCharSlot[slot];
    const std::string& monsters = _strPartyMonSlot[slot];
    // Asked of the raw texts, before passed blanks the mark of a party that was stored empty. A
    // slot saved empty therefore stays empty, and only one never saved may fall back to the last
    // fight.
    const bool isPrevPartyUse = heroes.empty() && monsters.empty();
    const auto passed = [](const std::string& text) { return text == PartyText::kStoredEmpty ? "" : text; };
    UpdateBattleOption(passed(heroes), passed(monsters), isPrevPartyUse);
}

// The texts are taken by value because the fallback below overwrites them.
void PopupBattle::UpdateBattleOption(std::string strCharIdxList, std::string strMonIdxList, bool isPrevPartyUse) {
    _selectList.clear();
    bool isChanged = false;
    // For the camp's bases the selection is only emptied, and no saved party is put in.
    if (_battleType != BattleType::Battle_CampBase) {
        const bool fallsBack = isPrevPartyUse && Rules().fallsBackToLastFight;
        if (fallsBack) {
            strCharIdxList = Option::GetOption(Option::OptionType::BattleCharList, "");
            strMonIdxList = Option::GetOption(Option::OptionType::BattleMonList, "");
            // The last fight's party is not in this slot yet. Counting it as an edit makes the
            // next save write it there.
            isChanged = !strCharIdxList.empty() || !strMonIdxList.empty();
        }
        const Inventory& inventory = Inventory::Instance();
        const bool checksPlacement = !Rules().allowsPlacedUnits;
        for (const std::int64_t idx : PartyText::Split(strCharIdxList)) {
            // A unit that is placed elsewhere or no longer found drops out of the selection
            // without marking an edit, so the stored slot keeps its index until an edited party is
            // saved over it.
            if (checksPlacement && (inventory.isCharacterDeploy(idx) || inventory.isCharacterExplore(idx))) continue;
            if (const auto hero = inventory.GetCharacterDataOnlyOwner(idx)) _selectList.Add(hero);
        }
        const List<std::int64_t> monsters = PartyText::Split(strMonIdxList);
        for (const std::int64_t idx : monsters) {
            if (checksPlacement && inventory.isMonsterDeploy(idx)) continue;
            if (const auto monster = inventory.GetMonsterDataOnlyOwner(idx)) _selectList.Add(monster);
        }
        // Looks at the saved indexes and not at the units that passed the filter: a party whose
        // monsters were all filtered out does not bring up the tutorial.
        if (monsters.empty() && !Tutorial::IsTutorialComplete(TutorialGroup::BattleMonster)) {
            for (const auto& monster : inventory.getMonsterList(Inventory::MonsterListSort::Attack)) {
                const auto row = monster.As<Monster>()->getDesignData();
                // Strictly above the limit, so grade 3 is passed over and grade 4 counts. One such
                // monster is enough.
                if (!row || row->_grade <= kTutorialMonsterGrade) continue;
                Tutorial::CheckTutorial(TutorialGroup::BattleMonster);
                break;
            }
        }
    }
    UpdateCharacterList();
    InitList();
    if (isChanged) OnPartySlotModify();
}

void PopupBattle::OnPartySlotModify() {
    if (!Rules().HasPartySlots()) return;
    _isPartySlotModify = true;
    ShowSaveButtonClean(false);
}

void PopupBattle::SaveParty() {
    using enum BattleType;
    const PartyStore store = Rules().store;
    if (store == PartyStore::None) return;
    // Must come before the slot test, which a raid with its single party would fail. The raid's
    // party is written whether it was edited or not.
    if (store == PartyStore::Raid) return SetRaidBattleParty();
    if (Rules().HasPartySlots()) {
        const SavedParties saved(_battleType, BossKey(), Raid());
        const int slot = static_cast<int>(_lastPartySlot);
        // The chosen slot is remembered even when its party was not edited.
        saved.SaveLastSlot(slot);
        if (_isPartySlotModify) {
            const PartyText party = PartyText::Of(_selectList);
            // The texts in memory change together with the stored ones, so switching away and back
            // shows the new party without loading again.
            _strPartyCharSlot[slot] = party.heroes;
            _strPartyMonSlot[slot] = party.monsters;
            saved.Save(slot, party);
        }
    }
    _isPartySlotModify = false;
    ShowSaveButtonClean(true);
}

void PopupBattle::SetRaidBattleParty() {
    _isPartySlotModify = false;
    ShowSaveButtonClean(true);
    // The key is 0 because only the Boss store keeps its parties by boss.
    SavedParties(_battleType, 0, Raid()).Save(0, PartyText::Of(_selectList));
}

void PopupBattle::ChangeAutoPlay() {
    // Kept in GameData and not in the popup, where StartSideMode reads it later.
    bool& isChecked = GameData::Instance()._isCheckDimensionPlay;
    isChecked = !isChecked;
    if (_autoPlayCheck) _autoPlayCheck->SetActive(isChecked);
}

void PopupBattle::HideAutoCheck() {
    // Hides the mark only; the choice in GameData stays as it is.
    if (_autoPlayCheck) _autoPlayCheck->SetActive(false);
}

void PopupBattle::LoadBattleSkip() {
    _isBattleSkip = false;
    const bool isBoss = _battleType == BattleType::Battle_NewBossMonster;
    Show("BattleSkip", isBoss);
    if (isBoss) _isBattleSkip = Option::GetOption(Option::OptionType::BattleSkip_BossMonster, "0") == "1";
    UpdateBattleSkip();
}

void PopupBattle::UpdateBattleSkip() {
    if (_battleSkip && _battleSkip->IsActiveInHierarchy()) _battleSkip->Find("CheckOn").SetActive(_isBattleSkip);
}

void PopupBattle::SaveBattleSkip() {
    // Without a visible skip box, neither the stored option nor the flag in GameData is touched.
    if (!_battleSkip || !_battleSkip->IsActiveInHierarchy()) return;
    const bool isBoss = _battleType == BattleType::Battle_NewBossMonster;
    if (isBoss) Option::SetOption(Option::OptionType::BattleSkip_BossMonster, _isBattleSkip ? "1" : "0");
    GameData::Instance()._isBattleSkip = isBoss && _isBattleSkip;
}

void PopupBattle::AddFriendsObject(const Shared<LeaderObject>& leader) {
    // A leader that is null or has no unit adds nothing, but the list is still redrawn.
    if (const auto unit = leader ? leader->_data() : nullptr) _selectList.Add(unit);
    UpdateCharacterList();
}

bool PopupBattle::isFriendsJoin(BattleType battleType, int dungeonId, int monsterId) {
    using Friends = BattlePartyRules::Friends;
    // The two event cases each look at one id, the monster's or the dungeon's. An id without a row
    // lets nobody join.
    switch (BattlePartyRules::Of(battleType).friends) {
    case Friends::Never: return false;
    case Friends::OnFallenMonster: {
        const auto row = Tables().Get<DesignMonster>().GetMonster().Get(monsterId);
        return row && Tables().CheckMonsterFallenEvent(row->_index);
    }
    case Friends::OnFallenDungeon: {
        const auto row = Tables().GetDungeon(dungeonId);
        return row && Tables().CheckDungeonFallenEvent(row->_index);
    }
    case Friends::Always: return true;
    }
    return false;
}

void PopupBattle::UpdateBattleStartButton(int dungeonId, int monsterId) {
    // Where friends may not join, the start buttons stay as they were. Elsewhere the usual ones
    // make way for the button with friends, or for the side modes' own start.
    if (!isFriendsJoin(_battleType, dungeonId, monsterId)) return;
    Hide("Occupy");
    Hide("ExpeditionStart");
    const bool isSideMode = Rules().isSideMode;
    Show("FriendJoinBtn", !isSideMode);
    Show("DimensionTower/DimensionTowerStart", isSideMode);
}

void PopupBattle::UpdateFriendsBattleCount() {
    const int joined = FriendsManager::Instance().GetFriendsBattleCount();
    // Either label may be absent, so each is tested.
    for (const auto& label : {_friendCount, _friendTowerCount}) {
        if (label) label->SetText(Format("({0}/{1})", joined, _battleFriendCount));
    }
}
