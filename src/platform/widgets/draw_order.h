#pragma once

#include "platform/widgets/panel.h"

/// The panel depth of what must lie above every widget.
constexpr int kOverlayDepth = 1'000'000;

/// Fills `list` with the picture of the scene tree as it stands.
void DrawScene(DrawList& list);

/// One walk over the active nodes, which finds the drawables or the touch boxes and orders them from back to front.
class DrawOrder {
public:
    void Draw(DrawList& list);
    static Node* HitTest(Vec2 point);

private:
    static constexpr int kAfterTheTree = std::numeric_limits<int>::max();

    struct Place {
        int panelDepth = 0;
        int depth = 0;
        /// Where in the tree it lies; for a drawable that sorts at a widget, where that widget lies.
        int sequence = 0;
        int offset = 0;
        float nearness = 0;

        auto operator<=>(const Place&) const = default;
    };
    /// What a node hands down to its children.
    struct State {
        DrawContext context;
        int panelDepth = 0;
        int depth = 0;
        float z = 0;
        /// The nearest widget.
        const Widget* widget = nullptr;
    };
    struct Item {
        Drawable* drawable;
        DrawContext context;
        Place place;
    };

    template <class Visitor>
    static void Walk(const Node& node, State state, Visitor& visit);
    static void Enter(const Panel& panel, State& state);
    static bool IsInView(const Item& item);
    void Collect(Drawable& drawable, const State& state);
    void FollowAnchors();

    List<Item> _items;
    /// The figures below one widget share the place of the first of them, so that z alone orders them.
    OrderedMap<const Widget*, int> _figureSequences;
};
