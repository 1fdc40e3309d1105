#pragma once

#include "model/item.h"
#include "ui/popup/popup_base.h"

struct DesignItemData;

/// Puts something up for auction, or, with `_BUY`, asks for it.
class PopupAuctionSell : public Popup<PopupType::AuctionSell> {
public:
    static constexpr int MAX_COUNT = 100;

    void InitPopup(std::int64_t itemIdx, std::int64_t marketPrice, bool BUY, int itemId);
    void Message(Button& button) override;

    void OnSliderChange(Slider& slider);
    void ChangeCount(int count);
    void UpdateInformation();
    void UpdateUseCash();
    void OnSell();
    void OnCompleteSell();
    /// The answer has told the refusal.
    void OnFailSell() {}

private:
    void OnChange(Input& input);
    void SetPrice(std::int64_t price);
    void Confirm();
    /// The most that one registration may hold.
    int MostCount() const;
    void ShowCount();

    std::int64_t _itemIdx = 0;
    Shared<Item> _item;
    Shared<DesignItemData> _designItem;
    std::int64_t _itemPrice = 0;
    std::int64_t _itemPriceSum = 0;
    std::int64_t _itemTex = 0;
    std::int64_t _itemProfit = 0;
    int _itemCharge = 0;
    bool _BUY = false;
    std::int64_t _minPrice = 0;
    std::int64_t _maxPrice = 0;
    int _sellCountValue = 1;
    // The price as a number beside the text that shows it, so that no unit word is ever read back.
    bool _isSettingPrice = false;
};
