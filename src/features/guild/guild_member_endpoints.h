#pragma once

#include "net/web/endpoint.h"
#include "protocol/guild/guild_records.h"

/// Founds a guild with the name, rule, nation and emblem chosen; the price comes off the gold.
class WWWCreateGuild : public Endpoint<CreateGuildParamInput, CreateGuildParamOutput> {
public:
    WWWCreateGuild() : Endpoint("content/guild/createGuild/") {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

/// The guilds to join, or those whose names hold a text.
class WWWGetGuild : public Endpoint<GetGuildParamInput, GetGuildParamOutput> {
public:
    WWWGetGuild() : Endpoint("content/guild/getGuild/") {}

private:
    void OnSuccess() override;
};

/// Joins a guild, or applies to one whose leaders let players in.
class WWWJoinGuild : public Endpoint<JoinGuildParamInput, JoinGuildParamOutput> {
public:
    WWWJoinGuild() : Endpoint("content/guild/joinGuild/") {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

/// A leader lets an applicant in, or turns him away.
class WWWJoinGuildMember : public Endpoint<JoinGuildMemberParamInput, JoinGuildMemberParamOutput> {
public:
    WWWJoinGuildMember() : Endpoint("content/guild/joinGuildMember/") {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

/// Leaves the player's guild.
class WWWLeaveGuildMember : public Endpoint<LeaveGuildMemberParamInput> {
public:
    WWWLeaveGuildMember() : Endpoint("content/guild/leaveGuildMember/") {}

private:
    void OnSuccess() override;
};

/// A leader sends a member away.
class WWWBanGuildMember : public Endpoint<BanGuildMemberParamInput> {
public:
    WWWBanGuildMember() : Endpoint("content/guild/banGuildMember/") {}

private:
    void OnSuccess() override;
};

/// The owner gives a member another position.
class WWWChangeGuildMemberPosition : public Endpoint<ChangeGuildMemberPositionParamInput> {
public:
    WWWChangeGuildMemberPosition() : Endpoint("content/guild/changeGuildMemberPosition/") {}

private:
    void OnSuccess() override;
};

/// A guild's members.
class WWWGetGuildMemberList : public Endpoint<GetGuildMemberListParamInput, GetGuildMemberListParamOutput> {
public:
    WWWGetGuildMemberList() : Endpoint("content/guild/getGuildMemberList/") {}

private:
    void OnSuccess() override;
};

/// Those who wait to be let into a guild.
class WWWGetGuildNewMemberList : public Endpoint<GetGuildNewMemberListParamInput, GetGuildNewMemberListParamOutput> {
public:
    WWWGetGuildNewMemberList() : Endpoint("content/guild/getGuildNewMemberList/") {}

private:
    void OnSuccess() override;
};

namespace GuildMembershipText {

/// How long the player must still wait to leave or join again, from the start of his last join.
std::string CoolTimeLeft(int textId, DateTime joinCountDate, DateTime now);

}  // namespace GuildMembershipText

namespace GuildPopups {

/// Tells the player that his guild is not what the screens showed, and closes them: the hub, the detail, the founding
/// and the search.
void CloseAll(int textId);

}  // namespace GuildPopups

/// A guild's record, the player's position in it, its applicants, boss kills and vote.
class WWWGetGuildInfo : public Endpoint<GetGuildInfoParamInput, GetGuildInfoParamOutput> {
public:
    WWWGetGuildInfo() : Endpoint("content/guild/getGuildInfo/") {}

private:
    void OnSuccess() override;
};

/// The owner changes his guild's introduction, join rule, nation or notice.
class WWWChangeGuild : public Endpoint<ChangeGuildParamInput, ChangeGuildParamOutput> {
public:
    WWWChangeGuild() : Endpoint("content/guild/changeGuild/") {}

    /// Sends `guild` as the guild's new record. The prohibited words of its introduction and notice are masked in
    /// `guild` itself, so that the sender holds the texts as they went out, also after a refusal.
    static void Send(GetGuildPramOutPutData& guild, Button* button);

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};
