/*
 * Loads a rig into the node's skeleton and drives its animation, tint, size and drawing order. A
 * rig's path and name are bound first, then the skeleton is rebuilt from them, and only then does
 * an animation start. A rebuild drops the handlers, so it hooks up the completion handler again,
 * which leads one-shot animations on to a stored loop or to idle. Death swaps in a tomb and blocks
 * later animation changes.
 */
#include "ui/rigs/object_rig.h"

#include "app/sound/sound_manager.h"
#include "foundation/log.h"
#include "ui/rigs/render_queue.h"

REGISTER_COMPONENT(ObjectRig);

namespace {

// Path and name are joined without a separator, so the slash belongs here.
constexpr std::string_view kRigFolder = "Rig/";
constexpr std::string_view kNormalSkin = "normal";
constexpr Color kPoisonColor{0, 1, 0};
constexpr Color kDarknessColor = Color::Rgb(0x66027B);

}  // namespace

ObjectRig& ObjectRig::Create(Node& parent) { return parent.AddChild("Rig").Add<ObjectRig>(); }

// Only records what to load; the skeleton changes at the next `Reset`.
void ObjectRig::Bind(std::string_view path, std::string_view name, Handle<Widget> target, int renderQValue) {
    // Taken at the first binding only, so a later fitted scale is not mistaken for the original.
    if (!_orgScale) _orgScale = GetNode().Scale().x;
    _dataPath = path;
    _dataName = name;
    _target = std::move(target);
    // Needs `_target` in place, since that decides how the value is used.
    SetRenderQValue(renderQValue);
}

void ObjectRig::Init(std::string_view path, std::string_view name, Animation initAni, Handle<Widget> target) {
    Init(path, name, kNormalSkin, initAni, std::move(target));
}

void ObjectRig::Init(std::string_view path, std::string_view name, std::string_view skinName, Animation initAni,
                     Handle<Widget> target, Skeleton::CompleteHandler del) {
    Bind(path, name, std::move(target), 1);
    ChangeSkinAnimation(skinName, initAni, true);
    if (!del) return;
    // `ChangeSkinAnimation` has just turned this on and `Reset` has hooked up the default handler,
    // so both are overridden afterwards.
    _returnsToIdle = false;
    BuildAnimationComplete(std::move(del));
}

void ObjectRig::Init(std::string_view path, std::string_view name, std::string_view initAni, std::string_view initSkin,
                     std::string_view loopAni, std::string_view loopSkin, Handle<Widget> target) {
    Bind(path, name, std::move(target), 1);
    // An `initAni` without a suffix would otherwise keep the one from an earlier animation.
    _changeFeatureAnimation.clear();
    _characterAniLoop = loopAni;
    _characterSkinLoop = loopSkin;
    ChangeSkinAnimation(initSkin.empty() ? kNormalSkin : initSkin, initAni.empty() ? "victory" : initAni, true);
}

// The animation name goes straight to the skeleton, so it need not belong to `Animation`, and
// `_curAni` stays as it was. The return to idle stays off after `Reset`.
void ObjectRig::SetNpc(std::string_view path, std::string_view name, std::string_view skin, std::string_view animation,
                       Handle<Widget> target) {
    Bind(path, name, std::move(target), _renderQValue);
    _skin = skin;
    Reset();
    GetSkeleton().SetAnimation(0, animation, true);
}

void ObjectRig::SetDefaultRig(Handle<Widget> target) {
    SetNpc(kRigFolder, "Stranger", kNormalSkin, "idle", std::move(target));
}

// Without `isInit` the skin is only recorded and waits for the next `Reset`.
void ObjectRig::ChangeSkinAnimation(std::string_view skin, Animation ani, bool isInit) {
    Log::Normal(Format("ChangeSkinAnimation - {0},{1}", _dataPath, _dataName));
    _skin = skin;
    if (isInit) Reset();
    ChangeAnimation(ani, true);
    // Must follow `Reset`, which turns it off.
    _returnsToIdle = true;
}

