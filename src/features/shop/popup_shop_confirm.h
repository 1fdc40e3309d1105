#pragma once

#include "app/providers/ads_integration.h"
#include "ui/popup/popup_base.h"

struct DesignShopData;
class Slider;

/// What the confirmations of a shop row share: the copied cell, the count slider, and the roads by purchase and
/// by advert.
class ShopConfirmBase : public PopupBase {
public:
    void Message(Button& button) override;
    bool IsAds() const { return _isAds; }
    void setIsAds(bool isAds) { _isAds = isAds; }
    /// An advert answer has come, whatever it said: the popup may close again, and does.
    void OnAdsAnswered();

protected:
    /// Copies the pressed cell under "PositionCard" and keeps the row.
    void ShowRow(const Shared<DesignShopData>& shop, Node& cell);
    /// The slider under "CountSlider", when the row may be bought several at once.
    void SetUpCount();
    void ShowBuyCurrency();
    virtual void ShowProbability() {}
    std::string LongDescription() const;

    Shared<DesignShopData> _designShop;
    /// The copy of the pressed cell.
    Handle<Node> _card;

private:
    void CheckMaxMultipleCount();
    void ChangeCountSlider();
    void UpdateCount();
    void StepCount(int step);
    void Buy(Button& button);
    void Ads(AdsIntegration::eType type, int shopId);
    void OnAds(AdsIntegration::Outcome outcome);
    void OnAdsNotShow();

    int _curCount = 1;
    int _maxCount = 1;
    bool _sliderChangeLock = false;
    bool _isAds = false;
    int _adsType = -1;
    int _adsShopId = -1;
};

/// Confirms the purchase of a shop row of one item.
class PopupShopConfirm : public Popup<PopupType::ShopConfirm, ShopConfirmBase> {
public:
    /// True when the purchase may go ahead; otherwise the player has been told why.
    static bool BuyCheck(const DesignShopData& shop, int buyCount);
    /// True when the sale has ended or the limit is reached; the player has been told so.
    static bool LimitedCheck(const DesignShopData& shop, int buyCount);
    /// Adds the row's honour range to a description.
    static void AttachLongDescForNeedHonor(const DesignShopData& shop, Label& label);
    /// Where the question of cash leads when it is answered yes.
    static void callbackCashShop();

    void InitPopup(Shared<DesignShopData> shop, Node& cell);

private:
    void ShowProbability() override;
};

/// Confirms the purchase of a package, with its contents as cards.
class PopupShopPackageConfirm : public Popup<PopupType::ShopPackageConfirm, ShopConfirmBase> {
public:
    void InitPopup(Shared<DesignShopData> shop, Node& cell);
    void Message(Button& button) override;

private:
    void ShowContents();
    void ShowSaleEnd();
};
