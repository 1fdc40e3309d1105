/*
 * Keeps a map of players for each relation type, where one entry joins a relation record and a
 * leader record under the same user id. Server answers enter through `Merge` or `Replace`; screens
 * read them back through `GetFriendsList`, which filters, caps and sorts, or through
 * `GetFriendsData` for a single player. Relations that have run out stay in the maps and are
 * hidden by comparing their `_deleteTime` with the current time, which also lets the daily limits
 * count them. `AskFriendship` combines these checks to choose between asking, accepting and
 * refusing.
 */
#include "features/friends/friends_manager.h"

#include "design/core/heroes/lord/design_honor.h"
#include "design/table_manager.h"
#include "features/friends/friend_endpoints.h"
#include "features/friends/popup_friends.h"
#include "features/world/menu/global_menu.h"
#include "features/world/world_scene.h"
#include "foundation/option.h"
#include "foundation/util.h"
#include "platform/services/settings.h"
#include "state/game_data.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

namespace {

// The comparison is strict: at 12:00 with 5 minutes, an entry that ends at 12:05 fails and one
// that ends at 12:06 passes.
bool OutlastsMinutes(const FriendsData& entry, int minutes) {
    return entry._friendsData._deleteTime() > Util::GetCurrentTime().AddMinutes(minutes);
}

}  // namespace

FriendsOrder FriendsOrder::Load() {
    return {static_cast<eOrder>(Option::GetOption(Option::OptionType::FriendsFilterOrder, 0)),
            Option::GetOption(Option::OptionType::FriendsFilterDesc, 0) == 1};
}

void FriendsOrder::Save() const {
    Option::SetOption(Option::OptionType::FriendsFilterOrder, ToInt(Order));
    Option::SetOption(Option::OptionType::FriendsFilterDesc, IsDesc ? 1 : 0);
}

// The caller sorts ascending, so a descending order negates the key: honour 300 and 500 become
// -300 and -500, which puts 500 first. `Load` casts a stored number without checking it; a value
// outside the three orders gives the key 0 and leaves the sorting to the keys that follow.
std::int64_t FriendsOrder::KeyOf(const FriendsData& entry) const {
    const int direction = IsDesc ? -1 : 1;
    switch (Order) {
    case eOrder::registration: return direction * entry._friendsData._createTime().Ticks();
    case eOrder::connection: return direction * entry._leaderInfo._changeTime().Ticks();
    case eOrder::honorPoint: return direction * entry._leaderInfo._honorPoint;
    }
    return 0;
}

// Existing entries are changed in place, so whoever still holds one from an earlier
// `GetFriendsList` sees the new half. Ids below 1 are skipped, and of two records with the same id
// the later one wins.
void FriendsManager::Merge(eFriendsType type, const List<Friends>& relations, const List<LeaderInfo>& leaders) {
    const auto entryOf = [&](int userId) {
        Shared<FriendsData>& entry = _lists.GetOrAdd(type).GetOrAdd(userId);
        return entry ? entry : entry = MakeShared<FriendsData>();
    };
    for (const Friends& relation : relations) {
        if (relation._otherUserId > 0) entryOf(relation._otherUserId)->_friendsData = relation;
    }
    for (const LeaderInfo& leader : leaders) {
        if (leader._userId > 0) entryOf(leader._userId)->_leaderInfo = leader;
    }
}

void FriendsManager::ClearRelations() {
    using enum FriendsType;
    for (const eFriendsType type : {normal, request, receive}) _lists.Remove(type);
    // `all` stands here but not in the loop above because it has a fetch time and no list of its
    // own.
    for (const eFriendsType type : {all, normal, request, receive}) _fetchTimes.Remove(type);
}

void FriendsManager::KeepFor(int userId) {
    // The friend list and the sent requests are asked for again only when the friends popup opens, so an account
    // logged in after another without a restart (moved in by its transfer code, switched to by a sign-in, made anew
    // after a reset) would have its friendship asks from a profile or the guild's member list refused on the last
    // account's friends and requests. Their fetch times go with them, or the emptied lists would count as fresh and
    // not be asked for at once. The recommendations, their cool-down, the lent leaders and their rest times stay.
    if (userId != _userId) ClearRelations();
    _userId = userId;
}

