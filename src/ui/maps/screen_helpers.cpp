/*
 * Small per-node helpers that set rotation, scale or a counter from the node's surroundings. The
 * billboard corrects itself every late update, the converter acts once at creation, the camera
 * changes nothing until `Set` or `Set2` is called, and the counter runs every frame.
 */
#include "ui/maps/screen_helpers.h"

#include <numeric>

#include "foundation/option.h"

namespace {

constexpr float kScreenAspect = kScreenWidth / kScreenHeight;

}  // namespace

REGISTER_COMPONENT(CameraFacingBillboard);
REGISTER_COMPONENT(AspectRatio43Converter);
REGISTER_COMPONENT(MultiScaleCamera);

void CameraFacingBillboard::OnLateUpdate() {
    float turned = 0;
    // The node's own rotation stays out of the sum: parents turned by 30 and 15 give -45.
    for (const Node* above = GetNode().Parent(); above; above = above->Parent()) turned += above->Rotation();
    GetNode().SetRotation(-turned);
}

unsigned AspectRatio43Converter::GetGreatestCommonDivisor(unsigned value1, unsigned value2) {
    return std::gcd(value1, value2);
}

void AspectRatio43Converter::OnCreate() {
    constexpr float kWideAspect = 2;
    constexpr float kLifeSeconds = 2;
    Delay(kLifeSeconds, &Component::Remove);

    const float width = Option::GetOption(Option::OptionType::Original_Screen_Width, ToInt32(kScreenWidth));
    const float height = Option::GetOption(Option::OptionType::Original_Screen_Height, ToInt32(kScreenHeight));
    const float squeeze = kWideAspect - width / height;
    // A screen of 2:1 or wider is left alone, and so is a stored height of 0, as infinity and NaN
    // both end here.
    if (!(squeeze > 0)) return;

    Node& node = GetNode();
    node.SetScale({node.Scale().x, node.Scale().y * squeeze, node.Scale().z});
    const float shift = (squeeze - 1) * kScreenHeight / 2;
    if (const float y = node.Position().y; y != 0) node.SetY(y < 0 ? y + shift : y - shift);
}

void MultiScaleCamera::Set() {
    if (_scalePolicy != ScalePolicy::SHOW_ALL) Look(1);
}

void MultiScaleCamera::Set2() {
    if (_scalePolicy == ScalePolicy::SHOW_ALL) return;
    // `Look` inverts the size again, so the y scale stays as it was and x becomes y times the
    // stretch.
    if (_scalePolicy == ScalePolicy::STRETCH) return Look(1 / GetNode().Scale().y);

    const float aspect = _desiredWidth / _desiredHeight;
    // EXACT_FIT and NO_BORDER match neither case and keep the size taken from the height.
    const bool followsWidth =
        _scalePolicy == (kScreenAspect >= aspect ? ScalePolicy::FIXED_HEIGHT : ScalePolicy::FIXED_WIDTH);
    Look(_desiredHeight / 2 / _pixelsToUnits * (followsWidth ? aspect / kScreenAspect : 1));
}

void MultiScaleCamera::Look(float size) {
    const bool stretches = _scalePolicy == ScalePolicy::STRETCH || _scalePolicy == ScalePolicy::EXACT_FIT;
    // With a screen aspect of 2 and a design of 800 by 600 this is 2 * 600 / 800 = 1.5.
    const float stretch = stretches ? kScreenAspect * _desiredHeight / _desiredWidth : 1;
    GetNode().SetScale({stretch / size, 1 / size, 1});
}

void DrawFPS::OnCreate() {
    _text = Instantiate("Common/FrameRate", &GetNode()).Find<Label>("Text");
    _text->Fill(0);
    _time = Time().unscaledSinceStart;
}

void DrawFPS::OnUpdate() {
    ++_fps;
    // Real time, so a change of the game's speed leaves the count true.
    if (Time().unscaledSinceStart - _time <= 1) return;
    _text->Fill(std::exchange(_fps, 0));
    _time = Time().unscaledSinceStart;
}
