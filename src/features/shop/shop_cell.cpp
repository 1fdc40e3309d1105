/*
 * Fills one shop cell from a shop row: picture or item card, name, price, badge and limit line.
 * UpdateShopInfo drives it and the small Show functions each set one area, reading the design
 * tables and the player's Inventory. Cells are recycled, so whatever an earlier row switched on
 * has to be hidden or overwritten, and clean-up runs before anything is shown. An offer wall row
 * in an item tab takes a separate path: the ordinary parts are hidden and a prefab card stands in
 * their place until the cell gets another row.
 */
#include "design/core/heroes/lord/design_honor.h"
#include "design/core/items/design_item.h"
#include "design/core/shop/design_shop.h"
#include "design/table_manager.h"
#include "features/shop/popup_shop.h"
#include "features/shop/shop_checks.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "net/content/res_manager.h"
#include "state/action_points.h"
#include "state/inventory.h"
#include "state/records/shop.h"
#include "ui/cards/cards.h"

namespace {

constexpr int kTextSaleOver = 50306;
constexpr int kTextSecondsLeft = 59909;
constexpr int kTextMinutesLeft = 59908;
constexpr int kTextHoursLeft = 59907;
constexpr int kTextDaysLeft = 59906;
constexpr int kTextCountLeft = 59910;
constexpr int kTextQuickCountLeft = 59911;
constexpr int kTextSoldOut = 59905;
constexpr int kPictureSprite = 1;
constexpr int kPictureItemCard = 2;
// The node name given to the prefab card, by which later calls find it in the cell again.
constexpr std::string_view kNoahCard = "noah_offer";
// The parts that the offer wall card replaces. They are hidden and shown as one group, so a part
// missing here would stay visible beside that card.
const List<std::string> kCardParts{"Background", "Image", "ItemCardPosition", "Name", "NameBG", "Cost",
                                   "Glow",       "Label"};

using Shop = DesignShopData;

void ShowParts(Node& cell, bool isShown) {
    for (const std::string& part : kCardParts) View(cell).Show(part, isShown);
}

// An item id without a design row leaves the slot as it is. UpdateShopInfo has already switched
// off the old cards, so the slot then stays empty.
void PutItemCard(Node& cell, int itemId, std::int64_t count, CardType type) {
    if (!Tables().GetDesignItem(itemId)) return;
    // The card of a recycled cell is set again rather than made anew, which is most of a cell's cost.
    ItemCard& card = ShowRewardCard(cell.Find("ItemCardPosition"), itemId, count, type);
    card.GetNode().SetActive(true);
    card.HideName();
    // The card is only a picture here, so its own touch area is turned off.
    card.GetNode().Get<TouchBox>().SetEnabled(false);
}

// For an item card the image text holds an item id, so "1203" draws the card of item 1203; text
// that is no number draws none. A picture type other than these two changes nothing.
void ShowPicture(Node& cell, const Shop& shop) {
    View view(cell);
    if (shop._imageType == kPictureSprite) {
        ResManager::SetAtlas(cell.Find<Sprite>("Image"), shop._folder, shop._atlas, shop._image);
        view.Show("Image");
    } else if (shop._imageType == kPictureItemCard && !shop._image.empty()) {
        view.Hide("Image");
        if (const auto itemId = TryParseInt(shop._image)) PutItemCard(cell, *itemId, 1, CardType::Item_Shop_Image);
    }
}

void ShowName(View cell, const Shop& shop) {
    cell.SetText("Name", shop.GetShopItemName());
    cell.SetText("Description", Tables().String(shop._description));
    cell.Hide("Free");
}

// A sell type above zero is the item id of the currency. Zero or less hides the cost and skips the
// icon and amount.
void ShowPrice(View cell, const Shop& shop) {
    cell.Show("AD", shop._sellType == Shop::kSellForAdvert);
    cell.Show("Cost", shop._sellType > 0);
    if (shop._sellType <= 0) return;
    if (const auto price = Tables().GetDesignItem(shop._sellType))
        ResManager::SetAtlasAuto(cell.GetNode().Find<Sprite>("Cost/Icon"), *price);
    cell.SetText("Cost/Label", Format("{0:N0}", shop._price));
}

// The label text chooses the badge in three steps: an "Honor" prefix, then a child node of that
// exact name, then the sale badge with the label put into its text. A label of "30" with no child
// named "30" therefore ends as a sale badge showing 30.
void ShowBadge(View cell, const Shop& shop) {
    Node& badges = cell.Show("Label", !shop._label.empty());
    if (shop._label.empty()) return;
    // A recycled cell may still show another row's badge, so all are switched off before one is
    // chosen.
    for (Node* badge : badges.Children()) badge->SetActive(false);
    if (shop._label.starts_with("Honor")) {
        // A label of "Honor12" names honour row 12; one that names no row shows no badge.
        const auto row = TryParseInt(std::string_view(shop._label).substr(5));
        const auto honor = row ? Tables().GetDesignHonor(*row) : nullptr;
        if (Node* holder = badges.TryFind("Honor"); holder && honor) {
            holder->SetActive(true);
            View(*holder).SetText("Label", Tables().String(honor->_name));
        }
    } else if (Node* named = badges.TryFind(shop._label)) {
        named->SetActive(true);
    } else {
        View(badges).Show("Sale");
        View(badges).SetText("Sale/Label", Format(Tables().String(Texts::kSaleOff), shop._label));
    }
}

// Picks the largest unit that has been reached: 45 seconds gives the fixed seconds text, 90
// minutes the hours text and 30 hours the days text.
std::string TimeLeftText(TimeSpan left) {
    if (left.TotalSeconds() < 60) return Tables().String(kTextSecondsLeft);
    if (left.TotalMinutes() < 60) return Format(Tables().String(kTextMinutesLeft), left.TotalMinutes());
    if (left.TotalHours() < 24) return Format(Tables().String(kTextHoursLeft), left.TotalHours());
    return Format(Tables().String(kTextDaysLeft), left.TotalDays());
}

// The period texts have consecutive ids, so Week gives 59901 + 2 = 59903. Zero means no text, and
// ShowCountLimit then leaves the label alone.
int PeriodText(Shop::LimitedTimeType period) {
    using enum Shop::LimitedTimeType;
    constexpr int kTextPerHour = 59901;
    switch (period) {
    case Hour: return kTextPerHour;
    case Day: return kTextPerHour + 1;
    case Week: return kTextPerHour + 2;
    case Month: return kTextPerHour + 3;
    default: return 0;
    }
}

// With a limit of 5 and 3 bought, the label shows 2 left. At 5 bought the cell is covered and
// marked sold out, also for limits that restart with a period.
void ShowCountLimit(View cell, const Shop& shop) {
    const auto bought = Inventory::Instance().GetShopBuyCount(shop._id);
    const int remaining = ShopChecks::RemainingCount(shop);
    const bool isLeft = remaining > 0 && (bought ? bought->_count : 0) < shop._limitedCount;
    cell.Show("Prohibition", !isLeft);
    if (!isLeft) {
        cell.SetText("Limit/Label", Tables().String(kTextSoldOut));
        return;
    }
    const int textId = shop._limitedType == Shop::LimitedType::Count
                           ? (shop._category == ToInt(Shop::Category::QuickShop) ? kTextQuickCountLeft : kTextCountLeft)
                           : PeriodText(shop._limitedTime);
    if (textId) cell.SetText("Limit/Label", Format(Tables().String(textId), remaining));
}

// The kinds are tested in order and the first match ends the work: camp rows show the time left on
// the running ticket, monthly rows the days left, and neither looks at the row's limited type. The
// cover is hidden first because a recycled cell may still have it.
void ShowLimit(View cell, const Shop& shop) {
    Inventory& inventory = Inventory::Instance();
    cell.Hide("Prohibition");
    if (shop._functionType == Shop::FunctionType::AddCamp) {
        cell.Show("Limit", inventory._campTicketRemainSec > 0);
        if (inventory._campTicketRemainSec > 0)
            cell.SetText("Limit/Label",
                         Util::getStrCampRemainTime(TimeSpan::FromSeconds(inventory._campTicketRemainSec)));
        return;
    }
    if (shop._functionType == Shop::FunctionType::Montyly) {
        const bool isHeld = inventory.GetMonthlyData(shop._id) != nullptr;
        cell.Show("Limit", isHeld);
        if (isHeld) {
            // With 30 days in total and today being day 12, the label says 18 days to go.
            const int daysLeft = Tables().GetShopMonthlyCount(shop._id) - inventory.GetMonthlyToday(shop._id);
            cell.SetText("Limit/Label", Format(Tables().String(Texts::kDaysToGo), daysLeft));
        }
        return;
    }
    cell.Show("Limit", shop._limitedType != Shop::LimitedType::None);
    if (shop._limitedType == Shop::LimitedType::None) return;
    if (shop._limitedType != Shop::LimitedType::Time) return ShowCountLimit(cell, shop);
    const TimeSpan left = shop._endTime - Util::GetCurrentTime();
    // Less than one second left counts as over, the same boundary that ShopChecks::CheckLimit uses
    // to refuse the purchase.
    const bool isOver = left.TotalSeconds() < 1;
    cell.SetText("Limit/Label", isOver ? Tables().String(kTextSaleOver) : TimeLeftText(left));
    cell.Show("Prohibition", isOver);
}

}  // namespace

