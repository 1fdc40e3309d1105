/*
 * Fills two tool tips for an item and handles their buttons. Both get the item from ShownItem,
 * show its name, grade and type through ShowHeader and send auction purchases through
 * AskAuctionPrice. ItemCardToolTip shows abilities and the owned count, with a preview for choice
 * tickets. ItemCardDropToolTip shows where the item comes from, either as a fixed description or
 * as the lines of ItemSources, whose links go through moveUrl to FollowSourceLink. Fill returns
 * false, leaving the panel untouched, when there is no item to show.
 */
#include "ui/cards/tool_tips/item_tool_tips.h"

#include "design/core/items/design_item.h"
#include "design/core/items/design_item_grade.h"
#include "design/core/items/design_item_type.h"
#include "design/table_manager.h"
#include "features/auction/auction_endpoints.h"
#include "features/heroes/popup_character_choose_get.h"
#include "features/items/popup_item_choose_get.h"
#include "features/monsters/popup_monster_choose_get.h"
#include "features/shop/popup_quick_shop_list.h"
#include "foundation/log.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/cards/item_card.h"
#include "ui/cards/tool_tips/item_sources.h"
#include "ui/controls/label_widgets.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kTextForAuction = 54461;
constexpr int kTextOwnedCount = 52825;
constexpr int kOtherItemType = 6;
constexpr int kLinesWithoutScrolling = 7;

// The values of an item's `_banAuction`.
constexpr int kTradable = 0;
constexpr int kNeverTraded = 1;
constexpr int kNotAuctioned = 2;
constexpr int kOnlyBought = 3;

// Looks at the design alone; whether this very item is bound is left to AskAuctionPrice.
bool CanBeBought(const DesignItemData& design) {
    return design._banAuction == kTradable || design._banAuction == kOnlyBought;
}

std::string AbilityText(const Shared<Item>& item) {
    const DesignItemData& design = *item->getDesignData();
    std::string text;
    // Items of kOtherItemType have no equipment abilities; they get their description if they have
    // a function and count as an album at the present time, and otherwise no text.
    if (design._type != kOtherItemType) {
        text = Tables().GetEquipAbilityLanguage(item, false);
    } else if (design._useFunctionType != DesignItemData::functionType::none &&
               design.IsAlbum(Util::GetCurrentTime())) {
        text = Tables().String(design._description);
    }
    const std::string preview = item->GetPreviewAbility();
    return preview.empty() ? text : text + "\n\n" + preview;
}

std::string AuctionNote(const Item& item) {
    const int ban = item.getDesignData()->_banAuction;
    // Being bound outranks the design's own ban, so it is tested first. Values 1 and 3 give an
    // empty note, for which Fill hides the label.
    if (item._isAttribution) return Tables().String(Texts::kBound);
    if (ban == kNotAuctioned) return Tables().String(Texts::kNotForAuction);
    return ban == kTradable ? Tables().String(kTextForAuction) : "";
}

template <class ChoicePopup>
void PreviewChoice(int ticketId) {
    Popups().Show<ChoicePopup>().InitPreview(ticketId);
}

/// What shows the choices of a ticket; null for any other item.
auto TicketPreview(const DesignItemData& design) -> void (*)(int) {
    switch (design._useFunctionType) {
        using enum DesignItemData::functionType;
    case chooseCharacter:
    case chooseCharacterNew: return PreviewChoice<PopupCharacterChooseGet>;
    case chooseMonster:
    case chooseMonsterNew: return PreviewChoice<PopupMonsterChooseGet>;
    case chooseEquipItem:
    case chooseEquipItemNew: return PreviewChoice<PopupItemChooseGet>;
    default: return nullptr;
    }
}

}  // namespace

// Null both when the data is no Item and when the item has no design row, so a caller that has
// tested the result may dereference getDesignData.
Shared<Item> ItemToolTipBase::ShownItem() const {
    const auto item = _data.As<Item>();
    return item && item->getDesignData() ? item : nullptr;
}

void ItemToolTipBase::ShowHeader(const Item& item, const std::string& name) const {
    const auto grade = item.getDesignData()->GetDesignItemGrade();
    const auto type = item.getDesignData()->GetItemType();
    Panel().SetText("Info/Name", name);
    // A missing grade or type writes an empty text, so that nothing from an earlier item stays on
    // the panel.
    Panel().SetText("Info/Grade", grade ? Tables().String(grade->_name) : "");
    Panel().SetText("Info/MainType", type ? Tables().String(type->_mainLanguageId) : "");
    Panel().SetText("Info/SubType", type ? Tables().String(type->_subLanguageId) : "");
}

