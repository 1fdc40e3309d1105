/*
 * Sets up a fighter's figure, bar and place on the field, then walks, throws, fells or poses it as
 * records and frames come in. initialize has to run first, since it fills the handles that the
 * rest uses. Two ways of walking share one budget of seconds and the same step: move grants time
 * that movePosition spends, or move2 sets a walking state from which addRemainMoveValue grants
 * time for movePosition2 to spend. After death the walking calls do nothing and the bar no longer
 * changes.
 */
#include "battle/flow/fighter/battle_game_object.h"

#include "battle/engine/battle.h"
#include "battle/flow/battle_skill_effect_ref.h"
#include "design/core/heroes/design_character.h"
#include "design/core/heroes/design_character_skin.h"
#include "design/core/monsters/design_monster.h"
#include "ui/controls/one_shot_effect.h"
#include "ui/motion/tweens.h"
#include "ui/rigs/object_rig.h"
#include "ui/rigs/rig_followers.h"

namespace {

constexpr int kBackDepth = 1;
constexpr int kBossDepth = 30;
constexpr float kCubeBossDrop = 30;
constexpr float kFaintShadow = 0.1f;
/// A fallen boss leaves a larger tomb than others.
constexpr float kBossTombScale = 3;
constexpr float kHopHeight = 20;

/// An attack, a skill or a victory is never cut off by walking.
bool IsAtEase(const ObjectRig& figure) { return figure.GetCurrentAnimation() < ObjectRig::Animation::LoopAni; }

bool IsJump(const BattleActionFormat& record) { return record._type2 == ActionTypes::ACTION_TYPE_1_MOVE_TYPE_2_JUMP; }

}  // namespace

void BattleGameObject::initDataBattleObject(BattleObject& obj) {
    // LoadFigure asks for the hero first and BossType for the monster, so a leftover record with
    // id 0 would mislead them. One of the two must remain, as LoadFigure reads the monster when
    // there is no hero.
    if (obj._characterData && obj._characterData->_designId == 0) obj._characterData = nullptr;
    if (obj._monsterData && obj._monsterData->_designId == 0) obj._monsterData = nullptr;
}

// Slot 0 stands farthest from its side's edge. With up to five fighters the places lie 50 apart,
// so slot 0 is 250 from the edge and slot 4 is 50; with eight they lie 20 apart, and slot 0 is 160
// from it. The gap does not shrink below 5.
float BattleGameObject::StartX(bool isPlayer1, int slot, int maxObjectCount) {
    const int places = std::max(5, maxObjectCount);
    const int fromEdge = (places - slot) * std::max(5, 100 - 10 * places);
    return static_cast<float>(isPlayer1 ? Battle::_posXMin + fromEdge : Battle::_posXMax - fromEdge);
}

void BattleGameObject::initialize(const Shared<BattleObject>& battleObj, const Placement& placement) {
    _battleObj = battleObj;
    const bool isPlayer1 = battleObj->_isPlayer1;
    _isRaidBoss = battleObj->_battleType == BattleType::Battle_Raid_Boss && !isPlayer1;
    _rigTarget = Find<Widget>("Body/Shadow");
    if (_isRaidBoss) _rigTarget->SetAlpha(kFaintShadow);
    // RowY returns this, so it must be set before the position below. A cube boss outside a raid
    // has 30 taken off: 100 becomes 70.
    _posY = placement.posY - (!_isRaidBoss && BossType() == MonsterBossType::CubeBoss ? kCubeBossDrop : 0);

    const float size = battleObj->Unit()._sizeRatio.ToFloat();
    GetNode().SetScale({size, size, 1});
    GetNode().SetPosition({StartX(isPlayer1, placement.slot, placement.maxObjectCount), RowY(), 0});
    GetNode().SetName(std::to_string(battleObj->Unit()._idx));

    _hpSlider = Find<Slider>(isPlayer1 ? "HP/Hp" : "HP/EnemyHP");
    _hpSlider->SetActive(true);
    Show("HP", !_isRaidBoss);
    updateHp();

    // The order matters: SetDepth moves the figure that LoadFigure creates, and the follower needs
    // that figure's skeleton.
    LoadFigure();
    SetDepth(_isRaidBoss ? kBackDepth : BossType() != MonsterBossType::None ? kBossDepth : placement.depth);
    _effectRoot = Find("EffectRoot");
    _damageFollower = RigFollower::Add(*_effectRoot);
    _damageFollower->Init(_objectRig->GetSkeleton(), "Hit_Point");
}

