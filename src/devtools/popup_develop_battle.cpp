/*
 * Lets a developer put together two sides of heroes and monsters and sends them to the server as a
 * test battle. Opening the popup restores both sides from the device, builds a hero strip and a
 * monster strip for each, and marks the restored units. After that, a press on a strip card or a
 * slot card changes the edited side's `_selectList` and leads to `UpdateCharacterList`, which
 * stores both sides and redraws one. `_isPlayer1` decides which side `Current()` returns, so it
 * has to be right before a side is edited or drawn.
 */
#include "devtools/popup_develop_battle.h"

#include "app/global.h"
#include "battle/flow/requests/www_battle_loader.h"
#include "devtools/battle_test.h"
#include "features/friends/friends_manager.h"
#include "features/world/map/world_manager.h"
#include "features/world/world_scene.h"
#include "foundation/texts.h"
#include "model/character.h"
#include "model/monster.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/cards/cards.h"
#include "ui/cards/lists/object_list_bottom.h"
#include "ui/cards/lists/party_pick.h"
#include "ui/cards/tool_tips/unit_tool_tips.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/modal.h"
#include "ui/popup/popup_manager.h"
#include "ui/util_nodes.h"

REGISTER_POPUP(PopupDevelopBattle);
REGISTER_POPUP(PopupDevelopBattle8);

namespace {

constexpr float kOpenEffectDelay = 0.4f;

bool IsMonster(const Shared<BaseObject>& object) { return object.As<Monster>() != nullptr; }

// An object that is no AliveObject counts as 0, so it adds nothing to the side's total.
std::int64_t AvgStatA(const BaseObject& object) {
    const auto* alive = dynamic_cast<const AliveObject*>(&object);
    return alive ? alive->getAvgStatA() : 0;
}

int LevelOf(const BaseObject& object) {
    const auto* alive = dynamic_cast<const AliveObject*>(&object);
    return alive ? alive->getLevel() : 0;
}

std::string SideName(int side) { return side == 0 ? "Player1" : "Player2"; }

}  // namespace

// Each key is tested for a difference before it decides, and the last comparison is strict, so two
// equal units never both come first, as a sort needs. A hero of 100 goes before a monster of 900;
// two heroes of 500 at levels 30 and 20 are settled by level.
bool DevelopBattleSetUp::SortByAvgStatA(const Shared<BaseObject>& a, const Shared<BaseObject>& b) {
    if (IsMonster(a) != IsMonster(b)) return !IsMonster(a);
    if (AvgStatA(*a) != AvgStatA(*b)) return AvgStatA(*a) > AvgStatA(*b);
    if (LevelOf(*a) != LevelOf(*b)) return LevelOf(*a) > LevelOf(*b);
    return a->_designId > b->_designId;
}

void DevelopBattleSetUp::InitPopup() {
    FriendsManager::Instance().ClearFriendsBattleList();
    GameData::Instance().ClearDesignPeriodEvent();
    _isPlayer1 = true;
    for (int side = 0; side < 2; ++side) {
        Node& slots = Find(SideName(side) + "/Select");
        Util::RemoveChild(slots);
        for (int slot = 0; slot < SlotCount(); ++slot)
            ShowHeroCard(slots.AddChild(ToString(slot)), nullptr, CardType::Character_Battle_Selected);
    }
    // Has to run before `SetUpSide`, which ends by storing both sides: with the lists still
    // unread, it would write them back empty.
    getOptionData();
    // Raised by the strips of both sides.
    _characterToolTip = BaseCardToolTip::AddRaised<CharacterCardToolTip>(GetNode(), 0);
    _monsterToolTip = BaseCardToolTip::AddRaised<MonsterCardToolTip>(GetNode(), 0);
    // `SetUpSide` takes its player from `Current()`, so the flag is switched to match each
    // argument and then put back to the first side.
    SetUpSide(0);
    _isPlayer1 = false;
    SetUpSide(1);
    _isPlayer1 = true;
    // The strips exist only now, and they were built without the restored picks, so each unit is
    // marked by its idx in the strip of its kind.
    for (DevelopPlayer* player : {&_player1, &_player2}) {
        for (const auto& object : player->_selectList)
            (IsMonster(object) ? player->_monsterList : player->_characterList)->Select(object->_idx);
    }
    Show("Player1/SelectRound", true);
    Show("Player2/SelectRound", false);
}

