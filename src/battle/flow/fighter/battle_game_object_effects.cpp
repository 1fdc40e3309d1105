/*
 * Turns the blows and buffs that reach a fighter into animations, sounds, floating numbers, tints
 * and effects. normalAttack and skill write to the battle log and then split by whether the
 * fighter deals or takes the blow; both sides of a skill go through CreateSkillEffect, which picks
 * the effects of that moment and sends them down the bullet path or to ShowEffect. Lasting effects
 * are found again by node name under the root that RootOf gives, so showing and removing must
 * agree on both. Labels, hits, bullets, chains and new skill effects are skipped once the fighter
 * is dead.
 */
#include "app/scene_director.h"
#include "app/sound/sound_manager.h"
#include "battle/engine/functions/base_fight_function.h"
#include "battle/flow/battle_skill_effect_ref.h"
#include "battle/flow/fighter/battle_chain.h"
#include "battle/flow/fighter/battle_game_object.h"
#include "battle/flow/fighter/battle_log.h"
#include "battle/flow/scene/battle_scene.h"
#include "design/core/battle/design_fight_function.h"
#include "design/table_manager.h"
#include "foundation/log.h"
#include "foundation/util.h"
#include "platform/animation/tween.h"
#include "ui/controls/one_shot_effect.h"
#include "ui/motion/animation_sequence.h"
#include "ui/motion/animation_widgets.h"
#include "ui/rigs/object_rig.h"
#include "ui/rigs/render_queue.h"
#include "ui/rigs/rig_followers.h"

namespace {

using FunctionKind = BaseFightFunction::eBattleSkillType;
using EffectPosition = DesignSkillEffectData::Position;

// Compared with the number from getFightType, so the values 1 to 3 have to match the unit data.
enum FighterStyle { kTankStyle = 1, kMeleeStyle, kBowStyle };
enum ColorEffect { kFlashRed = 1, kPoisoned, kFlashBlue, kDarkened };
constexpr float kFlashSeconds = 0.2f;
constexpr float kBulletSeconds = 0.16f;
/// Never shown on a target.
constexpr int kAttackerOnlyEffect = 4;
/// Where effects that keep their own place in the picture's order are drawn: above the battlefield's picture for
/// screen-wide ones, above the fighter's shadow for a fighter's own.
constexpr int kScreenEffectRenderQ = 17, kSelfEffectRenderQ = 2;

FunctionKind KindOfFunction(const DesignFightFunctionData& function) {
    return static_cast<FunctionKind>(function._type);
}

List<Shared<DesignSkillEffectData>> EffectsOf(const DesignFightFunctionData& function,
                                              DesignSkillEffectData::EffectTimming timming) {
    // An id without a row gives null and drops out here, so callers can use every effect without a
    // test.
    return function._skillEffectList.Map([](int id) { return Tables().getSkillEffect(id); })
        .Where([&](const auto& effect) { return effect && effect->_effectTimming == timming; });
}

// The suffix keeps a lasting effect apart from a one-shot of the same name under the same root, as
// PlaceEffect gives the one-shot the bare effect name.
std::string LastingName(const DesignSkillEffectData& effect) { return effect._effectName + "Buff"; }

void LogAdded(const DesignSkillEffectData& effect) {
    Log::Normal(Format("effect Add {0}  {1}", effect._id, EnumName(effect._effectTimming)));
}

void PlayEffectSound(const DesignSkillEffectData& effect) {
    if (!effect._soundName.empty()) SoundManager::Instance().PlayBattleSE(effect._soundFolder, effect._soundName);
}

}  // namespace

