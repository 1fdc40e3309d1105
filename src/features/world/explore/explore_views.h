#pragma once

#include "features/world/explore/exploration.h"
#include "platform/widgets/widgets.h"

class BaseCardToolTip;

// Pieces that several exploration screens show. Each fills the named children of the view that it is given.
namespace Exploration {

/// "Image", "Name" and "Type".
void ShowAreaHeading(View view, const DesignWorldData& area);
void ShowTerrain(View view, const DesignWorldData& area);
/// "Intimacy".
void ShowIntimacy(View view, int worldId);
/// "ConditionCount" and "Honor".
void ShowConditions(View view, const OpeningConditions& conditions, const std::string& lastLine = {});
/// "Desc" and "Searching". `area` may be empty.
void ShowProgress(View view, const Shared<World>& area);
/// "SearchItem", "SearchChance" and "SearchDangerous".
void ShowForecast(View view, int worldId, std::int64_t heroIdx, std::uint8_t exploreType,
                  const Shared<World>& prevWorld = {});
/// The area's items as cards, with the intimacy that each still needs.
void ShowYield(Grid& grid, const DesignWorldData& area, bool isDetailed, BaseCardToolTip* toolTip = nullptr);
/// How many explorations run and may run. The top bar follows.
void ShowSearchCount(Label& label);

}  // namespace Exploration
