#pragma once

#include "platform/widgets/widget.h"

/// Puts its active children in cells: the first at its origin, the others to the right and downwards.
/// It does so by itself once, before its first frame; after that, call `Reposition`.
class Grid : public Widget {
public:
    Vec2 Cell() const { return _cell; }
    void SetCell(Vec2 size) { _cell = size; }
    void SetCellWidth(float width) { _cell.x = width; }
    void SetCellHeight(float height) { _cell.y = height; }
    /// Cells to a line: 0 for one endless row, 1 for a column.
    int Columns() const { return _columns; }
    void SetColumns(int count) { _columns = count; }
    /// Centres the cells on the origin instead.
    void SetCentered(bool isCentered) { _centered = isCentered; }

    void Reposition();
    /// Shows `count` children, adding copies of `prototype` as needed and hiding the rest, and has `fill` write each.
    void Show(int count, const Node& prototype, const std::function<void(Node& cell, int index)>& fill);

    Rect Extent() const override;

    STORED(Widget, _cell, _columns, _centered)

private:
    void OnStart() override { Reposition(); }
    List<Node*> ActiveChildren() const;

    Vec2 _cell{100, 100};
    int _columns = 0;
    bool _centered = false;
};

/// Shows a long list in a scroll view with only as many rows, its children, as cover the view. The row of place k
/// lies k item sizes below its origin, or to the right of it in a horizontal view.
class Recycler : public Widget {
public:
    /// `wrapIndex` is the row's place among the children. `realIndex` runs 0, 1, 2 across and 0, -1, -2 downwards.
    using RowCallback = std::function<void(Node& row, int wrapIndex, int realIndex)>;

    RowCallback onInitializeItem;

    float ItemSize() const { return _itemSize; }
    void SetItemSize(float size) { _itemSize = size; }
    int MinIndex() const { return _minIndex; }
    int MaxIndex() const { return _maxIndex; }
    /// The real indexes that rows are moved to, both included.
    void SetRange(int minIndex, int maxIndex);

    /// Puts the rows at the first places, in their order, and fills each.
    void ResetRows();
    /// Puts the rows at the first places, in their order, without filling them.
    void PlaceRowsInOrder();
    /// Fills each row again, keeping the scroll position.
    void Refresh();
    /// Moves the rows that have left the view to where they are needed. It happens every frame while enabled.
    void Wrap();

    Rect Extent() const override;

    STORED(Widget, _itemSize)

private:
    void OnLateUpdate() override { Wrap(); }
    bool IsHorizontal() const;
    Vec2 Step() const;
    int PlaceAt(Vec2 point) const;
    int FirstPlace() const;
    int LastPlace() const;
    void Put(Node& row, int place) const;
    void Fill(Node& row) const;
    /// Answers the rows that it moved.
    List<Node*> MoveRows() const;

    float _itemSize = 100;
    int _minIndex = 0;
    int _maxIndex = 0;
};
