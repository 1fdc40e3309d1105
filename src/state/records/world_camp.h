#pragma once

#include "design/feature/world/world_kinds.h"
#include "platform/runtime/runtime.h"

struct DesignSkillData;
struct DesignWorldCampData;

/// A camp on an area, the player's own or another player's camp base.
struct WorldCamp : Record {
    static constexpr int _charCount = 3;
    static constexpr int _monCount = 3;
    static constexpr int _monSkillCount = 5;
    static constexpr int _skillCount = 6;

    /// Derives what the server does not send: the dates and the skill levels of each monster.
    void Init();
    void ToDateTimeMebers();
    /// Copies this camp into `target`, or into a new record, and returns it.
    Shared<WorldCamp> Copy(Shared<WorldCamp> target = {}) const;

    eCampGrade GetGrade() const { return static_cast<eCampGrade>(_campGrade); }
    Shared<DesignWorldCampData> getDesignData() const;
    /// The skills of the buffs bought for the camp.
    const List<Shared<DesignSkillData>>& getDesignSkills() const;
    List<int> getSkills() const;
    void SetSkillIds(List<int>& skillIds) const;

    std::int64_t _campIdx = 0;
    std::int64_t _otherCampIdx = 0;  // 1 or more on another player's camp base.
    int _otherUserId = 0;
    int _campId = 0;
    int _campGrade = 1;
    DateTime _endTime;
    double _endTimeDouble = 0;
    DateTime _lastUpdateTime;
    double _lastUpdateTimeDouble = 0;
    int _worldId = 0;
    int _level = 0;
    int _itemCount = 0;
    int _itemCountBonus = 0;
    List<std::int64_t> _characterIdxs;
    List<std::int64_t> _monsterIdxs;
    List<int> _monsterIds;
    List<std::uint8_t> _monsterEnchantLevel;
    List<List<std::uint8_t>> _monsterSkills;
    List<std::uint8_t> _rawMonsterSkills;
    List<int> _skillIds;
    RECORD(Record, _campIdx, _otherCampIdx, _otherUserId, _campId, _campGrade, _endTimeDouble, _lastUpdateTimeDouble,
           _worldId, _level, _itemCount, _itemCountBonus, _characterIdxs, _monsterIdxs, _monsterIds,
           _monsterEnchantLevel, _rawMonsterSkills, _skillIds)

private:
    mutable Shared<DesignWorldCampData> _designData;
    mutable std::optional<List<Shared<DesignSkillData>>> _designSkills;
};

/// One attack on a camp base.
struct CampBaseHistory : Record {
    std::int64_t _idx = 0;
    std::int64_t _campBaseIdx = 0;
    DateTime _battleTime;
    double _battleTimeDouble = 0;
    int _battleUserId = 0;
    std::string _battleName;
    int _itemCountBonus = 0;  // Below 0 when the defence was lost.
    RECORD(Record, _idx, _campBaseIdx, _battleTimeDouble, _battleUserId, _battleName, _itemCountBonus)
};
