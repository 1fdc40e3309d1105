#pragma once

#include "net/web/endpoint.h"
#include "protocol/heroes/roster_records.h"

/// Replaces the whole roster.
class WWWGetCharacter : public Endpoint<WWWParamInput, GetCharacterParamOutput> {
public:
    WWWGetCharacter() : Endpoint("content/character/getCharacter/") {}

private:
    void OnSuccess() override;
};

class WWWLockCharacter : public Endpoint<LockCharacterParamInput, LockParamOutput> {
public:
    WWWLockCharacter() : Endpoint("content/character/lockCharacter/") {}

private:
    void OnSuccess() override;
};

class WWWExtendCharacterStorage : public Endpoint<ExtendCharacterStorageParamInput, ExtendStorageParamOutput> {
public:
    WWWExtendCharacterStorage() : Endpoint("content/character/extendCharacterStorage/") {}
    void Req() override;

private:
    void OnSuccess() override;
};

/// Sells heroes for what their recruitment rows say.
class WWWSellCharacter : public Endpoint<SellCharacterParamInput, SellCharacterParamOutput> {
public:
    WWWSellCharacter() : Endpoint("content/character/sellCharacter/") {}

private:
    void OnSuccess() override;
};

/// Which heroes other players use most in a content; kept in `GameData` for the ranking.
class WWWGetCharRecommend : public Endpoint<GetCharRecommendParamInput, GetCharRecommendParamOutput> {
public:
    WWWGetCharRecommend() : Endpoint("content/rank/getCharRecommend/") {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

/// The ranking of a content as it was downloaded: the rows, most used first, and their total.
Shared<CharacterRankData> MakeCharacterRank(const GetCharRecommendParamInput& in, const List<CharRecommendData>& rows);
