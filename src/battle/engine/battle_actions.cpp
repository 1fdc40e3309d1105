// The steps of a tick in which a fighter attacks, walks or is thrown, with their records.

#include <ranges>

#include "battle/engine/battle.h"
#include "battle/engine/fighter/base_battle_skill.h"

namespace {

constexpr int kFullMoveRecordsVersion = 2;

void FillEffectRecord(BattleActionFormat& record, int kind, BattleObject& source, BattleObject& target,
                      std::int64_t change) {
    record._value1 = kind;
    record._actionObject = BattleObject::Copy(source);
    record._objectList.Add(BattleObject::Copy(target, change));
}

void CountNormalAttack(BattleObject& attacker, BattleObject& target, bool isCritical) {
    attacker.increaseAttackCount(1, isCritical);
    target.increaseHitCount(1, attacker.Unit().getAttackType(), isCritical);
    BattleObject::Fighting& state = attacker.State();
    state._prevAttackEnemyCount = state._prevAttackEnemy == target._slot ? state._prevAttackEnemyCount + 1 : 1;
    state._prevAttackEnemy = target._slot;
}

}  // namespace

const Shared<BattleActionFormat>& Battle::AddRecord(ActionTypes::ACTION_TYPE_1 type1, std::uint8_t type2) {
    auto record = MakeShared<BattleActionFormat>();
    record->_type1 = type1;
    record->_type2 = type2;
    record->_time = _time;
    AddBattleActionFormat(std::move(record));
    return _listData.back();
}

void Battle::AddEffectRecord(BuffKind kind, BattleObject& source, BattleObject& target, std::int64_t change) {
    auto& record = *AddRecord(ActionTypes::ACTION_TYPE_1_ATTACK, ActionTypes::ACTION_TYPE_1_ATTACK_TYPE_2_BUFF);
    FillEffectRecord(record, static_cast<int>(kind), source, target, change);
}

void Battle::AddEffectRecord(DeBuffKind kind, BattleObject& source, BattleObject& target, std::int64_t change) {
    auto& record = *AddRecord(ActionTypes::ACTION_TYPE_1_ATTACK, ActionTypes::ACTION_TYPE_1_ATTACK_TYPE_2_DEBUFF);
    FillEffectRecord(record, static_cast<int>(kind), source, target, change);
}

/// True when a skill has taken the fighter's turn. At time 0 every ready skill fires, and none takes the turn.
bool Battle::setSkillFormat(BattleObject& obj) {
    // A fighter's skills are set when it joins, so the list stands still while they are asked.
    for (const auto& skill : std::views::reverse(obj.State()._battleSkillList)) {
        if (skill->isSkill(SkillTrigger::checkAttack, _time) && skill->action(_time) && _time > 0) return true;
    }
    return false;
}

void Battle::setAttackFormat(BattleObject& obj) {
    if (!obj.isAttack()) return;
    const BattleObject::Place place = obj.PlaceNow();
    const auto target = obj.Side().Enemy()._battleObjectList.Find(
        [&](const auto& enemy) { return obj.isAttackBoundary(*enemy, place, _time, false); });
    if (!target) return;

    const bool critical = isCritical(_time, obj);
    const Decimal damage = getDamage({obj, *target, critical});
    const std::int64_t dealt = target->changeHp(-damage, _time, &obj);

    BattleActionFormat& record =
        *AddRecord(ActionTypes::ACTION_TYPE_1_ATTACK, ActionTypes::ACTION_TYPE_1_ATTACK_TYPE_2_NORMAL);
    record._value2 = critical ? 1 : 0;
    record._objectList.Add(BattleObject::Copy(*target, dealt));
    obj.SetAttackDelay(obj.Unit().getAttackSpeed());
    CountNormalAttack(obj, *target, critical);
    record._actionObject = BattleObject::Copy(obj);
}

