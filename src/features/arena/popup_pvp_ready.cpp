/*
 * Prepares an arena battle: shows both sides, lets the player pick a party or look for another
 * opponent, and sends the match to the server. InitPopup stores the match in _info, builds the
 * strips and slots it inherits and lists the enemy's units. onBattle later writes the picked party
 * into the same _info, hands it to the request for the match type and closes the popup. A running
 * automatic arena session is given its next step from InitPopup, and CloseReady withdraws it.
 */
#include "features/arena/popup_pvp_ready.h"

#include "app/analytics/analytics_integration.h"
#include "design/core/heroes/lord/design_title.h"
#include "design/core/ranking/design_ranking_mode.h"
#include "design/table_manager.h"
#include "features/arena/arena_endpoints.h"
#include "features/arena/arena_match.h"
#include "features/arena/popup_pvp_auto.h"
#include "features/arena/popup_pvp_searching.h"
#include "features/friends/friends_manager.h"
#include "foundation/texts.h"
#include "state/game_data.h"
#include "state/union_manager.h"
#include "ui/cards/lists/object_list_bottom.h"
#include "ui/cards/tool_tips/tool_tips.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupPvpReady);

namespace {

using Consume = PvpMatchingInput::eConsumeType;

using namespace ArenaMatch;

constexpr int kTextFreeRenewals = 58027;
constexpr int kLowestShownPoints = 1000;
constexpr int kRecentOpponents = 5;

// An unknown title gives an empty text, so the label is left blank.
std::string TitleText(int titleId) {
    const auto title = Tables().GetTitle(titleId);
    return title ? Tables().String(title->_name) : std::string();
}

// Both balances count as one amount, for the label as well as for the price check in Message.
int CashHeld() {
    const GameData& account = GameData::Instance();
    return account._cash() + account._eventCash();
}

/// The opponent's unit, when it is one: a player's needs a server index, a computer's only a design.
template <class Unit>
bool Fights(const Shared<Unit>& unit, bool isComputer) {
    return unit && unit->_designId > 0 && (isComputer || unit->_idx > 0);
}

}  // namespace

void PopupPvpReady::InitPopup(eMatchType matchType, const MatchInfo& info) {
    FriendsManager::Instance().ClearFriendsBattleList();
    GameData& account = GameData::Instance();
    account.ClearDesignPeriodEvent();
    // From here on _matchType is no longer `size`, the value by which OnCharacterChanged knows a
    // popup that was not set up.
    _matchType = matchType;
    _info = info;
    _battleType = BattleType::Battle_PVP;

    InitPartySlot();
    _partySave->SetActive(true);
    // The strips raise the hero and monster tool tips as the saved party fills them; the skill tool tip is not raised.
    _characterToolTip = BaseCardToolTip::AddRaised<CharacterCardToolTip>(GetNode(), 0);
    _monsterToolTip = BaseCardToolTip::AddRaised<MonsterCardToolTip>(GetNode(), 0);
    _skillToolTip = BaseCardToolTip::AddRaised<SkillCardToolTip>(GetNode(), 0);
    _myForm = Find("MyTeam");
    _enemyForm = Find("Enemy");

    _cashLabel = Find<Label>("Cash/Count");
    _cashLabel->SetText(Format("{0:N0}", CashHeld()));
    // The player's own points are shown as at least 1000, so 850 reads as 1000; the opponent's are
    // shown as received.
    ShowSide("MyTeamInfo", _info._userTitleId, account._userName,
             std::max(kLowestShownPoints, account._curPvpInfo->_rankPoint));
    ShowSide("EnemyInfo", _info._otherTitleId, _info._otherUserName, _info._otherRankPoint);

    // Keeps the latest 5 opponents: the new one goes in at the back, and a sixth entry pushes out
    // the oldest.
    auto& recent = account._pvpMatchingQueue;
    recent.push_back(_info._otherUserId);
    while (recent.size() > kRecentOpponents) recent.pop_front();
    // Holds at most one computer opponent, the current one; after a match against a player it is
    // empty.
    account._pvpAiMatching.clear();
    if (_info._matchAiID > 0) account._pvpAiMatching.Add(_info._matchAiID);

    // Both buttons start hidden and exactly one is then shown. With _pvpRefreshCount at 4 the free
    // one appears and reads 3; at 1 or less the paid one appears with its price.
    Hide("Renewal");
    Hide("RenewalCash");
    const int changes = Tables().GameConfigInt("RANKING_MATCHCHANGE");
    if (account._pvpRefreshCount > 1) {
        SetText("Renewal/Label", Format(Tables().String(kTextFreeRenewals), account._pvpRefreshCount - 1, changes));
        Show("Renewal", true);
    } else {
        SetText("RenewalCash/Label", Format("{0}", Tables().GameConfigInt("RANKING_CHANGEPRICE")));
        Show("RenewalCash", true);
    }
    // Matches other than ranking ones have no points, cash or change of opponent. This has to
    // follow the block above, which has just shown one of the renewal buttons.
    if (_matchType != eMatchType::pvp) {
        for (const char* arenaOnly :
             {"MyTeamInfo/RankingPoint", "EnemyInfo/RankingPoint", "Cash", "RenewalCash", "Renewal"})
            Hide(arenaOnly);
        Show("Close", true);
    }

    // AddEnemies fills _monIdList, so it runs before UpdateEnemyList draws the enemy's side.
    AddEnemies();
    LoadBattleOption();
    UpdateEnemyList();
    if (auto* run = Popups().GetPopupScript<PopupPvpAuto>())
        run->Delay(PopupPvpAuto::kStepDelay, &PopupPvpAuto::CallReady);
}

