/*
 * Small components that move or end their node over time: a banner carousel, a sliding side panel,
 * a shake and a timed removal. The first two work in steps, where a delayed call starts a tween
 * and the end of the tween sets up what follows. The other two count down by the frame time in
 * `OnUpdate`.
 */
#include "ui/motion/animation_widgets.h"

#include "platform/engine/engine.h"
#include "platform/runtime/random.h"
#include "platform/widgets/grid.h"
#include "state/game_data.h"

REGISTER_COMPONENT(CycleAnimation);
REGISTER_COMPONENT(ShowCloseAnimation);
REGISTER_COMPONENT(Shaking);
REGISTER_COMPONENT(TimeBomb);

namespace {

constexpr float kBannerPauseSeconds = 5;
constexpr float kBannerSlideSeconds = 1;
constexpr float kBannerWidth = 286;

constexpr float kFirstSlideDelay = 0.5f;
constexpr float kSidePanelSlideSeconds = 0.3f;
constexpr Vec3 kSidePanelTravel{265, 0};

Vec3 PointInUnitSphere() {
    const auto coordinate = [] { return Random::Instance().Range(-1, 1); };
    // This starting point has a length of about 1.73, so at least one draw is made; draws longer
    // than 1 are thrown away.
    Vec3 point = Vec3::One();
    while (point.Length() > 1) point = {coordinate(), coordinate(), coordinate()};
    return point;
}

}  // namespace

void CycleAnimation::StartAnim() {
    _isLoop = GetNode().ChildCount() > 1;
    if (!_isLoop) return;
    if (_twenner) _twenner->SetEnabled(true);
    GetNode().Get<Grid>().Reposition();
    // A second start while a turn is already waiting must not queue another, or the banners would
    // move on twice.
    if (!IsDelayed(&CycleAnimation::Roll)) Delay(kBannerPauseSeconds, &CycleAnimation::Roll);
}

void CycleAnimation::StopAnim() {
    if (_twenner) _twenner->SetEnabled(false);
    _isLoop = false;
    CancelDelayed(&CycleAnimation::Roll);
}

void CycleAnimation::Roll() {
    // `StartAnim` counts hidden banners too, but here only the visible ones matter. With fewer
    // than two of them no further turn is planned until the next start.
    if (GetNode().Children().CountIf([](const Node* banner) { return banner->IsActive(); }) <= 1) return;
    const Vec3 place = GetNode().Position();
    TweenPosition::Begin(GetNode(), kBannerSlideSeconds, {-kBannerWidth, place.y, place.z})
        .OnFinished(WhileAlive([this] { OnFinished(); }));
}

void CycleAnimation::OnFinished() {
    Node& grid = GetNode();
    // The banner that has just slid out goes to the back: A B C becomes B C A. The grid is laid
    // out and put back from -286 to 0 in the same call, so the picture doesn't jump.
    if (Node* first = grid.Children().Find([](const Node* banner) { return banner->IsActive(); }))
        first->SetParent(&grid);
    grid.Get<Grid>().Reposition();
    grid.SetX(0);
    // After `StopAnim` the flag is false, so a slide that ends later plans no new turn.
    if (_isLoop) Delay(kBannerPauseSeconds, &CycleAnimation::Roll);
}

void ShowCloseAnimation::OnStart() {
    using enum GameData::BannerState;
    GameData::BannerState& state = GameData::Instance()._isShowOtherSildeBtn;
    // The first time, the panel starts hidden and slides in after half a second. Later panels find
    // `Show` and are put 265 to the left at once, without a slide.
    if (state == First) {
        Delay(kFirstSlideDelay, &ShowCloseAnimation::Roll);
        state = Show;
        return;
    }
    if (state == Show) GetNode().SetPosition(GetNode().Position() - kSidePanelTravel);
    SetShown(state == Show);
}

void ShowCloseAnimation::Roll() {
    // Shown lies to the left of hidden: a panel hidden at x 400 is shown at 135. The flag turns
    // only when the slide has ended.
    const Vec3 goal = GetNode().Position() + (_isShow ? kSidePanelTravel : -kSidePanelTravel);
    TweenPosition::Begin(GetNode(), kSidePanelSlideSeconds, goal).OnFinished(WhileAlive([this] {
        SetShown(!_isShow);
    }));
}

void ShowCloseAnimation::SetShown(bool isShow) {
    _isShow = isShow;
    Find("Arrow").SetActive(isShow);
    Find("Arrow2").SetActive(!isShow);
}

void Shaking::StartShaking(float time, float shakeAmount) {
    _shaking = true;
    _time = time;
    _shakeAmount = shakeAmount;
}

void Shaking::StopShaking() {
    _shaking = false;
    _time = 0;
    GetNode().SetPosition(_originalPos);
}

void Shaking::Freeze(bool freezeX, bool freezeY, bool freezeZ) {
    _freezeX = freezeX;
    _freezeY = freezeY;
    _freezeZ = freezeZ;
}

void Shaking::OnUpdate() {
    if (!_shaking) return;
    if (_time <= 0) return StopShaking();
    const Vec3 jolt = PointInUnitSphere() * _shakeAmount;
    // Each jolt is measured from the original place, so jolts never add up. An amount of 0.7 moves
    // the node by 0.7 at most.
    GetNode().SetPosition(_originalPos + Vec3(_freezeX ? 0 : jolt.x, _freezeY ? 0 : jolt.y, _freezeZ ? 0 : jolt.z));
    _time -= Time().delta;
}

void TimeBomb::OnUpdate() {
    if (!_isStart) return;
    _time -= Time().delta;
    // A time of zero or less destroys the node on the next update.
    if (_time > 0) return;
    _isStart = false;
    GetNode().Destroy();
}
