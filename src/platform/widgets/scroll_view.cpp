/*
 * Scrolls content by moving its node and shifting the clip offset the other way, draws a bar for
 * the position, and keeps a growing text at its end. Drags, momentum, springs and direct jumps all
 * move through `MoveBy`, which keeps the two shifts in step. In `OnUpdate` a drag goes before a
 * spring and a spring before momentum, so one of them at most acts in a frame. In the node's own
 * space the content stays put while the view travels over it, and the limits and the scroll amount
 * are worked out from that.
 */
#include "platform/widgets/scroll_view.h"

#include "platform/engine/engine.h"

REGISTER_COMPONENT(ScrollView);
REGISTER_COMPONENT(ScrollBar);
REGISTER_COMPONENT(TextList);

namespace {

constexpr float kWheelStep = 90;
constexpr float kWheelStrength = 18;
/// How quickly the measured speed follows the finger, and how quickly momentum fades within and beyond the bounds.
constexpr float kSpeedSmoothing = 25;
constexpr float kFriction = 4;
constexpr float kFrictionOutside = 30;
constexpr float kRestingSpeed = 30;
// Distances up to this count as none, for overflow, for leaving the bounds and for a spring's
// arrival.
constexpr float kRestingDistance = 0.5f;
constexpr float kDragShareOutside = 0.4f;
constexpr float kBarThickness = 4;
constexpr float kBarGutter = 7;
constexpr float kShortestBar = 24;

}  // namespace

// An empty view takes its home view as content, so it has no overflow and any offset left from
// earlier scrolling can still be undone.
Rect ScrollView::ContentBounds() const { return BoundsOfChildren(GetNode(), GetNode()).value_or(HomeView()); }

Rect ScrollView::HomeView() const {
    const Rect view = GetPanel().View();
    return Rect::Around(view.Centre() - GetPanel().ClipOffset(), view.Size());
}

Vec2 ScrollView::OnItsAxes(Vec2 vector) const {
    return {_movement == Movement::Vertical ? 0 : vector.x, _movement == Movement::Horizontal ? 0 : vector.y};
}

Vec2 ScrollView::Overflow() const {
    const Vec2 excess = ContentBounds().Size() - GetPanel().ViewSize();
    return OnItsAxes({excess.x > kRestingDistance ? excess.x : 0, excess.y > kRestingDistance ? excess.y : 0});
}

Vec2 ScrollView::ConstrainOffset() const { return Constrained(Position()) - Position(); }

// Tests the content as if the node were already at `position`, without moving anything.
Vec2 ScrollView::Constrained(Vec2 position) const {
    const Vec2 shift = position - Position();
    const Rect content = ContentBounds();
    return position + OnItsAxes(GetPanel().ConstrainOffset({content.min + shift, content.max + shift}));
}

void ScrollView::MoveBy(Vec2 shift) {
    GetNode().SetPosition(GetNode().Position() + shift);
    // The shift is in the parent's space and the clip offset in the node's own, hence the inverse.
    // Without this line the view would travel along with the content.
    GetPanel().SetClipOffset(GetPanel().ClipOffset() - GetNode().LocalTransform().Inverse().ApplyToVector(shift));
}

Vec2 ScrollView::ScrollAmount() const {
    const Rect content = ContentBounds(), view = GetPanel().View();
    const Vec2 overflow = Overflow();
    // The y axis points up, so the amount is measured from the top edges. Content from -300 to 100
    // with a view from -60 to 40 overflows by 300 and gives (100 - 40) / 300 = 0.2. An axis
    // without overflow gives 0 instead of dividing by it.
    return {overflow.x > 0 ? Clamp01((view.min.x - content.min.x) / overflow.x) : 0,
            overflow.y > 0 ? Clamp01((content.max.y - view.max.y) / overflow.y) : 0};
}

void ScrollView::SetScrollAmount(Vec2 amount) {
    Stop();
    const Rect content = ContentBounds(), view = GetPanel().View();
    const Vec2 overflow = Overflow();
    MoveBy(OnItsAxes({view.min.x - content.min.x - overflow.x * Clamp01(amount.x),
                      view.max.y - content.max.y + overflow.y * Clamp01(amount.y)}));
}

