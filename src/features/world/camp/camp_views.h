#pragma once

#include "platform/widgets/widgets.h"
#include "state/records/world_camp.h"

// What several camp screens show alike.

/// Replaces what `holder` holds with a camp's icon, name and level.
void ShowCampIcon(Node& holder, const DesignWorldCampData& design, int level);
/// Fills "SearchItem" with what a camp of that grade can gather in an area.
void ShowCampYield(View popup, int worldId, eCampGrade grade);
/// Fills "Monster_Setting/Buff" with the skills bought for a camp base.
void ShowCampBuffs(View popup, const WorldCamp& camp);
/// The turns that one exploration takes.
int CampExploreTurns(const WorldCamp& camp);