void FriendsManager::Replace(eFriendsType type, const List<Friends>& relations, const List<LeaderInfo>& leaders) {
    // Dropping the list first removes the players missing from the answer. The merge then builds
    // new entries, so entries handed out earlier keep their old data.
    _lists.Remove(type);
    Merge(type, relations, leaders);
}

void FriendsManager::RemoveShown(eFriendsType type, int userId) {
    _lists.GetOrAdd(type).Remove(userId);
    Popups().IfOpen(&PopupFriends::UpdateFriendList);
}

void FriendsManager::HaventLeader(int userId) {
    if (const auto entry = _lists.GetOrEmpty(eFriendsType::normal).Get(userId)) {
        entry->_leaderInfo._characterId = entry->_leaderInfo._monsterId = 0;
    }
}

int FriendsManager::GetFriendCapacity() {
    return Tables().GetDesignHonorByPoint(GameData::Instance().honorPoint)->_maxFriend;
}

FriendsManager::Entries FriendsManager::GetFriendsList(eFriendsType type, bool isBattle) const {
    constexpr int kListedMinutes = 5;
    const ByUser& friends = _lists.GetOrEmpty(eFriendsType::normal);
    Entries entries = _lists.GetOrEmpty(type).Where([&](const auto& entry) {
        const int userId = entry->_leaderInfo._userId;
        // Looks in the stored map, not in the filtered list, so a friend whose relation has run
        // out is still not recommended while his entry remains.
        if (type == eFriendsType::recommend && friends.Contains(userId)) return false;
        return userId != GameData::Instance()._userId && OutlastsMinutes(*entry, kListedMinutes);
    });
    if (type == eFriendsType::normal || type == eFriendsType::request) {
        const int cap =
            type == eFriendsType::normal ? GetFriendCapacity() : Tables().GameConfigInt("FRIEND_MAXRECEIVE");
        // With 40 entries and a cap of 30, 30 remain; a cap of 0 or less still leaves one. Taking
        // the smaller number also keeps `resize` from growing a short list with null entries.
        entries.resize(std::min(entries.Count(), std::max(cap, 1)));
    }
    SortEntries(entries, type, isBattle);
    return entries;
}

void FriendsManager::SortEntries(Entries& entries, eFriendsType type, bool isBattle) const {
    const auto nameOf = [](const auto& entry) { return ToLower(entry->_leaderInfo._userName); };
    switch (type) {
    case eFriendsType::normal:
        return entries.SortBy([&, order = FriendsOrder::Load()](const auto& entry) {
            const int userId = entry->_leaderInfo._userId;
            // Friends who are ready share the default `DateTime`, so they tie here and fall into
            // the order the player saved. Resting friends follow, the one who fought longest ago
            // first.
            const DateTime restingSince = isBattle && !isFriendsBattle(userId) ? GetLastBattleTime(userId) : DateTime{};
            return std::tuple(restingSince, order.KeyOf(*entry), nameOf(entry), entry->_friendsData._createTime());
        });
    case eFriendsType::recommend:
        return entries.SortBy([&](const auto& entry) { return std::tuple(nameOf(entry), entry->_leaderInfo._userId); });
    case eFriendsType::search:
        return entries.SortBy(
            [](const auto& entry) { return std::tuple(-entry->_leaderInfo._honorPoint, entry->_leaderInfo._userId); });
    default: return entries.SortByDescending([](const auto& entry) { return entry->_friendsData._createTime(); });
    }
}

// Asks for a longer remainder than the list does: an entry with 7 minutes left is still listed,
// but counts as unknown here and yields null.
Shared<FriendsData> FriendsManager::GetFriendsData(eFriendsType type, int userId) const {
    constexpr int kUsableMinutes = 10;
    const auto entry = _lists.GetOrEmpty(type).Get(userId);
    return entry && OutlastsMinutes(*entry, kUsableMinutes) ? entry : nullptr;
}

