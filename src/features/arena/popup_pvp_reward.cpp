/*
 * Fills three arena popups: rewards just received, the reward table of one ranking, and what a win
 * and a loss pay. The received popup adds the server's items up before it draws any card, so
 * repeated entries share a card, while event rewards stay apart. The ranking popup stores its type
 * first, then reads its rows from the design tables, and the title and list steps work from those
 * two fields. The win and loss popup joins a base reward with the active event's lists. In each of
 * them the cards go in first and the grid is laid out afterwards.
 */
#include "features/arena/popup_pvp_reward.h"

#include "design/core/ranking/design_ranking_reward.h"
#include "design/table_manager.h"
#include "features/arena/arena_lists.h"
#include "foundation/log.h"
#include "state/currency.h"
#include "state/game_data.h"
#include "ui/cards/cards.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupPvpGetReward);
REGISTER_POPUP(PopupPvpReward);
REGISTER_POPUP(PopupPVPRewrdWinLose);

namespace {

using RewardType = RankingRewardType;

constexpr int kTextWeeklyGradeReward = 58101;
constexpr int kTextWeeklyRankReward = 58102;
constexpr int kTextWeeklyPlayReward = 58103;
constexpr int kTextDailyGradeReward = 58104;
constexpr int kTextWeeklyNotice = 58105;
constexpr int kTextPlayNotice = 58106;
constexpr int kTextDailyNotice = 58107;
constexpr int kTextIncomeReward = 63531;
constexpr int kTextIncomeNotice = 63532;

}  // namespace

// Currencies are summed into the public fields and other items into _recvList. The sums are added
// to what the fields already hold, so one popup takes one call.
void PopupPvpGetReward::InitPopup(int type, const List<Shared<Item>>& recvList,
                                  const List<Shared<Item>>& recvEventList) {
    for (const auto& received : recvList) {
        switch (received->_designId) {
        case CurrencyId::kGold: _gold += received->_count; break;
        case CurrencyId::kEventCash: _cash += static_cast<int>(received->_count); break;
        case CurrencyId::kActionPoint: _ap += static_cast<int>(received->_count); break;
        case CurrencyId::kPvpActionPoint: _pvpAp += static_cast<int>(received->_count); break;
        default: {
            // Ids below 5 that have no case above are dropped and get no card.
            if (received->_designId < 5) break;
            // Works on a copy, because the count is changed below and the caller's list shares the
            // original.
            auto item = MakeShared<Item>(*received);
            const auto same = std::find_if(_recvList.begin(), _recvList.end(),
                                           [&](const auto& held) { return held->_designId == item->_designId; });
            if (same != _recvList.end()) {
                // The old count is read before its entry is erased. With 2 and then 3 of one item,
                // the new copy becomes 5, the entry of 2 goes, and the 5 is added at the end, so
                // items stand in the order of their last arrival.
                item->_count += (*same)->_count;
                _recvList.erase(same);
            }
            _recvList.Add(item);
        }
        }
    }
    const OrderedMap<int, int> titles{
        {1, kTextWeeklyGradeReward}, {2, kTextWeeklyRankReward}, {3, kTextWeeklyPlayReward}};
    // Types 1 to 3 have their own titles; any other value is shown as the daily grade reward.
    SetText("Background/Label", Tables().String(titles.Get(type, kTextDailyGradeReward)));

    // A screen without the list shows the title alone.
    Node* found = TryFind("RewardList/Grid");
    // The totals are complete by now, so the fields can be read even when there is no grid.
    if (!found) return;
    Node& grid = *found;
    const std::pair<int, std::int64_t> currencies[] = {{CurrencyId::kGold, _gold},
                                                       {CurrencyId::kEventCash, _cash},
                                                       {CurrencyId::kActionPoint, _ap},
                                                       {CurrencyId::kPvpActionPoint, _pvpAp}};
    // Cards are added in a fixed order: the four currencies, then the merged items, then the
    // event's rewards. A currency with a total of zero gets no card.
    for (const auto& [designId, count] : currencies) {
        if (count > 0) ArenaLists::AddRewardCard(grid, designId, count, false);
    }
    for (const auto& item : _recvList) {
        if (item->_count >= 1 && item->_designId != CurrencyId::kCash)
            ArenaLists::AddRewardCard(grid, item->_designId, item->_count, false);
    }
    // Event rewards are neither merged nor counted in the totals: gold from the event gets a card
    // of its own beside the ordinary gold, marked by the last argument.
    for (const auto& item : recvEventList) {
        if (item->_count >= 1) ArenaLists::AddRewardCard(grid, item->_designId, item->_count, true);
    }
    // Runs after the last card is in, since it puts the effect on whatever children the grid has
    // at this moment.
    for (Node* card : grid.Children()) Instantiate("FxData/Prefab_Fx_GetItem", card);
    grid.Get<Grid>().Reposition();
}

void PopupPvpGetReward::Message(Button& button) {
    if (button.Name() == "No" || button.Name() == "Close") Close();
}

