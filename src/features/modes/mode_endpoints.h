#pragma once

#include "net/web/endpoint.h"
#include "protocol/modes/mode_records.h"

/// The player's floor and action points in the current tower.
class WWWGetDimension : public Endpoint<GetDimensionParamInput, GetDimensionParamOutput> {
public:
    WWWGetDimension() : Endpoint("content/dimension/getDimension/") {}

    void Req() override;

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

/// How often the player has failed each floor of the current tower.
class WWWGetDimensionFloorList : public Endpoint<GetDimensionFloorListParamInput, GetDimensionFloorListParamOutput> {
public:
    WWWGetDimensionFloorList() : Endpoint("content/dimension/getDimensionFloorList/") {}

    void Req() override;

private:
    void OnSuccess() override;
};

/// Names that the server keeps per floor; the answer stays with the sender.
class WWWGetDimensionGuildList : public Endpoint<GetDimensionGuildListParamInput, GetDimensionGuildListParamOutput> {
public:
    WWWGetDimensionGuildList() : Endpoint("content/dimension/getDimensionGuildList/") {}

    void Req() override;
};

/// Climbs the season tower to its next level, once every floor of this one is cleared.
class WWWNextDimensionSeason : public Endpoint<NextDimensionSeasonReq> {
public:
    WWWNextDimensionSeason() : Endpoint("content/dimension/NextDimensionSeason/") {}

    void Req() override;

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

/// Buys a weekday's finished cube back for today.
class WWWReviveDimensionCube : public Endpoint<ReviveDimensionCubeParamInput, ReviveDimensionCubeParamOutput> {
public:
    WWWReviveDimensionCube() : Endpoint("content/dimensionCube/reviveDimensionCube/") {}

private:
    void OnSuccess() override;
};

/// Today's tickets, finished cubes and revives, and every cube ever cleared.
class WWWGetDimensionCube : public Endpoint<WWWParamInput, GetDimensionCubeParamOutput> {
public:
    WWWGetDimensionCube() : Endpoint("content/dimensionCube/getDimensionCube/") {}

private:
    void OnSuccess() override;
};

/// The event cube's action points and the highest level cleared.
class WWWGetDimensionEventCube : public Endpoint<WWWParamInput, GetDimensionEventCubeParamOutput> {
public:
    WWWGetDimensionEventCube() : Endpoint("content/dimensionCube/getDimensionEventCube/") {}

private:
    void OnSuccess() override;
};

/// The corridor stages cleared.
class WWWGetCorridor : public Endpoint<WWWParamInput, GetCorridorParamOutput> {
public:
    WWWGetCorridor() : Endpoint("content/corridor/getCorridor/") {}

private:
    void OnSuccess() override;
};

/// The status of every current book that the player has opened.
class WWWGetLibraryStatus : public Endpoint<GetLibraryStatusParamInput, GetLibraryStatusParamOutput> {
public:
    WWWGetLibraryStatus() : Endpoint("content/library/getLibraryStatus/") {}

    void Req() override;

private:
    void OnSuccess() override;
};

struct ArtifactParamOutPutData;

/// Sends `WWWDeployArtifact` with the artifact's other heroes, numbered again from slot 1.
void SendDeployArtifactWithout(const ArtifactParamOutPutData& artifact, std::int64_t leaving, Button* button);