void PopupPvpReady::ShowSide(std::string_view side, int titleId, const std::string& name, int points) {
    const std::string path(side);
    SetText(path + "/TitleName", TitleText(titleId));
    SetText(path + "/Name", name);
    SetText(path + "/RankingPoint", Format(Tables().String(Texts::kPartyPoints), points));
}

// Collects the units the opponent really fields, heroes as well as the monster, into _monIdList. A
// positive _matchAiID means a computer opponent, whose heroes count without a server index and
// whose monster slot is not read.
void PopupPvpReady::AddEnemies() {
    const bool isComputer = _info._matchAiID > 0;
    for (const auto* slot : _info.OtherHeroSlots()) {
        if (Fights(*slot, isComputer)) _monIdList.Add(*slot);
    }
    if (!isComputer && Fights(_info._otherMonSlot1, false)) _monIdList.Add(_info._otherMonSlot1);
}

void PopupPvpReady::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Renewal") return Renewal(Consume::none);
    if (name == "RenewalCash") {
        // The paid change is refused with a message box when the two balances together fall short
        // of the price. Nothing is deducted here; the search is only told to use cash.
        const int price = Tables().GameConfigInt("RANKING_CHANGEPRICE");
        if (CashHeld() < price) {
            MsgBox::Instance().Show(MsgBox::MSGBOXTYPE::MsgBox_One, Texts::kCannotAfford, {}, PopupAnimation::Open);
            return;
        }
        const auto grade = Tables().getRankByPoint(GameData::Instance()._curPvpInfo->_rankPoint);
        Analytics().LogRetention("pvp_renewal_usecash", grade ? Tables().String(grade->_rankName) : std::string());
        return Renewal(Consume::cash);
    }
    if (name == "Character" || name == "Monster") return SwitchStrip();
    if (name == "BattleStart") {
        // An empty party cannot start, a full one starts at once, and one in between asks first
        // and goes on through callBackMsg.
        const int count = _selectList.Count();
        if (count == 0) return ToastCenter(Texts::kChooseAFighter);
        if (count >= kFullParty) return onBattle();
        MsgBox::Instance().Show(MsgBox::MSGBOXTYPE::MsgBox_Two, Format(Tables().String(Texts::kPartyNotFull), count),
                                WhileAlive([this](Node& box, Button& answer) { callBackMsg(box, answer); }));
        return;
    }
    if (name == "Close") {
        GameData::Instance()._isWorldGuildDetailPopup = 0;
        return CloseReady(PopupAnimation::Close);
    }
    // Several buttons share the name "Off", so the parent node tells them apart. "Save" stores the
    // party and a number picks a party slot: "3" becomes slot value 2, as the enum counts from 0.
    // Other names and numbers out of range do nothing.
    if (name == "Off") {
        const Node* slot = button.GetNode().Parent();
        if (!slot) return;
        if (slot->Name() == "Save") return SaveParty();
        if (const auto number = TryParseInt(slot->Name()); number && *number >= 1 && *number <= kSlotCount)
            UpdatePartySlot(static_cast<ePartySlot>(*number - 1));
    }
}

