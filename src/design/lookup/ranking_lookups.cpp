/*
 * Turns points and places into ranks, demotions, season resets and rewards. getRankByPoint is the
 * base of the demotion check, the season reset and the grade rewards; it needs rank rows that rise
 * by _rankAccumulatePoint, and the first two need at least one row. Rewards are first narrowed to
 * a type by getRankReward, and then the first fitting row is taken, so the order of the rows
 * decides the result.
 */
#include "design/lookup/ranking_lookups.h"

#include "design/core/ranking/design_ranking_matching.h"
#include "design/core/ranking/design_ranking_mode.h"
#include "design/core/ranking/design_ranking_reward.h"

namespace {

constexpr int kLossesToDegrade = 2;
constexpr int kLowestSeasonStart = 1000;

// The grade must equal the row's condition exactly. Without a rank the test fails for each row and
// the result is null.
Shared<DesignRankingRewardData> RewardOfGrade(RankingRewardType type, int rankPoint) {
    const Shared<DesignRankingModeData> rank = RankingLookups::getRankByPoint(rankPoint);
    return FirstRow(RankingLookups::getRankReward(type),
                    [&](const DesignRankingRewardData& row) { return rank && row._rewardCondition == rank->_rank; });
}

// Conditions are upper limits and must rise within one measure. With limits 1, 3 and 10, place 2
// gets the row of 3 and place 11 gets none.
Shared<DesignRankingRewardData> FirstRewardCovering(RankingRewardType type, int measure, Decimal standing) {
    return FirstRow(RankingLookups::getRankReward(type), [&](const DesignRankingRewardData& row) {
        return row._rewardType == measure && standing <= row._rewardCondition;
    });
}

// A place below 1 means unranked and earns nothing by place.
Shared<DesignRankingRewardData> RewardOfPlace(RankingRewardType type, int rank) {
    return rank >= 1 ? FirstRewardCovering(type, DesignRankingRewardData::kByPlace, rank) : nullptr;
}

/// By place, or else by percentage. Without a place or a total, the standing is the last.
Shared<DesignRankingRewardData> RewardOfStanding(RankingRewardType type, int rank, int rankTotalCount) {
    if (Shared<DesignRankingRewardData> reward = RewardOfPlace(type, rank)) return reward;
    // The conversion to Decimal comes before the division, which would otherwise drop the
    // fraction: place 5 of 200 is 2.5 percent, not 0.
    const Decimal percentage = rank >= 1 && rankTotalCount >= 1 ? Decimal(rank) / rankTotalCount * 100 : 100;
    return FirstRewardCovering(type, DesignRankingRewardData::kByPercentage, percentage);
}

}  // namespace

Shared<DesignRankingModeData> RankingLookups::getRankingMode(std::uint8_t rank) {
    return FindOrLog(TableOf<DesignRankingMode>()._dicDesignRankingMode, rank);
}

List<Shared<DesignRankingModeData>> RankingLookups::getRankingModeList() { return TableOf<DesignRankingMode>()._rows; }

Shared<DesignRankingModeData> RankingLookups::getRankByPoint(int point) {
    const DesignRankingMode::Rows& ranks = TableOf<DesignRankingMode>()._rows;
    // Starting with the first row means points below its threshold still give the lowest rank.
    // With thresholds 0, 1000 and 1200, 1100 points stop at the third row and give the second.
    Shared<DesignRankingModeData> reached = ranks.Get(0);
    for (const Shared<DesignRankingModeData>& rank : ranks) {
        if (rank->_rankAccumulatePoint > point) break;
        reached = rank;
    }
    return reached;
}

// Null when the points already reach the highest rank.
Shared<DesignRankingModeData> RankingLookups::getAfterRankByPoint(int point) {
    return FirstRow(TableOf<DesignRankingMode>()._rows,
                    [&](const DesignRankingModeData& rank) { return rank._rankAccumulatePoint > point; });
}

// Call it for lost games only: the sign of getPoint is not tested, so any call at the threshold of
// rank 2 or above counts as a loss. getPoint and degradeLoseCount are both read and changed.
bool RankingLookups::checkDegrade(int totalPoint, int& getPoint, std::uint8_t& degradeLoseCount) {
    const Shared<DesignRankingModeData> rank = getRankByPoint(totalPoint);
    if (totalPoint != rank->_rankAccumulatePoint || rank->_rank < 2) {
        degradeLoseCount = 0;
        // Limits the loss so that the total stops at the rank's threshold: with 1230 points, a
        // threshold of 1200 and a change of -50, getPoint becomes -30.
        getPoint = std::max(getPoint, rank->_rankAccumulatePoint - totalPoint);
        return false;
    }
    // At the threshold the first loss costs nothing and is only counted. The second returns true
    // with getPoint left as it came, so the loss counts in full.
    if (++degradeLoseCount >= kLossesToDegrade) {
        degradeLoseCount = 0;
        return true;
    }
    getPoint = 0;
    return false;
}