void ObjectRig::ChangeSkinAnimation(std::string_view skin, std::string_view ani, bool isInit) {
    auto [animation, feature] = DivideFeatureAnimation(ani);
    if (!feature.empty()) _changeFeatureAnimation = std::move(feature);
    ChangeSkinAnimation(skin, animation, isInit);
}

// Shorter names come first in the enum, so "attack22" gives `attack` and "22", which
// `ChangeAnimation` joins to "attack22" again. No match gives `None` and an empty suffix.
std::pair<ObjectRig::Animation, std::string> ObjectRig::DivideFeatureAnimation(std::string_view ani) {
    for (const Animation candidate : EnumValues<Animation>()) {
        const std::string name = EnumName(candidate);
        const bool isPlayable = candidate != Animation::None && candidate != Animation::Size;
        if (isPlayable && ani.starts_with(name)) return {candidate, std::string(ani.substr(name.size()))};
    }
    return {Animation::None, ""};
}

// Rebuilds the skeleton from the bound path, name and skin. A missing rig throws before the old
// skeleton is touched. No animation is started here; that is left to the caller.
void ObjectRig::Reset() {
    const Shared<Rig> rig = FindAsset<Rig>(_dataPath + _dataName);
    if (!rig) throw Error("There is no rig " + _dataPath + _dataName);
    GetSkeleton().Load(rig, _skin);
    // The old skeleton goes with its tint.
    GetSkeleton()._tint = Color::White();
    _returnsToIdle = false;
    BuildAnimationComplete([this](const std::string& finished) { CompleteAnimation(finished); });
    // The sounds' handlers need hooking up again as well.
    if (auto* sounds = GetNode().TryGet<RigSoundAttach>()) sounds->Listen();
}

void ObjectRig::ChangeFeature(std::string_view skinName) {
    _skin = skinName;
    Reset();
    _returnsToIdle = true;
}

void ObjectRig::ChangeFeatureAnimation(std::string_view featureAnimation) {
    _changeFeatureAnimation = featureAnimation;
    // Forced, because the enum value is unchanged although the full name is new.
    ChangeAnimation(_curAni, true);
}

void ObjectRig::ChangeAnimation(Animation ani, bool set) {
    if (ani != _curAni || set) Play(ani, EnumName(ani) + _changeFeatureAnimation, ani < Animation::LoopAni);
}

void ObjectRig::Play(Animation ani, const std::string& name, bool loops) {
    // Keeps late calls from replacing the tomb's animation.
    if (_isDeath) return;
    _curAni = ani;
    Skeleton& skeleton = GetSkeleton();
    skeleton.ClearTrack(0);
    if (!skeleton.HasAnimation(name))
        throw Error(Format("Animation not found: {0},{1},{2}", name, _dataName, _changeFeatureAnimation));
    skeleton.SetAnimation(0, name, loops);
    // Set on each change, so that the running speed does not carry over to other animations.
    skeleton._timeScale = ani == Animation::run ? _runAnimationTimeScale : 1;
}

// Goes around `ChangeAnimation`, which would play `victory` just once, and stops the completion
// handler from returning to idle.
void ObjectRig::LoopForGood(Animation ani) {
    _returnsToIdle = false;
    Play(ani, EnumName(ani) + _changeFeatureAnimation, true);
}

// Leaves out the feature suffix.
void ObjectRig::SetRun() { Play(Animation::run, EnumName(Animation::run), true); }

void ObjectRig::SetRunAnimationTimeScale(float scale) {
    _runAnimationTimeScale = scale;
    if (_curAni == Animation::run) GetSkeleton()._timeScale = scale;
}

