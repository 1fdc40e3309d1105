/*
 * Gathers one side's fighters and skills, sets them up, answers questions about them during the
 * fight and cuts the side loose afterwards. The side must already be linked to its battle when
 * initialize runs, because the battle type steers the set-up. Skills are filtered first, then
 * fighters are completed, sorted and placed, and last their hit points are totalled. Later queries
 * read _battleObjectList, whereas Disband works from _enlisted, which also holds fighters that
 * have left that list.
 */
#include "battle/engine/battle_player.h"

#include "battle/engine/battle.h"
#include "battle/engine/fighter/battle_object_sort.h"
#include "battle/engine/setup/size_ratios.h"
#include "battle/engine/setup/stage_defence.h"
#include "design/core/battle/design_skill.h"
#include "design/table_manager.h"

namespace {

// A death time of 0 means still standing. The comparison is strict: a fighter that fell at 12 does
// not count at 12, but does at 12.5.
bool FellBefore(const BattleObject& fighter, Decimal time) {
    return fighter._deathTime > 0 && fighter._deathTime < time;
}

// Battle types in which a side without hit points still passes initialize: the first two for
// either side, the others only for side 2.
bool MayBeEmpty(BattleType type, int playerSlot) {
    using enum BattleType;
    if (type == Battle_PVP || type == Battle_Occupy_Essence) return true;
    return playerSlot == 2 && (type == Battle_CampBase || type == Battle_Expedition);
}

// Takes out entries both in force and in reserve, since a reserved one would otherwise start
// later. Emptied groups stay in place.
template <class Kind, class Test>
void RemoveEntries(BuffTable<Kind>& active, BuffReserve<Kind>& reserve, Test test) {
    for (auto& group : active.Groups()) group.entries.RemoveIf(test);
    for (auto& [key, entries] : reserve) entries.RemoveIf(test);
}

}  // namespace

// Also reached before a side is linked to a battle, as both pointers start out null.
void BattlePlayer::ThrowDisbanded() { throw Error("The side is not in a battle"); }

Shared<BattleObject> BattlePlayer::Add(const Shared<AliveObject>& unit) {
    _battleObjectList.Add(BattleObject::Create(unit));
    return _battleObjectList.back();
}

bool BattlePlayer::initialize(int playerSlot, const BattlePlayerContext& playerContext) {
    _titleId = playerContext._titleId;
    _additionSkillList.Append(playerContext._additionSkillList);
    _additionSkillLevelList.Append(playerContext._additionSkillLevelList);
    for (const auto& fighter : playerContext._battleObjectList) {
        fighter->Unit()._industryDataList = playerContext._industryDataList;
        fighter->Unit()._unionDataList = playerContext._unionDataList;
        _battleObjectList.Add(fighter);
    }
    _battleObjectList.Append(playerContext._leaderObjectList);
    // The cast picks the other overload; without it this one would call itself without end.
    return initialize(playerSlot, static_cast<const BattleOwner&>(playerContext));
}

bool BattlePlayer::initialize(int playerSlot, const BattleOwner& owner) {
    _userId = owner._userId;
    _name = owner._name;
    _curHonorPoint = owner._honorPoint;
    _maxHonorPoint = owner._honorPointMAX;
    _curIndustryPoint = owner._industryPoint;
    _maxIndustryPoint = owner._industryPointMAX;

    const BattleType battleType = GetBattle()._battleType;
    // Runs before the stage's own skills are appended, so those do not pass through this filter.
    DropUnusableAdditionSkills(battleType);
    objectsInitialize(battleType, playerSlot);
    _totalMaxHp = getTotalHp();
    // One unsummoned fighter with a single hit point is enough.
    return _totalMaxHp >= 1 || MayBeEmpty(battleType, playerSlot);
}

// Rebuilds both lists together, because a skill and its level share an index. Skills 7, 8, 9 at
// levels 1, 2, 3 become 7, 9 at levels 1, 3 when 8 is unusable.
void BattlePlayer::DropUnusableAdditionSkills(BattleType battleType) {
    const List<int> skillIds = std::exchange(_additionSkillList, {});
    const List<int> levels = std::exchange(_additionSkillLevelList, {});
    for (int i = 0; i < skillIds.Count(); ++i) {
        const auto skill = Tables().GetSkill(skillIds[i], levels[i]);
        if (!skill || !skill->IsValidBattleType(static_cast<std::uint8_t>(battleType))) continue;
        _additionSkillList.Add(skillIds[i]);
        _additionSkillLevelList.Add(levels[i]);
    }
}

