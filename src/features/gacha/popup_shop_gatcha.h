#pragma once

#include "ui/popup/popup_base.h"

struct DesignItemData;
struct GachaGroup;
struct GetGachaFreeTimeParamOutputData;

/// What the banner list shows, in its order: the first gacha of each plain banner group (those that name none share
/// group 0) and the step on sale of each step-up series, larger orders first.
List<Shared<GachaGroup>> BannerCandidates(const List<Shared<GachaGroup>>& groups,
                                          const List<Shared<GachaGroup>>& currentSteps);
/// The first random box among a gacha's bonus items, or 0.
int BonusBoxOf(const GachaGroup& group);
/// Whole seconds until the next free pull of a gacha; 0 when it is free now or has no free pull.
int SecondsUntilFreePull(const GachaGroup& group, bool isItemGacha);
/// What the confirmation says of the time to the next free pull: its text id and whole hours or minutes.
std::pair<int, int> FreeTimeWording(float secondsLeft);

/// The gacha shop, of heroes or of items as the account's mode says: the banners, the selected gacha's banner and
/// window, and its pull buttons.
class PopupShopGatcha : public Popup<PopupType::ShopGatcha> {
public:
    void InitPopup();
    void UpdateMoneyInfo() override;
    /// Adds the banners to the list and selects the last pulled gacha, or that of the list's first entry.
    void UpdateBannerList(bool isLoading);
    void SelectButton(const Shared<GachaGroup>& gachaGroup);
    void Message(Button& button) override;

    const Shared<GachaGroup>& Selected() const { return _selectGatcha; }

private:
    void OnUpdate() override;
    void UpdateSelectLine(const std::string& findObjName);
    void SetBuyButton(const Shared<GachaGroup>& gatchaData, Node* buttonObj);
    void UpdateTimeLabel();

    OrderedMap<int, List<Shared<GachaGroup>>> _dicGachaDataList;
    Shared<GachaGroup> _selectGatcha;
    int _moneyId = 1;
    float _time = 0;
};

/// A pull button of the gacha shop: its gacha's name, price, free state and limit.
class CompCharacterGatchaButton : public ViewComponent, public ButtonHandler {
public:
    void Clear();
    void InitData(const Shared<GachaGroup>& data);
    void RefreshFreeTime();
    void UpdateState();
    const Shared<GachaGroup>& GetData() const { return _data; }
    void Message(Button& button) override;
    /// Whether the pull may be asked for: free now, or paid for. Limits and steps are the confirmation's.
    bool GachaCheck();

private:
    Shared<GachaGroup> _data;
    int _needItemId = 0;
    int _needItemCount = 0;
    float _freeGachaCoolTime = 0;
};

/// Asks before a pull: the gacha's icon, name, description, price, limit and free state.
class PopupShopGatchaConfirm : public Popup<PopupType::ShopGatchaConfirm> {
public:
    void InitPopup(const Shared<GachaGroup>& gachaGroup);
    void Message(Button& button) override;
    /// The pull check: the limit, the step on sale, the free pull and the price, in that order.
    static bool GachaCheck(const GachaGroup& gachaGroup, bool isFreeCheck, int needItemId, int needItemCount);

    /// Set once the pull has been answered.
    bool _isBuy = false;
    bool IsFree() const { return _isFree; }

private:
    void OnUpdate() override;
    void RefreshFreeTime();
    void UpdateState();

    Shared<GachaGroup> _gachaGroup;
    float _freeGachaCoolTime = 0;
    int _needItemId = 0;
    int _needItemCount = 0;
    bool _isFree = false;
};
