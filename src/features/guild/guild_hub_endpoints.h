#pragma once

#include "net/web/endpoint.h"
#include "protocol/guild/guild_records.h"

/// One tab of the guild's hub: the chat board after the lines held, or the guild boss.
class WWWGetGuildTabList : public Endpoint<GetGuildTabListParamInput, GetGuildTabListParamOutput> {
public:
    WWWGetGuildTabList() : Endpoint("content/guild/getGuildTabList/") {}

private:
    void OnSuccess() override;
};

/// Posts a line on the guild's chat board.
class WWWAddGuildChat : public Endpoint<AddGuildChatParamInput, AddGuildChatParamOutput> {
public:
    WWWAddGuildChat() : Endpoint("content/guild/addGuildChat/") {}

    /// Masks the prohibited words of the line.
    void Req() override;

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

/// The player attends his guild for the day; the first attendance of a day sends a reward to the mailbox.
class WWWAttendGuild : public Endpoint<AttendGuildParamInput, AttendGuildParamOutput> {
public:
    WWWAttendGuild() : Endpoint("content/guild/attendGuild/") {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

/// Whether an ended guild-boss event has left the guild a reward, which the server mails.
class WWWGetGuildEventReward : public Endpoint<GetGuildEventRewardParamInput, GetGuildEventRewardParamOutput> {
public:
    WWWGetGuildEventReward() : Endpoint("content/guild/GetGuildEventReward/") {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override { return true; }
};

/// A guild record that nothing asks for.
class WWWGuildData : public Endpoint<> {
public:
    WWWGuildData() : Endpoint("content/guild/data/") {}
};

/// The guilds by medals of the month.
class WWWGetGuildMedalRanking : public Endpoint<GetGuildMedalRankingParamInput, GetGuildMedalRankingParamOutput> {
public:
    WWWGetGuildMedalRanking() : Endpoint("content/rank/getGuildMedalRanking/") {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

/// The guilds by medals of the running guild-boss event.
class WWWGetGuildEventRanking : public Endpoint<GetGuildEventRankingParamInput, GetGuildEventRankingOutput> {
public:
    WWWGetGuildEventRanking() : Endpoint("content/rank/GetGuildEventRanking/") {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

/// The player's word in the vote on an owner who stays away.
class WWWGuildVote : public Endpoint<GuildVoteParamInput, GuildVoteParamOutput> {
public:
    WWWGuildVote() : Endpoint("content/guild/guildVote/") {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

/// Calls the vote on an owner who stays away.
class WWWGuildVotePropose : public Endpoint<GuildVoteProposeParamInput> {
public:
    WWWGuildVotePropose() : Endpoint("content/guild/guildVotePropose/") {}

private:
    void OnSuccess() override { Answered(STATE::STATE_SUCCESS); }
    bool OnFailure(STATE result) override;
    void Answered(STATE result);
};

/// The owner gives the guild hall another emblem, for medals.
class WWWAgitColorsChange : public Endpoint<AgitColorsChangeParamInput, AgitColorsChangeParamOutput> {
public:
    WWWAgitColorsChange() : Endpoint("content/guild/AgitColorsChange/") {}

private:
    void OnSuccess() override;
};
