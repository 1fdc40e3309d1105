#include "ui/util_lists.h"

#include "platform/animation/tween.h"
#include "ui/maps/scroll_item.h"

namespace {

constexpr float kSlowSpring = 3;
constexpr float kJumpSpring = 10000;

float SpringStrength(bool isSpring) { return isSpring ? ScrollView::kSpringStrength : kJumpSpring; }

bool IsAcross(const ScrollView& view) { return view.GetMovement() == ScrollView::Movement::Horizontal; }

/// A partly visible row counts.
int VisibleRows(const ScrollView& view, const Recycler& recycler) {
    if (view.GetMovement() == ScrollView::Movement::Free) return 0;
    const Vec2 size = view.GetPanel().ViewSize();
    return CeilToInt((IsAcross(view) ? size.x : size.y) / recycler.ItemSize());
}

/// Gives the recycler its entries, and switches it and its view on if there are enough of them.
bool Retarget(ScrollView& view, Recycler& recycler, int count, Recycler::RowCallback updateItem) {
    const bool scrolls = count >= VisibleRows(view, recycler);
    recycler.onInitializeItem = std::move(updateItem);
    IsAcross(view) ? recycler.SetRange(0, count - 1) : recycler.SetRange(1 - count, 0);
    recycler.SetEnabled(scrolls);
    view.SetEnabled(scrolls);
    return scrolls;
}

/// Makes the rows anew, every time: what a row's filling left on an old row must not outlive a new set-up.
bool SetupRows(ScrollView& view, const std::function<Node&(Node&)>& addRow, int count,
               Recycler::RowCallback updateItem) {
    auto* recycler = view.GetNode().TryGetInChildren<Recycler>();
    if (!recycler) return false;
    const bool scrolls = Retarget(view, *recycler, count, std::move(updateItem));

    Node& holder = recycler->GetNode();
    const int rows = VisibleRows(view, *recycler) + (scrolls ? 1 : 0);
    holder.DestroyChildren();
    for (int number = 1; number <= rows; ++number) addRow(holder);
    for (int number = 1; number <= rows; ++number) {
        Node& row = holder.Child(number - 1);
        row.SetName(Format("Item {0}", number));
        row.SetActive(true);
    }
    // The rows take the first places of the view as it will stand.
    view.ResetPosition();
    recycler->ResetRows();
    return scrolls;
}

Vec2 PositionThatCentres(const ScrollView& view, const Node& target) {
    const Vec2 wanted = -PositionIn(target, view.GetNode());
    if (view.GetMovement() == ScrollView::Movement::Free) return wanted;
    return IsAcross(view) ? Vec2{wanted.x, view.Position().y} : Vec2{view.Position().x, wanted.y};
}

void SpringView(ScrollView& view, Vec2 before, Vec2 move, bool ignoresEdges, float strength) {
    view.MoveBy(move - view.Position());
    const Vec2 offset = ignoresEdges ? Vec2{} : view.ConstrainOffset();
    view.MoveBy(before - view.Position());
    view.SpringTo(move + offset, strength);
}

}  // namespace

bool Util::SetupWrapContentItem(ScrollView& scrollView, const Layout& row, int count,
                                Recycler::RowCallback updateItem) {
    const auto addRow = [&](Node& parent) -> Node& { return row.Instantiate(&parent); };
    return SetupRows(scrollView, addRow, count, std::move(updateItem));
}

bool Util::SetupWrapContentItem(ScrollView& scrollView, const Node& row, int count, Recycler::RowCallback updateItem) {
    const auto addRow = [&](Node& parent) -> Node& { return Instantiate(row, &parent); };
    return SetupRows(scrollView, addRow, count, std::move(updateItem));
}

bool Util::UpdateWrapContentItem(ScrollView& scrollView, int count, Recycler::RowCallback updateItem) {
    auto* recycler = scrollView.GetNode().TryGetInChildren<Recycler>();
    if (!recycler) return false;
    // Keeps the rows it finds, and leaves the recycler switched as the set-up left it.
    recycler->onInitializeItem = std::move(updateItem);
    if (count >= VisibleRows(scrollView, *recycler)) {
        IsAcross(scrollView) ? recycler->SetRange(0, count - 1) : recycler->SetRange(1 - count, 0);
        recycler->Refresh();
        scrollView.SetEnabled(true);
        scrollView.RestrictWithinBounds(false);
        return true;
    }
    // A list that fits takes the range 0 to its count, whichever way it runs.
    recycler->SetRange(0, count);
    recycler->Refresh();
    if (scrollView.GetMovement() != ScrollView::Movement::Free) recycler->PlaceRowsInOrder();
    // A list that shrinks while scrolled (the monster report after "Skip" or "GreetingAll", scrolled down) would
    // keep its rows outside a view that can no longer be dragged: the player could not reach the entries left.
    scrollView.ResetPosition();
    scrollView.SetEnabled(false);
    return false;
}

void Util::MoveScrollView(ScrollView& scroll, const Node& form, bool ignoreCalculateConstrain, bool isSpring) {
    if (!scroll.IsEnabled()) return;
    MoveScrollView(scroll, scroll.Position(), PositionThatCentres(scroll, form), ignoreCalculateConstrain, isSpring);
}

void Util::MoveScrollView(ScrollView& scroll, Vec3 before, Vec3 move, bool ignoreCalculateConstrain, bool isSpring) {
    SpringView(scroll, before.Flat(), move.Flat(), ignoreCalculateConstrain, SpringStrength(isSpring));
}

void Util::MoveScrollViewSlow(ScrollView& scroll, const Node& form, bool ignoreCalculateConstrain) {
    if (!scroll.IsEnabled()) return;
    MoveScrollViewSlow(scroll, scroll.Position(), PositionThatCentres(scroll, form), ignoreCalculateConstrain);
}

void Util::MoveScrollViewSlow(ScrollView& scroll, Vec3 before, Vec3 move, bool ignoreCalculateConstrain) {
    SpringView(scroll, before.Flat(), move.Flat(), ignoreCalculateConstrain, kSlowSpring);
}

void Util::MoveScrollItem(ScrollItem& scroll, const Node& form, bool ignoreCalculateConstrain, bool isSpring) {
    if (!scroll.IsEnabled()) return;
    const Node& map = scroll.GetNode();
    const Vec3 move(-PositionIn(form, map) * map.Scale().x, map.Position().z);
    MoveScrollItem(scroll, map.Position(), move, ignoreCalculateConstrain, isSpring);
}

void Util::MoveScrollItem(ScrollItem& scroll, Vec3 before, Vec3 move, bool ignoreCalculateConstrain, bool isSpring) {
    Node& map = scroll.GetNode();
    scroll.CancelMovement();
    // There and back by the relative move, whose clip offset goes the other way; the edge is measured at the far place.
    scroll.MoveRelative(move - map.Position());
    const Vec2 offset = ignoreCalculateConstrain ? Vec2{} : scroll.ConstrainOffset();
    scroll.MoveRelative(before - map.Position());
    SpringPosition::Begin(map, move + offset, SpringStrength(isSpring));
}
