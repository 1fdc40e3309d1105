#pragma once

#include <string>

// The texts that several essence screens show.
namespace EssenceTexts {

inline constexpr int kPeriod = 102507;
inline constexpr int kAmount = 102508;
inline constexpr int kAskGiveUp = 102656;
inline constexpr int kShieldHours = 102515;
inline constexpr int kShieldMinutes = 102516;
inline constexpr int kShieldSeconds = 102517;
inline constexpr int kNoShield = 102535;

/// The text of the language table.
std::string Of(int id);

}  // namespace EssenceTexts
