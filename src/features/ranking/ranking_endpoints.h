#pragma once

#include "features/ranking/ranking_records.h"
#include "net/web/endpoint.h"

/// One week of the honour ranking.
class WWWGetHonorRanking : public Endpoint<GetHonorRankingParamInput, GetHonorRankingParamOutput> {
public:
    WWWGetHonorRanking() : Endpoint("content/rank/getHonorRanking/") {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};
