#pragma once

#include "platform/animation/skeleton.h"

/// A hero, monster, lord or tomb on a screen, on the map or in battle: the game's named animations, tints and fitting
/// on top of a `Skeleton`.
class ObjectRig : public Component {
public:
    /// Those before `LoopAni` loop.
    NESTED_ENUM(Animation, int, None, idle, run, run2, LoopAni, attack, attack2, attack22, attack3, attack32, attack4,
                attack42, attack5, attack52, attack6, attack62, victory, all_stun_t5, jump, Size);

    /// A new, empty figure below `parent`.
    static ObjectRig& Create(Node& parent);

    // `target` is the widget just above which the figure is drawn; without one it is drawn where its node is.
    void Init(std::string_view path, std::string_view name, Animation initAni, Handle<Widget> target);
    /// With `del`, the caller decides what follows each finished animation.
    void Init(std::string_view path, std::string_view name, std::string_view skinName, Animation initAni,
              Handle<Widget> target, Skeleton::CompleteHandler del = {});
    /// Plays `initAni` once and then loops `loopAni`.
    void Init(std::string_view path, std::string_view name, std::string_view initAni, std::string_view initSkin,
              std::string_view loopAni, std::string_view loopSkin, Handle<Widget> target);
    void SetNpc(std::string_view path, std::string_view name, std::string_view skin, std::string_view animation,
                Handle<Widget> target);
    void SetDefaultRig(Handle<Widget> target);

    void ChangeSkinAnimation(std::string_view skin, Animation ani, bool isInit);
    void ChangeSkinAnimation(std::string_view skin, std::string_view ani, bool isInit);
    /// The first animation whose name begins `ani`, and the rest of `ani`.
    static std::pair<Animation, std::string> DivideFeatureAnimation(std::string_view ani);
    void Reset();
    void ChangeFeature(std::string_view skinName);
    /// Every animation's name gets this suffix from now on.
    void ChangeFeatureAnimation(std::string_view featureAnimation);

    /// The running animation starts over only when `set`. Throws when the rig lacks it.
    void ChangeAnimation(Animation ani, bool set = false);
    Animation GetCurrentAnimation() const { return _curAni; }
    void SetWin() { LoopForGood(Animation::victory); }
    void SetLose() { LoopForGood(Animation::idle); }
    void SetRun();
    void SetRunAnimationTimeScale(float scale);
    // These handlers last until the next rebuild.
    void BuildAnimationComplete(Skeleton::CompleteHandler handler) {
        GetSkeleton().OnComplete(*this, std::move(handler));
    }
    void BuildAnimationEvent(Skeleton::EventHandler handler) { GetSkeleton().OnEvent(*this, std::move(handler)); }

    void SetDeath(bool isPlayer, bool isRaidBoss);
    void SetDeathAutoDestroy(bool isPlayer);

    /// With a `time`, the standing tint returns after it.
    void ChangeColor(Color color, float time);
    void ResetColor();
    void SetPoison(bool isPoison);
    void SetDarkness(bool isDarkness);

    void SetFlipX(bool flip) { GetSkeleton()._flipX = flip; }
    void SetFlipY(bool flip) { GetSkeleton()._flipY = flip; }
    /// Shrinks the figure into a box.
    void SetScale(float pixelSizeX, float pixelSizeY);
    void SetScaleSquare(float pixelSize) { SetScale(pixelSize, pixelSize); }
    /// Also enlarges.
    void SetScaleSquareFix(float pixelSize);
    void ChangeLocalScale(float scale) { GetNode().SetScale({scale, scale, 1}); }
    void SetRenderQValue(int value);
    int GetRenderQValue() const { return _renderQValue; }
    /// The widget just above which it draws; none when it draws where its node is.
    const Widget* GetTarget() const { return _target.Get(); }

    Skeleton& GetSkeleton() const { return GetNode().GetOrAdd<Skeleton>(); }

private:
    void Bind(std::string_view path, std::string_view name, Handle<Widget> target, int renderQValue);
    void Play(Animation ani, const std::string& name, bool loops);
    void LoopForGood(Animation ani);
    void CompleteAnimation(const std::string& finished);
    void SetStandingTint(bool isOn, Color tint);

    std::string _dataPath;
    std::string _dataName;
    std::string _skin;
    Handle<Widget> _target;
    Animation _curAni = Animation::idle;
    int _renderQValue = 1;
    float _runAnimationTimeScale = 1;
    bool _isPoison = false;
    bool _isDarkness = false;
    bool _isDeath = false;
    /// Whether `CompleteAnimation` hears the skeleton.
    bool _returnsToIdle = false;
    std::string _changeFeatureAnimation;
    std::optional<float> _orgScale;
    std::string _characterAniLoop;
    std::string _characterSkinLoop;
};
