#pragma once

#include "state/records/rewards.h"
#include "state/records/world.h"

/// What an exploration brought, on its way through the effects to the result popup.
struct SearchOutcome {
    int worldID = 0;
    std::int64_t characterIdx = 0;
    int characterID = 0;
    List<ItemReportTownPramOutPutData> itemList;
    // What the area held before.
    int beforeFindDungeonId = 0;
    int beforeFindMonsterId = 0;
    std::int64_t beforeFindEssenceIdx = 0;
    std::int64_t beforeFindEventEssenceIdx = 0;
    bool isFirstExplore = false;
    Shared<World> prevWorld;
};
