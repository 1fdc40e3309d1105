#pragma once

#include "state/records/rewards.h"
#include "ui/popup/popup_base.h"

/// The spoils of an expedition, with the offers to repeat it and to watch an advert for more.
class PopupExpeditionBattleResult : public Popup<PopupType::ExpeditionBattleResult> {
public:
    void InitPopup(int addTurn);
    /// The button may be null.
    void OnExpeditionAgain(Button* button);
    void OnAgainReward(const List<Shared<ExpeditionReward>>& rewards, bool offersAdvert);
    void OnAdsReward();
    void OnAdsFail() { _isAds = false; }
    void Message(Button& button) override;

private:
    void UpdateRemainCount() { Show("Again", _againRemainCount > 0 && _isWin); }
    void PressAgain(Button& button);

    int _againRemainCount = 0;
    bool _isWin = false;
    /// An advert is running, and no button acts.
    bool _isAds = false;
};