void ItemToolTipBase::AskAuctionPrice(Button& button) {
    Log::Normal("AuctionBuy");
    const auto item = ShownItem();
    const DesignItemData& design = *item->getDesignData();
    // The button's visibility depends on the design alone, so a bound item can get this far and is
    // refused here. kOnlyBought passes, since the player is buying.
    if (design._banAuction == kNeverTraded || design._banAuction == kNotAuctioned || item->_isAttribution) {
        MsgBox::Tell(Texts::kNoAuction);
    } else if (design.GetItemType()) {
        RequestAuctionBuyPrice(design, button);
        forceBlock(true);
    }
}

bool ItemCardToolTip::Fill(View panel) {
    const auto item = ShownItem();
    if (!item) return false;
    const DesignItemData& design = *item->getDesignData();
    ShowHeader(*item, item->getName());
    TextLink::Add(panel.SetText("Info/ScrollView/EquipLabel", AbilityText(item)), &ItemCard::MoveSetItem);
    // Done after the text is set, so that the new text is shown from its start.
    panel.GetNode().Find<ScrollView>("Info/ScrollView").ResetPosition();
    const std::string auctionNote = AuctionNote(*item);
    panel.SetText("Info/Auction", auctionNote);
    panel.Show("Info/Auction", !auctionNote.empty());
    panel.Show("Info/AuctionBuy", CanBeBought(design) && !GameData::Instance().IsExpedition());
    const std::int64_t owned = Inventory::Instance().GetItemCount(design._index);
    panel.SetText("Info/Count", Format(Tables().String(kTextOwnedCount), owned));
    // Message calls what TicketPreview returns without testing it, so this button must stay hidden
    // for items that have no preview.
    panel.Show("Info/GetCharInfo", TicketPreview(design) != nullptr && design._index >= 1);
    panel.Show("SetItem", design._setGroup > 0);
    return true;
}

void ItemCardToolTip::Message(Button& button) {
    const DesignItemData& design = *ShownItem()->getDesignData();
    if (button.Name() == "GetCharInfo" && design._index >= 1) TicketPreview(design)(design._index);
    if (button.Name() == "AuctionBuy") AskAuctionPrice(button);
}

bool ItemCardDropToolTip::Fill(View panel) {
    const auto item = ShownItem();
    if (!item) return false;
    const DesignItemData& design = *item->getDesignData();
    ShowHeader(*item, Tables().String(design._name));
    updateCount();

    // The two flags exclude each other: a bound item with ban 2 is shown as bound, and the
    // separate note appears just when such an item is not bound.
    const bool isBound = design._banAuction == kNeverTraded || item->_isAttribution;
    const bool isKeptOut = design._banAuction == kNotAuctioned && !item->_isAttribution;
    panel.SetText("Info/Auction", Tables().String(isBound ? Texts::kBound : kTextForAuction));
    panel.SetText("Info/AuctionInfo", Tables().String(Texts::kNotForAuction)).SetActive(isKeptOut);
    panel.Show("Info/AuctionBuy", CanBeBought(design));
    panel.Show("Info/ShopBuy", Tables().CheckShopFromItemIdToShopList(design._index));

    auto& view = panel.GetNode().Find<ScrollView>("Info/ScrollView");
    // The scroll view gets a panel of its own, 10 above the tool tip's depth, and one is added if
    // the node has none.
    view.GetNode().GetOrAdd<::Panel>().SetDepth(_panelDepth + 10);
    // A description set in the design replaces the list of sources, so neither the links nor the
    // scrolling limit below apply to it.
    if (design._getDescriptions >= 1) {
        panel.SetText("Info/ScrollView/Label", Tables().String(design._getDescriptions));
        view.ResetPosition();
        return true;
    }
    const auto lines = ItemSources(design._index);
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    TextLink::Add(panel.SetText("Info/ScrollView/Label", text),
                  WhileAlive([this](const std::string& url) { moveUrl(url); }));
    view.ResetPosition();
    // Seven sources leave scrolling off and eight turn it on. Sources are counted, not the rows
    // that a long one may wrap into.
    view.SetEnabled(lines.Count() > kLinesWithoutScrolling);
    return true;
}

void ItemCardDropToolTip::updateCount() {
    if (const auto item = ShownItem()) {
        Panel().FillText("Info/InvenInfo", Inventory::Instance().GetItemCount(item->_designId));
    }
}

// The item id lets a production popup open on this item; 0 is passed when the tool tip holds no
// data.
void ItemCardDropToolTip::moveUrl(const std::string& url) { FollowSourceLink(url, _data ? _data->_designId : 0); }

void ItemCardDropToolTip::Message(Button& button) {
    // Fill does not hide the buttons during an expedition, so presses are dropped here.
    if (GameData::Instance().IsExpedition()) return;
    if (button.Name() == "AuctionBuy") AskAuctionPrice(button);
    if (button.Name() == "ShopBuy") {
        PopupQuickShopList::QuickShop(_data->_designId);
        forceBlock(true);
    }
}
