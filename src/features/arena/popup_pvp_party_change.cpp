/*
 * Lets the player rearrange the defending arena party and send it to the server. _selectList is
 * the working copy: getPvpParty fills it from the saved party, the two card strips and the slot
 * cards change it, and updateCharacter redraws the grid from it after a change. Save turns it into
 * a request, and refreshPvpParty reloads it from the account's saved party. The strips and the
 * grid have to exist before the first load and redraw.
 */
#include "features/arena/popup_pvp_party_change.h"

#include "app/account/account_endpoints.h"
#include "design/table_manager.h"
#include "features/arena/arena_endpoints.h"
#include "features/arena/arena_match.h"
#include "features/arena/popup_pvp.h"
#include "features/friends/friends_manager.h"
#include "foundation/texts.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/cards/cards.h"
#include "ui/cards/lists/object_list_bottom.h"
#include "ui/cards/lists/party_pick.h"
#include "ui/cards/tool_tips/tool_tips.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/modal.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupPvpPartyChange);

namespace {

using namespace ArenaMatch;

constexpr int kTextDefenceRank = 58403;
constexpr int kTextDefenceRecord = 58404;

// Decides by the unit's dynamic type; Save and getPvpParty use it to tell the two kinds apart in
// the mixed list.
bool IsMonster(const Shared<BaseObject>& member) { return member.As<Monster>() != nullptr; }

/// The strips' switches and the slot cards come after the popup has wired its buttons: each is given this one handler
/// and reports nothing to the director, so a press does its work and leaves a waiting tutorial step where it is.
template <class Handler>
void RouteTo(const Node& root, PopupPvpPartyChange* popup, Handler handler) {
    for (Button* button : root.GetAllInChildren<Button>()) button->onClick.Set(popup, handler);
}

}  // namespace

// The order matters: getPvpParty returns at once while either strip is missing, and
// updateCharacter dereferences _grid, so both calls come after the strips are added and the grid
// is found.
void PopupPvpPartyChange::InitPopup() {
    FriendsManager::Instance().ClearFriendsBattleList();
    GameData& account = GameData::Instance();
    account.ClearDesignPeriodEvent();

    Node& holder = Find("ObjectList");
    // Each tool tip is raised by the strip it is given, as the strip is put above the popup.
    _characterToolTip = BaseCardToolTip::AddRaised<CharacterCardToolTip>(GetNode(), 0);
    _characterList = ObjectListBottom::AddTo(holder);
    _characterList->_toolTipScript = _characterToolTip.Get();
    _characterList->init(
        CardType::Character_Battle_SelectItem, kFullParty,
        [this](Shared<BaseObject> object, bool isSelect) { SelectCard(object, isSelect); },
        ObjectListBottom::Sort::Attack, {}, ObjectListBottom::SortCountry::None);
    _monsterToolTip = BaseCardToolTip::AddRaised<MonsterCardToolTip>(GetNode(), 0);
    _monsterList = ObjectListBottom::AddTo(holder);
    _monsterList->_toolTipScript = _monsterToolTip.Get();
    _monsterList->init(
        CardType::Monster_Battle_Ready, 1,
        [this](Shared<BaseObject> object, bool isSelect) { SelectMonsterCard(object, isSelect); },
        ObjectListBottom::Sort::Attack, {}, ObjectListBottom::SortCountry::None);
    // Both strips share one holder and the hero strip is the one shown first; SwitchLists changes
    // over between them.
    _monsterList->SetActive(false);
    // Each strip carries a switch to the other kind. Its buttons go to Message, where the names
    // "Character" and "Monster" both lead to SwitchLists.
    RouteTo(PartyPick::OfferSwitch(*_characterList, {.monster = true}), this, &PopupPvpPartyChange::Message);
    RouteTo(PartyPick::OfferSwitch(*_monsterList, {.character = true}), this, &PopupPvpPartyChange::Message);
    // One above the popup's own depth, and the same for both strips, so switching between them
    // does not change how they stack against the popup.
    const int stripDepth = Modal::DepthOf(GetNode()) + 1;
    _characterList->ChangeDepth(stripDepth);
    _monsterList->ChangeDepth(stripDepth);

    _grid = Find<Grid>("Character/Grid");
    SetText("Information/TitleName", account.GetTitleName());
    SetText("Information/Name", account._userName);
    // Dereferenced without a test, so the account's season record must be present before this
    // popup is opened.
    const PvpInfo& season = *account._curPvpInfo;
    SetText("Information/RankingPoint", Format(Tables().String(Texts::kPartyPoints), season._rankPoint));
    SetText("Information/Ranking", Format(Tables().String(kTextDefenceRank), season._rank));
    SetText("Information/Record",
            Format(Tables().String(kTextDefenceRecord), season._winCount, season._loseCount, season._drawCount));
    getPvpParty();
    updateCharacter();
    _objPvpAutoSave = Find("AutoSave/On");
    _objPvpAutoSave->SetActive(account._isPvpAutoSave);
}

