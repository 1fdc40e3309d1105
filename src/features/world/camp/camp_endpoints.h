#pragma once

#include "net/web/endpoint.h"
#include "protocol/world/camp_records.h"

/// Asks what a camp has gathered so far.
class WWWCalcWorldCamp : public Endpoint<CalcWorldCampParamInput, CalcWorldCampParamOutput> {
public:
    static void Send(const WorldCamp& camp);

    WWWCalcWorldCamp() : Endpoint("content/camp/calcCamp/") {}

private:
    void OnSuccess() override;
};

class WWWGetInfoWorldCamp : public Endpoint<GetInfoWorldCampParamInput, GetInfoWorldCampParamOutput> {
public:
    WWWGetInfoWorldCamp() : Endpoint("content/camp/getInfoCamp/") {}

private:
    void OnSuccess() override;
};

/// Asks for the other player's camp base that has been found.
class WWWGetFindCampBase : public Endpoint<GetFindCampBaseReq, GetFindCampBaseAck> {
public:
    WWWGetFindCampBase() : Endpoint("content/camp/getFindCampBase/") {}

private:
    void OnSuccess() override;
};

/// Asks how long the ticket for a further camp lasts.
class WWWGetTicketWorldCamp : public Endpoint<WWWParamInput, GetTicketWorldCampParamOutput> {
public:
    WWWGetTicketWorldCamp() : Endpoint("content/camp/getTicketCamp/") {}

private:
    void OnSuccess() override;
};

class WWWGetCampBaseBattleHistory : public Endpoint<GetCampBaseBattleHistoryReq, GetCampBaseBattleHistoryAck> {
public:
    WWWGetCampBaseBattleHistory() : Endpoint("content/camp/getCampBaseBattleHistory/") {}

private:
    void OnSuccess() override;
};

class WWWConstructWorldCamp : public Endpoint<ConstructWorldCampParamInput, ConstructWorldCampParamOutput> {
public:
    WWWConstructWorldCamp() : Endpoint("content/camp/constructCamp/") {}

private:
    void OnSuccess() override;
};

/// Replaces a camp's heroes and monsters.
class WWWChangeCharacterCamp : public Endpoint<ChangeCharacterCampParamInput, ChangeCharacterCampParamOutput> {
public:
    /// The camp base's defence party holds its save button until the answer; the hero picker and the withdrawals
    /// hold none.
    static void Send(const WorldCamp& camp, const List<std::int64_t>& heroes, const List<std::int64_t>& monsters,
                     Button* button = nullptr);

    WWWChangeCharacterCamp() : Endpoint("content/camp/changeCharacterCamp/") {}

private:
    void OnSuccess() override;
};

/// Takes an own camp down, or gives up the found camp base.
class WWWDemolishWorldCamp : public Endpoint<DemolishWorldCampParamInput, DemolishWorldCampParamOutput> {
public:
    static void Send(const WorldCamp& camp, bool isReport = false);
    /// For a camp whose time is up, in an area the player holds; also for one that the demolition that showed its
    /// report has already taken down, which the server then refuses.
    static void SendIfEnded(const WorldCamp& camp);

    WWWDemolishWorldCamp() : Endpoint("content/camp/demolishCamp/") {}

private:
    void OnSuccess() override;
    void RemoveOwnCamp();
};

/// Collects what a camp has gathered.
class WWWReportWorldCamp2 : public Endpoint<ReportWorldCamp2ParamInput, ReportWorldCamp2ParamOutput> {
public:
    /// `useExploreAP` is for a collection within the search report.
    static void Send(const WorldCamp& camp, bool useExploreAP, Button* button = nullptr);

    WWWReportWorldCamp2() : Endpoint("content/camp/reportCamp2/") {}

private:
    void OnSuccess() override;
};

class WWWBuyCampBaseBattleSkill : public Endpoint<BuyCampBaseBattleSkillReq, BuyCampBaseBattleSkillAck> {
public:
    WWWBuyCampBaseBattleSkill() : Endpoint("content/camp/buyCampBaseBattleSkill/") {}

private:
    void OnSuccess() override;
};
