#pragma once

/// What the arena's search, ready, defence and automatic screens share.
namespace ArenaMatch {

constexpr int kFullParty = 5;

}  // namespace ArenaMatch
