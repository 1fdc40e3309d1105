#pragma once

#include "platform/widgets/widgets.h"

class ScrollItem;

/// Fills long lists, and scrolls lists and maps to a place.
namespace Util {

/// Gives the scroll view's recycler as many copies of a template as cover the view, and starts the list from the top.
/// The rows are made anew each time, even of the same layout: nothing that a filling left on an old row stays.
/// `updateItem` is also asked for rows beyond `count` when the list is short, and has to hide those. True when the
/// list scrolls.
bool SetupWrapContentItem(ScrollView& scrollView, const Layout& row, int count, Recycler::RowCallback updateItem);
bool SetupWrapContentItem(ScrollView& scrollView, const Node& row, int count, Recycler::RowCallback updateItem);
/// Keeps the rows, and the place while the list still scrolls, for a list whose length has changed.
bool UpdateWrapContentItem(ScrollView& scrollView, int count, Recycler::RowCallback updateItem);
/// The one or the other: from the list's start, or where it stands.
template <class Row>
bool ShowWrapContentItem(ScrollView& scrollView, const Row& row, int count, Recycler::RowCallback updateItem,
                         bool fromStart) {
    return fromStart ? SetupWrapContentItem(scrollView, row, count, std::move(updateItem))
                     : UpdateWrapContentItem(scrollView, count, std::move(updateItem));
}

// These bring `form` to the origin, or go from `before` to `move`. They stop at the content's edge unless
// `ignoreCalculateConstrain`, and those with a `form` leave a disabled view alone.
void MoveScrollView(ScrollView& scroll, const Node& form, bool ignoreCalculateConstrain = false, bool isSpring = true);
void MoveScrollView(ScrollView& scroll, Vec3 before, Vec3 move, bool ignoreCalculateConstrain, bool isSpring);
void MoveScrollViewSlow(ScrollView& scroll, const Node& form, bool ignoreCalculateConstrain = false);
void MoveScrollViewSlow(ScrollView& scroll, Vec3 before, Vec3 move, bool ignoreCalculateConstrain);
void MoveScrollItem(ScrollItem& scroll, const Node& form, bool ignoreCalculateConstrain = false, bool isSpring = true);
void MoveScrollItem(ScrollItem& scroll, Vec3 before, Vec3 move, bool ignoreCalculateConstrain, bool isSpring);

}  // namespace Util