int RankingLookups::getRankResetPoint(int curPoint, int prevTotalCount, int lastPlaySeason, int curSeason) {
    const Shared<DesignRankingModeData> rank = getRankByPoint(curPoint);
    const bool playedEnough = prevTotalCount >= rank->_rankNoPlayGameCount;
    int point = std::max(kLowestSeasonStart, playedEnough ? rank->_rankResetPoint : rank->_rankNoPlayerResetPoint);
    // Seasons strictly between the last one played and the current one: 3 and 6 give 2, while 5
    // and 6 give 0. A season below 1 is unknown and counts as none missed.
    const int missedSeasons = lastPlaySeason >= 1 && curSeason >= 1 ? curSeason - lastPlaySeason - 1 : 0;
    // Each missed season resets from the rank that the previous reset led to, so the steps must
    // run one after another.
    for (int season = 0; season < missedSeasons; ++season)
        point = std::max(kLowestSeasonStart, getRankByPoint(point)->_rankNoPlayerResetPoint);
    return point;
}

Shared<DesignRankingMatchingData> RankingLookups::GetDesignRankingMatching(int rankId, int reqCount) {
    return FindOrNone(TableOf<DesignRankingMatching>()._dicDesignRankingMatching, rankId).Get(reqCount);
}

int RankingLookups::GetDesignRankingMatchingCountByRankID(int rankId) {
    return FindOrNone(TableOf<DesignRankingMatching>()._dicDesignRankingMatching, rankId).Count();
}

List<Shared<DesignRankingRewardData>> RankingLookups::getRankReward(RankingRewardType type) {
    DesignRankingReward::Rows rewards =
        RowsWhere(TableOf<DesignRankingReward>()._rows,
                  [&](const DesignRankingRewardData& row) { return row._type == ToInt(type); });
    // Only grade rewards are sorted, highest condition first. Other types keep the table's order,
    // which FirstRewardCovering depends on.
    if (type == RankingRewardType::weeklyGrade || type == RankingRewardType::dailyGrade) rewards.Sort(gradeSort);
    return rewards;
}

bool RankingLookups::gradeSort(const Shared<DesignRankingRewardData>& a, const Shared<DesignRankingRewardData>& b) {
    // The comparison must stay strict, since a sort needs equal rows to compare false both ways.
    return a->_rewardCondition > b->_rewardCondition;
}

Shared<DesignRankingRewardData> RankingLookups::getWeeklyGradeReward(int rankPoint) {
    return RewardOfGrade(RankingRewardType::weeklyGrade, rankPoint);
}

Shared<DesignRankingRewardData> RankingLookups::getDailyGradeReward(int rankPoint) {
    return RewardOfGrade(RankingRewardType::dailyGrade, rankPoint);
}

Shared<DesignRankingRewardData> RankingLookups::getWeeklyRankReward(int rank, int rankTotalCount) {
    return RewardOfStanding(RankingRewardType::weeklyRank, rank, rankTotalCount);
}

// The play count has no influence; the first row of the type is the reward for everyone.
Shared<DesignRankingRewardData> RankingLookups::getWeeklyPlayReward(int /*playCount*/) {
    return getRankReward(RankingRewardType::weeklyPlay).Get(0);
}

Shared<DesignRankingRewardData> RankingLookups::getIncomeRankReward(int rank) {
    return RewardOfPlace(RankingRewardType::incomeRankReward, rank);
}

Shared<DesignRankingRewardData> RankingLookups::getGuildEventRankReward(int rank, int rankTotalCount) {
    return RewardOfStanding(RankingRewardType::bossGlobalRankReward, rank, rankTotalCount);
}

// getGuildEventRankReward does not fall back on this row, so a caller that gets null there has to
// ask for it separately.
Shared<DesignRankingRewardData> RankingLookups::getGuildEventRankDefaultReward() {
    return FirstRow(getRankReward(RankingRewardType::bossGlobalRankReward), [](const DesignRankingRewardData& row) {
        return row._rewardType == DesignRankingRewardData::kDefaultReward;
    });
}

OrderedMap<int, Shared<DesignRankingRewardData>> RankingLookups::getRankRewardFromItemIdToRankingRewardList(
    int itemId) {
    return SortedByKey(
        FindOrLog(TableOf<DesignRankingReward>()._dicDesignRankingRewardFromItemIdToRankingRewardList, itemId));
}
