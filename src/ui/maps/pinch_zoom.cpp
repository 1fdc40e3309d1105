#include "ui/maps/pinch_zoom.h"

#include "features/tutorial/tutorial.h"
#include "platform/services/host.h"
#include "ui/maps/scroll_item.h"

REGISTER_COMPONENT(PinchZoom);

void PinchZoom::UpdateScale(Vec3 scale) {
    GetNode().SetScale(scale);
    if (auto* map = GetNode().TryGet<ScrollItem>()) map->OnPress(false);
}

void PinchZoom::OnUpdate() {
    if (Tutorial::IsTutorial()) return;
    // A developer's run has the keys in the place of the fingers.
    if (Host::Instance().Facts().isDevelopment) return ZoomByKeys();

    const List<Touch>& touches = InputState::Instance().Touches();
    const auto hasEnded = [](const Touch& touch) { return touch.phase == Touch::Phase::Ended; };
    if (touches.Count() == 2 && touches.Any(hasEnded)) return EndPinch();
    // Fingers can leave without two touches being seen with one ended: two of three lift in the same frame, or they
    // lift while this component is off. The pinch would then never end, and the map take no drag until another had.
    if (touches.Count() < 2 && _isScaling) return EndPinch();
    if (touches.Count() != 2 || !touches.All([](const Touch& touch) { return touch.phase == Touch::Phase::Moved; }))
        return;

    const Vec2 span = touches[0].position - touches[1].position;
    const float growth = span.Length() - (span - touches[0].delta + touches[1].delta).Length();
    if (growth != 0 && Step(growth > 0)) _isScaling = true;
}

void PinchZoom::EndPinch() {
    _isScaling = false;
    if (GetNode().Scale().x <= MIN_SCALE) UpdateScale({MIN_SCALE, MIN_SCALE, 1});
    auto* map = GetNode().TryGet<ScrollItem>();
    if (!map) return;
    // The tiny wheel step is there to wake the map's own keeping in view; with the maps' zero wheel momentum it moves
    // nothing and wakes nothing, so the map is kept in view here as that step would have it.
    map->OnScroll(0.001f);
    KeepMapInView(map->_dragEffect == ScrollItem::DragEffect::None);
}

void PinchZoom::ZoomByKeys() {
    const InputState& input = InputState::Instance();
    if (input.WasPressed(Key::E)) {
        const bool isAbove = GetNode().Scale().x > MIN_SCALE;
        GetNode().SetScale(isAbove ? GetNode().Scale() * 0.9f : Vec3{MIN_SCALE, MIN_SCALE, 1});
    }
    if (input.WasPressed(Key::W)) {
        const bool isBelow = GetNode().Scale().x < MAX_SCALE;
        GetNode().SetScale(isBelow ? GetNode().Scale() * 1.1f : Vec3{MAX_SCALE, MAX_SCALE, 1});
    }
}

bool PinchZoom::Step(bool zoomsIn) {
    constexpr float kScaleFactor = 0.08f;
    const float current = GetNode().Scale().x;
    if (zoomsIn ? current >= MAX_SCALE : current <= MIN_SCALE) return false;
    const float scale =
        zoomsIn ? std::min(current + kScaleFactor, MAX_SCALE) : std::max(current - kScaleFactor, MIN_SCALE);
    UpdateScale({scale, scale, 1});
    return true;
}

void PinchZoom::KeepMapInView(bool atOnce) {
    if (auto* map = GetNode().TryGet<ScrollItem>()) map->Constrain(atOnce);
}
