#pragma once

#include "state/mission_progress.h"

/// Reports progress towards the missions.
class WWWMissionProgress {
public:
    static void SendProgress(MissionProgress::Condition, int curValue = 1, bool isFixValue = false, int check = 0) {
        NotBuilt::Quietly();
    }
};
