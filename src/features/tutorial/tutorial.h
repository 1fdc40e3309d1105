#pragma once

#include "design/feature/story/tutorial_group.h"
#include "platform/runtime/runtime.h"
#include "state/inventory.h"

/// Plays the first-time tutorials.
class Tutorial {
public:
    using TutorialEndDelegate = std::function<void(TutorialGroup)>;

    /// Starts a group unless it is complete or another runs. True when it started.
    static bool CheckTutorial(TutorialGroup group, TutorialEndDelegate del = {}, bool isExpedition = false) {
        return NotBuilt::Quietly();
    }
    static bool IsTutorialComplete(TutorialGroup group) { return Inventory::Instance().IsTutorialComplete(group); }
    /// Marks a group complete, and tells the server.
    static void SendTutorial(TutorialGroup group) { NotBuilt(); }
    static bool IsTutorial() { return NotBuilt::Quietly(); }
    static void NextTutorial() { NotBuilt::Quietly(); }
    static void RemoveTutorial() { NotBuilt::Quietly(); }
};
