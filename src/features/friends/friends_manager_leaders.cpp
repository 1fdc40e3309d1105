/*
 * Caches the leaders lent by friends, tracks how long each must rest after a battle, and reserves
 * leaders for the battle being prepared. A fetched leader enters through `setLeaderObject`, and
 * `AddFriendsBattleList` passes it to the open party popup. `SetBattleParam` then copies the
 * reservations into the battle request, and `EndFriendsBattle` clears them, starts the rest times
 * and reports mission progress.
 */
#include "design/table_manager.h"
#include "features/friends/friends_manager.h"
#include "features/missions/mission_endpoints.h"
#include "foundation/util.h"
#include "state/game_data.h"
#include "state/records/battle_simulation.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

namespace {

struct OpenParty {
    FriendsParty* party;
    int size;
};

// The normal party is looked for first. When neither popup is open, `party` is null although
// `size` is still 8, so callers must test `party` before using it.
OpenParty FindOpenParty() {
    constexpr int kPartySize = 5, kCubePartySize = 8;
    if (auto* party = Popups().GetPopupScript<FriendsParty>(PopupType::Battle)) return {party, kPartySize};
    // The corridor's party opens under the cube's type.
    return {Popups().GetPopupScript<FriendsParty>(PopupType::DimensionCubeBattle), kCubePartySize};
}

// The general missions advance by the number of friends, the two dimension modes by one per
// battle. Winning in the tower with 2 friends reports 2 played, 2 won, 1 tower play and 1 tower
// clear; losing reports just the 2 and the 1 for playing.
void ReportFriendsBattle(BattleType battleType, int friendCount, bool isWin) {
    using enum DesignMissionListData::Condition;
    const auto report = [&](auto played, auto won, int count) {
        WWWMissionProgress::SendProgress(played, count);
        if (isWin) WWWMissionProgress::SendProgress(won, count);
    };
    report(Battle_Friend, Battle_Friend_Win, friendCount);
    if (battleType == BattleType::Battle_DimensionTower) {
        report(Play_DimensionTower_WithFriend, Clear_DimensionTower_WithFriend, 1);
    } else if (battleType == BattleType::Battle_DimensionFragment) {
        report(Play_DimensionFragment_WithFriend, Clear_DimensionFragment_WithFriend, 1);
    }
}

}  // namespace

void FriendsManager::setLeaderObject(const LeaderInfo& leaderInfo, const Shared<LeaderObject>& leaderObj) {
    const auto unit = leaderObj ? leaderObj->_data() : nullptr;
    if (!unit || leaderInfo._userId < 1) return;
    // Empty lists are not copied, so they cannot erase what the unit already carries.
    if (!leaderObj->_industryDataList.empty()) unit->_industryDataList = leaderObj->_industryDataList;
    if (!leaderObj->_unionDataList.empty()) unit->_unionDataList = leaderObj->_unionDataList;
    // The player's own leader is left unmarked, so only a borrowed unit carries a friend's id.
    if (leaderInfo._userId != GameData::Instance()._userId) unit->_friendsUserId = leaderInfo._userId;
    leaderObj->_getTime = Util::GetCurrentTime();
    _leaderObjectList.Set(leaderInfo._userId, leaderObj);
}

// A leader older than 30 seconds yields null here but stays cached, and `GetLeaderObject` can
// still return it.
Shared<LeaderObject> FriendsManager::getLeaderObjectByGettingTime(int userId) const {
    constexpr int kFreshSeconds = 30;
    const auto leader = _leaderObjectList.Get(userId);
    return leader && (Util::GetCurrentTime() - leader->_getTime).TotalSeconds() <= kFreshSeconds ? leader : nullptr;
}

Shared<LeaderObject> FriendsManager::GetLeaderObject(int userId) const {
    return isFriendsBattle(userId) ? _leaderObjectList.Get(userId) : nullptr;
}

int FriendsManager::GetFriendsBattleReuseMinutes() {
    constexpr int kDefaultMinutes = 180;
    const int minutes = Tables().GameConfigInt("FRIEND_REUSEMINUTE");
    return minutes > 0 ? minutes : kDefaultMinutes;
}

int FriendsManager::GetBattleRemainMinutes(int userId) const {
    const DateTime* used = _battleTimeList.Find(userId);
    if (!used) return 0;
    const std::int64_t reuse = GetFriendsBattleReuseMinutes();
    // With a reuse time of 180, a leader used 50 minutes ago has 130 left, and one used 200
    // minutes ago gets 0 instead of -20. A use time 10 minutes ahead of the clock gives 180, not
    // 190.
    return ToInt32(
        std::clamp<std::int64_t>(reuse - ToInt64((Util::GetCurrentTime() - *used).TotalMinutes()), 0, reuse));
}

void FriendsManager::SetBattleTimeList(const List<FriendsBattleTime>& list) {
    _battleTimeList.Clear();
    for (const FriendsBattleTime& use : list) _battleTimeList.Set(use._otherUserId, use._actionTime());
}

bool FriendsManager::isFriendsBattleFull() const {
    constexpr int kTextNoMoreFriends = 53761, kTextNoRoomForFriend = 53762;
    const auto [party, size] = FindOpenParty();
    // Without an open party the answer is also full, but no toast appears. This lets callers rely
    // on a party being there after false.
    if (!party) return true;
    const bool isPartyFull = party->GetSelectedCount() >= size;
    if (!isPartyFull && GetFriendsBattleCount() < party->GetBattleFriendCount()) return false;
    ToastTop(isPartyFull ? kTextNoRoomForFriend : kTextNoMoreFriends);
    return true;
}

void FriendsManager::AddFriendsBattleList(const LeaderInfo& leaderInfo, const Shared<LeaderObject>& leaderObj) {
    // `isFriendsBattleFull` is tested last because it shows a toast, which an unusable leader
    // should not trigger. A refusal leaves the friends popup open.
    if (!leaderObj || !leaderObj->_data() || leaderInfo._userId < 1 || isFriendsBattleFull()) return;
    // A leader already reserved is not handed to the party a second time; the popup just closes.
    if (_battleReservationList.TryAdd(leaderInfo._userId, leaderObj)) {
        // A lent unit's index means nothing in this account.
        if (leaderObj->_characterData) leaderObj->_characterData->_idx = 0;
        if (leaderObj->_monsterData) leaderObj->_monsterData->_idx = 0;
        FindOpenParty().party->AddFriendsObject(leaderObj);
    }
    Popups().Close(PopupType::Friends);
}

void FriendsManager::SetBattleParam(BattleSimulationParamInput& input) const {
    // The reservations are copied and stay in place until `EndFriendsBattle` or another caller
    // clears them.
    input._leaderObjectList.Append(_battleReservationList.Values());
}

void FriendsManager::EndFriendsBattle(BattleType battleType, const List<FriendsBattleTime>& list, std::uint8_t win) {
    ClearFriendsBattleList();
    const auto used = list.Where([](const FriendsBattleTime& use) { return use._otherUserId > 0; });
    // Adds to the known times, unlike `SetBattleTimeList`, so friends who were not in this battle
    // keep resting.
    for (const FriendsBattleTime& use : used) _battleTimeList.Set(use._otherUserId, use._actionTime());
    if (!used.empty()) ReportFriendsBattle(battleType, used.Count(), win == 1);
}