void ObjectRig::CompleteAnimation(const std::string& finished) {
    if (!_returnsToIdle || _isDeath) return;
    // The exchange empties the stored name, so the hand-over to the loop happens once; later
    // endings take the idle path below.
    if (!_characterAniLoop.empty())
        return ChangeSkinAnimation(_characterSkinLoop, std::exchange(_characterAniLoop, ""), false);
    // A finished "attack" goes to idle, while "run" goes on looping. A name that does not parse,
    // as a suffixed one may not, counts as ended too.
    const Animation ani = TryParseEnum<Animation>(finished).value_or(Animation::None);
    if (ani == Animation::None || ani > Animation::LoopAni) ChangeAnimation(Animation::idle);
}

// No method here clears `_isDeath`. `Play` now refuses, so the tomb's animation and time scale are
// set on the skeleton directly.
void ObjectRig::SetDeath(bool isPlayer, bool isRaidBoss) {
    _isDeath = true;
    _changeFeatureAnimation.clear();
    ResetColor();
    Bind(kRigFolder, isRaidBoss && !isPlayer ? "BossTomb" : "Tomb", _target, _renderQValue);
    _skin = isPlayer ? "player" : "enemy";
    Reset();
    GetSkeleton().SetAnimation(0, "idle", false);
    GetSkeleton()._timeScale = 1;
}

void ObjectRig::SetDeathAutoDestroy(bool isPlayer) {
    SetDeath(isPlayer, false);
    // Comes after `SetDeath`, whose `Reset` hooks up the default handler. The tomb's animation
    // does not loop, so its end removes the node.
    BuildAnimationComplete([this](const std::string&) { GetNode().Destroy(); });
}

void ObjectRig::ChangeColor(Color color, float time) {
    GetSkeleton()._tint = color;
    if (time > 0) Delay(time, &ObjectRig::ResetColor);
}

void ObjectRig::ResetColor() {
    // Poison wins when both states are on.
    GetSkeleton()._tint = _isPoison ? kPoisonColor : _isDarkness ? kDarknessColor : Color::White();
}

// The flag is stored before the call, so `ResetColor` already sees the new state: ending poison on
// a darkened figure brings back the dark tint.
void ObjectRig::SetPoison(bool isPoison) { SetStandingTint(_isPoison = isPoison, kPoisonColor); }
void ObjectRig::SetDarkness(bool isDarkness) { SetStandingTint(_isDarkness = isDarkness, kDarknessColor); }

void ObjectRig::SetStandingTint(bool isOn, Color tint) {
    if (isOn) return ChangeColor(tint, 0);
    // Any other tint, such as the flash of a hit, is left to its own reset.
    if (GetSkeleton()._tint == tint) ResetColor();
}

// The side that overflows by more pixels sets the scale: 200 by 100 in a box of 100 by 100
// overflows by 100 and 0, giving 100 / 200 = 0.5. A figure that fits gets its original scale back.
void ObjectRig::SetScale(float pixelSizeX, float pixelSizeY) {
    const Vec2 size = GetSkeleton().Bounds().Size();
    const Vec2 overflow = size - Vec2{pixelSizeX, pixelSizeY};
    if (overflow.x <= 0 && overflow.y <= 0) return ChangeLocalScale(_orgScale.value_or(GetNode().Scale().x));
    ChangeLocalScale(overflow.x > overflow.y ? pixelSizeX / size.x : pixelSizeY / size.y);
}

void ObjectRig::SetScaleSquareFix(float pixelSize) {
    const Rect bounds = GetSkeleton().Bounds();
    // Empty bounds would divide by zero. The longer side decides: 50 by 100 fitted to 200 gives 2.
    if (!bounds.IsEmpty()) ChangeLocalScale(pixelSize / std::max(bounds.Width(), bounds.Height()));
}

void ObjectRig::SetRenderQValue(int value) {
    _renderQValue = value;
    // With a target the value is an offset from that widget, otherwise a render queue.
    _target ? GetSkeleton().SortAt(*_target, value) : SortAtRenderQueue(GetSkeleton(), value);
}
