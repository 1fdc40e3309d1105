/*
 * Registers the vote table and defines no row reading for it.
 */
#include "design/feature/guild/design_guild_vote.h"

REGISTER_TABLE(DesignGuildVote);
