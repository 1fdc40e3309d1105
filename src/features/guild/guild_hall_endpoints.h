#pragma once

#include "net/web/endpoint.h"
#include "protocol/guild/guild_hall_records.h"

/// One facility of the hall, with the player's own support of it: opens or refreshes the facility's screen.
class WWWAgitFacilityGet : public Endpoint<AgitFacilityGetParamInput, AgitFacilityGetParamOutput> {
public:
    WWWAgitFacilityGet() : Endpoint("content/guild/AgitFacilityGet/") {}

    static void Send(const AgitFacilityPramOutPutData& facility);

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

/// Orders a facility for a slot of the player's own hall, for the guild's medals.
class WWWAgitFacilityBuild : public Endpoint<AgitFacilityBuildParamInput, AgitFacilityBuildParamOutput> {
public:
    WWWAgitFacilityBuild() : Endpoint("content/guild/AgitFacilityBuild/") {}

    static void Send(std::int16_t slot, int facilityId);
    /// A change that the server had made already: the hall is loaded again, as the player's own.
    static void OnUpdateGuildAgit();

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

/// A hero's work, an equipment item or materials given to a facility under construction.
class WWWAgitFacilityBuildSupport
    : public Endpoint<AgitFacilityBuildSupportParamInput, AgitFacilityBuildSupportParamOutput> {
public:
    WWWAgitFacilityBuildSupport() : Endpoint("content/guild/AgitFacilityBuildSupport/") {}

    /// The facility's fields of the request; the sender adds the support itself.
    static void Send(const AgitFacilityPramOutPutData& facility,
                     const std::function<void(AgitFacilityBuildSupportParamInput&)>& support);

private:
    /// The hall's points come with any result.
    void StorePoints();
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

/// Takes a facility down.
class WWWAgitFacilityDestroy : public Endpoint<AgitFacilityDestroyParamInput> {
public:
    WWWAgitFacilityDestroy() : Endpoint("content/guild/AgitFacilityDestroy/") {}

    static void Send(const AgitFacilityPramOutPutData& facility);

private:
    void OnSuccess() override;
};

/// Raises the player's hall to its next level.
class WWWAgitExtend : public Endpoint<AgitExtendParamInput, AgitExtendParamOutput> {
public:
    WWWAgitExtend() : Endpoint("content/guild/AgitExtend/") {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

/// The week's ranking of facility support.
class WWWGetAgitFacilityBuildSupportRanking
    : public Endpoint<GetAgitFacilityBuildSupportRankingParamInput, GetAgitFacilityBuildSupportRankingParamOutput> {
public:
    WWWGetAgitFacilityBuildSupportRanking() : Endpoint("content/rank/GetAgitFacilityBuildSupportRanking/") {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};
