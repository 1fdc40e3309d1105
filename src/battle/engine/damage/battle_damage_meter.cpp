/*
 * Turns a battle's action records into totals for each starting fighter, and those into scales.
 * InitData gives each starting slot empty totals and then sends the records through Count, which
 * credits the actor and the targets. Each change is counted twice, once through each Columns
 * value, so the sums with and without the excess follow the same rules. CalcMaxValue reads the
 * finished totals, so it has to run after filling.
 */
#include "battle/engine/damage/battle_damage_meter.h"

#include <array>

namespace {

// In these battle types FindScales leaves each side its own scale; in the others the larger one
// serves both.
bool HasScalePerSide(BattleType type) {
    using enum BattleType;
    return type == Battle_DimensionCube || type == Battle_Other_Fortress_Boss || type == Battle_DimensionCorridor ||
           type == Battle_NewBossMonster || type == Battle_Raid_Boss;
}

}  // namespace

/// One way of counting: where a snapshot has the change, and which totals it goes to.
struct BattleDamageMeter::Columns {
    // A positive change is a loss of hit points and a negative one a gain, as Count reads them.
    std::int64_t BattleObject::* change;
    std::int64_t BattleDamageMeterData::* attack;
    std::int64_t BattleDamageMeterData::* damage;
    std::int64_t BattleDamageMeterData::* heal;
};

const BattleDamageMeter::Columns BattleDamageMeter::kWithOver{
    &BattleObject::_changeHpAmountOver, &BattleDamageMeterData::_attack, &BattleDamageMeterData::_damage,
    &BattleDamageMeterData::_heal};
const BattleDamageMeter::Columns BattleDamageMeter::kNotOver{
    &BattleObject::_changeHpAmountNotOver, &BattleDamageMeterData::_attackNotOver,
    &BattleDamageMeterData::_damageNotOver, &BattleDamageMeterData::_healNotOver};

/// The totals of each slot of both sides, found once for all the records.
class BattleDamageMeter::TotalsBySlot {
public:
    // Takes plain pointers to the meter's totals, so both lists must be filled first and must
    // outlive this object.
    explicit TotalsBySlot(const BattleDamageMeter& meter) {
        for (const auto& [slot, totals] : meter._userList) Of(true, slot) = totals.Get();
        for (const auto& [slot, totals] : meter._enemyList) Of(false, slot) = totals.Get();
    }
    /// Null for a fighter that did not start the battle.
    BattleDamageMeterData* Of(const BattleObject& fighter) const { return _slots[fighter._isPlayer1][fighter._slot]; }

private:
    // The cast keeps the index within the 256 entries: a slot of -1 would land on 255.
    BattleDamageMeterData*& Of(bool isUser, int slot) { return _slots[isUser][static_cast<std::uint8_t>(slot)]; }

    // The braces set each pointer to null, which is what marks a slot without a starting fighter.
    std::array<std::array<BattleDamageMeterData*, 256>, 2> _slots{};
};

void BattleDamageMeter::InitData(BattleType battleType, const Fighters& initPlayer1ObjectList,
                                 const Fighters& initPlayer2ObjectList, const Records& actionFormatList) {
    // The flag is raised before the work, so a second call returns here. InitData2 gets past it by
    // resetting the whole meter.
    if (std::exchange(_init, true)) return;
    _battleType = battleType;
    for (const auto& fighter : initPlayer1ObjectList)
        _userList.Set(fighter->_slot, MakeShared<BattleDamageMeterData>());
    for (const auto& fighter : initPlayer2ObjectList)
        _enemyList.Set(fighter->_slot, MakeShared<BattleDamageMeterData>());
    const TotalsBySlot totals(*this);
    for (const auto& record : actionFormatList) {
        // Passes over the types up to and including the move, and the enum's size value.
        if (record->_type1 <= ActionTypes::ACTION_TYPE_1_MOVE || record->_type1 == ActionTypes::ACTION_TYPE_1_SIZE)
            continue;
        Count(*record, totals);
    }
}

void BattleDamageMeter::InitData2(BattleType battleType, const Fighters& initPlayer1ObjectList,
                                  const Fighters& initPlayer2ObjectList, const Records& actionFormatList) {
    *this = {};
    InitData(battleType, initPlayer1ObjectList, initPlayer2ObjectList, actionFormatList);
}

void BattleDamageMeter::Count(const BattleActionFormat& record, const TotalsBySlot& totals) {
    // Leaves before the actor is dereferenced, so a record without targets needs none.
    if (record._objectList.empty()) return;
    const BattleObject& actor = *record._actionObject;
    BattleDamageMeterData* const actorTotals = totals.Of(actor);
    for (const auto& target : record._objectList) {
        // Most snapshots show no change of hit points: those of buffs that start or end, for one.
        if (target->_changeHpAmountOver == 0 && target->_changeHpAmountNotOver == 0) continue;
        BattleDamageMeterData* const targetTotals = totals.Of(*target);
        // A fighter that acts on itself counts as its own ally.
        const bool isAlly = target->_isPlayer1 == actor._isPlayer1;
        for (const Columns* columns : {&kWithOver, &kNotOver}) {
            const std::int64_t change = (*target).*columns->change;
            // A blow of 500 on an enemy with 300 left, held as 500 and 300, adds 500 to the first
            // columns and 300 to the others. Damage to an ally and healing of an enemy are counted
            // nowhere.
            if (change > 0 && !isAlly) {
                if (targetTotals) targetTotals->*columns->damage += change;
                if (actorTotals) actorTotals->*columns->attack += change;
            } else if (change < 0 && isAlly && actorTotals) {
                actorTotals->*columns->heal += -change;
            }
        }
    }
}

void BattleDamageMeter::CalcMaxValue() {
    if (!_init) return;
    FindScales(kWithOver, _userMaxValue, _enemyMaxValue);
    FindScales(kNotOver, _userMaxValueNotOver, _enemyMaxValueNotOver);
}

void BattleDamageMeter::FindScales(const Columns& columns, std::int64_t& user, std::int64_t& enemy) const {
    const auto largestOf = [&](const auto& side) {
        // Starting from 1 gives a side without fighters, or with nothing but zeros, a scale that
        // can be divided by.
        std::int64_t largest = 1;
        for (const auto& [slot, totals] : side) {
            largest =
                std::max({largest, (*totals).*columns.attack, (*totals).*columns.damage, (*totals).*columns.heal});
        }
        return largest;
    };
    user = largestOf(_userList);
    enemy = largestOf(_enemyList);
    // Largest totals of 900 and 4000 make both scales 4000, while a raid boss battle keeps them
    // apart.
    if (!HasScalePerSide(_battleType)) user = enemy = std::max(user, enemy);
}
