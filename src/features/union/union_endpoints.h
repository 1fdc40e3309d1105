#pragma once

#include "net/web/endpoint.h"
#include "protocol/union/union_records.h"

class WWWGetUnion : public Endpoint<GetUnionParamInput, GetUnionParamOutput> {
public:
    WWWGetUnion() : Endpoint("content/union/getUnion/") {}
    void Req() override;

private:
    void OnSuccess() override;
};

class WWWUnionEstablish : public Endpoint<UnionEstablishParamInput, UnionEstablishParamOutput> {
public:
    /// Does nothing unless the union's condition is met and it is not established yet.
    static void ReqEstablish(int unionId, Button* lockBtn);

    WWWUnionEstablish() : Endpoint("content/union/unionEstablish/") {}

private:
    void OnSuccess() override;
};

class WWWUnionInvest : public Endpoint<UnionInvestParamInput, UnionInvestParamOutput> {
public:
    /// Does nothing at the last level. The caller checks the cost.
    static void ReqInvest(int unionId, Button* lockBtn);

    WWWUnionInvest() : Endpoint("content/union/unionInvest/") {}

private:
    void OnSuccess() override;
};

/// Reports one event, on the union queue. `UnionManager::SendProgress` sends it.
class WWWUnionProgress : public Endpoint<UnionProgressParamInput, UnionProgressParamOutput> {
public:
    WWWUnionProgress() : Endpoint("content/union/unionProgress/") {}
    bool Correction() override;
    bool isIndicator() const override { return false; }
    WebQueue GetQueue() const override { return WebQueue::union_; }

private:
    void OnSuccess() override;
};
