/*
 * Holds the guild hall on view: its records, its facilities by index and the active ones among
 * them. A full list of facilities rebuilds both maps, while a single facility replaces only its
 * own record; the slot, progress and skill queries then read from these maps.
 */
#include "state/agit.h"

#include <numeric>

#include "design/core/battle/design_skill.h"
#include "design/feature/town/design_agit_facility.h"
#include "design/table_manager.h"
#include "foundation/util.h"
#include "state/game_data.h"

void Agit::Clear() {
    _curGuildID = 0;
    _facilityActiveList.Clear();
    _facilityDeactiveExist = false;
    _facilityBuildSupporterCharacterList.Clear();
    // New objects, never null, because the inline SetAgitInfo overloads copy straight into them.
    _data = MakeShared<AgitPramOutPutData>();
    _dataGuild = MakeShared<GetGuildPramOutPutData>();
}

void Agit::SetAgitInfo(const List<AgitFacilityPramOutPutData>& facilities) {
    _facilityList.Clear();
    _facilityActiveList.Clear();
    const DateTime now = Util::GetCurrentTime();
    for (const AgitFacilityPramOutPutData& facility : facilities) {
        SetAgitInfo(facility);
        // Activity is judged once, on arrival of the list; a facility whose time runs out later
        // stays in until the next full list.
        if (facility._isActive && Util::gettimeof64bit(facility._timeActiveDouble) >= now)
            _facilityActiveList.Set(facility._idx, facility._facilityId);
    }
}

void Agit::SetAgitInfo(const AgitFacilityPramOutPutData& facility) {
    const auto copy = MakeShared<AgitFacilityPramOutPutData>();
    copy->Copy(facility);
    // Stored again, a facility goes after the others: the first in a slot may change with it.
    _facilityList.Remove(copy->_idx);
    _facilityList.Add(copy->_idx, copy);
}

int Agit::GetFacilityCount(int facilityId) const {
    return _facilityList.CountIf(
        [&](const auto& facility) { return facilityId == kAnyFacility || facility->_facilityId == facilityId; });
}

Shared<AgitFacilityPramOutPutData> Agit::GetFacility(std::int16_t slot) const {
    return _facilityList.FindValue([&](const auto& facility) { return facility->_slot == slot; });
}

// Adds three weighted shares: work, equipment and materials. With weights 0.5, 0.3 and 0.2 and
// each part half done, it is 0.25 + 0.15 + 0.1 = 0.5. The setting needs three weights, and nothing
// caps a share here.
float Agit::GetFacilityBuildPercent(std::int16_t slot) const {
    const auto facility = GetFacility(slot);
    if (!facility) return 0;
    const List<std::string> weights = Split(Tables().GameConfig("AGIT_FACILITYBUILDRATE"), ',', EmptyPieces::Drop);
    const auto share = [&](int done, int needed, int weight) {
        // Avoids a division by zero; a part that needs nothing adds 0, not its weight.
        return done < 1 || needed < 1
                   ? 0.0f
                   : static_cast<float>(done) / static_cast<float>(needed) * ParseFloat(weights[weight]);
    };
    // Materials count by their total: 10 of 10 and 0 of 30 make 10 / 40.
    const auto sum = [](const List<int>& counts) { return std::reduce(counts.begin(), counts.end()); };
    return share(facility->_workCnt, facility->_workMax, 0) + share(facility->_equipCnt, facility->_equipMax, 1) +
           share(sum(facility->_matCnt), sum(facility->_matMax), 2);
}

// The skipped hero is never a supporter, so with the default index 0 is not one either.
bool Agit::isCharacterSupporter(std::int64_t characterIdx, std::int64_t skipCharacterIdx) const {
    return characterIdx != skipCharacterIdx &&
           _facilityBuildSupporterCharacterList.Any([&](std::int64_t idx) { return idx == characterIdx; });
}

List<Shared<DesignSkillData>> Agit::GetActiveSkillList(BattleType battleType, const List<int>& monsterIds) const {
    List<int> facilityIds = _facilityActiveList.Values();
    // Sorted by design id, so the skills do not come in facility index order.
    facilityIds.Sort();
    List<Shared<DesignSkillData>> skills;
    for (int facilityId : facilityIds) {
        const auto facility = Tables().GetAgitFacility(facilityId);
        const auto skill = facility ? Tables().GetSkill(facility->_skillId, 1) : nullptr;
        if (!skill) continue;
        // `Battle_None` passes before either test, so `monsterIds` does not matter then.
        if (battleType == BattleType::Battle_None ||
            (skill->IsValidBattleType(static_cast<std::uint8_t>(battleType)) && skill->CheckAdditionSkill(monsterIds)))
            skills.Add(skill);
    }
    return skills;
}

bool Agit::CheckMyAgit() const { return _curGuildID == GameData::Instance()._guildId; }
