/*
 * Puts a price before the player and, on "Ok", starts the deed that belongs to the question's
 * type. InitPopup stores the type, price and currency, which the label helpers and later Confirm
 * read. Message hands a press to the callbacks first, then runs Confirm for "Ok", and closes.
 * Confirm either sends a request, opens a popup, or calls back into another popup through IfOpen;
 * types it doesn't list rely on the callbacks alone.
 */
#include "ui/common/popup_buy_sell.h"

#include "battle/flow/popup_battle.h"
#include "design/table_manager.h"
#include "features/arena/popup_pvp_searching.h"
#include "features/auction/popup_auction.h"
#include "features/auction/popup_auction_sell.h"
#include "features/dungeon/popup_dungeon_destroy.h"
#include "features/essence/popup_supplier.h"
#include "features/events/popup_event_box.h"
#include "features/guild/popup_guild_agit_emblem_change.h"
#include "features/heroes/roster_endpoints.h"
#include "features/items/popup_item_sell.h"
#include "features/items/storage_endpoints.h"
#include "features/monsters/monster_endpoints.h"
#include "features/monsters/popup_monster.h"
#include "features/monsters/popup_monster_get.h"
#include "features/other_world/popup_fortress_get_monster.h"
#include "features/other_world/popup_other_fort_all_skip_reward.h"
#include "features/town/popup_pub.h"
#include "features/world/explore/popup_find_monster.h"
#include "features/world/explore/popup_search_info.h"
#include "features/world/report/popup_search_report_skip_result.h"
#include "foundation/texts.h"
#include "state/agit.h"
#include "state/game_data.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kTextStorageLevel = 52212;
constexpr int kTextTooLittleGold = 58508;

/// By currency id. An empty name keeps the layout's own sprite.
const OrderedMap<int, std::string> kPriceSprites{{1, "resourceicon-gold"},
                                                 {2, "resourceicon-gem"},
                                                 {9, "resourceicon-gem"},
                                                 {201, "gem-red"},
                                                 {202, "gem-green"},
                                                 {203, "gem-crom"},
                                                 {204, "gem-purple"},
                                                 {205, "gem-blue"},
                                                 {206, ""},
                                                 {207, "resourceicon-mh-p"},
                                                 {208, ""},
                                                 {209, ""},
                                                 {210, ""}};

// The type doesn't say which popup asked, so the sale is offered to all five that can sell
// monsters. Another popup that asks with monsterSell has to be added here, or its "Ok" would only
// close the question.
void SellMonsters() {
    Popups().IfOpen(&PopupMonster::OnSell);
    Popups().IfOpen(&PopupMonsterGet::OnSell);
    Popups().IfOpen(&PopupFortressGetMonster::OnSell);
    Popups().IfOpen(&PopupSearchReportSkipResult::OnSell);
    Popups().IfOpen(&PopupOtherFortAllSkipReward::OnSell);
}

}  // namespace

REGISTER_POPUP(PopupBuySell);

// The three fields are set first because ShowCurrency, PriceText and StorageLevel read them. The
// same reference comes back when the currency is unknown and the popup closes, so a caller can't
// tell the two outcomes apart by it.
PopupBuySell& PopupBuySell::InitPopup(eType type, std::int64_t price, int itemId, const std::string& labelText) {
    _buySellType = type;
    _price = price;
    _itemId = itemId;
    SetText("Label", labelText.empty() ? Tables().String(ToInt(type)) : labelText);
    if (!ShowCurrency()) {
        Close();
        return *this;
    }

    SetText("Price/Label2", PriceText());
    const std::optional<int> level = StorageLevel();
    // Set both ways, so the label is hidden for types without a storage level.
    Show("StepLabel", level.has_value());
    if (level) SetText("StepLabel", Format(Tables().String(kTextStorageLevel), *level));
    return *this;
}

// Takes the place of an earlier _callBack but leaves _callBackScript alone. `confirmed` is called
// without a check, so it must hold a function.
void PopupBuySell::OnConfirm(std::function<void()> confirmed) {
    _callBack = [confirmed](const std::string& buttonName) {
        if (buttonName == "Ok") confirmed();
    };
}

// Tells a missing currency from one without a sprite name: 206 is found with an empty name, so the
// layout's sprite stays and the result is true, while 5 has no entry and gives false.
bool PopupBuySell::ShowCurrency() {
    const std::string* sprite = kPriceSprites.Find(_itemId);
    if (sprite && !sprite->empty()) SetSprite("Price", *sprite);
    return sprite != nullptr;
}

