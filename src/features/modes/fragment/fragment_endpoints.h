#pragma once

#include "net/web/endpoint.h"
#include "protocol/modes/fragment_records.h"

/// The points, the stages held and the artifacts of the fragment event that the player entered.
class WWWGetDimensionFragment : public Endpoint<GetDimensionFragmentParamInput, GetDimensionFragmentParamOutput> {
public:
    WWWGetDimensionFragment() : Endpoint("content/dimension/getDimensionFragment/") {}

    void Req() override;

private:
    void OnSuccess() override;
};

/// Every artifact of the running fragment events, replacing all that the account holds. Nothing sends it: the fragment
/// answers and `WWWCalcArtifact` keep the artifacts.
class WWWGetArtifact : public Endpoint<GetArtifactParamInput, GetArtifactParamOutput> {
public:
    WWWGetArtifact() : Endpoint("content/dimension/getArtifact/") {}

    void Req() override;

private:
    void OnSuccess() override;
};

/// Lets the server work out what each artifact has made since it last looked.
class WWWCalcArtifact : public Endpoint<CalcArtifactParamInput, CalcArtifactParamOutput> {
public:
    WWWCalcArtifact() : Endpoint("content/dimension/calcArtifact/") {}

    void Req() override;

private:
    void OnSuccess() override;
};

/// Sets the heroes who work an artifact, or clears away one whose life is over.
class WWWDeployArtifact : public Endpoint<DeployArtifactParamInput, DeployArtifactParamOutput> {
public:
    WWWDeployArtifact() : Endpoint("content/dimension/deployArtifact/") {}

private:
    void OnSuccess() override;
};

/// Collects what an artifact has made.
class WWWGetArtifactProduction : public Endpoint<GetArtifactProductionParamInput, GetArtifactProductionParamOutput> {
public:
    WWWGetArtifactProduction() : Endpoint("content/dimension/getArtifactProduction/") {}

private:
    void OnSuccess() override;
};

namespace FragmentAnswers {
/// What an answer says of the fragment event's points.
void TakePoints(const DimensionAPInfo& points);
/// The device setting that remembers the stage to show first in an event.
std::string FocusSetting(int eventId);
}  // namespace FragmentAnswers
