/*
 * Sets where a drawable sorts, and works out a widget's box and its inherited depth.
 */
#include "platform/widgets/widget.h"

#include "platform/widgets/panel.h"

REGISTER_COMPONENT(Widget);

void Drawable::SortAt(Widget& widget, int offset) {
    // Clears the absolute depths first, so an anchor and absolute depths are never set together.
    SortInPlace(offset);
    _sortAnchor = widget;
}

void Drawable::SortAt(int panelDepth, int depth) {
    SortInPlace();
    _absoluteDepths = {panelDepth, depth};
}

void Drawable::SortInPlace(int offset) {
    _sortAnchor = nullptr;
    _sortOffset = offset;
    _absoluteDepths.reset();
}

Rect Widget::Bounds() const {
    const Vec2 size = Size();
    // A 100 by 100 box with pivot (0.5, 0.5) runs from (-50, -50) to (50, 50).
    const Vec2 corner{-size.x * _pivot.x, -size.y * _pivot.y};
    return {corner, corner + size};
}

// The nearest depth set on the way up wins, the widget's own first. A panel with its own depth
// ends the search, as depths above it do not reach inside; the result is then 0.
int Widget::Depth() const {
    for (const Node* node = &GetNode(); node; node = node->Parent()) {
        const Widget* widget = node->TryGet<Widget>();
        if (widget && widget->_depth != kInheritedDepth) return widget->_depth;
        const Panel* panel = node->TryGet<Panel>();
        if (panel && panel->HasOwnDepth()) break;
    }
    return 0;
}
