/*
 * Walks the scene tree from the roots down, handing each node a copy of its parent's state, so
 * that what a node changes reaches only its own subtree. Drawing gathers the running drawables
 * with their places, moves the anchored ones, sorts and then draws from back to front. Hit testing
 * makes the same walk but keeps only the topmost touch box. It looks at clips and depths and not
 * at alpha, so an invisible box still takes touches.
 */
#include "platform/widgets/draw_order.h"

#include "platform/engine/engine.h"
#include "platform/graphics/draw_list.h"
#include "platform/widgets/button.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/touch.h"

namespace {

constexpr float kFaintestAlpha = 0.002f;

/// What the walk needs to know of a component.
struct Roles {
    const std::type_info* type;
    bool isDrawable;
    bool isWidget;
    bool isPanel;
    bool isButton;
};

/// Remembered by class, because dynamic casts would be most of the cost of a frame.
Roles RolesOf(const Component& component) {
    // The address of the class's type info picks the slot. Two classes may share one and then
    // overwrite each other, which costs new casts but gives no wrong answer, because the type is
    // compared first. An empty slot holds null and matches no class.
    static std::array<Roles, 61> known;
    const std::type_info* type = &typeid(component);
    Roles& roles = known[reinterpret_cast<std::uintptr_t>(type) % known.size()];
    if (roles.type != type) {
        roles = {type, dynamic_cast<const Drawable*>(&component) != nullptr,
                 dynamic_cast<const Widget*>(&component) != nullptr, dynamic_cast<const Panel*>(&component) != nullptr,
                 dynamic_cast<const Button*>(&component) != nullptr};
    }
    return roles;
}

}  // namespace

void DrawScene(DrawList& list) { Service<DrawOrder>().Draw(list); }

template <class Visitor>
void DrawOrder::Walk(const Node& node, State state, Visitor& visit) {
    if (!node.IsActive()) return;
    DrawContext& context = state.context;
    context.transform = context.transform * node.LocalTransform();
    state.z += node.Position().z;
    int ownDepth = kInheritedDepth;
    float contentAlpha = 1;
    for (const Component* component : node.Components()) {
        const Roles roles = RolesOf(*component);
        if (roles.isWidget) {
            state.widget = static_cast<const Widget*>(component);
            context.alpha *= state.widget->Alpha();
            ownDepth = state.widget->_depth;
        } else if (roles.isPanel) {
            Enter(static_cast<const Panel&>(*component), state);
        } else if (roles.isButton) {
            contentAlpha = static_cast<const Button*>(component)->ContentAlpha();
        }
    }
    // Applied after the loop because `Enter` sets the depth to 0 for a panel with its own depth. A
    // node with such a panel and a widget of depth 5 thus ends at 5, whichever component comes
    // first.
    if (ownDepth != kInheritedDepth) state.depth = ownDepth;
    if (!visit(node, state)) return;
    // Comes after the visit, so that a disabled button fades its children but not the drawables on
    // its own node.
    context.alpha *= contentAlpha;
    for (int index = 0; index < node.ChildCount(); ++index) Walk(node.Child(index), state, visit);
}

void DrawOrder::Enter(const Panel& panel, State& state) {
    state.context.alpha *= panel.Alpha();
    if (panel.HasOwnDepth()) {
        state.panelDepth = panel.Depth();
        state.depth = 0;
    }
    if (panel.Clips()) {
        const Rect view = state.context.transform.Bounds(panel.View());
        // A nested clip can only narrow: a view from 50 to 200 inside a clip from 0 to 100 leaves
        // 50 to 100. With no clip so far, the view is met with itself.
        state.context.clip = view.Intersection(state.context.clip.value_or(view));
    }
}

