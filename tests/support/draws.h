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
