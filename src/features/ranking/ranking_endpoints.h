/*
 * Declares the request for a week's honour ranking; its handlers pass the outcome to the kept
 * ranking and the popup.
 */
#pragma once

#include "net/web/endpoint.h"
#include "protocol/ranking/ranking_records.h"

/// One week of the honour ranking.
class WWWGetHonorRanking : public Endpoint<GetHonorRankingParamInput, GetHonorRankingParamOutput> {
public:
    WWWGetHonorRanking() : Endpoint("content/rank/getHonorRanking/") {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};