void DrawOrder::Draw(DrawList& list) {
    _items.clear();
    _figureSequences.Clear();
    auto collect = [&](const Node& node, const State& state) {
        if (state.context.alpha < kFaintestAlpha) return false;
        for (Component* component : node.Components()) {
            if (component->IsRunning() && RolesOf(*component).isDrawable)
                Collect(static_cast<Drawable&>(*component), state);
        }
        return true;
    };
    for (const Node* root : Engine::Instance().Roots()) Walk(*root, {}, collect);
    // Needs the complete list, since an anchor may come later in the tree than its follower, and
    // must precede the sort, since `_itemIndex` is the position before sorting.
    FollowAnchors();
    if (!std::ranges::is_sorted(_items, {}, &Item::place)) _items.SortBy(std::mem_fn(&Item::place));

    list.Clear();
    for (const Item& item : _items) {
        Contain("Draw", [&] {
            if (!IsInView(item)) return;
            list.SetClip(item.context.clip);
            item.drawable->Draw(list, item.context);
        });
    }
    list.SetClip(std::nullopt);
}

void DrawOrder::Collect(Drawable& drawable, const State& state) {
    Place place{state.panelDepth, state.depth, _items.Count(), drawable._sortOffset};
    if (drawable.SortsByZ()) {
        // Only the first figure below a widget sets the sequence; later ones take it over, and
        // those below no widget share the null key. Offset is compared next, and z after that.
        _figureSequences.TryAdd(state.widget, place.sequence);
        place.sequence = _figureSequences.At(state.widget);
        // A smaller z is drawn later: z 3 gives -3 and z -2 gives 2, so the second lies on top.
        // NaN would have no order against other values and upset the sort, hence the 0.
        place.nearness = std::isnan(state.z) ? 0 : -state.z;
    }
    if (drawable._absoluteDepths) {
        const auto [panelDepth, depth] = *drawable._absoluteDepths;
        if (panelDepth != kInheritedDepth) place.panelDepth = panelDepth;
        place.depth = depth;
        // Puts it behind no tree item of the same two depths, as their sequences are list
        // positions.
        place.sequence = kAfterTheTree;
    }
    drawable._itemIndex = _items.Count();
    _items.push_back({&drawable, state.context, place});
}

void DrawOrder::FollowAnchors() {
    for (Item& item : _items) {
        const Widget* anchor = item.drawable->_sortAnchor.Get();
        if (!anchor) continue;
        // The index may date from an earlier frame if the anchor was not collected in this one, so
        // the entry must still be the anchor itself. Otherwise the item takes the anchor's depths
        // but keeps its own sequence.
        const bool isListed = _items.HasIndex(anchor->_itemIndex) && _items[anchor->_itemIndex].drawable == anchor;
        const Panel* panel = anchor->GetNode().TryGetInParents<Panel>();
        item.place.panelDepth = panel ? panel->Depth() : 0;
        item.place.depth = anchor->Depth();
        if (isListed) item.place.sequence = anchor->_itemIndex;
    }
}

bool DrawOrder::IsInView(const Item& item) {
    // Only widgets have bounds to test here; other drawables are always drawn.
    if (!RolesOf(*item.drawable).isWidget) return true;
    const Rect bounds = item.context.transform.Bounds(static_cast<const Widget*>(item.drawable)->Bounds());
    return bounds.Overlaps(item.context.clip.value_or(Rect::Screen()));
}

Node* DrawOrder::HitTest(Vec2 point) {
    Node* top = nullptr;
    std::pair<int, int> topDepths;
    auto test = [&](const Node& node, const State& state) {
        if (state.context.clip && !state.context.clip->Contains(point)) return false;
        const TouchBox* box = node.TryGet<TouchBox>();
        const std::pair depths{state.panelDepth, state.depth};
        // Only a strictly lower box loses. At equal depths the later one in the tree wins, as it
        // does in drawing.
        if (!box || !box->IsRunning() || (top && depths < topDepths)) return true;
        const Affine& transform = state.context.transform;
        const Rect bounds = box->Bounds();
        // The point is taken back into the box's own space, so a turned or scaled box is tested by
        // its true shape. A box squeezed to nothing is ruled out before the inverse is needed.
        if (!transform.Bounds(bounds).IsEmpty() && bounds.Contains(transform.Inverse().Apply(point))) {
            top = &box->GetNode();
            topDepths = depths;
        }
        return true;
    };
    for (const Node* root : Engine::Instance().Roots()) Walk(*root, {}, test);
    return top;
}
