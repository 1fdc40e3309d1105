#pragma once

#include "net/web/endpoint.h"
#include "protocol/account/account_records.h"

/// Records a finished tutorial.
class WWWTutorial : public Endpoint<TutorialParamInput, TutorialParamOutput> {
public:
    WWWTutorial() : Endpoint("content/account/tutorial/") {}

private:
    void OnSuccess() override;
};

/// For developers: makes a tutorial unseen again or, with `Max`, all tutorials and stories.
class WWWTutorialReset : public Endpoint<TutorialResetParamInput, TutorialParamOutput> {
public:
    WWWTutorialReset() : Endpoint("test/tutorialReset/") {}

private:
    void OnSuccess() override;
};

/// Records a story scene that has been seen.
class WWWScenario : public Endpoint<ScenarioParamInput, ScenarioParamOutput> {
public:
    WWWScenario() : Endpoint("content/scenario/scenario/") {}

private:
    void OnSuccess() override;
};

/// Collects the reward for reading a guide.
class WWWGuideReward : public Endpoint<GuideRewardParamInput, GuideRewardParamOutput> {
public:
    WWWGuideReward() : Endpoint("content/account/guideReward/") {}

private:
    void OnSuccess() override;
};
