#pragma once

#include "net/web/endpoint.h"
#include "protocol/town/town_records.h"

/// The town's facilities.
class WWWGetTown : public Endpoint<WWWParamInput, GetTownParamOutput> {
public:
    WWWGetTown() : Endpoint("content/world/getTown/") {}

private:
    void OnSuccess() override;
};

/// The town themes that the account owns.
class WWWGetTownThema : public Endpoint<WWWParamInput, GetTownThemaParamOutput> {
public:
    WWWGetTownThema() : Endpoint("content/Town/getTownThema/") {}

private:
    void OnSuccess() override;
};

/// The facility themes that the account owns.
class WWWGetFacilityThema : public Endpoint<WWWParamInput, GetFacilityThemaParamOutput> {
public:
    WWWGetFacilityThema() : Endpoint("content/Town/getFacilityThema/") {}

private:
    void OnSuccess() override;
};

/// The advisors that the account owns.
class WWWGetNpc : public Endpoint<WWWParamInput, GetNpcParamOutput> {
public:
    WWWGetNpc() : Endpoint("content/Town/getNpc/") {}

private:
    void OnSuccess() override;
};

/// The heroes on offer in the tavern.
class WWWGetPub : public Endpoint<WWWParamInput, GetPubParamOutput> {
public:
    WWWGetPub() : Endpoint("content/world/getPub/") {}

private:
    void OnSuccess() override;
};

/// The industries learned and their levels.
class WWWGetIndustry : public Endpoint<WWWParamInput, GetIndustryParamOutput> {
public:
    WWWGetIndustry() : Endpoint("content/industry/getIndustry/") {}

private:
    void OnSuccess() override;
};

/// A new offer in the tavern: free when it is due, else for cash, a ticket or an advert.
class WWWChangePub : public Endpoint<ChangetPubParamInput, ChangePubParamOutput> {
public:
    WWWChangePub() : Endpoint("content/world/changePub/") {}

private:
    void OnSuccess() override;
};

/// Stores a new offer of the tavern and the time of its refresh.
void StorePubOffer(double updateTimeDouble, const List<GetPubPramOutPutData>& offer);
/// Stores a new offer of the tavern and the time of its refresh, and redraws what shows them.
void TakePubOffer(double updateTimeDouble, const List<GetPubPramOutPutData>& offer);