void PopupPvpReward::InitPopup(RewardType type) {
    // Both fields must be set before the two updates, which take no arguments and read them.
    _rewardType = type;
    _rewardList = Tables().getRankReward(type);
    updateTitle();
    updateList();
}

void PopupPvpReward::updateTitle() {
    const OrderedMap<RewardType, std::pair<int, int>> texts{
        {RewardType::weeklyGrade, {kTextWeeklyGradeReward, kTextWeeklyNotice}},
        {RewardType::weeklyRank, {kTextWeeklyRankReward, kTextWeeklyNotice}},
        {RewardType::weeklyPlay, {kTextWeeklyPlayReward, kTextPlayNotice}},
        {RewardType::dailyGrade, {kTextDailyGradeReward, kTextDailyNotice}},
        {RewardType::incomeRankReward, {kTextIncomeReward, kTextIncomeNotice}}};
    // A type without an entry, such as the initial `size`, falls back to text 0 for both labels.
    const auto [title, notice] = texts.Get(_rewardType, {0, 0});
    SetText("Title/Label", Tables().String(title));
    SetText("Notice/Label", Tables().String(notice));
}

void PopupPvpReward::updateList() {
    Node* grid = TryFind("RewardList/ScrollView/Grid");
    if (_rewardList.empty() || !grid) return;
    const auto layout = FindAsset<Layout>("Prefab/Object/Prefab_PvpReward");
    const EventPvp& event = *GameData::Instance()._eventPvp;
    // The event's extras belong to the daily grade reward alone, and they are the same on every
    // row.
    const bool withEvent = _rewardType == RewardType::dailyGrade && event.IsActive();
    for (const auto& reward : _rewardList) {
        Node& row = layout->Instantiate(grid);
        View(row).SetText("RankingLabel", Tables().String(reward->_description));
        Node& items = row.Find("ItemList/Grid");
        ArenaLists::AddRewardCards(items, reward->_rewardItem, reward->_rewardValue, false);
        if (withEvent) ArenaLists::AddRewardCards(items, event._dailyRewardTypeList, event._dailyRewardValueList, true);
        // Each row's inner grid is laid out once its own cards are in; the outer grid follows
        // after the last row, and then the scroll goes back to its start.
        items.Get<Grid>().Reposition();
    }
    grid->Get<Grid>().Reposition();
    Find<ScrollView>("RewardList/ScrollView").ResetPosition();
}

void PopupPvpReward::Message(Button& button) {
    if (button.Name() == "Close") Close();
}

void PopupPVPRewrdWinLose::InitPopup() {
    // Ids and amounts are parallel lists. The base reward is put in first, at index 0, and the
    // event's entries follow it.
    List<int> winIds{CurrencyId::kActionPoint}, winAmounts{Tables().GameConfigInt("RANKING_WINTICKET")};
    List<int> loseIds{CurrencyId::kActionPoint}, loseAmounts{Tables().GameConfigInt("RANKING_LOSETICKET")};
    const EventPvp& event = *GameData::Instance()._eventPvp;
    const bool isEvent = event.IsActive();
    if (isEvent) {
        winIds.Append(event._winRewardTypeList);
        winAmounts.Append(event._winRewardValueList);
        loseIds.Append(event._loseRewardTypeList);
        loseAmounts.Append(event._loseRewardValueList);
    }
    const auto fill = [](Node& grid, const List<int>& ids, const List<int>& amounts) {
        // Stops at the shorter list, so an id without an amount is not shown.
        for (int i = 0; i < ids.Count() && i < amounts.Count(); ++i) {
            // An id missing from the design tables is skipped without shifting the others. The
            // index also tells the source: 0 is the base reward, anything above it is marked as
            // the event's.
            if (Tables().GetDesignItem(ids[i])) ArenaLists::AddRewardCard(grid, ids[i], amounts[i], i > 0);
        }
    };
    Node* winFound = TryFind("Reward_Win/Grid");
    Node* loseFound = TryFind("Reward_Lose/Grid");
    if (!winFound || !loseFound) return;
    Node& winGrid = *winFound;
    Node& loseGrid = *loseFound;
    fill(winGrid, winIds, winAmounts);
    fill(loseGrid, loseIds, loseAmounts);
    // An event that pays nothing that can be shown is broken data: it is reported, and the grids are left as they are.
    if (isEvent && winGrid.ChildCount() < 2) return Log::Error("winGrid.GetChildList().Count < 2");
    // Two children stand for the base card and at least one event card. The win grid is checked
    // first, so one opening logs at most one of the two errors.
    if (isEvent && loseGrid.ChildCount() < 2) return Log::Error("loseGrid.GetChildList().Count < 2");
    winGrid.Get<Grid>().Reposition();
    loseGrid.Get<Grid>().Reposition();
}

void PopupPVPRewrdWinLose::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "No" || name == "Close" || name == "OK") Close();
}
