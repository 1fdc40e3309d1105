#pragma once

#include "platform/engine/geometry.h"
#include "platform/runtime/color.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/xml.h"

/// Keyframes of one property of one node or bone.
struct Curve {
    NESTED_ENUM(Property, int, x, y, scale, scaleX, scaleY, rotation, alpha, color, active);
    struct Key {
        float time;
        /// A plain number travels in the first channel.
        Color value;
    };

    Color ColorAt(float time) const;
    float ValueAt(float time) const { return ColorAt(time).r; }

    std::string target;
    Property property;
    bool isSmooth = true;
    List<Key> keys;
};

struct TimelineEvent {
    float time;
    std::string name;
    std::string value;
};

/// The curves and events of a clip or of a skeleton's animation; see docs/animation.md.
struct Timeline {
    Timeline() = default;
    explicit Timeline(XmlElement element);

    float length = 0;
    List<Curve> curves;
    List<TimelineEvent> events;
};