void Battle::setMoveFormat(BattleObject& obj) {
    MoveType moveType = ActionTypes::ACTION_TYPE_1_MOVE_TYPE_2_NONE;
    const bool isDecided = isMove(obj, moveType);
    const bool recordsAll = _version >= kFullMoveRecordsVersion;
    if (moveType == obj._prevMoveType || (!isDecided && !recordsAll)) return;

    const bool walks = moveType == ActionTypes::ACTION_TYPE_1_MOVE_TYPE_2_GO;
    if (isDecided) (walks ? obj._moveStartTime : obj._moveEndTime) = _time;
    obj._prevMoveType = moveType;
    if (!walks || recordsAll)
        AddRecord(ActionTypes::ACTION_TYPE_1_MOVE, moveType)->_actionObject = BattleObject::Copy(obj);
}

/// Walks the fighter or leaves it standing. False for a fighter that was being held before this tick already.
bool Battle::isMove(BattleObject& obj, MoveType& moveType) {
    moveType = ActionTypes::ACTION_TYPE_1_MOVE_TYPE_2_STOP;
    bool& isMoveInvalid = obj.State()._isMoveInvalid;
    if (!isMoveInvalid && obj.IsHeld()) {
        isMoveInvalid = true;
        return true;
    }
    if (obj._curHp <= 0) return true;
    if (obj.IsHeld()) return false;

    isMoveInvalid = false;
    if (!HasReasonToStand(obj)) {
        obj.movePosition(_timeTerm);
        moveType = ActionTypes::ACTION_TYPE_1_MOVE_TYPE_2_GO;
    }
    return true;
}

bool Battle::HasReasonToStand(BattleObject& obj) {
    _standingCheck = ++_standingChecks;
    const struct EndOfCheck {
        ~EndOfCheck() { check = 0; }
        std::uint32_t& check;
    } end{_standingCheck};
    const auto& enemies = obj.Side().Enemy()._battleObjectList;
    const auto& skills = obj.State()._battleSkillList;
    // The counts at the start of a round of asks that fired nothing, brought nothing into force and stirred no buff.
    std::optional<std::pair<std::uint64_t, std::uint64_t>> quietRound;
    const BattleObject::Place place = obj.PlaceNow();
    for (int i = 0; i < enemies.Count(); ++i) {
        if (obj.isStoppedBy(*enemies[i], place, _time)) return true;
        // Once for each enemy, as on the server: asking a skill has side effects. While nothing has stirred since a
        // quiet round, though, asking again would give the same answers and change nothing.
        const auto before = std::pair(_skillChanges, BuffStirs());
        if (quietRound == before) continue;
        for (int skill = skills.Count() - 1; skill >= 0; --skill) {
            if (skills[skill]->isSkill(SkillTrigger::checkAttack, _time)) return true;
        }
        quietRound = std::pair(_skillChanges, BuffStirs()) == before ? std::optional(before) : std::nullopt;
    }
    return false;
}

/// A pull wins over a knock-back. A request without a distance is left pending, and so keeps renewing its hold: the
/// jump step leaves it with no record and nothing reset, though the fighter's own account says both are then cleared.
void Battle::setJumpFormat(BattleObject& obj) {
    BattleObject::Fighting& state = obj.State();
    const bool isPulled = state._remainPullTime.IsPositive();
    if (isPulled) {
        state._pullTime = state._remainPullTime;
    } else if (state._remainKnockBackTime.IsPositive()) {
        state._knockBackTime += state._remainKnockBackTime;
    }
    if (isPulled ? state._pullDistance == 0 : state._knockBackDistance < 1) return;

    BattleActionFormat& record =
        *AddRecord(ActionTypes::ACTION_TYPE_1_MOVE, ActionTypes::ACTION_TYPE_1_MOVE_TYPE_2_JUMP);
    record._value1 = obj.jumpPosition(isPulled ? state._pullDistance : -state._knockBackDistance);
    record._value2 = ToInt32((isPulled ? state._remainPullTime : state._remainKnockBackTime) * 100);
    record._value3 = state._isKnockBackOwner ? 1 : 0;
    state._knockBackDistance = state._pullDistance = 0;
    state._remainKnockBackTime = state._remainPullTime = 0;
    record._actionObject = BattleObject::Copy(obj);
}
