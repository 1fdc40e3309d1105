// Reach, walking, jumping, and the effects that hold a fighter still.

#include <array>
#include <optional>

#include "battle/engine/battle.h"
#include "battle/engine/fighter/base_battle_skill.h"
#include "battle/engine/fighter/battle_object.h"
#include "battle/engine/functions/base_fight_function.h"
#include "model/millionths.h"

namespace {

// Where a jump ends at the latest, whatever the edges of the field allow.
constexpr int kJumpLimitLeft = 1;
constexpr int kJumpLimitRight = 1280;

template <class Number>
struct Interval {
    bool Holds(Number x) const { return left <= x && x <= right; }

    Number left;
    Number right;
};
using Span = Interval<Decimal>;

Span BodyOf(const BattleObject& fighter) {
    const Decimal half = fighter.HalfSize();
    return {fighter._pos.x - half, fighter._pos.x + half};
}

/// The body that reaches `half` either side of `x`.
template <class Number>
Interval<Number> BodyAt(Number x, Number half) {
    return {x - half, x + half};
}

/// As on the server, a reach that lies wholly inside a wider enemy misses it. The last two tests add only reaches that
/// a negative distance has turned round.
template <class Number>
bool Meets(const Interval<Number>& reach, const Interval<Number>& enemy) {
    return reach.Holds(enemy.left) || reach.Holds(enemy.right) ||
           (reach.left <= enemy.left && reach.right >= enemy.right) ||
           (reach.left >= enemy.left && reach.right <= enemy.left);
}

/// Whether a body at `x` reaches, `distance` ahead of it, the body of an enemy at `enemyX`.
template <class Number>
bool Reaches(bool isPlayer1, Number x, Number half, Number distance, Number enemyX, Number enemyHalf) {
    Interval<Number> reach = BodyAt(x, half);
    isPlayer1 ? reach.right += distance : reach.left -= distance;
    return Meets(reach, BodyAt(enemyX, enemyHalf));
}

/// Whether a body at `x` has come up against one at `otherX`, or passed it.
template <class Number>
bool Touches(bool isPlayer1, Number x, Number half, Number otherX, Number otherHalf) {
    const auto body = BodyAt(x, half);
    const auto other = BodyAt(otherX, otherHalf);
    return isPlayer1 ? body.right >= other.left : body.left <= other.right;
}

/// A whole number of places, in the units of a test.
template <class Number>
Number Places(int places) {
    if constexpr (std::is_same_v<Number, Decimal>) {
        return places;
    } else {
        return places * kMillionth;
    }
}

template <class Test>
[[gnu::noinline]] bool TestInDecimals(const BattleObject::Place& own, const BattleObject::Place& other, Test test) {
    return test(own.x, own.size * 0.5_m, other.x, other.size * 0.5_m);
}

/// Answers `test(x, half, otherX, otherHalf)` about two bodies, in whole millionths when both places allow, and in
/// decimals otherwise; both are exact. The tests are asked many times a tick, and the decimals seldom.
template <class Test>
bool TestPlaces(const BattleObject::Place& own, const BattleObject::Place& other, Test test) {
    if (own.xInMillionths && other.xInMillionths) [[likely]] {
        return test(*own.xInMillionths, own.size * kMillionth / 2, *other.xInMillionths, other.size * kMillionth / 2);
    }
    return TestInDecimals(own, other, test);
}

bool InReach(bool isPlayer1, const BattleObject::Place& own, int distance, const BattleObject::Place& enemy) {
    return TestPlaces(own, enemy, [&](auto x, auto half, auto enemyX, auto enemyHalf) {
        return Reaches(isPlayer1, x, half, Places<decltype(x)>(distance), enemyX, enemyHalf);
    });
}

bool InTouch(bool isPlayer1, const BattleObject::Place& own, const BattleObject::Place& other) {
    return TestPlaces(own, other, [&](auto x, auto half, auto otherX, auto otherHalf) {
        return Touches(isPlayer1, x, half, otherX, otherHalf);
    });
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

/// Down to 0, which has no places.
[[gnu::noinline]] void RunDownFurther(Decimal& timer, Decimal seconds) {
    const Decimal left = timer - seconds;
    timer = left.IsPositive() ? left : Decimal();
}

/// Mostly the time is 0 already.
void RunDown(Decimal& timer, Decimal seconds) {
    if (!timer.IsZero()) RunDownFurther(timer, seconds);
}

}  // namespace

bool BattleObject::isAttackBoundary(const BattleObject& enemyObj, const Place& own, Decimal time,
                                    bool isMoveCheck) const {
    if (enemyObj.isDeath(time) || (!isMoveCheck && (enemyObj.isKnockBack() || enemyObj.isPull()))) return false;
    return InReach(_isPlayer1, own, Unit().getAttackDistance(), enemyObj.PlaceNow());
}

bool BattleObject::isRangeSkillBoundary(const BattleObject& enemyObj, int rangeType, int range, Decimal time) const {
    if (enemyObj.isDeath(time)) return false;
    const Span area = AreaAround(*this, rangeType, range);
    const Span enemy = BodyOf(enemyObj);
    return area.Holds(enemy.left) || area.Holds(enemy.right) || area.Holds(enemyObj._pos.x);
}

bool BattleObject::isMoveEnemyBoundary(const BattleObject& obj, Decimal time) const {
    return !obj.isDeath(time) && InTouch(_isPlayer1, PlaceNow(), obj.PlaceNow());
}

bool BattleObject::isStoppedBy(const BattleObject& enemyObj, const Place& own, Decimal time) const {
    if (enemyObj.isDeath(time)) return false;
    const Place enemy = enemyObj.PlaceNow();
    return InTouch(_isPlayer1, own, enemy) || InReach(_isPlayer1, own, Unit().getAttackDistance(), enemy);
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

bool BattleObject::IsStunnedNow() { return DeBuffs(DeBuffKind::sturn).SumOfPositive() > 0; }

void BattleObject::addSturnTime(BattleObject& actionObject, const BaseFightFunction& fightFunction, Decimal amount) {
    constexpr int kStun = static_cast<int>(DeBuffKind::sturn);
    auto stun = fightFunction.NewEntry<DeBuffKind>(kStun, amount, 0);
    stun._value1 = 1;
    Unit()._reserveDeBuffList.Add(kStun, stun);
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

void BattleObject::decreaseDelay(const ClockStep& tick) {
    Fighting& state = State();
    RunDown(state._knockBackTime, tick.seconds);
    RunDown(state._pullTime, tick.seconds);
    AliveObject& unit = Unit();
    unit._buffList.CountDown(tick);
    unit._deBuffList.CountDown(tick);
    ++state._countDowns;
}