// `time` selects which date of the relation is compared. Calendar days are matched, so the count
// starts again at midnight, not 24 hours after the first use.
int FriendsManager::CountToday(eFriendsType type, DateTime (Friends::*time)() const) const {
    const DateTime today = Util::GetCurrentTime().Date();
    return _lists.GetOrEmpty(type).CountIf(
        [&](const auto& entry) { return (entry->_friendsData.*time)().Date() == today; });
}

bool FriendsManager::CheckDailyRequestCount() const {
    return CountToday(eFriendsType::request, &Friends::_createTime) < Tables().GameConfigInt("FRIEND_MAXAPPLY");
}

bool FriendsManager::CheckDailyDeletedCount() const {
    return CountToday(eFriendsType::normal, &Friends::_deleteTime) < Tables().GameConfigInt("FRIEND_MAXDELETE");
}

bool FriendsManager::CheckLastGettingTime(eFriendsType type, int second) {
    using enum FriendsType;
    const DateTime now = Util::GetCurrentTime();
    // The time is noted when the caller is told to fetch, not when the answer arrives, so a failed
    // fetch has to wait too. With `second` at 60, a call after 60 seconds gets false and one after
    // 61 gets true.
    if (type == recommend || (now - _fetchTimes.Get(type)).TotalSeconds() <= second) return false;
    _fetchTimes.Set(type, now);
    if (type == all) {
        // Fetching everything makes the three lists fresh as well, while fetching one of them does
        // not touch the time of `all`.
        for (const eFriendsType included : {normal, request, receive}) _fetchTimes.Set(included, now);
    }
    return true;
}

bool FriendsManager::isNewFriends(bool isSave) const {
    const std::string key = Format("friendsReciveTime{0}", GameData::Instance()._userId);
    // A missing, unreadable or negative value counts as 0, as if no request had been seen yet. The
    // key holds the user id, so accounts on one device do not share the mark.
    const std::int64_t seen = std::max<std::int64_t>(TryParseLong(Settings::Instance().GetString(key)).value_or(0), 0);
    std::int64_t newest = seen;
    for (const auto& entry : GetFriendsList(eFriendsType::receive)) {
        const Friends& request = entry->_friendsData;
        if (request._otherUserId > 0) newest = std::max(newest, request._createTime().Ticks());
    }
    if (newest > seen && isSave) {
        Settings::Instance().SetString(key, std::to_string(newest));
        // Comes after the save, so a menu that asks `isNewFriends` again finds the requests
        // already seen.
        WorldScene::IfMenu(&GlobalMenu::UpdateNewFriends);
    }
    return newest > seen;
}

void FriendsManager::AskFriendship(int userId, Button* button, RecommendDrop drop) {
    constexpr int kTextNoMoreRequestsToday = 63311;
    constexpr int kTextAlreadyAsked = 63313;
    constexpr int kDaysUntilAskingAgain = 24;
    const auto refuse = [&](int textId, const FriendsData& entry) {
        ToastTop(textId);
        RemoveRecommendData(drop == RecommendDrop::askedUser ? userId : entry._friendsData._otherUserId);
    };
    if (!CheckDailyRequestCount()) return ToastTop(kTextNoMoreRequestsToday);
    if (const auto known = GetFriendsData(eFriendsType::normal, userId))
        return refuse(kTextCannotAskFriendship, *known);
    // When the other player has already asked, his request is accepted instead of sending a second
    // one, provided there is room: with 30 friends listed and a capacity of 30, only the toast
    // appears.
    if (GetFriendsData(eFriendsType::receive, userId)) {
        if (GetFriendsList(eFriendsType::normal).Count() >= GetFriendCapacity()) return ToastTop(kTextFriendListFull);
        return SendRequest<WWWAcceptFriends>([&](auto& input) { input._otherUserId = userId; }, button);
    }
    const auto asked = GetFriendsData(eFriendsType::request, userId);
    // An open request from 20 days ago is refused with a toast, while one from 25 days ago may be
    // sent again.
    if (asked && (Util::GetCurrentTime() - asked->_friendsData._createTime()).TotalDays() <= kDaysUntilAskingAgain) {
        return refuse(kTextAlreadyAsked, *asked);
    }
    SendRequest<WWWRequestFriends>([&](auto& input) { input._otherUserId = userId; }, button);
}
