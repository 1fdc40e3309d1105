/*
 * Declares the queries that fill the client's account data, each binding an input type, an output
 * type and a server path to the shared Endpoint base. A caller creates one, sets the input if
 * there is any, and calls Req. The base then runs the private OnSuccess, where the answer is read
 * from _outputParam. The classes add no fields, so nothing needs to be kept once the answer has
 * been stored elsewhere.
 */
#pragma once

#include "net/web/endpoint.h"
#include "protocol/account/account_records.h"

// These only read: what the client keeps for the rest of the play.

class WWWGetGameConfig : public Endpoint<WWWParamInput, GetGameConfigParamOutput> {
public:
    WWWGetGameConfig() : Endpoint("content/GameConfig/GetGameConfig/") {}

private:
    void OnSuccess() override;
};

class WWWGetGuide : public Endpoint<GetGuideParamInput, GetGuideParamOutput> {
public:
    WWWGetGuide() : Endpoint("content/account/getGuide/") {}

private:
    void OnSuccess() override;
};

class WWWGetScenario : public Endpoint<GetScenarioParamInput, GetScenarioParamOutput> {
public:
    WWWGetScenario() : Endpoint("content/scenario/getScenario/") {}

private:
    void OnSuccess() override;
};

class WWWGetTutorial : public Endpoint<WWWParamInput, GetTutorialParamOutput> {
public:
    WWWGetTutorial() : Endpoint("content/account/getTutorial/") {}

private:
    void OnSuccess() override;
};

class WWWGetOption : public Endpoint<GetOptionParamInput, GetOptionParamOutput> {
public:
    WWWGetOption() : Endpoint("content/account/getOption/") {}
    // Overridden to fill the input from the current state just before sending, so callers need not
    // set the token or guild themselves.
    void Req() override;

private:
    void OnSuccess() override;
};

// Separate from WWWGetOption: that one brings the push switches, this one the automatic saving of
// the PvP party.
class WWWGetUserOption : public Endpoint<WWWParamInput, GetUserOptionParamOutput> {
public:
    WWWGetUserOption() : Endpoint("content/account/getUserOption/") {}

private:
    void OnSuccess() override;
};

class WWWGetShopBuyCount : public Endpoint<WWWParamInput, GetShopBuyCountParamOutput> {
public:
    WWWGetShopBuyCount() : Endpoint("content/account/getShopBuyCount/") {}

private:
    void OnSuccess() override;
};

class WWWGetShopBuyCountForStep : public Endpoint<WWWParamInput, GetShopBuyCountForStepParamOutput> {
public:
    WWWGetShopBuyCountForStep() : Endpoint("content/account/getShopBuyCountForStep/") {}

private:
    void OnSuccess() override;
};

class WWWGetGatchaBuyCount : public Endpoint<WWWParamInput, GetGatchaBuyCountParamOutput> {
public:
    WWWGetGatchaBuyCount() : Endpoint("content/account/getGatchaBuyCount/") {}

private:
    void OnSuccess() override;
};

// Shares its output type with WWWGetGatchaBuyCount. Only the path and the Inventory call differ,
// so a change to that type affects both.
class WWWGetItemGatchaBuyCount : public Endpoint<WWWParamInput, GetGatchaBuyCountParamOutput> {
public:
    WWWGetItemGatchaBuyCount() : Endpoint("content/account/getItemGatchaBuyCount/") {}

private:
    void OnSuccess() override;
};

class WWWGetNotice : public Endpoint<WWWParamInput, GetNoticeParamOutput> {
public:
    WWWGetNotice() : Endpoint("content/Notice/getNoticeController/") {}

private:
    void OnSuccess() override;
    /// It is asked for again within seconds, so a failed answer is not logged.
    bool LogsUnhandledFailure(STATE) const override { return false; }
};

// Nothing in this class fills the input, so the sender must set it before calling Req.
class WWWGetFriendsInfo : public Endpoint<GetFriendsInfoParamInput, GetFriendsInfoParamOutput> {
public:
    WWWGetFriendsInfo() : Endpoint("content/account/getFriendsInfo/") {}

private:
    void OnSuccess() override;
};
