#pragma once

/// What the arena's search, ready, defence and automatic screens share.
namespace ArenaMatch {

constexpr int kFullParty = 5;
constexpr int kTextNobodyChosen = 53515;
constexpr int kTextPartyFull = 53526;
constexpr int kTextPoints = 58402;
/// Asks whether to go on with a party that has fewer than five, with their count.
constexpr int kTextPartyShort = 58504;

}  // namespace ArenaMatch
