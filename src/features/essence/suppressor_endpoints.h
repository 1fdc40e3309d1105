#pragma once

#include "net/web/endpoint.h"
#include "protocol/essence/suppressor_records.h"

/// Raises a suppressor on one of the player's areas, for the area's price in gold.
class WWWConstructSuppressor : public Endpoint<ContructSuppressorParamInput, ContructSuppressorParamOutput> {
public:
    WWWConstructSuppressor() : Endpoint("content/suppressor/constructSuppressor/") {}

private:
    void OnSuccess() override;
};

/// Places the hero who runs a suppressor, or takes them out.
class WWWDeploySuppressor : public Endpoint<DeploySuppressorParamInput, SuppressorParamOutput> {
public:
    WWWDeploySuppressor() : Endpoint("content/suppressor/deploySuppressor/") {}

private:
    void OnSuccess() override;
};

/// Halves a suppressor's cycles for gems.
class WWWBoostSuppressor : public Endpoint<BoostSuppressorParamInput, SuppressorItemsParamOutput> {
public:
    WWWBoostSuppressor() : Endpoint("content/suppressor/boostSuppressor/") {}

private:
    void OnSuccess() override;
};

/// Raises the stability level of a suppressor whose points have reached the limit.
class WWWUpgradeSuppressor : public Endpoint<UpgradeSuppressorParamInput, UpgradeSuppressorParamOutput> {
public:
    WWWUpgradeSuppressor() : Endpoint("content/suppressor/upgradeSuppressor/") {}

private:
    void OnSuccess() override;
};

/// Burns material items in a suppressor's store.
class WWWAddFuelSuppressor : public Endpoint<AddFuelSuppressorParamInput, SuppressorItemsParamOutput> {
public:
    WWWAddFuelSuppressor() : Endpoint("content/suppressor/addFuelSuppressor/") {}

private:
    void OnSuccess() override;
};

/// Demolishes a suppressor.
class WWWDestroySuppressor : public Endpoint<DestroySuppressorParamInput, DestroySuppressorParamOutput> {
public:
    WWWDestroySuppressor() : Endpoint("content/suppressor/destroySuppressor/") {}

private:
    void OnSuccess() override;
};

/// Sends `WWWUpgradeSuppressor` for the points that the suppressor holds.
void RequestUpgradeSuppressor(const SuppressorData& suppressor);
