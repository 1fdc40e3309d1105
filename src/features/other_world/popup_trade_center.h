#pragma once

#include "ui/popup/popup_base.h"

class CheckConsumeFacilityUpgrade;
class CheckConsumeTradeCenter;
class ItemCard;
class PopupBuySell;
class Slider;
struct DesignProductionData;
struct TradeCenterData;

/// The shop of a city's trade centre: the goods of one category at a time, the chosen one's cost and the units that
/// may still be bought today, the purchase, the day's reset for gems and the way to the upgrade.
class PopupOtherWorldTradeCenter : public Popup<PopupType::OtherWorldTradeCenter> {
public:
    /// The units of a good that may be bought now: the day's count, the good's own and what is left of it today.
    static int GetLimitCount(const TradeCenterData& trade, const DesignProductionData& good,
                             const OrderedMap<int, int>& history);
    /// Today's purchases by item: the units of each still allowed. The server writes the two lists; a count list
    /// shorter than the list of goods would be read past its end, so they pair up to the shorter, and a good named
    /// twice keeps its first entry rather than failing to be added again.
    static OrderedMap<int, int> ReadTradeHistory(const TradeCenterData& trade);
    /// Where the slider shows `count` of `limit` units: (count - 1) / (limit - 1), and the start for a single unit.
    static float SliderPosition(int count, int limit);

    void InitPopup(int cityId, int selectedId = 0);
    void UpdateTradeHistoryList();
    void SetupCategoryBtnList(int selectedId);
    void initProduction();
    void UpdateInformation();
    void InitSlider();
    void UpdateMoneyInfo() override;
    void Message(Button& button) override;

private:
    void OnDestroy() override;
    void SelectItem(Button& button);
    void OnSelectCategory(Button& button);
    void OnSliderChange(Slider& slider);
    void ShowCount(int count);
    void Buy(Button& button);
    void OfferReset();
    void initTradeCallBack(Button& button, PopupBuySell& buySell);
    int LimitCount() const;
    int SupplyOfLevel() const;
    int WorldId() const;

    int _cityId = 0;
    int _facilityId = 0;
    std::int64_t _tradeCenterIdx = 0;
    int _selectedId = 0;
    Shared<DesignProductionData> _selectProduction;
    OrderedMap<int, Handle<ItemCard>> _cardList;
    OrderedMap<int, int> _dicTradeHistoryList;
    Handle<Node> _selectTabCategory;
    Handle<Node> _tabTemplate;
    Handle<CheckConsumeTradeCenter> _checkConsumeScript;
    Handle<Slider> _craftCountSlider;
    std::string _craftCountFormat;
    int _craftCountValue = 1;
    bool _isProductEventBuff = false;
    bool _isResetEventBuff = false;
};

/// What the next level of the trade centre gives, and its price.
class PopupOtherWorldTradeCenterUpgrade : public Popup<PopupType::OtherWorldTradeCenterUpgrade> {
public:
    void InitPopup(int cityId);
    void UpdateInfo();
    void UpdateMoneyInfo() override;
    void Message(Button& button) override;

private:
    int _cityId = 0;
    Handle<CheckConsumeFacilityUpgrade> _checkConsumeFacilityUpgrade;
};
