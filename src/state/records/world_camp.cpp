/*
 * Turns a camp's raw server fields into dates and skill rows per monster, and looks up its design
 * data and skills when they are first asked for. Init must run again whenever the raw fields
 * change, while the looked-up values stay cached in the record until Copy drops them from its
 * target.
 */
#include "state/records/world_camp.h"

#include "design/core/battle/design_skill.h"
#include "design/feature/world/design_world_camp.h"
#include "design/feature/world/design_world_camp_buff.h"
#include "design/table_manager.h"
#include "foundation/util.h"

void WorldCamp::Init() {
    ToDateTimeMebers();
    _monsterSkills.clear();
    // The flat list holds five entries per monster, so a new row starts at indexes 0, 5 and 10.
    for (int i = 0; i < _rawMonsterSkills.Count(); ++i) {
        if (i % _monSkillCount == 0) _monsterSkills.emplace_back();
        _monsterSkills.back().Add(_rawMonsterSkills[i]);
    }
}

void WorldCamp::ToDateTimeMebers() {
    _endTime = Util::gettimeof64bit(_endTimeDouble);
    _lastUpdateTime = Util::gettimeof64bit(_lastUpdateTimeDouble);
}

Shared<WorldCamp> WorldCamp::Copy(Shared<WorldCamp> target) const {
    if (!target) target = MakeShared<WorldCamp>();
    *target = *this;
    // The assignment copied the cached lookups too; dropping them makes the target look up by its
    // own ids.
    target->_designData = nullptr;
    target->_designSkills.reset();
    return target;
}

Shared<DesignWorldCampData> WorldCamp::getDesignData() const {
    if (!_designData && _campId > 0) _designData = Tables().GetDesignWorldCamp(_campId);
    return _designData;
}

const List<Shared<DesignSkillData>>& WorldCamp::getDesignSkills() const {
    if (_designSkills) return *_designSkills;
    _designSkills.emplace();
    for (int buffId : _skillIds) {
        const auto buff = Tables().GetCampBuff(buffId);
        if (!buff || buff->_skillId < 1) continue;
        if (const auto skill = Tables().GetSkill(buff->_skillId, 1)) _designSkills->Add(skill);
    }
    return *_designSkills;
}

List<int> WorldCamp::getSkills() const {
    return getDesignSkills().Map([](const auto& skill) { return skill->_index; });
}

void WorldCamp::SetSkillIds(List<int>& skillIds) const { skillIds.Append(getSkills()); }
