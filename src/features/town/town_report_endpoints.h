#pragma once

#include "net/web/endpoint.h"
#include "protocol/town/town_report_records.h"

/// Settles the town's income since the last report. Asked again within three seconds of a request that is still
/// unanswered, it sends nothing.
class WWWReportTown : public Endpoint<WWWParamInput, ReportTownParamOutput> {
public:
    WWWReportTown();
    void Req() override;

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

/// The weekly income report: this week's standing, last week's and the best three.
class WWWGetIncomeRankingReport : public Endpoint<GetIncomeRankingReportParamInput, GetIncomeRankingReportParamOutput> {
public:
    WWWGetIncomeRankingReport() : Endpoint("content/incomeRankReport/getIncomeRankingReport/") {}
    void Req() override;

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

/// Congratulates one of the week's best three, for a reward.
class WWWCelebrateIncomeRanking : public Endpoint<CelebrateIncomeRankingParamInput, CelebrateIncomeRankingParamOutput> {
public:
    WWWCelebrateIncomeRanking() : Endpoint("content/incomeRankReport/celebrateIncomeRanking/") {}
    void Req() override;

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

/// Ends the week's report; the town report follows.
class WWWCloseIncomeRankingReport : public Endpoint<CloseIncomeRankingReportParamInput> {
public:
    WWWCloseIncomeRankingReport() : Endpoint("content/incomeRankReport/closeIncomeRankingReport/") {}
    void Req() override;

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

/// A week's ranking by the town's income.
class WWWGetIncomeRanking : public Endpoint<GetIncomeRankingParamInput, GetIncomeRankingParamOutput> {
public:
    WWWGetIncomeRanking() : Endpoint("content/rank/getIncomeRanking/") {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

/// This week's ranking by the income of a turn.
class WWWGetIncomeEachTurnRanking
    : public Endpoint<GetIncomeEachTurnRankingParamInput, GetIncomeEachTurnRankingParamOutput> {
public:
    WWWGetIncomeEachTurnRanking() : Endpoint("content/rank/getIncomeEachTurnRanking/") {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};