// Free auction listings take precedence over the price: with 3 left the text names the 3, and with
// 0 the price shows. An emblem change priced below 1 reads as free; in the other types a price of
// 0 is shown as a number.
std::string PopupBuySell::PriceText() const {
    if (_buySellType == eType::auctionSellBUY || _buySellType == eType::auctionSell) {
        const int freeListings = GameData::Instance()._auctionActionPoint();
        if (freeListings >= 1) return Format(Tables().String(Texts::kFreeLeft), freeListings);
    }
    if (_buySellType == eType::GuildAgitEmblemChange && _price < 1) return Tables().String(Texts::kFree);
    return Format("{0:N0}", _price);
}

// An empty result means that the type has no level at all, which differs from a level of 0: that
// one is still shown.
std::optional<int> PopupBuySell::StorageLevel() const {
    const GameData& account = GameData::Instance();
    switch (_buySellType) {
    case eType::characterInvenExtend: return account._charStorageExtendLevel();
    case eType::monsterInvenExtend: return account._monsterStorageExtendLevel();
    case eType::itemInvenExtend: return account._itemStorageExtendLevel();
    default: return std::nullopt;
    }
}

// The name is copied before the callbacks run, so the comparisons below don't depend on what they
// do to the button.
void PopupBuySell::Message(Button& button) {
    const std::string name = button.Name();
    if (_callBack) _callBack(name);
    if (_callBackScript) _callBackScript(button, *this);

    if (name == "Ok") Confirm();
    // Also reached after CanPay has refused, so a shortage leaves the toast and no question. A
    // button with another name reaches the callbacks but keeps the popup open.
    if (name == "Ok" || name == "No" || name == "Close") Close();
}

// Holdings are compared with the price only in the cases that call CanPay; the others pass the
// deed on without looking at the balance.
void PopupBuySell::Confirm() const {
    const GameData& account = GameData::Instance();
    PopupManager& popups = Popups();
    switch (_buySellType) {
    case eType::negotiationCancelOccupyDungeon:
        return popups.IfOpen(&PopupDungeonDestroy::SendNegotiationCancelOccupyDungeon);
    case eType::monsterSell: return SellMonsters();
    case eType::itemSell: return popups.IfOpen(&PopupItemSell::onSell);
    case eType::characterInvenExtend: return SendRequest<WWWExtendCharacterStorage>();
    case eType::monsterInvenExtend: return SendRequest<WWWExtendMonsterStorage>();
    case eType::itemInvenExtend: return RequestItemStorageExtension();
    case eType::pubRefresh: return popups.IfOpen(&PopupPub::OnUseCash);
    case eType::Field_Boss: return popups.IfOpen(&PopupBattle::OnBattleFieldBoss);
    case eType::auctionBuyBUY:
    case eType::auctionBuy: return popups.IfOpen(&PopupAuction::OnBuy);
    case eType::auctionSellBUY:
    case eType::auctionSell: return popups.IfOpen(&PopupAuctionSell::OnSell);
    case eType::useCashExplore: return popups.IfOpen(&PopupSearchInfo::OnUseCash);
    case eType::calmdownWorldBoss:
        if (CanPay(account._gold(), Texts::kCannotAfford)) popups.IfOpen(&PopupFindMonster::OnGiveUp);
        return;
    case eType::OpenEventBoxCash:
        // Both kinds of cash count together, so 30 and 20 cover a price of 50. The sum is made in
        // 64 bits, like the price.
        if (CanPay(ToInt64(account._cash()) + account._eventCash(), Texts::kCannotAfford)) {
            popups.IfOpen(&PopupEventBox::OpenCash);
        }
        return;
    case eType::goldMatching:
        // Unlike the neighbouring cases this opens a new popup, and gives it the price because the
        // search needs the stake.
        if (CanPay(account._gold(), kTextTooLittleGold)) popups.Show<PopupPvpSearching>().InitPopupForGold(_price);
        return;
    case eType::extendEssenceHide:
        if (CanPay(account._gold(), kTextTooLittleGold)) popups.IfOpen(&PopupSupplier::SendExtendHide);
        return;
    case eType::GuildAgitEmblemChange:
        // The guild's medals pay here, not the player's own money. Both the agit and its guild
        // data must be present, as they are followed without a check.
        if (CanPay(account._agit->_dataGuild->_accumMedal, Texts::kCannotPay)) {
            popups.IfOpen(&PopupGuildAgitEmblemChange::OnChange);
        }
        return;
    default: return;
    }
}

// Compares and, on a shortage, shows the toast; it deducts nothing. Exactly enough will do: at a
// price of 500, holdings of 500 pass and 499 do not.
bool PopupBuySell::CanPay(std::int64_t holdings, int shortageTextId) const {
    if (holdings < _price) ToastCenter(shortageTextId);
    return holdings >= _price;
}