// `side` picks the nodes and `_isPlayer1` picks the player, and the two have to agree: 1 goes with
// a false flag. Otherwise one player's strips would end up under the other's nodes.
void DevelopBattleSetUp::SetUpSide(int side) {
    DevelopPlayer& player = Current();
    Node& holder = Find(Format("ObjectListPlayer{0}/Strips", side + 1));
    Util::RemoveChild(holder);
    player._characterList = ObjectListBottom::AddTo(holder);
    player._characterList->_toolTipScript = _characterToolTip.Get();
    player._characterList->init(CardType::Character_Battle_SelectItem, SlotCount(),
                                [this](Shared<BaseObject> object, bool isSelect) { SelectCard(object, isSelect); },
                                ObjectListBottom::Sort::Attack, {.isDeploySkip = true});
    player._monsterList = ObjectListBottom::AddTo(holder);
    player._monsterList->_toolTipScript = _monsterToolTip.Get();
    player._monsterList->init(CardType::Monster_Battle_Ready, SlotCount(),
                              [this](Shared<BaseObject> object, bool isSelect) { SelectMonsterCard(object, isSelect); },
                              ObjectListBottom::Sort::Attack, {.isDeploySkip = true});
    player._monsterList->SetActive(false);
    const std::string strips = Format("ObjectListPlayer{0}", side + 1);
    Show(strips + "/Button/Character", false);
    Show(strips + "/Button/Monster", true);
    // The switches are there when the popup opens and so were wired with a report to the director; they are routed to
    // `Message` alone instead, so a press shows the other strip and leaves a waiting tutorial step where it is.
    for (Button* button : Find(strips + "/Button").GetAllInChildren<Button>())
        button->onClick.Set(this, &DevelopBattleSetUp::Message);
    // Each call also raises the strip's tool tip, which both sides share, by the same depth.
    const int depth = Modal::DepthOf(GetNode()) + 1;
    player._characterList->ChangeDepth(depth);
    player._monsterList->ChangeDepth(depth);
    // Set before the redraw below, because `UpdateCharacterList` draws nothing for a player
    // without this node.
    player._character = Find(SideName(side));
    if (side == 1) Hide(strips);
    UpdateCharacterList();
}

// An idx that the inventory cannot resolve is dropped, and as the set-up stores the lists again,
// it disappears from the device too. The number of units is not cut to `SlotCount()`.
void DevelopBattleSetUp::getOptionData() {
    const Inventory& inventory = Inventory::Instance();
    for (int side = 0; side < 2; ++side) {
        DevelopPlayer& player = side == 0 ? _player1 : _player2;
        player._selectList.clear();
        const BattleTestParties::Side stored = BattleTestParties::Read(side);
        for (const std::int64_t idx : stored.heroes) {
            if (const auto hero = inventory.GetCharacterDataOnlyOwner(idx)) player._selectList.Add(hero);
        }
        for (const std::int64_t idx : stored.monsters) {
            if (const auto monster = inventory.GetMonsterDataOnlyOwner(idx)) player._selectList.Add(monster);
        }
    }
}

// Heroes and monsters are stored as separate lists, so their mixed order is not kept; the sort in
// `UpdateCharacterList` brings it back after a restore.
void DevelopBattleSetUp::setOptionData() const {
    for (int side = 0; side < 2; ++side) {
        BattleTestParties::Side members;
        for (const auto& object : Side(side)._selectList)
            (IsMonster(object) ? members.monsters : members.heroes).Add(object->_idx);
        BattleTestParties::Write(side, members);
    }
}

void DevelopBattleSetUp::UpdateCharacterList() {
    setOptionData();
    DevelopPlayer& player = Current();
    if (!player._character) return;
    Node& slots = player._character->Find("Select");
    Util::RemoveChild(slots);
    // Sorting the list itself, not a copy, keeps slot n on entry n of the list that `UnSelectAt`
    // later hands over with the pressed node.
    player._selectList.Sort(&DevelopBattleSetUp::SortByAvgStatA);
    std::int64_t total = 0;
    for (int slot = 0; slot < SlotCount(); ++slot) {
        Node& holder = slots.AddChild(ToString(slot));
        if (slot >= player._selectList.Count()) {
            ShowHeroCard(holder, nullptr, CardType::Character_Battle_Selected);
            continue;
        }
        const Shared<BaseObject>& object = player._selectList[slot];
        // Only units in a slot are counted. With five slots and stats of 900, 700, 400, 300, 200
        // and 100, the total is 2500 and the sixth unit is neither drawn nor added.
        total += AvgStatA(*object);
        // The cards come after the popup has wired its buttons; a press gives the unit back and reports nothing to
        // the director.
        const auto routeTo = [&](void (DevelopBattleSetUp::*handler)(Button&)) {
            for (Button* button : holder.GetAllInChildren<Button>()) button->onClick.Set(this, handler);
        };
        if (const auto monster = object.As<Monster>()) {
            ShowMonsterCard(holder, monster, CardType::Monster_BattleScene);
            routeTo(&DevelopBattleSetUp::UnSelectMonsterCard);
        } else {
            ShowHeroCard(holder, object.As<Character>(), CardType::Character_Battle_Selected);
            routeTo(&DevelopBattleSetUp::UnSelectCard);
        }
    }
    if (auto* grid = slots.TryGet<Grid>()) grid->Reposition();
    View(*player._character).SetText("Attack", Format("{0}", total));
}