void ScrollView::RestrictWithinBounds(bool atOnce) {
    const Vec2 offset = ConstrainOffset();
    // Returns before `Stop`, so momentum within the bounds goes on undisturbed.
    if (offset.Length() <= kRestingDistance) return;
    Stop();
    atOnce ? MoveBy(offset) : SpringTo(Position() + offset);
}

void ScrollView::SpringTo(Vec2 position, float strength) {
    _velocity = {};
    _spring = {position, strength};
    // A disabled view gets no updates to glide in.
    if (!IsEnabled()) MoveBy(std::exchange(_spring, std::nullopt)->target - Position());
}

void ScrollView::CentreOn(const Node& target, bool atOnce) {
    const Vec2 shift = OnItsAxes(GetPanel().View().Centre() - PositionIn(target, GetNode()));
    // Near the ends of the content the limits win, and the target stays off centre.
    const Vec2 position = Constrained(Position() + shift);
    Stop();
    atOnce ? MoveBy(position - Position()) : SpringTo(position);
}

void ScrollView::Stop() {
    _velocity = {};
    _spring.reset();
}

bool ScrollView::TakesDrag(Vec2 direction) const {
    if (Overflow() == Vec2{}) return false;
    // A vertical view counts a drag of (3, 4) as along its axis, since 4 >= 3, but not (4, 3).
    // Such a crosswise drag is refused only below another drag surface, which may want it.
    const bool isAlong = OnItsAxes(direction).Length() >= (direction - OnItsAxes(direction)).Length();
    const bool isNested = GetNode().Parent() && GetNode().Parent()->TryGetInParents<DragSurface>();
    return isAlong || !isNested;
}

void ScrollView::ListStoredFields(StoredFields& fields) {
    AddStoredFields(fields, "movement", {_movement});
    for (Handlers<>* handlers : {&onDragStart, &onDragEnd, &onStop}) handlers->ListOwners(fields);
}

void ScrollView::OnPress(bool isDown) {
    if (isDown) {
        // A press halts momentum but not a spring, which goes on until a drag starts.
        _velocity = {};
    } else if (_velocity == Vec2{} && !_spring && Overflow() != Vec2{}) {
        RestrictWithinBounds(false);
    }
}

void ScrollView::OnDragStart() {
    // `_isDragging` stays false here, so the rest of the gesture is ignored and `onDragEnd`
    // doesn't run without an `onDragStart`.
    if (Overflow() == Vec2{}) return;
    Stop();
    _isDragging = true;
    _dragged = {};
    onDragStart.Run();
}

void ScrollView::OnDrag(Vec2 delta) {
    if (!_isDragging) return;
    const Node* parent = GetNode().Parent();
    Vec2 shift = OnItsAxes(parent ? parent->WorldTransform().Inverse().ApplyToVector(delta) : delta);
    const Vec2 excess = Position() + shift - Constrained(Position() + shift);
    // Only the part of the shift beyond the bounds is slowed. A shift of 10 that ends 4 outside
    // keeps 10 - 4 * 0.6 = 7.6, and one made wholly outside keeps 4.
    shift -= (excess.Length() < shift.Length() ? excess : shift) * (1 - kDragShareOutside);
    _dragged += shift;
    MoveBy(shift);
}

void ScrollView::OnDragEnd() {
    if (std::exchange(_isDragging, false)) onDragEnd.Run();
}

void ScrollView::OnWheel(float notches) {
    if (!TakesWheel()) return;
    const Vec2 step = _movement == Movement::Horizontal ? Vec2{kWheelStep, 0} : Vec2{0, -kWheelStep};
    // Counts from the target of a running spring, so that quick notches add up: two of them go 180
    // units and not 90 from wherever the glide has got to.
    SpringTo(Constrained((_spring ? _spring->target : Position()) + step * notches), kWheelStrength);
}

void ScrollView::OnUpdate() {
    const float seconds = Time().unscaledDelta;
    if (seconds <= 0) return;
    if (_isDragging) {
        // `_dragged` gathers all shifts since the last update. While the finger rests it is zero
        // and the speed fades, so a pause before letting go leaves little momentum.
        _velocity = Lerp(_velocity, std::exchange(_dragged, {}) / seconds, SpringStep(kSpeedSmoothing));
    } else if (_spring) {
        FollowSpring();
    } else if (_velocity != Vec2{}) {
        Coast();
    }
}

