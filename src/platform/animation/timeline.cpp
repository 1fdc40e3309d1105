/*
 * Reads keyframe curves and events from XML and samples a curve at a given time. The constructor
 * hands each `Track` to `ReadTrack`, which makes a curve of each property attribute, with its keys
 * from `ParseKeys`. `ColorAt` and the computing of the length both rely on what `ParseKeys`
 * enforces: at least one key, and strictly rising times.
 */
#include "platform/animation/timeline.h"

#include "platform/animation/tween.h"

namespace {

// The least length, for a timeline without tracks or with its only keys at 0.
constexpr float kShortestTimeline = 0.001f;

Color ParseKeyValue(Curve::Property property, std::string_view text) {
    return property == Curve::Property::color ? ParseColor(text) : Color{ParseFloat(text)};
}

/// From "0:1 0.5:1.2 1:1".
List<Curve::Key> ParseKeys(Curve::Property property, std::string_view text) {
    List<Curve::Key> keys;
    for (const std::string& key : Split(text, ' ', EmptyPieces::Drop)) {
        const List<std::string> parts = Split(key, ':');
        if (parts.Count() != 2) throw ParseError(Format("\"{0}\" is not time:value", key));
        const float time = ParseFloat(parts[0]);
        // Equal times are refused as well, so `ColorAt` never divides by zero between two keys.
        // The first key is compared with -1, which lets it stand at 0.
        if (!std::isfinite(time) || !(time > (keys.empty() ? -1 : keys.back().time)))
            throw ParseError("the times must rise");
        keys.Add({time, ParseKeyValue(property, parts[1])});
    }
    // Blank text ends up here. The constructor and `ColorAt` call `back()` without checking.
    if (keys.empty()) throw ParseError("there are no keys");
    return keys;
}

void ReadTrack(XmlElement track, List<Curve>& curves) {
    for (const auto& [name, value] : track.Attributes()) {
        // These two describe the whole track; any other attribute must name a property.
        if (name == "path" || name == "linear") continue;
        try {
            const auto property = ParseEnum<Curve::Property>(name);
            curves.Add({track.String("path"), property, !track.Bool("linear"), ParseKeys(property, value)});
        } catch (const ParseError& error) {
            track.Fail(Format("{0}: {1}", name, error.what()));
        }
    }
}

}  // namespace

Color Curve::ColorAt(float time) const {
    // The first key after `time`. Index 0 means that the curve has not begun and a negative one
    // that it is over; the nearest end value holds in both cases.
    const int next = keys.FindIndex([&](const Key& key) { return key.time > time; });
    if (next <= 0) return (next == 0 ? keys.front() : keys.back()).value;
    const Key& from = keys[next - 1];
    // An on-off state has no values in between, so it holds until the next key's time.
    if (property == Property::active) return from.value;
    const float progress = (time - from.time) / (keys[next].time - from.time);
    // With "0:1 0.5:1.2 1:1" at 0.125, the progress is 0.25, eased to 0.15625, which gives
    // 1.03125.
    return Lerp(from.value, keys[next].value, isSmooth ? Ease(Easing::EaseInOut, progress) : progress);
}

Timeline::Timeline(XmlElement element) {
    for (const XmlElement child : element.Children()) {
        if (child.Name() == "Track") {
            ReadTrack(child, curves);
        } else if (child.Name() == "Event") {
            events.Add({child.Float("at"), child.Required("name"), child.String("value")});
        } else {
            child.Fail("expected Track or Event");
        }
    }
    for (const Curve& curve : curves) length = std::max(length, curve.keys.back().time);
    // A `length` attribute wins over the last key, even if it is shorter. Events do not lengthen a
    // timeline.
    length = std::max(element.Float("length", length), kShortestTimeline);
}
