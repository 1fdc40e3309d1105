/*
 * Edits the party of heroes and monsters that defends an essence. The party lives in
 * `_selectList`, which `getPvpParty` fills from the saved defenders and which taps on the two
 * strips or on the party's cards change through `PartyPick`. `updateCharacter` sorts that list and
 * redraws the cells, and `LayOut` turns the same order into slots when the party is saved. A save
 * of a small party is confirmed first, with `_btnSave` keeping the pressed button until the
 * request goes out.
 */
#include "features/essence/popup_supplier_defense_party.h"
#include "features/essence/essence_views.h"

#include "design/feature/essence/design_essence_production.h"
#include "design/table_manager.h"
#include "features/arena/popup_pvp.h"
#include "features/essence/essence_endpoints.h"
#include "features/friends/friends_manager.h"
#include "features/tutorial/tutorial.h"
#include "model/character.h"
#include "model/monster.h"
#include "platform/widgets/grid.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/essence.h"
#include "state/records/world.h"
#include "ui/cards/cards.h"
#include "ui/cards/lists/object_list_bottom.h"
#include "ui/cards/lists/party_pick.h"
#include "ui/cards/tool_tips/tool_tips.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kTextTitle = 102303;
constexpr int kTextDesc = 102304;
// Asked before a short party is saved, and also before the popup is left when it was opened with
// `_isOccupy`.
constexpr int kTextAskShortParty = 102306;
constexpr int kPartySize = EssenceOwner::kDefencerCount;
/// With this many or more, the party is saved without asking.
constexpr int kFullEnough = 4;

bool IsMonster(const Shared<BaseObject>& member) { return member.As<Monster>() != nullptr; }

}  // namespace

REGISTER_POPUP_WITH(PopupSupplierDefenseParty, [](PopupSupplierDefenseParty& popup, const auto& words) {
    // The second word is optional: the popup counts as opened for an occupation only if it is
    // exactly "true".
    popup.InitPopup(EssenceOnArea(words), words.Count() > 1 && words[1] == "true");
});

// Puts heroes in the front slots and monsters in the back ones, each group in the order of the
// list. It expects no more than `kPartySize` members in all, since the monsters' first slot is
// counted back from the end.
PopupSupplierDefenseParty::SlotLayout PopupSupplierDefenseParty::LayOut(const List<Shared<BaseObject>>& sorted) {
    SlotLayout layout;
    int heroes = 0;
    const int monsters = sorted.CountIf(IsMonster);
    int monster = 0;
    for (const auto& member : sorted) {
        if (heroes + monster >= kPartySize) break;
        if (IsMonster(member)) {
            // With five slots and the order hero, monster, hero, monster, the heroes take slots 0
            // and 1. The monsters take 5 - 2 + 0 = 3 and 5 - 2 + 1 = 4, and slot 2 keeps the
            // layout's default.
            const int slot = kPartySize - monsters + monster++;
            layout._isMon[slot] = true;
            layout._defSlot[slot] = member->_idx;
        } else {
            layout._defSlot[heroes++] = member->_idx;
        }
    }
    return layout;
}

