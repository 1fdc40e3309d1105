#pragma once

#include "platform/runtime/runtime.h"

/// Builds the lines that the player sends.
struct ChatFunc {
    /// One JSON text for each template of a player's line in the world or the guild channel; none without a guild.
    static List<std::string> Chat(const std::string& text, bool IsGuildChat);
};