MonsterBossType BattleGameObject::BossType() const {
    return _battleObj->_monsterData ? _battleObj->_monsterData->getDesignData()->_isBoss : MonsterBossType::None;
}

void BattleGameObject::LoadFigure() {
    _objectRig = ObjectRig::Create(Find("Body"));
    const auto load = [&](const auto& row, std::string_view skin) {
        _objectRig->Init(row._rigFolder, row._rigData, skin, ObjectRig::Animation::idle, _rigTarget);
    };
    if (const auto& hero = _battleObj->_characterData) {
        const auto skin = hero->GetDesignSkin();
        // A skin replaces the hero's rig, but the effect size still comes from the hero's own row.
        skin ? load(*skin, "normal") : load(*hero->getDesignData(), "normal");
        _particleScale = hero->getDesignData()->_effectSize;
    } else {
        const DesignMonsterData& monster = *_battleObj->_monsterData->getDesignData();
        load(monster, monster.GetRigSkinName());
        _particleScale = monster._effectSize;
    }
    // Figures are drawn looking left, so the player's side, on the left, turns to face the other.
    _objectRig->SetFlipX(_battleObj->_isPlayer1);
}

void BattleGameObject::SetDepth(int depth) {
    _depth = depth;
    _rigTarget->SetDepth(depth);
    // The higher the depth, the smaller z: depth 1 gives -31 and depth 30 gives -60.
    _objectRig->GetNode().SetPosition({0, 0, static_cast<float>(-30 - depth)});
}

float BattleGameObject::RowY() const { return _posY; }

void BattleGameObject::OnUpdate() {
    if (_isRaidBoss && _objectRig) ChangeRaidBossMotionDepth(IsAtEase(*_objectRig));
}

void BattleGameObject::ChangeRaidBossMotionDepth(bool isIdle) {
    const int depth = isIdle ? kBackDepth : kBossDepth;
    if (_isRaidBoss && depth != _depth) SetDepth(depth);
}

void BattleGameObject::updateHp() {
    // Below one hit point the bar is set to 0, whatever the ratio would give.
    if (!_isDeath) _hpSlider->SetValue(_battleObj->_curHp < 1 ? 0 : _battleObj->HpRatio().ToFloat());
}

void BattleGameObject::setBattleObjectData(const Shared<BattleObject>& data) {
    // A snapshot with an equal or lower count is dropped: with 7 held, 6 and 7 change nothing and
    // 8 is taken.
    if (data->_refCount <= _battleObj->_refCount) return;
    _battleObj = data;
    updateHp();
}

void BattleGameObject::death() {
    _hpSlider->SetActive(false);
    _isDeath = true;
    // The name has been the unit's index since initialize. Unit 3 becomes "3 Death", so a search
    // for "3" passes it by.
    GetNode().SetName(Name() + " Death");
    _tombType == TombType::SummonDestroy ? SetSummonDestroy() : Fall();
    HideAllSkillEffectRefEffect();
}

void BattleGameObject::HideAllSkillEffectRefEffect() {
    for (Node* effect : _effectRoot->Children()) {
        // Effects without the counter, such as a hit or a bullet, are left to run out.
        if (effect->TryGet<BattleSkillEffectRef>()) effect->Destroy();
    }
}

void BattleGameObject::RemoveAllTargetEffect() {
    if (_damageFollower) _damageFollower->Remove();
    _effectRoot->DestroyChildren();
}

void BattleGameObject::Fall() {
    _objectRig->SetDeath(_battleObj->_isPlayer1, _isRaidBoss);
    if (BossType() != MonsterBossType::None) _objectRig->ChangeLocalScale(kBossTombScale);
}

void BattleGameObject::SetSummonDestroy() {
    _objectRig->SetActive(false);
    _rigTarget->SetAlpha(kFaintShadow);
    PlayOneShotEffect(*FindAsset<Layout>("FxData/Prefab_Fx_MonsterDestroy"), Find("Body"), "FxDestroy",
                      EffectClip::OwnOnly);
}

