#pragma once

#include "ui/popup/popup_base.h"

class BaseObject;

/// The monsters that the player has just won, with the way to sell them at once or to see them all.
class PopupMonsterGet : public Popup<PopupType::MonsterGet> {
public:
    /// Takes them from where the battle or the quick catch left them.
    void InitPopup();
    void Message(Button& button) override;
    /// The sale's price has been confirmed.
    void OnSell();

private:
    void OnBuySell();
    void OnSellConfirm(bool result);
    void Leave();

    bool _checkInvenFull = false;
    List<std::int64_t> _monsterIdxs;
    List<int> _monsterIds;
    List<Shared<BaseObject>> _monsterDatas;
};

/// Offers the monster that got away in exchange for watching an advert.
class PopupMonsterGetAds : public Popup<PopupType::MonsterGet_Ads> {
public:
    void InitPopup();
    void Message(Button& button) override;
    /// The advert's reward has come: the capture result follows.
    void OnAdsGet();
    void OnAdsFail();

private:
    void OnAds(int isShow);
    void Claim() const;
    void Leave();

    /// Blocks "OK"; only a layout could set it.
    bool _checkInvenFull = false;
    /// An advert or its claim is under way: every button waits.
    bool isAds = false;
};