// Builds the two strips first and loads the party last, because `getPvpParty` marks the saved
// members on the strips.
void PopupSupplierDefenseParty::InitPopup(Shared<Essence> essence, bool isOccupy) {
    FriendsManager::Instance().ClearFriendsBattleList();
    GameData::Instance().ClearDesignPeriodEvent();
    _essence = std::move(essence);
    _isOccupy = isOccupy;
    if (!_essence) return CloseNow();
    _monsterMaxCount = Tables().GameConfigInt("ESSENCE_DEFENSEMONSTER");
    const auto design = _essence->GetDesignEssenceProduction();
    SetText("Information/Name", Format(Tables().String(kTextTitle), design ? Tables().String(design->_name) : ""));
    SetText("Information/Desc", Format(Tables().String(kTextDesc), _monsterMaxCount));

    Node& holder = Find("ObjectList");
    holder.DestroyChildren();
    // Shared by both strips; the essence's own `_idx` is exempt, so its present defenders can be
    // selected again.
    const DeploySkip skip{.isDeploySkip = true, .notSkipEssenceIdx = _essence->_idx};
    _characterList = &ObjectListBottom::AddTo(holder);
    // Each strip raises its tool tip as it is lifted above the popup, below.
    _characterList->_toolTipScript = &BaseCardToolTip::AddRaised<CharacterCardToolTip>(GetNode(), 0);
    _characterList->init(
        CardType::Character_Battle_SelectItem, kPartySize,
        [this](Shared<BaseObject> object, bool isSelect) { SelectCard(object, isSelect, *_characterList); },
        ObjectListBottom::Sort::Attack, skip, ObjectListBottom::SortCountry::None);
    _monsterList = &ObjectListBottom::AddTo(holder);
    _monsterList->_toolTipScript = &BaseCardToolTip::AddRaised<MonsterCardToolTip>(GetNode(), 0);
    _monsterList->init(
        CardType::Monster_Battle_Ready, _monsterMaxCount,
        [this](Shared<BaseObject> object, bool isSelect) { SelectCard(object, isSelect, *_monsterList); },
        ObjectListBottom::Sort::Attack, skip, ObjectListBottom::SortCountry::None);
    // The heroes' strip is the one shown at first; the switch buttons lead to `SwitchLists` by way
    // of `Message`.
    _monsterList->SetActive(false);
    // Both strips draw one panel depth above the popup, and their tool tips are raised by that depth.
    const int stripDepth = GetNode().Get<Panel>().Depth() + 1;
    _characterList->ChangeDepth(stripDepth);
    _monsterList->ChangeDepth(stripDepth);
    // Each strip offers the other under its own button: the heroes lead to the monsters, and back. The strips come
    // after the popup has wired its buttons; a switch is routed to `Message` alone and reports nothing to the
    // director, as the party's cards are routed to their handlers.
    const auto routeToMessage = [this](const Node& switches) {
        for (Button* button : switches.GetAllInChildren<Button>())
            button->onClick.Set(this, &PopupSupplierDefenseParty::Message);
    };
    routeToMessage(PartyPick::OfferSwitch(*_characterList, {.monster = true}));
    routeToMessage(PartyPick::OfferSwitch(*_monsterList, {.character = true}));
    getPvpParty();
    updateCharacter();
    Tutorial::CheckTutorial(TutorialGroup::EssenceDefense);
}

// Rebuilds the choice from the essence's record. Slots below 1 are empty, and a defender whom the
// inventory does not return is left out, so the party can be shorter than the record.
void PopupSupplierDefenseParty::getPvpParty() {
    _selectList.clear();
    const Inventory& inventory = Inventory::Instance();
    for (const EssenceDefencer& defender : _essence->_owner._defencer) {
        if (defender._defSlot < 1) continue;
        Shared<BaseObject> member;
        if (defender._isMon) {
            member = inventory.GetMonsterData(defender._defSlot);
        } else {
            member = inventory.GetCharacterData(defender._defSlot);
        }
        if (member) _selectList.Add(member);
    }
    // Runs as a second pass, once `_selectList` is complete, so that a selection handler set off
    // by the marking would not meet a half-filled party.
    for (const auto& member : _selectList) (IsMonster(member) ? _monsterList : _characterList)->Select(member->_idx);
}

// Sorts the party and draws it anew after a change. `LayOut` relies on this sort, as it keeps the
// order it is given.
void PopupSupplierDefenseParty::updateCharacter() {
    Grid& grid = Find<Grid>("Character/Grid");
    Node& cells = grid.GetNode();
    cells.DestroyChildren();
    _selectList.Sort(&PopupPvp::SortByAvgStatA);
    // Every place gets an empty card first, so the grid shows the whole party size however few are
    // chosen.
    for (int place = 0; place < kPartySize; ++place) {
        ShowHeroCard(cells.AddChild(Format("{0}", place)), nullptr, CardType::Character_Battle_Selected);
    }
    int monsters = 0;
    for (int place = 0; place < kPartySize && place < _selectList.Count(); ++place) {
        const Shared<BaseObject>& member = _selectList[place];
        if (const auto monster = member.As<Monster>()) {
            // Replaces the last cell that no monster has taken with one appended at the end, which
            // keeps the number of cells unchanged. With five cells, the first monster removes
            // child 4 and becomes child 4; the second removes child 3 and lands behind the first.
            // The removal has to be immediate, because the following lookups go by child index.
            cells.Child(kPartySize - 1 - monsters++).DestroyNow();
            Node& holder = cells.AddChild(Format("{0}", place));
            ShowMonsterCard(holder, monster, CardType::Monster_BattleScene);
            for (Button* button : holder.GetAllInChildren<Button>())
                button->onClick.Set(this, &PopupSupplierDefenseParty::UnSelectMonsterCard);
            continue;
        }
        Node& holder = cells.Child(place);
        ShowHeroCard(holder, member.As<Character>(), CardType::Character_Battle_Selected);
        for (Button* button : holder.GetAllInChildren<Button>())
            button->onClick.Set(this, &PopupSupplierDefenseParty::UnSelectCard);
    }
    grid.Reposition();
}

