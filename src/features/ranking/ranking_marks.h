#pragma once

#include "protocol/ranking/ranking_records.h"
#include "ui/ranking_list.h"

/// The weekly honour ranking as last fetched: it lives for the whole run, and is fetched again only after a battle
/// that may have moved it, or after a return to the title.
class RankingMarks {
public:
    using Rows = List<GetHonorRankingPramOutPutData>;

    static RankingMarks& Instance() { return Service<RankingMarks>(); }

    /// The next opening asks the server again.
    static void ResetUpdate() { Instance()._week.Reset(); }
    /// The same after a battle's answer: only the current week is kept.
    static void ResetUpdateCur() { Instance()._week.Reset(); }

    bool IsFetched() const { return _week.IsFetched(); }
    void MarkFetched() { _week.TakeFetch(); }
    /// True, and the week counts as fetched, when it has not been fetched since the last reset.
    bool TakeFetch() { return _week.TakeFetch(); }
    const Rows& Ranking() const { return _week.Rows(); }
    void SetRanking(Rows rows) { _week.SetRows(std::move(rows)); }

private:
    RankingList::Cache<GetHonorRankingPramOutPutData> _week;
};
