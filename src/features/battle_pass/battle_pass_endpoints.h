#pragma once

#include "features/battle_pass/battle_pass_records.h"
#include "net/web/endpoint.h"

/// Fetches the season, its missions and the rewards taken.
class WWWGetBattlePass : public Endpoint<WWWParamInput, GetBattlePassParamOutput> {
public:
    WWWGetBattlePass() : Endpoint("content/battlePass/GetBattlePass") {}

private:
    void OnSuccess() override;
};
