/*
 * Fills an item detail panel and supplies the texts it is built from: abilities, auction
 * restriction and sub-type name. ShowItemDetails blanks the panel first and fills it only when the
 * item has design data, a grade and a type. The accessory check stands apart: it answers whether
 * to refuse and tells the player itself.
 */
#include "features/items/item_details.h"

#include "design/core/items/design_item.h"
#include "design/core/items/design_item_grade.h"
#include "design/core/items/design_item_type.h"
#include "design/table_manager.h"
#include "foundation/texts.h"
#include "ui/cards/item_card.h"
#include "ui/controls/label_widgets.h"
#include "ui/messages/instance_msg.h"

namespace {

constexpr int kTextOnlyBought = 52608;
constexpr int kNeverTraded = 1;
constexpr int kNotAuctioned = 2;
constexpr int kOnlyBought = 3;

}  // namespace

// The item must not be null. A preview is set off from the abilities by one blank line; without
// one nothing is appended.
std::string ItemAbilityText(const Shared<Item>& item) {
    const std::string text = Tables().GetEquipAbilityLanguage(item, false);
    const std::string preview = item->GetPreviewAbility();
    return preview.empty() ? text : text + "\n\n" + preview;
}

// The order of the tests decides the text. A ban of 0 gives no note even for a bound item, while
// any other ban on a bound item reads as bound: ban 2 gives the bound text if _isAttribution is
// set, otherwise the not-for-auction text. The item must have design data.
std::string AuctionRestriction(const Item& item) {
    const int ban = item.getDesignData()->_banAuction;
    if (ban == 0) return "";
    if (ban == kNeverTraded || item._isAttribution) return Tables().String(Texts::kBound);
    if (ban == kOnlyBought) return Tables().String(kTextOnlyBought);
    return ban == kNotAuctioned ? Tables().String(Texts::kNotForAuction) : "";
}

std::string ItemSubTypeName(const Item& item) {
    const auto type = item.getDesignData() ? item.getDesignData()->GetItemType() : nullptr;
    return type ? Tables().String(type->_subLanguageId) : "";
}

// True means the refusal toast has been shown and the caller should stop. An item without design
// data or a type is not refused.
bool RefuseMagicForAccessory(const Item& item) {
    constexpr int kTextNoAccessory = 52856;
    const auto type = item.getDesignData() ? item.getDesignData()->GetItemType() : nullptr;
    if (!type || !type->IsAccessoryType()) return false;
    ToastTop(Format(Tables().String(kTextNoAccessory), ItemSubTypeName(item)));
    return true;
}

void ShowItemDetails(View info, const Shared<Item>& item, bool withPreview) {
    // Clearing comes before the early return, so a null or incomplete item leaves no details of
    // the one shown before.
    info.Hide("TopLabel/SellInfo");
    info.Hide("TopLabel/AuctionInfo");
    Label& abilities = info.SetText("ItemDescInfo/Equip/Scrollview/Label", "");
    TextLink::Add(abilities, &ItemCard::MoveSetItem);
    for (const char* path :
         {"TopLabel/Name", "TopLabel/Grade/Label", "TopLabel/MainType/Label", "TopLabel/SubType/Label"})
        info.SetText(path, "");
    const auto design = item ? item->getDesignData() : nullptr;
    const auto grade = design ? design->GetDesignItemGrade() : nullptr;
    const auto type = design ? design->GetItemType() : nullptr;
    // A missing item or design also ends here, since grade and type are then null; the code below
    // can dereference item and design.
    if (!grade || !type) return;

    info.SetText("TopLabel/Name", item->getName());
    info.SetText("TopLabel/Grade/Label", Tables().String(grade->_name));
    info.SetText("TopLabel/MainType/Label", Tables().String(type->_mainLanguageId));
    info.SetText("TopLabel/SubType/Label", Tables().String(type->_subLanguageId));
    abilities.SetText(withPreview ? ItemAbilityText(item) : Tables().GetEquipAbilityLanguage(item, false));
    info.GetNode().Find<ScrollView>("ItemDescInfo/Equip/Scrollview").ResetPosition();
    info.Show("TopLabel/SellInfo", design->_salePrice == 0);
    // A ban of a kind without a note of its own keeps the note the label has.
    info.Show("TopLabel/AuctionInfo", design->_banAuction != 0);
    const std::string restriction = AuctionRestriction(*item);
    if (!restriction.empty()) info.SetText("TopLabel/AuctionInfo/Label", restriction);
}
