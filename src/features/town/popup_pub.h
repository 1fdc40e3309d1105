#pragma once

#include "ui/popup/popup_base.h"

class Character;
struct PubCharacter;

/// The tavern: the heroes on offer, the one chosen in detail, its cost, and the ways to a new offer.
class PopupPub : public Popup<PopupType::Pub> {
public:
    void InitPopup(int slot);
    /// Redraws the offer; with `isFirstSelect` the first hero is chosen.
    void PubUpdate(bool isFirstSelect);
    void UpdateMoneyInfo() override;
    void UpdateAdsButton();
    void UpdateInformation();
    void Message(Button& button) override;
    /// The confirmation of a refresh for cash.
    void OnUseCash();
    void OnPubLevelUp();
    void CheckExistChangePubTicket();
    // What the advert's claim answers.
    void OnAdsRefresh();
    void OnAdsFail() { isAds = false; }

    /// The hero that a card of the offer shows: level 1, of the offer's design and grade.
    static Shared<Character> DisplayHero(const PubCharacter& offer);
    /// What the refresh label says: its text id and the number that goes into it.
    static std::pair<int, double> RefreshWording(double secondsLeft);

private:
    void OnUpdate() override;
    void Choose(int slot);
    void Recruit();
    void WatchAdvert();
    void OnAds(int result);

    std::int16_t _slot = 0;
    int _selectedSlot = 0;
    bool _initialize = false;
    bool isAdsButtonUpdate = false;
    int isEnableAdsButtonSeconds = -1;
    std::int64_t prevSeconds = -1;
    bool isAds = false;
    int _changePubTicketId = 0;
};

/// Recruits every hero of the tavern that is still chosen.
class PopupPubAllGet : public Popup<PopupType::PubAllGet> {
public:
    void InitPopup();
    void UpdateCharacterList();
    void UpdateConsume();
    /// Whether the gold and the cash cover every hero chosen.
    bool Check() const;
    void Message(Button& button) override;

private:
    void OnGet();

    OrderedMap<int, Shared<PubCharacter>> _pubViewList;
};

/// The gold of a recruitment after the union's discount: a value of 10000 or more discounts nothing.
std::int64_t PubGoldCost(std::int64_t gold, int unionValue);
