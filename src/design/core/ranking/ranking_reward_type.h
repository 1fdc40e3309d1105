#pragma once

/// The ranking that pays a reward.
enum class RankingRewardType {
    none,
    weeklyGrade,
    weeklyRank,
    weeklyPlay,
    dailyGrade,
    incomeRankReward = 11,
    bossGlobalRankReward = 21,
    size
};
