#pragma once

#include "features/tutorial/tutorial.h"
#include "support/frames.h"
#include "support/rules/tables.h"

/// A tutorial whose first two steps each wait on a press of a button that the director hears, and a third that ends
/// it. One press moves it from the first to the second; a press that reports twice takes it on to the third.
class WaitingStep {
public:
    WaitingStep() {
        LoadTable("DesignTutorial", R"(
            <Row tutorialGroup="9" step="1" descLocation="2" languageID="9250034" descCharacterLocation="3"
                 prefab="PressCompany"/>
            <Row tutorialGroup="9" step="2" descLocation="2" languageID="9250034" descCharacterLocation="3"
                 prefab="PressExplore"/>
            <Row tutorialGroup="9" step="3" descLocation="2" languageID="9250034" descCharacterLocation="3"/>)");
    }
    WaitingStep(const WaitingStep&) = delete;
    WaitingStep& operator=(const WaitingStep&) = delete;
    ~WaitingStep() { Tutorial::RemoveTutorial(); }

    /// Starts it again at its first step; true once that step waits.
    bool Start() {
        Tutorial::RemoveTutorial();
        Tutorial::Instance().StartTutorial(9, {}, true);
        RunFrames(2);
        return Shows("PressCompany");
    }
    /// Whether the presses since `Start` moved it on exactly once.
    bool MovedOnOnce() const {
        RunFrames(2);
        return Shows("PressExplore");
    }
    /// Whether it still waits at its first step: no press since `Start` moved it on.
    bool StillWaits() const {
        RunFrames(2);
        return Shows("PressCompany");
    }

private:
    static bool Shows(std::string_view step) {
        if (!Tutorial::IsTutorial()) return false;
        const Node* templates = Tutorial::Instance().GetNode().TryFindDeep("TemplateRoot");
        return templates && templates->TryFindDeep(step);
    }
};
