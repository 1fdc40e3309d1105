#pragma once

#include "net/web/endpoint.h"
#include "protocol/guild/guild_records.h"

/// The state of the guild boss, and whether a reward waits.
class WWWGetGuildNewBossState : public Endpoint<WWWParamInput, GetGuildNewBossStateParamOutput> {
public:
    WWWGetGuildNewBossState() : Endpoint("content/guild/GetGuildNewBossState/") {}

private:
    void OnSuccess() override;
};

/// The facilities of the player's guild hall that are in effect.
class WWWAgitFacilityActiveGet : public Endpoint<AgitFacilityActiveGetParamInput, AgitFacilityActiveGetParamOutput> {
public:
    WWWAgitFacilityActiveGet() : Endpoint("content/guild/AgitFacilityActiveGet/") {}

    void Req() override;

private:
    void OnSuccess() override;
};

/// Whether a facility of the hall has run out.
class WWWAgitFacilityDeactiveGet
    : public Endpoint<AgitFacilityDeactiveGetParamInput, AgitFacilityDeactiveGetParamOutput> {
public:
    WWWAgitFacilityDeactiveGet() : Endpoint("content/guild/AgitFacilityDeactiveGet/") {}

    void Req() override;

private:
    void OnSuccess() override;
};

/// The player's heroes that help to build a facility.
class WWWAgitFacilityBuildSupporterGet
    : public Endpoint<AgitFacilityBuildSupporterGetParamInput, AgitFacilityBuildSupporterGetParamOutput> {
public:
    WWWAgitFacilityBuildSupporterGet() : Endpoint("content/guild/AgitFacilityBuildSupporterGet/") {}

    void Req() override;

private:
    void OnSuccess() override;
};

/// The player's guild. The arena's ranking asks for it before it opens, to show the guild of each player.
class WWWGetGuildId : public Endpoint<GetGuildIdParamInput, GetGuildIdParamOutput> {
public:
    WWWGetGuildId() : Endpoint("content/guild/getGuildId/") {}

private:
    void OnSuccess() override;
};

/// The notice of the player's guild, which the chat shows when it joins the guild's channel.
class WWWGetGuildNotice : public Endpoint<GetGuildNoticeParamInput, GetGuildNoticeParamOutput> {
    struct Notice {
        std::string _lastGuildNotice;
    };

public:
    WWWGetGuildNotice() : Endpoint("content/guild/getGuilNotice/") {}

    /// The notice last received; it lives as long as the game's services.
    static std::string& LastGuildNotice() { return Service<Notice>()._lastGuildNotice; }

private:
    void OnSuccess() override;
    bool LogsUnhandledFailure(STATE) const override { return false; }
};

/// The guild hall being looked at: its level and emblem, its guild, and the player's place in it.
class WWWAgitGet : public Endpoint<AgitGetParamInput, AgitGetParamOutput> {
public:
    WWWAgitGet() : Endpoint("content/guild/AgitGet/") {}

    void Req() override;

private:
    void OnSuccess() override;
};

/// The facilities of the guild hall being looked at.
class WWWAgitFacilityListGet : public Endpoint<AgitFacilityListGetParamInput, AgitFacilityListGetParamOutput> {
public:
    WWWAgitFacilityListGet() : Endpoint("content/guild/AgitFacilityListGet/") {}

    void Req() override;

private:
    void OnSuccess() override;
};

/// Moves a hall facility to another slot, swapping with what stood there, or with no slot turns it about.
class WWWAgitFacilityMove : public Endpoint<AgitFacilityMoveParamInput> {
public:
    WWWAgitFacilityMove() : Endpoint("content/guild/AgitFacilityMove/") {}

private:
    void OnSuccess() override;
};