void PopupPvpReady::callBackMsg(Node& box, Button& button) {
    MsgBox::Instance().Close(box);
    if (button.Name() == "Yes") onBattle();
}

// Progress is reported when the search starts, whatever opponent it finds. The search is always
// for a ranking match.
void PopupPvpReady::Renewal(Consume consumeType) {
    UnionManager::Instance().SendProgress(UnionManager::Condition::Renewal_Pvp, 0, 1, false);
    Popups().Show<PopupPvpSearching>().InitPopup(eMatchType::pvp, consumeType, 0, 0);
}

// The record's own hero and monster indices are set to 0 first, so nothing from an earlier filling
// remains. Heroes 11 and 12 then take the first two slots and the others stay 0.
void PopupPvpReady::onBattle() {
    const auto slots = _info.HeroSlots();
    for (auto* slot : slots) (*slot)->_idx = 0;
    _info._monSlot1->_idx = 0;
    List<std::int64_t> heroes;
    std::int64_t monster = 0;
    for (const auto& unit : _selectList) {
        // A unit without a server index cannot be sent, and a hero listed twice is entered once.
        if (unit->_idx < 1) continue;
        if (unit.As<Monster>()) {
            monster = unit->_idx;
        } else if (!heroes.Contains(unit->_idx)) {
            heroes.Add(unit->_idx);
        }
    }
    int next = 0;
    for (auto* slot : slots) {
        if ((*slot)->_idx < 1 && next < heroes.Count()) (*slot)->_idx = heroes[next++];
    }
    if (_info._monSlot1->_idx < 1) _info._monSlot1->_idx = monster;
    GameData::Instance()._isBattlePVE = false;

    // Points at the request object that Add returned by reference, not at a local, so it can be
    // used after the branches end.
    WWWData* request = nullptr;
    if (_matchType == eMatchType::pvp) {
        // Only a ranking match also saves the picked party; a friendly one leaves the saved
        // parties alone.
        SaveParty();
        auto& www = WebConnector::Instance().Add<WWWBattlePvp>();
        www._inputParam._matchInfo = _info;
        request = &www;
        Analytics().LogRetention("pvp");
    } else {
        auto& www = WebConnector::Instance().Add<WWWBattlePvpFriendShip>();
        www._inputParam._matchInfo = _info;
        request = &www;
    }
    // The request already carries the match record, so the popup can close before the battle
    // starts.
    CloseReady(PopupAnimation::Close);
    StartBattle(*request);
}

void PopupPvpReady::OnCharacterChanged(std::int64_t) {
    if (_matchType == eMatchType::size) return;
    // Both values are taken out before closing, because InitPopup receives the match by reference
    // and the members belong to the popup being closed.
    const eMatchType matchType = _matchType;
    const MatchInfo info = _info;
    CloseReady(PopupAnimation::None);
    Popups().Show<PopupPvpReady>().InitPopup(matchType, info);
}

// Message, onBattle and OnCharacterChanged all close through here, so the step that InitPopup may
// have delayed cannot fire for a closed screen.
void PopupPvpReady::CloseReady(PopupAnimation animation) {
    // The automatic run's next step waits on this screen.
    PopupPvpAuto::CancelPendingReady();
    Close(animation);
}
