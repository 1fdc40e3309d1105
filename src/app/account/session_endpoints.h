#pragma once

#include "net/web/endpoint.h"
#include "protocol/account/account_records.h"

/// Opens a session, and goes on to connect or to move an account. It has no body.
class WWWGetSession : public Endpoint<> {
public:
    WWWGetSession() : Endpoint("getSession/blah") {}
    bool isCheckCurrency() const override { return false; }
    WWWParamInput* GetInput() override { return nullptr; }

private:
    void OnSuccess() override;
};

/// Names the player, and receives the request key and the core of the account.
class WWWConnect : public Endpoint<ConnectParamInput, ConnectParamOutPut> {
public:
    WWWConnect() : Endpoint("connect/") {}
    void Req() override;
    bool isCheckCurrency() const override { return false; }

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
    void ApplyFunds() const;
    void ApplyTimedPoints() const;
    void ApplyProfile();
    void Report() const;
    void Enter() const;
};
