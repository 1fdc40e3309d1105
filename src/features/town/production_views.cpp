/*
 * Builds a row of category tabs from a template node and fills an item panel from the item's
 * design and the tables. `BuildCategoryTabs` leaves each new tab off through `SetCategoryTab`, so
 * the caller switches the chosen one on with that same function. `ShowProduct` does not depend on
 * the tabs. No state is kept here between calls: the tab template lives in the handle that the
 * caller passes in.
 */
#include "features/town/production_views.h"

#include "design/core/items/design_item.h"
#include "design/core/items/design_item_grade.h"
#include "design/core/items/design_item_type.h"
#include "design/feature/town/design_production_category.h"
#include "design/table_manager.h"
#include "foundation/texts.h"
#include "platform/graphics/atlas.h"
#include "state/inventory.h"
#include "ui/cards/cards.h"

namespace {

// Indexed by `_banAuction - 1`, so 1 gives 52555 and 3 gives 52608; the range check in
// `ShowProduct` has to match the length of this array.
const int kActionTexts[] = {52555, 52607, 52608};

bool AtlasExists(const std::string& path) { return FindAsset<Atlas>(path) != nullptr; }

}  // namespace

void ProductionViews::BuildCategoryTabs(Node& grid, Handle<Node>& tabTemplate, Node& keeper,
                                        const List<Shared<DesignProductionCategoryData>>& categories) {
    // The template is copied out before `DestroyChildren` removes the original. Later calls reuse
    // the handle, because by then the grid holds only tabs named by category and no "Button".
    if (!tabTemplate) {
        tabTemplate = Instantiate(grid.Find("Button"), &keeper);
        tabTemplate->SetActive(false);
    }
    grid.DestroyChildren();
    for (const auto& category : categories) {
        Node& tab = Instantiate(*tabTemplate, &grid);
        tab.SetName(Format("{0}", category->_category));
        SetCategoryTab(&tab, false);
        const View view(tab);
        const std::string tabAtlas = category->_tabFolder + category->_tabAtlas;
        // Without the atlas the tab keeps the sprites that it got from the template.
        if (AtlasExists(tabAtlas)) {
            view.SetSprite("On", tabAtlas, category->_tabSprite + "-on");
            view.SetSprite("Off", tabAtlas, category->_tabSprite + "-off");
        }
        const std::string iconAtlas = category->_tabFolder + category->_iconAtlas;
        if (AtlasExists(iconAtlas)) {
            view.SetSprite("On/Icon", iconAtlas, category->_iconSprite);
            view.SetSprite("Off/Icon", iconAtlas, category->_iconSprite);
        }
        const bool hasMark = !category->_spMark.empty();
        if (hasMark) {
            view.SetSprite("On/Tag", iconAtlas, category->_spMark);
            view.SetSprite("Off/Tag", iconAtlas, category->_spMark);
        }
        view.Show("On/Tag", hasMark);
        view.Show("Off/Tag", hasMark);
        tab.SetActive(true);
    }
    grid.Get<Grid>().Reposition();
}

void ProductionViews::SetCategoryTab(Node* tab, bool isOn) {
    if (!tab) return;
    View(*tab).Show("On", isOn);
    View(*tab).Show("Off", !isOn);
}

void ProductionViews::ShowProduct(const View& panel, const DesignItemData& item, std::int64_t count, int cardName) {
    Node& cardHolder = panel.GetNode().Find("ItemInfo/ItemCard");
    // Removes the card of the product shown before, since a new child is added on each call.
    cardHolder.DestroyChildren();
    auto shown = DisplayItem(item._index, count);
    shown->_isCondition = true;
    ShowItemCard(cardHolder.AddChild(Format("{0}", cardName)), shown, CardType::Item_Normal);
    // A missing grade or type row writes an empty text, so nothing of the previous product stays
    // on the panel.
    const auto grade = Tables().GetDesignItemGrade(item._grade);
    panel.SetText("ItemInfo/Type", grade ? Tables().String(grade->_name) : "");
    const auto type = Tables().GetDesignItemType(item._type, item._detailType);
    panel.SetText("ItemInfo/Info1", type ? Tables().String(type->_mainLanguageId) : "");
    panel.SetText("ItemInfo/Info2", type ? Tables().String(type->_subLanguageId) : "");
    panel.SetText("ItemInfo/Info3",
                  Format(Tables().String(Texts::kHeldInBag), Inventory::Instance().GetItemCount(item._index)));
    panel.Show("ItemInfo/SellInfo", item._salePrice == 0);
    // Keeps the index into `kActionTexts` between 0 and 2; for other values the line is hidden and
    // its text left as it was.
    const bool isBanned = item._banAuction >= 1 && item._banAuction <= 3;
    panel.Show("ItemInfo/ActionInfo", isBanned);
    if (isBanned) panel.SetText("ItemInfo/ActionInfo", Tables().String(kActionTexts[item._banAuction - 1]));
}
