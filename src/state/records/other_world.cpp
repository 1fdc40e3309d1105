#include "state/records/other_world.h"

#include "design/table_manager.h"
#include "foundation/util.h"
#include "state/records/server_time.h"

OtherWorldTile::OtherWorldTile(const TilePramOutPutData& data) : TilePramOutPutData(data) {
    _fortLimit = Util::gettimeof64bit(_fortLimitDouble);
}

Shared<DesignOtherWorldTileData> OtherWorldTile::GetDesignOtherWorldTile() const {
    return Tables().getOtherWorldTile(_tileId);
}

Shared<DesignCityData> OtherWorldTile::GetDesignCity() const { return Tables().getCity(_cityId); }

TimeSpan OtherWorldTile::_fortRemain() const { return _fortLimit - Util::GetCurrentTime(); }

void OtherWorldTile::DropExpiredFortress() {
    if (_fortIdx > 0 && HasExpired(_fortLimit)) _fortIdx = _fortId = 0;
}

Shared<DesignGuardPostData> GuardPost::GetDesignGuardPost() const { return Tables().getGuardPost(_guardpostId); }

Shared<DesignGuardPostLevelData> GuardPost::GetDesignGuardPostLevel() const {
    return Tables().getGuardPost(_guardpostId, _guardpostLevel);
}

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
