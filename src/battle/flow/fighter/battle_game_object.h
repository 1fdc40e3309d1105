#pragma once

#include "battle/engine/battle_action_format.h"
#include "battle/engine/fighter/battle_object.h"
#include "battle/flow/fighter/battle_stage.h"
#include "design/core/battle/design_skill.h"
#include "design/core/battle/design_skill_effect.h"

class ObjectRig;
class RigFollower;
class TweenJump;
struct DesignFightFunctionData;

/// One fighter on the battlefield: its figure, hit-point bar and effects. It decides nothing, and only shows the
/// records that the scene hands it.
class BattleGameObject : public ViewComponent {
public:
    using TombType = DesignSkillData::TombType;
    using EffectTimming = DesignSkillEffectData::EffectTimming;

    struct Placement {
        int slot = 0;
        float posY = 0;
        int depth = 0;
        /// How many fighters the side began with.
        int maxObjectCount = 0;
    };
    /// What one record does to this fighter. Damage is positive and healing negative.
    struct Blow {
        bool isCritical = false;
        Decimal damage;
        /// For the attacker: how far its bullets fly.
        float attackDistance = 0;
    };

    /// The server sends both records of a fighter, the unused one with design id 0.
    static void initDataBattleObject(BattleObject& obj);
    static float StartX(bool isPlayer1, int slot, int maxObjectCount);

    BattleGameObject(BattleStage stage, TombType tombType) : _tombType(tombType), _stage(std::move(stage)) {}
    void initialize(const Shared<BattleObject>& battleObj, const Placement& placement);
    const BattleObject& Fighter() const { return *_battleObj; }
    bool IsDead() const { return _isDeath; }
    /// Takes a snapshot, unless it has a newer one.
    void setBattleObjectData(const Shared<BattleObject>& data);
    void death();
    /// Drops the effects and takes the last pose. After a skip the losers have had no time to fall.
    void EndBattle(bool hasWon, bool isSkipped);
    /// Destroys the buffs' lasting effects on this fighter.
    void HideAllSkillEffectRefEffect();
    /// Takes down everything that hangs on the figure.
    void RemoveAllTargetEffect();

    // Walking is a budget of seconds that the frames spend. A replay grants a whole walk at once, and a live battle
    // one tick of it at a time.
    void move(const BattleActionFormat& record);
    void movePosition(Decimal timeTerm);
    void move2(const BattleActionFormat& record);
    void addRemainMoveValue(Decimal timeTerm);
    void movePosition2(Decimal deltaTime);

    void normalAttack(bool isOwner, const Blow& blow);
    void skill(bool isOwner, const DesignSkillData& skill, const DesignFightFunctionData& function, const Blow& blow);
    /// Shows `amount` as `divideCount` floating numbers, `divideTerm` seconds apart.
    void createDamageLabel(bool isCritical, Decimal amount, int divideCount = 1, float divideTerm = 0);
    /// `reactions` are the fight functions of the buffs that answered a hit.
    void CreateSkillEffect(EffectTimming timming, const DesignFightFunctionData& function,
                           const List<int>& reactions = {}, float attackDistance = 0);
    void RemoveSkillEffect(const DesignFightFunctionData& function);
    void CreateChainEffect(Node& form, float time);

private:
    void OnUpdate() override;
    MonsterBossType BossType() const;
    void LoadFigure();
    void SetDepth(int depth);
    /// The raid boss fills the field, so it comes to the front only to strike.
    void ChangeRaidBossMotionDepth(bool isIdle);
    /// Where the fighter's row lies on the screen.
    float RowY() const;
    void updateHp();
    void Fall();
    void SetSummonDestroy();

    void PlayGait(bool isWalking);
    void Walk(Decimal seconds);
    TweenJump& moveJump(const BattleActionFormat& record);
    void moveJump2(const BattleActionFormat& record);

    void CastSkill(const DesignSkillData& skill, const DesignFightFunctionData& function, const Blow& blow);
    void SufferSkill(const DesignSkillData& skill, const DesignFightFunctionData& function, const Blow& blow);
    void ApplyRunSpeed(const DesignFightFunctionData& buff);
    void SkillHitShaking(const DesignSkillData& skill);
    void CreateHit();
    void CreateBulletAttackEffect(float distance, const DesignSkillEffectData* effect);
    Node& RootOf(const DesignSkillEffectData& effect) const;
    void ShowEffect(const DesignSkillEffectData& effect);
    void PlaceEffect(Node& object, const DesignSkillEffectData& effect) const;
    void KeepInOrder(Node& object, const DesignSkillEffectData& effect) const;
    void TurnToSide(Node& object, const DesignSkillEffectData& effect) const;
    void Tint(int colorEffect);

    TombType _tombType;
    BattleStage _stage;
    Shared<BattleObject> _battleObj;
    Handle<Widget> _rigTarget;
    Handle<ObjectRig> _objectRig;
    Handle<RigFollower> _damageFollower;
    Handle<Node> _effectRoot;
    Handle<Slider> _hpSlider;
    Decimal _remainMoveValue;
    ActionTypes::ACTION_TYPE_1_MOVE_TYPE_2 _moveType = ActionTypes::ACTION_TYPE_1_MOVE_TYPE_2_NONE;
    float _posY = 0;
    int _depth = 0;
    float _particleScale = 1;
    bool _isDeath = false;
    bool _isRaidBoss = false;
};
