/*
 * Gives the other world's records their behaviour: design lookups for tiles and guard posts, time
 * left for fortresses, and the conversion of a city's lord into a Character that can fight. Time
 * left is measured against the current time at each call and turns negative once the limit has
 * passed.
 */
#include "state/records/other_world.h"

#include "design/table_manager.h"
#include "foundation/util.h"
#include "model/character.h"
#include "state/records/server_time.h"

OtherWorldTile::OtherWorldTile(const TilePramOutPutData& data) : TilePramOutPutData(data) {
    // RECORD carries only the numeric limit, so the DateTime that _fortRemain and
    // DropExpiredFortress rely on is filled here.
    _fortLimit = Util::gettimeof64bit(_fortLimitDouble);
}

Shared<DesignOtherWorldTileData> OtherWorldTile::GetDesignOtherWorldTile() const {
    return Tables().getOtherWorldTile(_tileId);
}

Shared<DesignCityData> OtherWorldTile::GetDesignCity() const { return Tables().getCity(_cityId); }

TimeSpan OtherWorldTile::_fortRemain() const { return _fortLimit - Util::GetCurrentTime(); }

void OtherWorldTile::DropExpiredFortress() {
    // Both ids go to 0 together, so no half-removed fortress remains; a tile without one is left
    // alone.
    if (_fortIdx > 0 && HasExpired(_fortLimit)) _fortIdx = _fortId = 0;
}

Shared<DesignGuardPostData> GuardPost::GetDesignGuardPost() const { return Tables().getGuardPost(_guardpostId); }

Shared<DesignGuardPostLevelData> GuardPost::GetDesignGuardPostLevel() const {
    return Tables().getGuardPost(_guardpostId, _guardpostLevel);
}

// At level 4 this looks for a row of level 5; a post whose id has no rows also counts as fully
// upgraded.
bool GuardPost::IsMaxUpgrade() const { return !Tables().getGuardPost(_guardpostId, _guardpostLevel + 1); }

std::string FortressData::_key() const { return Format("fort-{0}-{1}", _fortIdx, _fortId); }

TimeSpan FortressData::_fortRemain() const { return _timeLimit - Util::GetCurrentTime(); }

List<std::int16_t> LordData::getSkillLevel() const {
    return {_skillLevel1, _skillLevel2, _skillLevel3, _skillLevel4, _skillLevel5,
            _skillLevel6, _skillLevel7, _skillLevel8, _skillLevel9, _skillLevel10};
}

List<int> LordData::getActiveSkill() const {
    return {_activeSkillId1, _activeSkillId2, _activeSkillId3, _activeSkillId4, _activeSkillId5};
}

Shared<Character> LordData::ToFighter(int designId) const {
    // Fields that SetFighter does not set keep the values of a new Character.
    auto lord = MakeShared<Character>();
    SetFighter(*lord, designId);
    return lord;
}

void LordData::SetFighter(Character& lord, int designId) const {
    lord._grade = kLordGrade;
    lord._designId = designId;
    lord._level = _level;
    lord._isCondition = true;
    std::uint8_t* const enchants[] = {&lord._skill1EnchantLevel, &lord._skill2EnchantLevel, &lord._skill3EnchantLevel,
                                      &lord._skill4EnchantLevel, &lord._skill5EnchantLevel, &lord._skill6EnchantLevel,
                                      &lord._skill7EnchantLevel, &lord._skill8EnchantLevel, &lord._skill9EnchantLevel,
                                      &lord._skill10EnchantLevel};
    const List<std::int16_t> levels = getSkillLevel();
    // Levels and targets are paired by index alone, so getSkillLevel and enchants must keep the
    // same order, and enchants must be at least as long.
    for (std::size_t i = 0; i < levels.size(); ++i) *enchants[i] = static_cast<std::uint8_t>(levels[i]);
    lord.SetActiveSkillList(getActiveSkill());
}