void BattleGameObject::EndBattle(bool hasWon, bool isSkipped) {
    // The effects go for the fallen as well. A summon's destroy effect is created later and under
    // Body, so this does not clear it.
    RemoveAllTargetEffect();
    if (_isDeath) return;
    if (hasWon) {
        if (BossType() == MonsterBossType::None) _objectRig->SetWin();
    } else if (_tombType == TombType::SummonDestroy) {
        SetSummonDestroy();
    } else if (isSkipped) {
        Fall();
    } else {
        _objectRig->SetLose();
    }
}

void BattleGameObject::move(const BattleActionFormat& record) {
    if (_isDeath) return;
    if (IsJump(record)) {
        moveJump(record);
        return;
    }
    PlayGait(true);
    // Adds to what is left, so a new walk does not cut the last one short: a record from 2.0 to
    // 3.5 adds 1.5 seconds.
    _remainMoveValue += record._actionObject->_moveEndTime - record._actionObject->_moveStartTime;
}

void BattleGameObject::movePosition(Decimal timeTerm) {
    if (_isDeath) return;
    // Chosen before the step, so the frame that spends the last of the budget still runs and the
    // next one stands idle.
    PlayGait(_remainMoveValue.IsPositive());
    Walk(timeTerm);
}

void BattleGameObject::move2(const BattleActionFormat& record) {
    using enum ActionTypes::ACTION_TYPE_1_MOVE_TYPE_2;
    if (_isDeath) return;
    if (record._type2 == ACTION_TYPE_1_MOVE_TYPE_2_GO || record._type2 == ACTION_TYPE_1_MOVE_TYPE_2_STOP)
        _moveType = static_cast<ActionTypes::ACTION_TYPE_1_MOVE_TYPE_2>(record._type2);
    if (IsJump(record)) {
        // Keeps addRemainMoveValue from granting more walking time until another GO record
        // arrives.
        _moveType = ACTION_TYPE_1_MOVE_TYPE_2_STOP;
        return moveJump2(record);
    }
    PlayGait(true);
    // Each record corrects the drift of the frames before it.
    if (!GetNode().TryGet<TweenJump>()) GetNode().SetX(record._actionObject->_pos.x.ToFloat());
}

void BattleGameObject::addRemainMoveValue(Decimal timeTerm) {
    if (_isDeath) return;
    const bool isWalking = _moveType == ActionTypes::ACTION_TYPE_1_MOVE_TYPE_2_GO;
    if (isWalking) _remainMoveValue += timeTerm;
    PlayGait(isWalking);
}

void BattleGameObject::movePosition2(Decimal deltaTime) {
    if (!_isDeath) Walk(deltaTime);
}

void BattleGameObject::PlayGait(bool isWalking) {
    if (IsAtEase(*_objectRig))
        _objectRig->ChangeAnimation(isWalking ? ObjectRig::Animation::run : ObjectRig::Animation::idle);
}

void BattleGameObject::Walk(Decimal seconds) {
    if (!_remainMoveValue.IsPositive()) return;
    // Spends no more than is left: with 0.05 seconds in the budget, a frame of 0.1 moves the
    // fighter for 0.05.
    const Decimal step = std::min(seconds, _remainMoveValue);
    _remainMoveValue -= step;
    const float distance = (step * _battleObj->_moveSpeed).ToFloat();
    const float x = GetNode().Position().x;
    // At the far edge the budget keeps running down without movement.
    if (_battleObj->_isPlayer1 && x < Battle::_posXMax) GetNode().SetX(x + distance);
    if (!_battleObj->_isPlayer1 && x > Battle::_posXMin) GetNode().SetX(x - distance);
}

// The record's _value2 is in hundredths of a second, so 35 gives 0.35. The tween is returned so
// that moveJump2 can add its ending.
TweenJump& BattleGameObject::moveJump(const BattleActionFormat& record) {
    // A fighter slides back from its own blow, and hops when another throws it.
    const bool slides = record._value3 == 1;
    return TweenJump::Begin(GetNode(), {.duration = static_cast<float>(record._value2) / 100,
                                        .startPos = {GetNode().Position().x, RowY(), GetNode().Position().z},
                                        .endPos = {record._actionObject->_pos.x.ToFloat(), RowY(), 0},
                                        .height = slides ? 0 : kHopHeight,
                                        .jumps = slides ? 0 : 1});
}

void BattleGameObject::moveJump2(const BattleActionFormat& record) {
    // Until the jump is over, records do not snap the figure to the battle's position.
    moveJump(record).SetEndDelegate(&TweenJump::Remove);
}