void BattleGameObject::normalAttack(bool isOwner, const Blow& blow) {
    SoundManager& sounds = SoundManager::Instance();
    _stage._battleLog->Write(*_battleObj, "[NORMAL {0}] : {1}", isOwner ? "ATTACK" : "HIT",
                             BattleLog::Amount(blow.damage, blow.isCritical));
    // The number floats over the one who is hit; for the attacker it goes to the log alone.
    if (!isOwner) {
        createDamageLabel(blow.isCritical, blow.damage);
        CreateHit();
        Tint(kFlashRed);
        return sounds.PlaySE(Sound::SE___Battle_Attacked);
    }
    _objectRig->ChangeAnimation(ObjectRig::Animation::attack);
    switch (_battleObj->Unit().getFightType()) {
    case kTankStyle: return sounds.PlaySE(Sound::SE___Battle_AttackTanker);
    case kMeleeStyle: return sounds.PlaySE(Sound::SE___Battle_AttackMelee);
    case kBowStyle:
        // Without an effect row the bullet takes the common layout and sound.
        CreateBulletAttackEffect(blow.attackDistance, nullptr);
        return sounds.PlaySE(Sound::SE___Battle_AttackBow);
    default: return;
    }
}

void BattleGameObject::skill(bool isOwner, const DesignSkillData& skill, const DesignFightFunctionData& function,
                             const Blow& blow) {
    _stage._battleLog->Write(*_battleObj, "[SKILL {0}] : [[FFFF00]{1}[-]/{2}] {3}", isOwner ? "OWNER" : "HIT",
                             Tables().String(skill._name), function._index,
                             BattleLog::Amount(blow.damage, blow.isCritical));
    isOwner ? CastSkill(skill, function, blow) : SufferSkill(skill, function, blow);
}

void BattleGameObject::CastSkill(const DesignSkillData& skill, const DesignFightFunctionData& function,
                                 const Blow& blow) {
    if (!skill._changeFeature.empty()) _objectRig->ChangeFeature(skill._changeFeature);
    if (!skill._changeFeatureAnimation.empty()) _objectRig->ChangeFeatureAnimation(skill._changeFeatureAnimation);
    // A text that names no animation leaves the current one running.
    if (const auto animation = TryParseEnum<ObjectRig::Animation>(skill._actionAnimation))
        _objectRig->ChangeAnimation(*animation);
    // The damage dealt is shown on the attacker as healing: 120 is passed as -120, which the label
    // prints as +120.
    if (KindOfFunction(function) == FunctionKind::Vampire) createDamageLabel(blow.isCritical, -blow.damage);
    if (KindOfFunction(function) == FunctionKind::Buff) ApplyRunSpeed(function);
    CreateSkillEffect(EffectTimming::SkillUse, function, {}, blow.attackDistance);
}

void BattleGameObject::SufferSkill(const DesignSkillData& skill, const DesignFightFunctionData& function,
                                   const Blow& blow) {
    switch (KindOfFunction(function)) {
    case FunctionKind::PercentHeal:
        // Healing arrives as negative damage, and the number shown is held to the snapshot's
        // current hit points: -300 with 200 hit points shows +200. Positive damage ends up as zero
        // here, which gets no label.
        createDamageLabel(blow.isCritical, -std::min(Decimal(_battleObj->_curHp), std::max(Decimal(), -blow.damage)));
        break;
    case FunctionKind::ConsecutiveAttack:
        // The first value is the number of labels and the third the seconds between them, or 0.1
        // when the list is shorter. With 3 and 0.2, a damage of 90 shows 30 at 0, 0.2 and 0.4
        // seconds.
        createDamageLabel(blow.isCritical, blow.damage, ToInt32(function._valueList.Get(0)),
                          function._valueList.Count() > 2 ? function._valueList[2] : 0.1f);
        break;
    case FunctionKind::Buff: ApplyRunSpeed(function); break;
    default: createDamageLabel(blow.isCritical, blow.damage);
    }
    for (const int id : _battleObj->_actionBuffList) {
        if (const auto buff = Tables().GetDesignFightFunction(id)) {
            _stage._battleLog->Write(*_battleObj, "[ACTION BUFF] : [[FFFF00]{0}[-]] {1}",
                                     EnumName(KindOfFunction(*buff)), BattleLog::Amount(blow.damage, blow.isCritical));
        }
    }
    // The buffs that answered go along because they can hold back the skill's own effects.
    CreateSkillEffect(EffectTimming::Attack, function, _battleObj->_actionBuffList);
    SkillHitShaking(skill);
}

