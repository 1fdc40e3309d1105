#pragma once

#include "platform/graphics/draw_list.h"
#include "platform/widgets/draw_order.h"

/// Where a node's picture begins in the frame: the first command that goes when the node is hidden.
inline int FirstDrawn(Node& node) {
    DrawList shown;
    DrawList hidden;
    DrawScene(shown);
    node.SetActive(false);
    DrawScene(hidden);
    node.SetActive(true);
    int index = 0;
    while (index < hidden.Commands().Count() && shown.Commands()[index] == hidden.Commands()[index]) ++index;
    return index;
}

/// A sprite of the frame as particles are drawn: where it goes, and the scale it is drawn at, negative when mirrored.
struct DrawnSquare {
    Vec2 origin;
    float scale;
};

/// The sprites of the frame whose box is `size` square about their origin, as each particle of that grain is.
inline List<DrawnSquare> DrawnSquares(float size) {
    DrawList list;
    DrawScene(list);
    List<DrawnSquare> found;
    for (const DrawList::Command& command : list.Commands()) {
        const auto* sprite = std::get_if<DrawSprite>(&command);
        if (!sprite || sprite->box != Rect::Around({}, {size, size})) continue;
        const Affine& transform = sprite->transform;
        const float area = transform.xAxis.x * transform.yAxis.y - transform.xAxis.y * transform.yAxis.x;
        found.Add({transform.origin, std::copysign(std::sqrt(std::abs(area)), area)});
    }
    return found;
}
