#pragma once

/// The occasion of a system line in the chat.
enum class ChatDetailType {
    normal = 1,
    item_get,
    item_enchant,
    monster_get,
    character_enchant,
    chatacter_promotion,
    guild_newMember = 100,
    guild_leaveMember,
    guild_changeOwner,
    guild_setSameOwner,
    agit_start,
    agit_completed,
    agit_end,
    guildBoss_maxGuage,
    raid_spawnMonster,
    raid_completed_subGroup,
    raid_start_subGroup,
    raid_remainTime,
    notice = 200
};