void BattleGameObject::ApplyRunSpeed(const DesignFightFunctionData& buff) {
    constexpr int kValuesPerEntry = 6, kRateAt = 4;
    // Values come in groups of six, with the kind first and the rate, in ten-thousandths, fifth:
    // 20000 gives a time scale of 2. A last group too short to hold a rate is not read, and of
    // several matching groups the last one wins.
    for (int entry = 0; entry + kRateAt < buff._valueList.Count(); entry += kValuesPerEntry) {
        if (ToInt32(buff._valueList[entry]) == static_cast<int>(BuffKind::move_speed_mul))
            _objectRig->SetRunAnimationTimeScale(buff._valueList[entry + kRateAt] / 10'000);
    }
}

void BattleGameObject::SkillHitShaking(const DesignSkillData& skill) {
    using enum DesignSkillData::HitShaking;
    if (skill._hitShaking == Level_1) _stage._shaking->StartShaking(0.2f, 2);
    if (skill._hitShaking == Level_2) _stage._shaking->StartShaking(0.5f, 5);
    if (skill._hitShaking == Level_3) _stage._shaking->StartShaking(1, 10);
}

void BattleGameObject::createDamageLabel(bool isCritical, Decimal amount, int divideCount, float divideTerm) {
    // The count is tested here because the amount is divided by it below. An amount that becomes 0
    // as a whole number gets no label.
    if (_isDeath || ToInt64(amount) == 0 || !SceneDirector::GetCurScene<BattleScene>() || divideCount < 1) return;
    const bool isHeal = amount < 0;
    const Node& prefab = isHeal ? *(isCritical ? _stage._prefabHealCriticalLabel : _stage._prefabHealLabel)
                                : *(isCritical ? _stage._prefabCriticalLabel : _stage._prefabDamageLabel);
    const char* clip = isHeal ? (isCritical ? "Ani_FontCriticalHeal" : "Ani_FontHeal")
                              : (isCritical ? "Ani_FontCritical" : "Ani_FontDamage");
    // Every part shows the same whole number: 100 in three parts reads 33 three times.
    const std::int64_t share = ToInt64(amount / Decimal(divideCount));
    const bool followsFigure = _damageFollower && _damageFollower->IsActive();
    for (int part = 0; part < divideCount; ++part) {
        Node& parent = followsFigure ? *_effectRoot : GetNode();
        Node& label = Instantiate(prefab, &parent);
        // The label is made under the fighter to start at its place, then handed to the prefab's
        // own parent, so it no longer moves with the fighter.
        if (!followsFigure) label.SetParentKeepingWorldPosition(_stage._prefabDamageLabel->Parent());
        label.SetName("DamageLabel");
        // Healing gets its plus sign here: a share of -250 reads +250, while 250 reads 250.
        View(label).SetText("Label", Format(share < 0 ? "+{0}" : "{0}", std::abs(share)));
        label.Add<AnimationSequence>().PlaySequence(clip, static_cast<float>(part) * divideTerm);
    }
}

void BattleGameObject::CreateHit() {
    if (!_isDeath)
        PlayOneShotEffect(*FindAsset<Layout>("FxData/Prefab_Hit"), *_effectRoot, "FxDestroy", EffectClip::OwnOnly)
            .SetName("Hit");
}

void BattleGameObject::CreateBulletAttackEffect(float distance, const DesignSkillEffectData* effect) {
    if (_isDeath) return;
    // Comes before the search for the layout, so the shot is heard even when no layout is found.
    effect ? PlayEffectSound(*effect) : SoundManager::Instance().PlayBattleSE("Common/", "Battle_AttackBow");
    const auto layout =
        FindAsset<Layout>(effect ? effect->_effectFolder + effect->_effectName : "FxData/Prefab_Bullet");
    if (!layout) return;

    // The bullet is scaled with the fighter, which this makes up for.
    const Decimal span(distance);
    // A distance of 300 gives 360 for a fighter of size 0.8 and 240 for one of size 1.2; scaled by
    // the fighter, both come to 288.
    const float length = std::trunc((span + span * (1 - _battleObj->Unit()._sizeRatio)).ToFloat());
    Node& bullet = layout->Instantiate(_effectRoot.Get());
    // The head flies toward negative x, so bullets from the player's side, on the left, are
    // mirrored to fly right.
    if (_battleObj->_isPlayer1) bullet.SetScale({-1, 1, 1});
    if (Node* head = bullet.TryFind("Head")) TweenPosition::Begin(*head, kBulletSeconds, {-length, 0});
    Widget& trail = bullet.Find<Widget>("Bullet");
    trail.SetWidth(length);
    // The callback destroys the trail's parent, which takes head and trail away together. For this
    // the trail has to be a direct child of the layout's root.
    trail.GetNode().Add<AnimationSequence>().PlaySequence(_battleObj->_isPlayer1 ? "Bullet_player" : "Bullet_enemy",
                                                          [](Node& obj) { obj.Parent()->Destroy(); });
}

void BattleGameObject::CreateSkillEffect(EffectTimming timming, const DesignFightFunctionData& function,
                                         const List<int>& reactions, float attackDistance) {
    // A function without effects of its own returns before the reactions are looked at, so their
    // Resist effects do not appear either.
    if (_isDeath || function._skillEffectList.empty()) return;
    List<Shared<DesignFightFunctionData>> buffs;
    for (const int id : reactions) {
        const auto buff = Tables().GetDesignFightFunction(id);
        // A buff that is listed twice answers once.
        if (!buff || buffs.Contains(buff)) continue;
        buffs.Add(buff);
        // No reactions are passed on, so the recursion ends one level down.
        CreateSkillEffect(EffectTimming::Resist, *buff);
    }
    for (const auto& effect : EffectsOf(function, timming)) {
        if (timming == EffectTimming::Attack && effect->_id == kAttackerOnlyEffect) continue;
        if (effect->_position == EffectPosition::Bullet) {
            // A bullet plays its own sound, and neither the reactions nor the tint apply to it.
            CreateBulletAttackEffect(attackDistance, &*effect);
        } else if (!buffs.Any([&](const auto& buff) { return effect->_ignoreOtherEffect.Contains(buff->_type); })) {
            // Reached when no answering buff has its type in the effect's _ignoreOtherEffect. With
            // 7 in that list, a reaction of type 7 holds back picture, sound and tint alike.
            ShowEffect(*effect);
            PlayEffectSound(*effect);
            Tint(effect->_colorEffect);
        }
    }
}

Node& BattleGameObject::RootOf(const DesignSkillEffectData& effect) const {
    // The screen roots come from the stage, so a lasting effect there is shared between fighters,
    // while _effectRoot is the fighter's own.
    if (effect._position == EffectPosition::Screen) return *_stage._effectScreenRoot;
    return effect._position == EffectPosition::Screen_Self ? *_stage._effectScreenSelfRoot : *_effectRoot;
}

void BattleGameObject::ShowEffect(const DesignSkillEffectData& effect) {
    const auto layout =
        effect._effectName.empty() ? nullptr : FindAsset<Layout>(effect._effectFolder + effect._effectName);
    if (!layout) return;
    Node& root = RootOf(effect);
    if (effect._effectTimming != EffectTimming::Time) {
        // Placed, sized and turned first: the clip grows it from there.
        Node& object = layout->Instantiate(&root);
        LogAdded(effect);
        KeepInOrder(object, effect);
        PlaceEffect(object, effect);
        TurnToSide(object, effect);
        return PlayOneShotClip(object, "FxDestroy");
    }

    // One lasting effect serves every buff that shows it, of either side.
    Node* lasting = root.TryFind(LastingName(effect));
    if (!lasting) {
        lasting = &layout->Instantiate(&root);
        LogAdded(effect);
        KeepInOrder(*lasting, effect);
        PlaceEffect(*lasting, effect);
        // Must follow PlaceEffect, which writes the bare name. Without the suffix the next buff
        // would not find this node and would create a second one.
        lasting->SetName(LastingName(effect));
    }
    // Done for a node that already exists too, so a buff on the enemy's side turns an effect that
    // the player's side put up.
    TurnToSide(*lasting, effect);
    // A new counter starts at 0 and the first buff makes it 1. With two buffs, the first RemoveRef
    // leaves 1 and the node stays.
    lasting->GetOrAdd<BattleSkillEffectRef>().AddRef();
}

void BattleGameObject::PlaceEffect(Node& object, const DesignSkillEffectData& effect) const {
    object.SetName(effect._effectName);
    // This root is not part of the fighter, so the fighter's x has to be copied.
    if (effect._position == EffectPosition::Screen_Self)
        object.SetPosition({GetNode().Position().x, _effectRoot->Position().y, 0});
    if (effect._position == EffectPosition::Self && effect._isScale) {
        // Replaces the whole scale, so TurnToSide has to come later or its mirroring would be
        // lost. A fighter scaled 1.2 with an effect size of 1.5 gives 1.8.
        object.SetScale(GetNode().Scale() * _particleScale);
        object.GetOrAdd<ParticleScaling>().SetScale(_particleScale);
    }
}

void BattleGameObject::KeepInOrder(Node& object, const DesignSkillEffectData& effect) const {
    const bool isOwn = effect._position == EffectPosition::Self;
    const Handle<Widget> target = isOwn ? _rigTarget : _stage._rigTarget;
    // Parts of the effect without a RenderQChanger are given no target here.
    for (RenderQChanger* changer : object.GetAllInChildren<RenderQChanger>()) {
        changer->GetNode().GetOrAdd<TargetRenderQChanger>().SetTarget(
            target, isOwn ? kSelfEffectRenderQ : kScreenEffectRenderQ);
    }
}

void BattleGameObject::TurnToSide(Node& object, const DesignSkillEffectData& effect) const {
    // Half a turn about the upright axis, which a flat picture shows as a mirror; turning twice keeps it turned.
    const bool isSymmetric = effect._effectName == "Prefab_Fx_Shield11" || effect._effectName == "Prefab_Fx_Shield11_1";
    // A width of 1.5 becomes -1.5, and a second call leaves it at -1.5. The two shields named
    // above are not mirrored.
    if (!_battleObj->_isPlayer1 && !isSymmetric) object.SetScale({-std::abs(object.Scale().x), object.Scale().y, 1});
}

// A number outside 1 to 4 leaves the figure as it is. The two flashes carry a time, whereas poison
// and darkness are switched off by RemoveSkillEffect.
void BattleGameObject::Tint(int colorEffect) {
    switch (colorEffect) {
    case kFlashRed: return _objectRig->ChangeColor(Color::Rgb(0xFF0000), kFlashSeconds);
    case kPoisoned: return _objectRig->SetPoison(true);
    case kFlashBlue: return _objectRig->ChangeColor(Color::Rgb(0x6BE3FF), kFlashSeconds);
    case kDarkened: return _objectRig->SetDarkness(true);
    default: return;
    }
}

void BattleGameObject::RemoveSkillEffect(const DesignFightFunctionData& function) {
    for (const auto& effect : EffectsOf(function, EffectTimming::Time)) {
        // Death or the end of the battle may have destroyed the node already, so a search that
        // finds nothing is passed over. The tint below is switched off either way.
        if (auto* lasting = RootOf(*effect).TryFind<BattleSkillEffectRef>(LastingName(*effect))) lasting->RemoveRef();
        if (effect->_colorEffect == kDarkened) _objectRig->SetDarkness(false);
        if (effect->_colorEffect == kPoisoned) _objectRig->SetPoison(false);
    }
}

void BattleGameObject::CreateChainEffect(Node& form, float time) {
    if (_isDeath) return;
    // Hanging under _effectRoot, the chain also goes when RemoveAllTargetEffect clears that root,
    // even if its time is not up.
    Node& object = Instantiate("FxData/Prefab_Chain", _effectRoot.Get());
    object.SetPosition({0, 50, 0});
    BattleChain& chain = object.Add<BattleChain>();
    chain.SetChain(form, GetNode(), time);
    // _effectRoot follows the figure's "Hit_Point", so adding its offset lets the near end move
    // with the figure. Without an active follower the chain ends at the fighter's own position.
    if (_damageFollower && _damageFollower->IsActive()) chain.SetDamageFollower(*_effectRoot);
}
