/*
 * Lays out children in cells, and shows long lists with few rows. The recycler counts in places,
 * which grow from 0 along the scroll direction; the real index equals the place across and its
 * negative downwards. No row's place is stored: it is read back from the row's position, so moving
 * a row by other means changes which item it shows at its next fill.
 */
#include "platform/widgets/grid.h"

#include "platform/widgets/layout.h"
#include "platform/widgets/scroll_view.h"

REGISTER_COMPONENT(Grid);
REGISTER_COMPONENT(Recycler);

List<Node*> Grid::ActiveChildren() const { return GetNode().Children().Where(std::mem_fn(&Node::IsActive)); }

Rect Grid::Extent() const {
    const int count = ActiveChildren().Count();
    if (count == 0) return {};
    const int columns = _columns > 0 ? std::min(_columns, count) : count;
    const Vec2 size{_cell.x * columns, _cell.y * ((count + columns - 1) / columns)};
    // Off centre, the first cell lies on the origin. Seven cells of 100 by 100 in 3 columns make 3
    // lines, so the centre is (100, -100) and x runs from -50 to 250.
    return Rect::Around(_centered ? Vec2{} : Vec2{size.x - _cell.x, _cell.y - size.y} / 2, size);
}

void Grid::Reposition() {
    const Rect extent = Extent();
    const List<Node*> cells = ActiveChildren();
    const int columns = _columns > 0 ? _columns : cells.Count();
    for (int index = 0; index < cells.Count(); ++index) {
        cells[index]->SetX(extent.min.x + _cell.x * (index % columns + 0.5f));
        cells[index]->SetY(extent.max.y - _cell.y * (index / columns + 0.5f));
    }
}

void Grid::Show(int count, const Node& prototype, const std::function<void(Node& cell, int index)>& fill) {
    // The prototype may itself be a child and is never filled. Keep it inactive then, as
    // `Reposition` gives every active child a cell.
    List<Node*> cells = GetNode().Children().Where([&](const Node* child) { return child != &prototype; });
    while (cells.Count() < count) cells.Add(&Instantiate(prototype, &GetNode()));
    for (int index = 0; index < cells.Count(); ++index) {
        cells[index]->SetActive(index < count);
        if (index < count) fill(*cells[index], index);
    }
    Reposition();
}

void Recycler::SetRange(int minIndex, int maxIndex) {
    _minIndex = minIndex;
    _maxIndex = maxIndex;
}

bool Recycler::IsHorizontal() const {
    const ScrollView* scroll = GetNode().TryGetInParents<ScrollView>();
    return scroll && scroll->GetMovement() == ScrollView::Movement::Horizontal;
}

Vec2 Recycler::Step() const { return IsHorizontal() ? Vec2{_itemSize, 0} : Vec2{0, -_itemSize}; }

int Recycler::PlaceAt(Vec2 point) const { return RoundToInt((IsHorizontal() ? point.x : -point.y) / _itemSize); }

// Downwards the range is mirrored: real indexes -9 to 0 become places 0 to 9.
int Recycler::FirstPlace() const { return std::max(IsHorizontal() ? _minIndex : -_maxIndex, 0); }

int Recycler::LastPlace() const { return std::max(IsHorizontal() ? _maxIndex : -_minIndex, FirstPlace()); }

void Recycler::Put(Node& row, int place) const {
    IsHorizontal() ? row.SetX(Step().x * place) : row.SetY(Step().y * place);
}

void Recycler::Fill(Node& row) const {
    if (!onInitializeItem || row.IsDestroyed()) return;
    const int place = PlaceAt(row.Position().Flat());
    // Calls a copy, so that a callback may replace `onInitializeItem` while it runs.
    const RowCallback fill = onInitializeItem;
    fill(row, row.SiblingIndex(), IsHorizontal() ? place : -place);
}

void Recycler::ResetRows() {
    PlaceRowsInOrder();
    Refresh();
}

void Recycler::PlaceRowsInOrder() {
    int place = FirstPlace();
    for (Node* row : GetNode().Children()) Put(*row, place++);
}

void Recycler::Refresh() {
    // The list may have shrunk under the rows.
    MoveRows();
    for (Node* row : GetNode().Children()) Fill(*row);
}

void Recycler::Wrap() {
    for (Node* row : MoveRows()) Fill(*row);
}

List<Node*> Recycler::MoveRows() const {
    const ScrollView* scroll = GetNode().TryGetInParents<ScrollView>();
    const int count = GetNode().ChildCount();
    // Also turns away a NaN size; a size of 0 would divide by zero in `PlaceAt`.
    if (!scroll || count == 0 || !(_itemSize > 0)) return {};
    const Rect view = scroll->GetPanel().View();
    const int inView = PlaceAt(Vec2{view.min.x, view.max.y} - PositionIn(GetNode(), scroll->GetNode()));
    // Stops the rows at the end of the list: with places 0 to 9, 4 rows and the view at 8, they
    // begin at 6. With fewer places than rows the outer `max` holds them at the first place.
    const int first = std::max(std::min(inView, LastPlace() + 1 - count), FirstPlace());
    List<Node*> moved;
    for (int place = first; place < first + count; ++place) {
        // Each place belongs to one fixed child, so scrolling moves few rows. When 4 rows go from
        // places 2 to 5 to places 3 to 6, only child 2 moves, from 2 to 6.
        Node& row = GetNode().Child((place - FirstPlace()) % count);
        if (PlaceAt(row.Position().Flat()) == place) continue;
        Put(row, place);
        moved.Add(&row);
    }
    return moved;
}

Rect Recycler::Extent() const {
    if (GetNode().ChildCount() == 0) return {};
    const Vec2 size = IsHorizontal() ? Vec2{_itemSize, Height()} : Vec2{Width(), _itemSize};
    // Spans the whole range and not just the present rows, so the extent stays the same while rows
    // move.
    return Rect::Around(Step() * FirstPlace(), size).Union(Rect::Around(Step() * LastPlace(), size));
}