// Rebuilds the working party from the saved one, dropping whatever was picked before. The list is
// cleared before the test for a saved party, so an account without one ends with an empty list,
// not with the previous picks.
void PopupPvpPartyChange::getPvpParty() {
    if (!_characterList || !_monsterList) return;
    _selectList.clear();
    const Inventory& inventory = Inventory::Instance();
    const auto& party = GameData::Instance()._pvpParty;
    if (!party) return;
    for (const std::int64_t idx : {party->_characterIdx1, party->_characterIdx2, party->_characterIdx3,
                                   party->_characterIdx4, party->_characterIdx5}) {
        // An index for which the inventory returns nothing is passed over, so the list can be
        // shorter than the saved party and has no null entries.
        if (const auto hero = inventory.GetCharacterData(idx)) _selectList.Add(hero);
    }
    if (const auto monster = inventory.GetMonsterData(party->_monsterIdx1)) _selectList.Add(monster);
    // Marks each member in the strip of its kind, so that the strips agree with the list just
    // built.
    for (const auto& member : _selectList) (IsMonster(member) ? _monsterList : _characterList)->Select(member->_idx);
}

// Redraws the whole grid: sorts the party, lays out an empty hero card for each place, then puts
// the members over them. Places beyond the last member keep the empty card. A child's name is its
// place in _selectList.
void PopupPvpPartyChange::updateCharacter() {
    Node& grid = _grid->GetNode();
    grid.DestroyChildren();
    _selectList.Sort(&PopupPvpPartyChange::SortByAvgStatA);
    for (int place = 0; place < kFullParty; ++place) {
        ShowHeroCard(grid.AddChild(Format("{0}", place)), nullptr, CardType::Character_Battle_Selected);
    }
    for (int place = 0; place < kFullParty && place < _selectList.Count(); ++place) {
        const Shared<BaseObject>& member = _selectList[place];
        if (const auto monster = member.As<Monster>()) {
            // The monster gives up the grid's last cell and gets a new holder at the end, named
            // after its place in the list. As the second of three members it is named "1" but
            // stands in the last cell, while cell 1 keeps its empty card. Removing the old cell at
            // once keeps the number of children at kFullParty. This counts on there being at most
            // one monster.
            grid.Child(kFullParty - 1).DestroyNow();
            Node& holder = grid.AddChild(Format("{0}", place));
            ShowMonsterCard(holder, monster, CardType::Monster_BattleScene);
            RouteTo(holder, this, &PopupPvpPartyChange::UnSelectMonsterCard);
            continue;
        }
        Node& holder = grid.Child(place);
        ShowHeroCard(holder, member.As<Character>(), CardType::Character_Battle_Selected);
        RouteTo(holder, this, &PopupPvpPartyChange::UnSelectCard);
    }
    _grid->Reposition();
}

void PopupPvpPartyChange::SelectCard(const Shared<BaseObject>& object, bool isSelect) {
    OnSelect(*_characterList, object, isSelect);
}

void PopupPvpPartyChange::SelectMonsterCard(const Shared<BaseObject>& object, bool isSelect) {
    OnSelect(*_monsterList, object, isSelect);
}

