// Reach, walking, jumping, and the effects that hold a fighter still.

#include "battle/engine/battle.h"
#include "battle/engine/fighter/base_battle_skill.h"
#include "battle/engine/fighter/battle_object.h"
#include "battle/engine/functions/base_fight_function.h"

namespace {

// Where a jump ends at the latest, whatever the edges of the field allow.
constexpr int kJumpLimitLeft = 1;
constexpr int kJumpLimitRight = 1280;

struct Span {
    bool Holds(Decimal x) const { return left <= x && x <= right; }

    Decimal left;
    Decimal right;
};

Span BodyOf(const BattleObject& fighter) {
    const Decimal half = fighter.HalfSize();
    return {fighter._pos.x - half, fighter._pos.x + half};
}

Span AreaAround(const BattleObject& centre, int rangeType, int range) {
    const Decimal x = centre._pos.x;
    switch (rangeType) {
    case 1: return {x - range * 0.5_m, x + range * 0.5_m};
    case 2: return {x - range, centre.RightEdge()};
    case 3: return {centre.LeftEdge(), x + range};
    default: return {};
    }
}

void RunDown(Decimal& timer, Decimal seconds) {
    if (!timer.IsZero()) timer = Max(0, timer - seconds);
}

}  // namespace

bool BattleObject::isAttackBoundary(const BattleObject& enemyObj, Decimal time, bool isMoveCheck) const {
    if (enemyObj.isDeath(time) || (!isMoveCheck && (enemyObj.isKnockBack() || enemyObj.isPull()))) return false;
    const Span enemy = BodyOf(enemyObj);
    Span reach = BodyOf(*this);
    const int distance = Unit().getAttackDistance();
    _isPlayer1 ? reach.right += distance : reach.left -= distance;
    // As on the server, a reach that lies wholly inside a wider enemy misses it. The last two tests add only reaches
    // that a negative distance has turned round.
    return reach.Holds(enemy.left) || reach.Holds(enemy.right) ||
           (reach.left <= enemy.left && reach.right >= enemy.right) ||
           (reach.left >= enemy.left && reach.right <= enemy.left);
}

bool BattleObject::isRangeSkillBoundary(const BattleObject& enemyObj, int rangeType, int range, Decimal time) const {
    if (enemyObj.isDeath(time)) return false;
    const Span area = AreaAround(*this, rangeType, range);
    const Span enemy = BodyOf(enemyObj);
    return area.Holds(enemy.left) || area.Holds(enemy.right) || area.Holds(enemyObj._pos.x);
}

bool BattleObject::isMoveEnemyBoundary(const BattleObject& obj, Decimal time) const {
    if (obj.isDeath(time)) return false;
    return _isPlayer1 ? RightEdge() >= obj.LeftEdge() : LeftEdge() <= obj.RightEdge();
}

void BattleObject::movePosition(Decimal timeTerm) {
    const Decimal step = timeTerm * Unit().getMoveSpeed();
    _pos.x += _isPlayer1 ? step : -step;
}

int BattleObject::jumpPosition(int distance) {
    // A fighter that overhangs the edge is set back onto the field, even by a jump that leads further out.
    const Span body = BodyOf(*this);
    const int direction = _isPlayer1 ? 1 : -1;
    const int shift = direction * distance;
    if (_isPlayer1 == (distance >= 1)) {
        if (body.right + shift >= Battle::_posXMax) distance = direction * (Battle::_posXMax - ToInt32(body.right));
    } else if (body.left + shift <= Battle::_posXMin) {
        distance = -direction * ToInt32(body.left - Battle::_posXMin);
    }
    _pos.x = _isPlayer1 ? Min(_pos.x + distance, kJumpLimitRight) : Max(_pos.x - distance, kJumpLimitLeft);
    return distance;
}

void BattleObject::addSturnTime(BattleObject& actionObject, const BaseFightFunction& fightFunction, Decimal amount) {
    constexpr int kStun = static_cast<int>(DeBuffKind::sturn);
    auto stun = fightFunction.NewEntry<DeBuffKind>(kStun, amount, 0);
    stun._value1 = 1;
    Unit()._reserveDeBuffList.GetOrAdd(kStun).Add(stun);
    GetBattle().AddEffectRecord(DeBuffKind::sturn, actionObject, *this, 0);
}

void BattleObject::addKnockBack(int distance, Decimal time, bool isEnemy) {
    Fighting& state = State();
    if (state._knockBackDistance > 0 && state._knockBackDistance >= distance) return;
    state._knockBackDistance = std::max(state._knockBackDistance, distance);
    state._remainKnockBackTime = Max(state._remainKnockBackTime, time);
    if (distance == state._knockBackDistance) state._isKnockBackOwner = !isEnemy;
}

void BattleObject::addPull(int distance, Decimal time) {
    Fighting& state = State();
    if (state._pullDistance > 0 && state._pullDistance >= distance) return;
    state._pullDistance = std::max(1, distance);
    state._remainPullTime = Max(state._remainPullTime, time);
}

void BattleObject::decreaseDelay(Decimal timeTerm) {
    RunDown(_attackDelay, timeTerm);
    Fighting& state = State();
    RunDown(state._knockBackTime, timeTerm);
    RunDown(state._pullTime, timeTerm);
    Unit()._buffList.CountDown(timeTerm);
    Unit()._deBuffList.CountDown(timeTerm);
    for (const auto& skill : state._battleSkillList) skill->decreaseCoolTime(timeTerm);
}
