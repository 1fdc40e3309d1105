#pragma once

#include "design/core/battle/battle_type.h"
#include "state/records/agit.h"

struct DesignSkillData;

/// The guild hall that the player is looking at, normally that of their own guild.
class Agit {
public:
    static constexpr int kAnyFacility = -1;

    /// Keeps the facilities and the position, which the next answers replace.
    void Clear();

    void SetAgitInfo(const AgitPramOutPutData& data) { _data->Copy(data); }
    void SetAgitInfo(const GetGuildPramOutPutData& data) { _dataGuild->Copy(data); }
    /// Replaces all facilities and works out which are active.
    void SetAgitInfo(const List<AgitFacilityPramOutPutData>& facilities);
    void SetAgitInfo(const AgitFacilityPramOutPutData& facility);
    void RemoveFacility(std::int64_t idx) { _facilityList.Remove(idx); }

    int GetFacilityCount(int facilityId = kAnyFacility) const;
    Shared<AgitFacilityPramOutPutData> GetFacility(std::int16_t slot) const;
    /// The progress of a construction, from 0 to 1.
    float GetFacilityBuildPercent(std::int16_t slot) const;
    bool isCharacterSupporter(std::int64_t characterIdx, std::int64_t skipCharacterIdx = 0) const;
    /// The skills of the active facilities that apply to a battle; all of them for `BattleType::Battle_None`.
    List<Shared<DesignSkillData>> GetActiveSkillList(BattleType battleType, const List<int>& monsterIds) const;
    bool CheckMyAgit() const;

    int _curGuildID = 0;
    OrderedMap<std::int64_t, int> _facilityActiveList;  // Facility index to design id.
    bool _facilityDeactiveExist = false;
    OrderedMap<std::int64_t, std::int64_t> _facilityBuildSupporterCharacterList;  // Facility index to hero index.
    GuildPosition _position = GuildPosition::None;
    Shared<AgitPramOutPutData> _data = MakeShared<AgitPramOutPutData>();
    Shared<GetGuildPramOutPutData> _dataGuild = MakeShared<GetGuildPramOutPutData>();
    OrderedMap<std::int64_t, Shared<AgitFacilityPramOutPutData>> _facilityList;
};
