#pragma once

#include "platform/runtime/runtime.h"

struct DesignTownData;

/// What the town's next level asks of the player.
namespace TownGrowth {

inline constexpr int kNameLength = 8;

/// The row of the own town's next level, or null at the last.
Shared<DesignTownData> NextLevel();
/// The index of the honour level that the player's points have reached.
int HonorIndex();
bool HasIndustry(int industryId);
/// Whether the player holds every item of the step; cash counts with event cash.
bool HasItems(const DesignTownData& next);

}  // namespace TownGrowth