void DevelopBattleSetUp::SelectCard(const Shared<BaseObject>& object, bool isSelect) {
    OnSelect(false, object, isSelect);
}

void DevelopBattleSetUp::SelectMonsterCard(const Shared<BaseObject>& object, bool isSelect) {
    OnSelect(true, object, isSelect);
}

// Both strips feed one list, so heroes and monsters share the `SlotCount()` limit. The redraw
// follows even if the list did not change.
void DevelopBattleSetUp::OnSelect(bool isMonster, const Shared<BaseObject>& object, bool isSelect) {
    DevelopPlayer& player = Current();
    ObjectListBottom& strip = *(isMonster ? player._monsterList : player._characterList);
    PartyPick::OnStrip(player._selectList, SlotCount(), strip, object, isSelect);
    UpdateCharacterList();
}

void DevelopBattleSetUp::UnSelectCard(Button& button) { UnSelectAt(false, button); }

void DevelopBattleSetUp::UnSelectMonsterCard(Button& button) { UnSelectAt(true, button); }

// `isMonster` comes from the handler that the redraw wired to the card. Giving a unit back
// rebuilds the slots and removes the pressed button with its card, so `button` must not be used
// after that.
void DevelopBattleSetUp::UnSelectAt(bool isMonster, Button& button) {
    DevelopPlayer& player = Current();
    ObjectListBottom& strip = *(isMonster ? player._monsterList : player._characterList);
    if (PartyPick::GiveBack(player._selectList, strip, PartyPick::UnitAt(player._selectList, button.GetNode())))
        UpdateCharacterList();
}

void DevelopBattleSetUp::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") {
        OnClose();
        return Close();
    }
    if (name == "Character" || name == "Monster") return SwitchStrip();
    if (name == "Start") return Start();
    if (name == "Change") return ChangeSide();
}

void DevelopBattleSetUp::SwitchStrip() {
    DevelopPlayer& player = Current();
    PartyPick::SwitchStrips(Find(Format("ObjectListPlayer{0}/Button", _isPlayer1 ? 1 : 2)), *player._characterList,
                            *player._monsterList);
}

// The flag flips first, as everything after it reads the new side. Each side keeps its own choice
// of strip, so the animation goes to whichever of the two is active there.
void DevelopBattleSetUp::ChangeSide() {
    _isPlayer1 = !_isPlayer1;
    Show("Player1/SelectRound", _isPlayer1);
    Show("Player2/SelectRound", !_isPlayer1);
    Show("ObjectListPlayer1", _isPlayer1);
    Show("ObjectListPlayer2", !_isPlayer1);
    const DevelopPlayer& player = Current();
    (player._monsterList->GetNode().IsActive() ? player._monsterList : player._characterList)->StartCardAnimation();
}

void DevelopBattleSetUp::Start() {
    // Checked before the request is added, so a refused start leaves no request behind.
    if (_player1._selectList.empty() || _player2._selectList.empty()) return ToastCenter(Texts::kChooseAFighter);
    auto& request = WebConnector::Instance().Add<WWWBattleTest>();
    // A side restored with more members than slots fights with all of them.
    for (const auto& object : _player1._selectList)
        (IsMonster(object) ? request._inputParam._monIdxList : request._inputParam._charIdxList).Add(object->_idx);
    for (const auto& object : _player2._selectList)
        (IsMonster(object) ? request._inputParam._monIdxList2 : request._inputParam._charIdxList2).Add(object->_idx);
    GameData::Instance()._isBattlePVE = false;
    StartBattle(request);
}

// Called from `Message` on "Close", not from `Start`. Without a world map the effect is skipped,
// but `_isBattleN` is still cleared.
void PopupDevelopBattle::OnClose() {
    if (WorldManager* map = WorldScene::Map()) map->OpenEffectAfter(kOpenEffectDelay);
    BattleTally::Instance()._isBattleN = 0;
}