// `OnStrip` gets the party and its size limit and settles the tap; the cells are redrawn whatever
// came of it, since a new member can shift the sorted order.
void PopupSupplierDefenseParty::SelectCard(const Shared<BaseObject>& object, bool isSelect, ObjectListBottom& list) {
    PartyPick::OnStrip(_selectList, kPartySize, list, object, isSelect);
    updateCharacter();
}

// Heroes and monsters have separate handlers because the member must be given back to the strip it
// came from.
void PopupSupplierDefenseParty::UnSelectCard(Button& button) { UnSelectAt(button, *_characterList); }

void PopupSupplierDefenseParty::UnSelectMonsterCard(Button& button) { UnSelectAt(button, *_monsterList); }

// Finds the member by the pressed button's node and redraws only if `GiveBack` reports that it was
// returned.
void PopupSupplierDefenseParty::UnSelectAt(Button& button, ObjectListBottom& list) {
    if (PartyPick::GiveBack(_selectList, list, PartyPick::UnitAt(_selectList, button.GetNode()))) updateCharacter();
}

void PopupSupplierDefenseParty::SwitchLists() { PartyPick::SwitchStrips(*_characterList, *_monsterList); }

void PopupSupplierDefenseParty::OnCharacterChanged(std::int64_t) {
    // The popup comes up again with the saved party; a choice not yet saved is dropped.
    const Shared<Essence> essence = _essence;
    // Both fields are copied before `CloseNow`, because the popup's own members should not be read
    // once it is closed.
    const bool isOccupy = _isOccupy;
    CloseNow();
    Popups().Show<PopupSupplierDefenseParty>().InitPopup(essence, isOccupy);
}

void PopupSupplierDefenseParty::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "No" || name == "Close") {
        // Opened for an occupation, the popup closes only after a confirmation, and the tutorial
        // check follows the close.
        if (!_isOccupy) return Close();
        MsgBox::Ask(kTextAskShortParty, WhileAlive([this] {
                        Close();
                        Tutorial::CheckTutorial(TutorialGroup::FirstEssence);
                    }));
        return;
    }
    if (name == "Character" || name == "Monster") return SwitchLists();
    if (name == "BattleStart") {
        // Kept in a field because the save may run later, from the confirmation. Four members save
        // at once, three ask first, and declining drops the button again.
        _btnSave = &button;
        if (_selectList.Count() >= kFullEnough) return OnDefencerChange();
        MsgBox::Ask(kTextAskShortParty, WhileAlive([this] { OnDefencerChange(); }),
                    WhileAlive([this] { _btnSave = nullptr; }));
    }
}

// Sends the party as slots for the area that holds the essence now; if there is none, nothing is
// sent.
void PopupSupplierDefenseParty::OnDefencerChange() {
    const auto area = Inventory::Instance().GetWorldByEssenceIdx(_essence->_idx);
    if (!area) return TellEssenceGone(kPartyScreens);
    const SlotLayout layout = LayOut(_selectList);
    SendRequest<WWWDeployEssence>(
        [&](auto& input) {
            input._worldIdx = area->_idx;
            input._worldId = area->_worldId;
            input._isManager = false;
            input._isMon = layout._isMon;
            input._defSlot = layout._defSlot;
            // The producer is repeated from the record, since this request also carries that slot
            // and only the defenders are being changed here.
            input._mngSlot1 = _essence->_owner._manager._mngSlot1;
        },
        _btnSave.Get());
    _btnSave = nullptr;
}