void ScrollView::OnDisable() {
    // No update will finish the glide, so it ends at its target now. Neither `onStop` nor
    // `onDragEnd` runs.
    if (_spring) MoveBy(_spring->target - Position());
    Stop();
    _isDragging = false;
}

void ScrollView::Coast() {
    MoveBy(_velocity * Time().unscaledDelta);
    const bool isOutside = ConstrainOffset().Length() > kRestingDistance;
    _velocity -= _velocity * SpringStep(isOutside ? kFrictionOutside : kFriction);
    if (_velocity.Length() > kRestingSpeed) return;
    Stop();
    // Outside, `onStop` waits until the spring back has arrived. `isOutside` uses the same
    // threshold as `RestrictWithinBounds`, so that spring is sure to start.
    isOutside ? RestrictWithinBounds(false) : onStop.Run();
}

void ScrollView::FollowSpring() {
    const Vec2 way = _spring->target - Position();
    const bool hasArrived = !(way.Length() > kRestingDistance);
    // Shares of the remaining way would never quite land, so the last step takes all of it.
    MoveBy(hasArrived ? way : way * SpringStep(_spring->strength));
    if (!hasArrived) return;
    // Cleared before the handlers run, so that a spring started by one of them survives.
    Stop();
    onStop.Run();
}

void ScrollBar::Draw(DrawList& list, const DrawContext& context) {
    const ScrollView& scroll = GetNode().Get<ScrollView>();
    const Vec2 overflow = scroll.Overflow();
    if (!scroll.IsEnabled() || overflow == Vec2{} || scroll.GetMovement() == ScrollView::Movement::Free) return;
    // The bar lies just outside the view, where no row covers it.
    const bool isVertical = overflow.y > 0;
    const Vec2 gutter = isVertical ? Vec2{kBarGutter, 0} : Vec2{0, -kBarGutter};
    const auto shifted = [&](const Rect& rect) { return Rect{rect.min + gutter, rect.max + gutter}; };
    const Rect view = shifted(scroll.GetPanel().View());
    // The clip moves with the bar, which would otherwise be cut off outside the view.
    if (context.clip) list.SetClip(shifted(*context.clip));
    const float track = isVertical ? view.Height() : view.Width();
    // The bar is to its track as the view is to the content: a track of 200 with an overflow of
    // 300 gives 200 * 200 / 500 = 80. One overflow is zero here, as `Free` has returned above.
    const float length = std::max(track * track / (track + overflow.x + overflow.y), kShortestBar);
    const Vec2 travel = scroll.ScrollAmount() * (track - length);
    const Vec2 corner = isVertical ? Vec2{view.max.x - kBarThickness, view.max.y - length - travel.y}
                                   : Vec2{view.min.x + travel.x, view.min.y};
    list.Add(
        DrawSprite{.transform = context.transform,
                   .box = {corner, corner + (isVertical ? Vec2{kBarThickness, length} : Vec2{length, kBarThickness})},
                   .tint = _barColor.WithAlpha(_barColor.a * context.alpha)});
}

void TextList::Add(std::string_view paragraph) { Add(List<std::string>{std::string(paragraph)}); }

void TextList::Add(const List<std::string>& paragraphs) {
    if (paragraphs.empty()) return;
    ScrollView& scroll = GetNode().Get<ScrollView>();
    // Has to be read before the text changes the overflow. Less than one font size from the end
    // counts as being there, and so does a text that fits.
    const bool wasAtEnd = (1 - scroll.ScrollAmount().y) * scroll.Overflow().y < _label->FontSize();
    for (const std::string& paragraph : paragraphs) _paragraphs.Add(paragraph);
    while (_paragraphs.Count() > std::max(_history, 1)) _paragraphs.RemoveAt(0);
    _label->SetText(Join(_paragraphs, "\n"));
    // Dropping old paragraphs can leave the view beyond the content, so a reader who isn't
    // following is still brought within bounds.
    _followsEnd&& wasAtEnd ? scroll.SetScrollAmount({0, 1}) : scroll.RestrictWithinBounds(true);
}

void TextList::SetText(std::string_view text) {
    _paragraphs.clear();
    // The whole text counts as one paragraph of the history. An empty one adds none, or the next
    // `Add` would start with a blank line.
    if (!text.empty()) _paragraphs.emplace_back(text);
    _label->SetText(text);
    GetNode().Get<ScrollView>().SetScrollAmount({0, _followsEnd ? 1.0f : 0});
}
