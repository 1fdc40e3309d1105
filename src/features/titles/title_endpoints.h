/*
 * Declares the requests for loading titles, counting progress, taking a reward and changing the
 * worn title. Each names its server path and handles its answer in OnSuccess.
 */
#pragma once

#include "net/web/endpoint.h"
#include "protocol/titles/title_records.h"

// Loads the worn title, the taken rewards and the counters, replacing those held.
class WWWGetTitle : public Endpoint<WWWParamInput, GetTitleParamOutput> {
public:
    WWWGetTitle() : Endpoint("content/title/getTitle/") {}

private:
    void OnSuccess() override;
};

/// Reports one counted event, on the title queue.
class WWWTitleProgress : public Endpoint<TitleProgressParamInput, TitleProgressParamOutput> {
public:
    WWWTitleProgress() : Endpoint("content/title/titleProgress/") {}
    // Fills in the count and title id from the event in _data.
    bool Correction() override;
    bool isIndicator() const override { return false; }
    WebQueue GetQueue() const override { return WebQueue::title; }

private:
    void OnSuccess() override;
};

// Asks for one title's reward; a received one is recorded and shown in a popup.
class WWWGetTitleReward : public Endpoint<GetTitleRewardParamInput, GetTitleRewardParamOutput> {
public:
    WWWGetTitleReward() : Endpoint("content/title/getTitleReward/") {}

private:
    void OnSuccess() override;
};

/// Changes the title that the player wears.
class WWWTitleChange : public Endpoint<TitleChangeParamInput, TitleChangeParamOutput> {
public:
    WWWTitleChange() : Endpoint("content/title/titleChange/") {}

private:
    void OnSuccess() override;
};