// Skills, monsters and size ratios must be in place before the fighters are initialized, and
// sorting must come before placing, because a fighter's slot is its index in the sorted list.
void BattlePlayer::objectsInitialize(BattleType battleType, int playerSlot) {
    if (playerSlot == 2) {
        const auto defence = StageDefence::Find(battleType, _userId, _name);
        // Without its stage the set-up ends here: the fighters given stay, not set up.
        if (!defence) return;
        _additionSkillList.Append(defence->skillIds);
        _additionSkillLevelList.Append(DesignSkill::GetEmptySkillLevelList(defence->skillIds));
        for (const auto& monster : defence->monsters) Add(monster);
    } else if (IsFoughtAgainstGiant(battleType)) {
        for (const auto& fighter : _battleObjectList) fighter->Unit()._sizeRatio = UserSizeRatio();
    }

    for (const auto& fighter : _battleObjectList) fighter->initialize(battleType, *this);
    BattleObjectSort::SortByStartPosition(_battleObjectList);
    const int count = _battleObjectList.Count();
    for (int slot = 0; slot < count; ++slot)
        _battleObjectList[slot]->initializePosition(*this, playerSlot, slot, count);
}

// The latest side to enlist a fighter becomes its player.
void BattlePlayer::Enlist(const Shared<BattleObject>& fighter) {
    fighter->_player = this;
    _enlisted.Add(fighter);
}

// An enlisted fighter stays in _enlisted, so pointers to it hold and Disband still reaches its
// unit.
void BattlePlayer::RemoveAdditionObject() {
    _battleObjectList.RemoveIf([](const auto& fighter) { return fighter->_isAdditionObject; });
}

// Needs _enemyPlayer still set, as casters are gathered from both sides: an enemy's debuff on one
// of these units has to go too.
void BattlePlayer::Disband() {
    // A unit can be in a newer battle by now, so only the entries that this battle's fighters cast may go.
    List<const BattleObject*> casters;
    for (const BattlePlayer* side : {this, _enemyPlayer}) {
        for (const auto& fighter : side->_enlisted) casters.Add(fighter.Get());
    }
    const auto isOurs = [&](const auto& entry) { return casters.Contains(entry._owner); };
    for (const auto& fighter : _enlisted) {
        AliveObject& unit = fighter->Unit();
        RemoveEntries(unit._buffList, unit._reserveBuffList, isOurs);
        RemoveEntries(unit._deBuffList, unit._reserveDeBuffList, isOurs);
        // A fighter enlisted by another side since then keeps that newer link.
        if (fighter->_player == this) fighter->_player = nullptr;
    }
    // Only this side's links are cut. _enlisted is left filled, so the enemy's own Disband can
    // still gather these casters.
    _battle = nullptr;
    _enemyPlayer = nullptr;
}

Decimal BattlePlayer::getTotalHp() const {
    std::int64_t total = 0;
    for (const auto& fighter : _battleObjectList) {
        // Without the test for positive hit points, a fighter at -20 would pull another's 500 down
        // to 480.
        if (!fighter->_isSummon && fighter->_curHp > 0) total += fighter->_curHp;
    }
    return total;
}

std::uint8_t BattlePlayer::checkDeathCount(Decimal time) const {
    return _battleObjectList.CountIf([&](const auto& fighter) { return FellBefore(*fighter, time); });
}

// Having no character data marks a monster, so a character with the same design id does not match.
// With checkDeath false, fallen monsters match as well.
bool BattlePlayer::checkMonsterId(Decimal time, int designId, bool checkDeath) const {
    return _battleObjectList.Any([&](const auto& fighter) {
        return !fighter->_characterData && fighter->Unit()._designId == designId &&
               !(checkDeath && FellBefore(*fighter, time));
    });
}

bool BattlePlayer::checkCharacterId(Decimal time, int designId, bool checkDeath) const {
    return _battleObjectList.Any([&](const auto& fighter) {
        return fighter->_characterData && fighter->Unit()._designId == designId &&
               !(checkDeath && FellBefore(*fighter, time));
    });
}

// Adds up per fighter: two standing fighters with 2 and 3 active buffs give 5, even where the
// buffs are alike.
int BattlePlayer::GetActiveBuffCount(Decimal time) const {
    int count = 0;
    for (const auto& fighter : _battleObjectList)
        count += fighter->isDeath(time) ? 0 : fighter->Unit().GetActiveBuffCount();
    return count;
}

int BattlePlayer::GetActiveDeBuffCount(Decimal time) const {
    int count = 0;
    for (const auto& fighter : _battleObjectList)
        count += fighter->isDeath(time) ? 0 : fighter->Unit().GetActiveDeBuffCount();
    return count;
}

// Reads the condition list in the fighter's state, not the unit's buff table, so the answer is
// only as current as that list.
bool BattlePlayer::IsUsingBuff(Decimal time, int buffType) const {
    return _battleObjectList.Any([&](const auto& fighter) {
        return !fighter->isDeath(time) && fighter->State()._conditionBuffTypeList.Contains(buffType);
    });
}

bool BattlePlayer::IsUsingDeBuff(Decimal time, int buffType) const {
    return _battleObjectList.Any([&](const auto& fighter) {
        return !fighter->isDeath(time) && fighter->State()._conditionDeBuffTypeList.Contains(buffType);
    });
}
