#pragma once

#include "platform/widgets/widgets.h"

struct DesignItemData;
struct DesignProductionCategoryData;

/// What the workshops and the trade centre show alike: their category tabs and the panel of the chosen product.
namespace ProductionViews {

/// Replaces the tabs of `grid` with one per category, in the order given, switched off and named by the category.
/// The grid's first child "Button" is the tab, kept inactive below `keeper` the first time.
void BuildCategoryTabs(Node& grid, Handle<Node>& tabTemplate, Node& keeper,
                       const List<Shared<DesignProductionCategoryData>>& categories);
void SetCategoryTab(Node* tab, bool isOn);
/// The card, grade, kind, holdings and the sale and auction marks of the product under a panel's "ItemInfo".
void ShowProduct(const View& panel, const DesignItemData& item, std::int64_t count, int cardName);

}  // namespace ProductionViews
