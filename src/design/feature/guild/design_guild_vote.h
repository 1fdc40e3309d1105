#pragma once

#include "design/core/config/design_game_config.h"

/// Has no rows of its own: the game configuration builds the vote steps.
class DesignGuildVote : public TableBase {
public:
    using Data = DesignGuildVoteData;
};
