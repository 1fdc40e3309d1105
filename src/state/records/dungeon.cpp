/*
 * Works out a dungeon's stats and state from the design tables, and checks dungeon events against
 * the present time. A stat is a base plus growth for each extension. Demand is the style plus the
 * visitors drawn by the monsters in the three slots, and demand as a percentage of size picks the
 * state row, which is kept in `_dungeonState`.
 */
#include "state/records/dungeon.h"

#include "design/core/monsters/design_monster.h"
#include "design/core/monsters/design_monster_condition_penalty.h"
#include "design/feature/dungeon/design_dungeon.h"
#include "design/feature/dungeon/design_dungeon_grade.h"
#include "design/feature/dungeon/design_dungeon_state.h"
#include "design/table_manager.h"
#include "foundation/log.h"
#include "foundation/util.h"
#include "model/monster.h"
#include "state/inventory.h"
#include "state/records/server_time.h"
#include "state/records/world.h"

namespace {

// The server adds this before it drops a fraction.
constexpr double kVisitorRounding = 0.005;

// The member pointers choose the stat, so all four share one formula: base 100 and growth 20 at
// extension 3 give 100 + 3 * 20 = 160.
int Extended(const Dungeon& dungeon, int DesignDungeonData::* base, int DesignDungeonData::* growth, int extend) {
    const DesignDungeonData& design = *dungeon.GetDesignDungeon();
    return design.*base + extend * design.*growth;
}

// The limit belongs to the dungeon's grade. The `GetMax` methods put it in the place of `_extend`.
int MaxExtend(const Dungeon& dungeon) {
    return Tables().GetDungeonGrade(dungeon.GetDesignDungeon()->_dungeonGrade)->_maxExtend;
}

// The index is looked up in the player's own inventory. A monster not found there, or one without
// a penalty row for this dungeon, draws nobody.
int VisitorsDrawnBy(std::int64_t monsterIdx, const Shared<Dungeon>& dungeon) {
    const Inventory& inventory = Inventory::Instance();
    const auto monster = inventory.GetMonsterData(monsterIdx);
    if (!monster) return 0;
    const auto penalty = monster->GetDesignMonsterConditionPenalty(dungeon);
    if (!penalty) return 0;

    const auto design = monster->getDesignData();
    int visitors = design->_maxAdventurerValue;
    if (inventory.isPopularMonster(design->_index)) visitors += design->_maxAdventurerPopularValue;
    // `_penalty` counts in ten-thousandths: 40 visitors at 7500 give 30.005, so 30. The small
    // addition keeps a product that floating point leaves just under 30 from dropping to 29.
    return ToInt32(visitors * penalty->_penalty / 10000.0 + kVisitorRounding);
}

}  // namespace

// Without a world the dungeon is still built, with `_worldId` 0 and a warning in the log.
Dungeon::Dungeon(const GetDungeonPramOutPutData& data, const Shared<World>& world)
    : GetDungeonPramOutPutData(data), _worldId(world ? world->_worldId : 0) {
    if (!world) Log::Warning(Format("Dungeon {0} lies on no held area", _idx));
}

Shared<DesignDungeonData> Dungeon::GetDesignDungeon() const { return Tables().GetDungeon(_dungeonId); }

int Dungeon::GetStyle() const {
    return Extended(*this, &DesignDungeonData::_style, &DesignDungeonData::_growStyle, _extend);
}

int Dungeon::GetSize() const {
    return Extended(*this, &DesignDungeonData::_size, &DesignDungeonData::_growSize, _extend);
}

int Dungeon::GetResource() const {
    return Extended(*this, &DesignDungeonData::_resource, &DesignDungeonData::_growResource, _extend);
}

int Dungeon::GetRelic() const {
    return Extended(*this, &DesignDungeonData::_relic, &DesignDungeonData::_growRelic, _extend);
}

int Dungeon::GetMaxStyle() const {
    return Extended(*this, &DesignDungeonData::_style, &DesignDungeonData::_growStyle, MaxExtend(*this));
}

int Dungeon::GetMaxSize() const {
    return Extended(*this, &DesignDungeonData::_size, &DesignDungeonData::_growSize, MaxExtend(*this));
}

int Dungeon::GetMaxResource() const {
    return Extended(*this, &DesignDungeonData::_resource, &DesignDungeonData::_growResource, MaxExtend(*this));
}

int Dungeon::GetMaxRelic() const {
    return Extended(*this, &DesignDungeonData::_relic, &DesignDungeonData::_growRelic, MaxExtend(*this));
}

int Dungeon::GetDemand() {
    int visitors = GetStyle();
    // Each slot becomes a whole number before the sum, so three monsters drawing 10.4 each add 30,
    // not 31.
    for (std::int64_t monsterIdx : {_monSlot1, _monSlot2, _monSlot3})
        visitors += VisitorsDrawnBy(monsterIdx, SharedFrom(this));
    return visitors;
}

int Dungeon::StatePercent(int demand, int size) {
    // The cast avoids integer division, which would turn 45 / 60 into 0 instead of 75 percent.
    // Demand above size goes past 100.
    return ToInt32(static_cast<double>(demand) / size * 100 + kVisitorRounding);
}

Shared<DesignDungeonStateData> Dungeon::StateAt(int percent) { return Tables().GetDungeonState(percent); }

void Dungeon::CalcDungeonState() { _dungeonState = StateAt(StatePercent(GetDemand(), GetSize())); }

Shared<DesignDungeonStateData> Dungeon::GetDungeonState() {
    // Computed afresh on each call, so a changed slot or extension shows at once.
    CalcDungeonState();
    return _dungeonState;
}

// A time that does not read as a date throws, which makes the answer that carries it a broken reply.
void DungeonEvent::ParseTimes() {
    _startTime = DateTime::Parse(_strStartTime);
    _endTime = DateTime::Parse(_strEndTime);
}

// Start and end both count as inside. With `checkCompleted` false, a completed event still passes
// while its time lasts.
bool DungeonEvent::isEventTime(bool checkCompleted) const {
    if (checkCompleted && _isCompleted) return false;
    const DateTime now = Util::GetCurrentTime();
    return _startTime <= now && now <= _endTime;
}

// Negative once the event is over; before the start it also includes the wait.
TimeSpan DungeonEvent::getSpanTime() const { return _endTime - Util::GetCurrentTime(); }

bool Dungeon::IsInBestState() {
    constexpr int kBestState = 5;
    const auto state = GetDungeonState();
    // A null state, where the table gave no row for the percentage, counts as best too.
    return !state || state->_index == kBestState;
}
