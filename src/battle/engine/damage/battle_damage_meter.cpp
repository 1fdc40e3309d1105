#include "battle/engine/damage/battle_damage_meter.h"

namespace {

bool HasScalePerSide(BattleType type) {
    using enum BattleType;
    return type == Battle_DimensionCube || type == Battle_Other_Fortress_Boss || type == Battle_DimensionCorridor ||
           type == Battle_NewBossMonster || type == Battle_Raid_Boss;
}

}  // namespace

/// One way of counting: where a snapshot has the change, and which totals it goes to.
struct BattleDamageMeter::Columns {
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

void BattleDamageMeter::InitData(BattleType battleType, const Fighters& initPlayer1ObjectList,
                                 const Fighters& initPlayer2ObjectList, const Records& actionFormatList) {
    if (std::exchange(_init, true)) return;
    _battleType = battleType;
    for (const auto& fighter : initPlayer1ObjectList)
        _userList.Set(fighter->_slot, MakeShared<BattleDamageMeterData>());
    for (const auto& fighter : initPlayer2ObjectList)
        _enemyList.Set(fighter->_slot, MakeShared<BattleDamageMeterData>());
    for (const auto& record : actionFormatList) {
        if (record->_type1 <= ActionTypes::ACTION_TYPE_1_MOVE || record->_type1 == ActionTypes::ACTION_TYPE_1_SIZE)
            continue;
        Count(*record, kWithOver);
        Count(*record, kNotOver);
    }
}

void BattleDamageMeter::InitData2(BattleType battleType, const Fighters& initPlayer1ObjectList,
                                  const Fighters& initPlayer2ObjectList, const Records& actionFormatList) {
    *this = {};
    InitData(battleType, initPlayer1ObjectList, initPlayer2ObjectList, actionFormatList);
}

void BattleDamageMeter::Count(const BattleActionFormat& record, const Columns& columns) {
    const auto add = [this](const BattleObject& fighter, std::int64_t BattleDamageMeterData::* total,
                            std::int64_t amount) {
        const auto* totals = (fighter._isPlayer1 ? _userList : _enemyList).Find(fighter._slot);
        if (totals && *totals) (**totals).*total += amount;
    };
    for (const auto& target : record._objectList) {
        const BattleObject& actor = *record._actionObject;
        const std::int64_t change = (*target).*columns.change;
        const bool isAlly = target->_isPlayer1 == actor._isPlayer1;
        if (change > 0 && !isAlly) {
            add(*target, columns.damage, change);
            add(actor, columns.attack, change);
        } else if (change < 0 && isAlly) {
            add(actor, columns.heal, -change);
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
        std::int64_t largest = 1;
        for (const auto& [slot, totals] : side) {
            largest =
                std::max({largest, (*totals).*columns.attack, (*totals).*columns.damage, (*totals).*columns.heal});
        }
        return largest;
    };
    user = largestOf(_userList);
    enemy = largestOf(_enemyList);
    if (!HasScalePerSide(_battleType)) user = enemy = std::max(user, enemy);
}
