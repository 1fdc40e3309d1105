/*
 * Turns the server's town records into held state and resolves their ids through the design
 * tables. Dates travel as millisecond doubles, so the copying steps here refill the DateTime
 * fields after the doubles are in place. Theme lookups fall back to a default when no theme is
 * set.
 */
#include "state/records/town.h"

#include "design/core/battle/design_skill_function.h"
#include "design/feature/town/design_facility_image.h"
#include "design/feature/town/design_npc.h"
#include "design/table_manager.h"
#include "foundation/util.h"

void TownFields::ToDateTime() {
    _time = Util::gettimeof64bit(_timeDouble);
    _themaBuyTime = Util::gettimeof64bit(_themaBuyTimeDouble);
}

Shared<Town> Town::From(const GetTownPramOutPutData& data) {
    const auto town = MakeShared<Town>();
    town->Copy(data);
    // `Copy` takes the fields as they are, so the dates must be rebuilt after it.
    town->ToDateTime();
    return town;
}

void Town::Init() {
    _idx = _period = _profit = _value = 0;
    _slot = _type = 0;
    _facilityId = _facilityThema = 0;
    _level = 1;
    _isEnable = false;
    _time = _themaBuyTime = Util::GetCurrentTime();
    // Converts the other way, from date to double, so that a later `ToDateTime` does not replace
    // the dates with stale ones.
    _timeDouble = _themaBuyTimeDouble = Util::gettimeof64bit(_time);
}

Shared<DesignFacilityData> Town::GetDesignFacility() const { return Tables().GetFacility(_facilityId); }

// A `_facilityThema` of 0 means no theme is set, and the facility's default image supplies the id;
// without such an image the result is 0.
int Town::GetThemaId() const {
    if (_facilityThema != 0) return _facilityThema;
    const auto image = Tables().GetFacilityImageDefault(_facilityId);
    return image ? image->_id : 0;
}

void TownState::SetTownState(const TownStatePramOutPutData& data) {
    TownStatePramOutPutData::operator=(data);
    _reportTime = Util::gettimeof64bit(_reportTimeDouble);
    _themaBuyTime = Util::gettimeof64bit(_themaBuyTimeDouble);
}

std::array<std::int64_t, 10> TownState::GetCharSlots() const {
    return {_charSlot1, _charSlot2, _charSlot3, _charSlot4, _charSlot5,
            _charSlot6, _charSlot7, _charSlot8, _charSlot9, _charSlot10};
}

Shared<DesignTownData> TownState::GetDesignTown() const { return Tables().GetTown(_townId); }

int TownState::GetThemaId() const { return _townThema != 0 ? _townThema : Tables().GameConfigInt("TOWNTHEMA_DEFAULT"); }

Shared<DesignTownThemaData> TownState::GetDesignTownThema() const { return Tables().GetTownThema(GetThemaId()); }

// A function whose `_condition` is below 1 applies under every condition. With `condition` 3,
// functions marked 0 or 3 pass and one marked 2 does not.
TownState::Functions TownState::GetSkillByThema(const Functions& functions, int type, int condition, std::int64_t idx) {
    return functions.Where([&](const auto& function) {
        return static_cast<int>(function->_type) == type &&
               (function->_condition < 1 || function->_condition == condition) && (idx < 1 || function->_idx == idx);
    });
}

TownState::Functions TownState::GetSkillByNpc(const Functions& functions, int type, int condition) {
    return GetSkillByThema(functions, type, condition, 0);
}

void GetTownThemaOutPutData::Copy(const GetTownThemaOutPutData& from) {
    *this = from;
    // Must follow the assignment, which also brings over the source's own date.
    _themaBuyTime = Util::gettimeof64bit(_themaBuyTimeDouble);
}

void GetFacilityThemaOutPutData::Copy(const GetFacilityThemaOutPutData& from) {
    *this = from;
    _themaBuyTime = Util::gettimeof64bit(_themaBuyTimeDouble);
}

void Npc::Copy(const Npc& from) {
    *this = from;
    _buyTime = Util::gettimeof64bit(_buyTimeDouble);
}

Shared<DesignNPCData> Npc::GetDesignNPC() const { return Tables().GetNpc(_npcId); }

// Bought 3 days ago with a `_buffPeriod` of 7, the adviser has 4 days left. Without a design row
// the period counts as zero days.
TimeSpan Npc::RemainTime() const {
    const auto design = GetDesignNPC();
    const DateTime end = design ? _buyTime.AddDays(design->_buffPeriod) : _buyTime;
    return end - Util::GetCurrentTime();
}
