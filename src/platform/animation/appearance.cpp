/*
 * Reads and sets a node's tint on its widget if it has one, otherwise on its skeleton; with
 * neither, it reads as white.
 */
#include "platform/animation/appearance.h"

#include "platform/animation/skeleton.h"

Color ColorOf(const Node& node) {
    if (const Widget* widget = node.TryGet<Widget>()) return widget->GetColor();
    const Skeleton* skeleton = node.TryGet<Skeleton>();
    return skeleton ? skeleton->_tint : Color::White();
}

void ApplyColor(Node& node, Color color) {
    if (Widget* widget = node.TryGet<Widget>()) return widget->SetColor(color);
    node.Get<Skeleton>()._tint = color;
}