// Shared end of both strip callbacks: PartyPick applies the press to the list under the kFullParty
// limit, and the grid is redrawn whatever came of it.
void PopupPvpPartyChange::OnSelect(ObjectListBottom& strip, const Shared<BaseObject>& unit, bool isSelect) {
    PartyPick::OnStrip(_selectList, kFullParty, strip, unit, isSelect);
    updateCharacter();
}

void PopupPvpPartyChange::UnSelectCard(Button& button) { UnSelectAt(button, *_characterList); }

void PopupPvpPartyChange::UnSelectMonsterCard(Button& button) { UnSelectAt(button, *_monsterList); }

// Finds the unit from the pressed card's node and gives it back to its strip, redrawing only if
// that succeeded. The redraw destroys the grid's children, the pressed card among them, so the
// button must not be used after it.
void PopupPvpPartyChange::UnSelectAt(Button& button, ObjectListBottom& strip) {
    if (PartyPick::GiveBack(_selectList, strip, PartyPick::UnitAt(_selectList, button.GetNode()))) updateCharacter();
}

void PopupPvpPartyChange::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") return Close();
    if (name == "Character" || name == "Monster") return SwitchLists();
    // Here "BattleStart" saves the party and starts no battle. With no member it only shows a
    // toast, with a full party it saves at once, and with, say, 3 members it shows that number and
    // waits for the answer.
    if (name == "BattleStart") {
        const int count = _selectList.Count();
        if (count == 0) return ToastCenter(Texts::kChooseAFighter);
        if (count >= kFullParty) return Save(&button);
        MsgBox::Instance().Show(MsgBox::MSGBOXTYPE::MsgBox_Two, Format(Tables().String(Texts::kPartyNotFull), count),
                                WhileAlive([this](Node& box, Button& answer) { callBackMsg(box, answer); }));
        return;
    }
    if (name == "AutoSave") {
        // Asks for the opposite of the current setting. The marker stays as it is here;
        // UpdatePvpAutoSave is what changes it.
        SendRequest<WWWUserOptionChange>(
            [](auto& input) { input._isPvpAutoSave = !GameData::Instance()._isPvpAutoSave; }, &button);
    }
}

void PopupPvpPartyChange::SwitchLists() { PartyPick::SwitchStrips(*_characterList, *_monsterList); }

// "Yes" saves the incomplete party; another answer leaves the edit as it was. The box closes
// either way.
void PopupPvpPartyChange::callBackMsg(Node& box, Button& button) {
    if (button.Name() == "Yes") Save(&button);
    MsgBox::Instance().Close(box);
}

// The request takes heroes and monsters as separate index lists, so the mixed party is split by
// kind, each part keeping the sorted order.
void PopupPvpPartyChange::Save(Button* button) {
    List<std::int64_t> heroes, monsters;
    for (const auto& member : _selectList) (IsMonster(member) ? monsters : heroes).Add(member->_idx);
    SendRequest<WWWPvpChangeParty>(
        [&](auto& input) {
            input._charIdxList = heroes;
            input._monIdxList = monsters;
        },
        button);
}

void PopupPvpPartyChange::refreshPvpParty() {
    getPvpParty();
    updateCharacter();
}

void PopupPvpPartyChange::UpdatePvpAutoSave(bool isOn) {
    if (_objPvpAutoSave) _objPvpAutoSave->SetActive(isOn);
}

// Without _grid the popup has not been set up and there is nothing to rebuild. Otherwise this
// instance closes and a new one starts from the saved party, so picks not yet saved are not
// carried over. No member may be used after CloseNow.
void PopupPvpPartyChange::OnCharacterChanged(std::int64_t) {
    if (!_grid) return;
    CloseNow();
    Popups().Show<PopupPvpPartyChange>().InitPopup();
}

bool PopupPvpPartyChange::SortByAvgStatA(const Shared<BaseObject>& a, const Shared<BaseObject>& b) {
    return PopupPvp::SortByAvgStatA(a, b);
}
