#pragma once

#include "net/web/endpoint.h"
#include "protocol/heroes/acquisition_records.h"

class Character;

/// The grade of a hero's job, which reveals and combinations go by; 0 when its job has no row.
int JobGradeOf(const Character& hero);

/// A pull of a hero gacha. Its answer leads to the gacha scene, which reveals it.
class WWWGachaCharacter : public Endpoint<GachaCharacterParamInput, GachaCharacterParamOutput> {
public:
    WWWGachaCharacter() : Endpoint("content/character/gachaCharacter/") {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

/// Recruits the hero of one tavern slot.
class WWWGachaPubCharacter : public Endpoint<GachaPubCharacterParamInput, GachaPubCharacterParamOutput> {
public:
    WWWGachaPubCharacter() : Endpoint("content/character/gachaPubCharacter/") {}

private:
    void OnSuccess() override;
};

/// Recruits every hero that the tavern offers.
class WWWGachaPubCharacterAll : public Endpoint<GachaPubCharacterAllParamInput, GachaPubCharacterAllParamOutput> {
public:
    WWWGachaPubCharacterAll() : Endpoint("content/character/gachaPubCharacterAll/") {}

private:
    void OnSuccess() override;
};

/// Turns several heroes of one job grade into a new one.
class WWWCombineCharacter : public Endpoint<CombineCharacterParamInput, CombineCharacterParamOutput> {
public:
    WWWCombineCharacter() : Endpoint("content/character/combineCharacter/") {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

/// A new hero from a result row: the row's skill levels and new mark are not taken, and the hero is new.
Shared<Character> MakeArrivedHero(const GachaCharacterParamOutputData& row);
