#pragma once

#include "protocol/ranking/ranking_records.h"

/// The weekly honour ranking as last fetched: it lives for the whole run, and is fetched again only after a battle
/// that may have moved it, or after a return to the title.
class RankingMarks {
public:
    using Rows = List<GetHonorRankingPramOutPutData>;

    static RankingMarks& Instance() { return Service<RankingMarks>(); }

    /// The next opening asks the server again.
    static void ResetUpdate() { Instance()._isUpdate = false; }
    /// The same after a battle's answer: only the current week is kept.
    static void ResetUpdateCur() { Instance()._isUpdate = false; }

    bool IsFetched() const { return _isUpdate; }
    void MarkFetched() { _isUpdate = true; }
    const Rows& Ranking() const { return _ranking; }
    void SetRanking(Rows rows) { _ranking = std::move(rows); }

private:
    bool _isUpdate = false;
    Rows _ranking;
};
