#pragma once

#include "ui/popup/popup_base.h"

/// Asks the player to confirm a price. For some kinds "Ok" does the deed itself; the others leave it to a callback.
class PopupBuySell : public Popup<PopupType::BuySell> {
public:
    /// Each value is the id of its question.
    NESTED_ENUM(eType, int, none = 0, negotiationCancelOccupyDungeon = 52208, ReservesResetDungeon = 52210,
                monsterSell = 52736, itemSell = 52815, characterInvenExtend = 53511, monsterInvenExtend = 53512,
                itemInvenExtend = 53513, pubRefresh = 53559, calmdownWorldBoss = 53671, SupplierShieldShop = 53702,
                OpenEventBoxCash = 53724, Field_Boss = 53758, auctionBuyBUY = 54455, auctionSellBUY = 54460,
                auctionBuy = 54501, auctionSell = 54506, goldMatching = 58507, DimensionCubeRevive = 64527,
                useCashExplore = 66502, extendEssenceHide = 102653, Revive_Registration = 104605,
                Init_TradeCenter = 105007, Siege_Fortress = 106215, Lock_NewEssence = 106415,
                Lock_EventEssence = 106422, Boost_Suppressor = 106534, GuildAgitEmblemChange = 106866,
                Reset_BattlePassMission = 7000799);
    using CallBack = std::function<void(const std::string& buttonName)>;
    using CallBackScript = std::function<void(Button& button, PopupBuySell& popup)>;

    /// `itemId` is the currency; the popup closes on one that is none. `labelText` replaces the type's question.
    PopupBuySell& InitPopup(eType type, std::int64_t price, int itemId, const std::string& labelText = {});
    /// Sets a callback that hears only "Ok".
    void OnConfirm(std::function<void()> confirmed);
    void Message(Button& button) override;

    eType getType() const { return _buySellType; }
    std::int64_t getPrice() const { return _price; }
    int getItemId() const { return _itemId; }

    // Both hear every button, before the popup acts on it.
    CallBack _callBack;
    CallBackScript _callBackScript;

private:
    bool ShowCurrency();
    std::string PriceText() const;
    std::optional<int> StorageLevel() const;
    void Confirm() const;
    bool CanPay(std::int64_t holdings, int shortageTextId) const;

    eType _buySellType = eType::none;
    std::int64_t _price = 0;
    int _itemId = 0;
};
