#pragma once

#include "platform/runtime/runtime.h"

enum class RankingRewardType;
struct DesignRankingMatchingData;
struct DesignRankingModeData;
struct DesignRankingRewardData;

/// The registry's lookups for the arena ranks and the rewards of all rankings.
class RankingLookups {
public:
    static Shared<DesignRankingModeData> getRankingMode(std::uint8_t rank);
    static List<Shared<DesignRankingModeData>> getRankingModeList();
    /// A total below every threshold holds the first rank.
    static Shared<DesignRankingModeData> getRankByPoint(int point);
    static Shared<DesignRankingModeData> getAfterRankByPoint(int point);
    /// Whether a loss drops the player a rank. It stops at the floor of the rank; there, the first loss is free and the
    /// second drops.
    static bool checkDegrade(int totalPoint, int& getPoint, std::uint8_t& degradeLoseCount);
    /// The total with which the current season starts.
    static int getRankResetPoint(int curPoint, int prevTotalCount, int lastPlaySeason, int curSeason);

    /// `reqCount` counts from 0.
    static Shared<DesignRankingMatchingData> GetDesignRankingMatching(int rankId, int reqCount);
    static int GetDesignRankingMatchingCountByRankID(int rankId);

    /// Grade rewards come highest first, the others in table order.
    static List<Shared<DesignRankingRewardData>> getRankReward(RankingRewardType type);
    static bool gradeSort(const Shared<DesignRankingRewardData>& a, const Shared<DesignRankingRewardData>& b);
    static Shared<DesignRankingRewardData> getWeeklyGradeReward(int rankPoint);
    static Shared<DesignRankingRewardData> getDailyGradeReward(int rankPoint);
    static Shared<DesignRankingRewardData> getWeeklyRankReward(int rank, int rankTotalCount);
    static Shared<DesignRankingRewardData> getWeeklyPlayReward(int playCount);
    static Shared<DesignRankingRewardData> getIncomeRankReward(int rank);
    static Shared<DesignRankingRewardData> getGuildEventRankReward(int rank, int rankTotalCount);
    static Shared<DesignRankingRewardData> getGuildEventRankDefaultReward();
    /// By rising reward id.
    static OrderedMap<int, Shared<DesignRankingRewardData>> getRankRewardFromItemIdToRankingRewardList(int itemId);
};
