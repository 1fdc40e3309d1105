#pragma once

#include "net/web/endpoint.h"
#include "protocol/account/account_records.h"

/// Brings an account to this device by its transfer code and password.
class WWWAccountMove : public Endpoint<AccountMoveParamInput, AccountMoveParamOutput> {
public:
    WWWAccountMove() : Endpoint("content/account/AccountMove/") {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

/// Sets the transfer password.
class WWWAccountMoveInput : public Endpoint<AccountMoveInputParamInput> {
public:
    WWWAccountMoveInput() : Endpoint("content/account/AccountMoveInput/") {}

private:
    void OnSuccess() override;
};

class WWWChangeName : public Endpoint<ChangeNameParamInput, ChangeNameParamOutput> {
public:
    WWWChangeName() : Endpoint("content/account/changeName/") {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

class WWWClientSave : public Endpoint<ClientSaveReq> {
public:
    WWWClientSave() : Endpoint("content/account/clientSave/") {}
};

class WWWClientSaveGet : public Endpoint<ClientSaveGetReq, ClientSaveGetAck> {
public:
    WWWClientSaveGet() : Endpoint("content/account/clientSaveGet/") {}

private:
    void OnSuccess() override;
    /// The flags that the answer lists replace the known ones whatever its result, which still fails as usual.
    bool OnFailure(STATE result) override;
};

/// Links the account to the login provider that `Global` names.
class WWWIntergration : public Endpoint<IntergrationParamInput, IntergrationParamOutput> {
public:
    WWWIntergration() : Endpoint("content/account/intergration/") {}
    /// The values of `_requestType`: the screen that gets the answer.
    enum Asker { kOptions, kFriends, kWorldMenu };

    void Req() override;

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

/// Erases the account and the device's settings.
class WWWResetAccount : public Endpoint<> {
public:
    WWWResetAccount() : Endpoint("content/account/resetAccount/") {}

private:
    void OnSuccess() override;
};

class WWWOptionChange : public Endpoint<OptionChangeParamInput> {
public:
    WWWOptionChange() : Endpoint("content/account/optionChange/") {}
    void Req() override;
};

class WWWUserOptionChange : public Endpoint<UserOptionChangeParamInput> {
public:
    WWWUserOptionChange() : Endpoint("content/account/userOptionChange/") {}

private:
    void OnSuccess() override;
};

void FillPushToken(PushTokenParamInput& input);