// The old cards are hidden and the offer wall card removed before anything is drawn. Removal
// switches the cost and badge parts back on, so ShowPrice and ShowBadge must come later to hide
// them where the row has none.
void PopupShop::UpdateShopInfo(Node& cell, const DesignShopData& shop) {
    for (Node* card : cell.Find("ItemCardPosition").Children()) card->SetActive(false);
    // A recycled cell may have shown the offer wall before.
    RemoveNoahCard(cell);
    View view(cell);
    const bool isItemTab =
        shop._category == ToInt(Shop::Category::Etc) || shop._category == ToInt(Shop::Category::Event);
    if (isItemTab && shop._sellType == Shop::kSellOnOfferWall) return AddNoahCard(cell);
    // A plain item row in these tabs is drawn from the item itself, with the bonus included: 100
    // plus a bonus of 20 shows 120. The sum is made in 64 bits so that large amounts don't
    // overflow.
    if (isItemTab && shop._functionType == Shop::FunctionType::None && shop._packageItem.empty()) {
        view.Hide("Image");
        PutItemCard(cell, shop._itemType, std::int64_t{shop._itemValue} + shop._itemBonusValue,
                    CardType::Item_Shop_ETC);
    } else {
        // A special row or a package of the item tabs keeps the picture as it is unless its picture type sets it.
        if (!isItemTab) view.Show("Image");
        ShowPicture(cell, shop);
    }
    ShowName(view, shop);
    ShowPrice(view, shop);
    ShowBadge(view, shop);
    ShowLimit(view, shop);
}

// The prefab is made once per cell and afterwards only switched on and off.
void PopupShop::AddNoahCard(Node& cell) {
    ShowParts(cell, false);
    if (Node* card = cell.TryFind(kNoahCard)) return card->SetActive(true);
    Instantiate("Prefab/Object/Prefab_ShopItemNoah", &cell).SetName(std::string(kNoahCard));
}

void PopupShop::RemoveNoahCard(Node& cell) {
    Node* card = cell.TryFind(kNoahCard);
    // Without an active offer wall card the parts were not hidden by it, so they are left
    // untouched.
    if (!card || !card->IsActive()) return;
    card->SetActive(false);
    ShowParts(cell, true);
}
