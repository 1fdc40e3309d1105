#pragma once

#include "ui/popup/popup_base.h"

struct DesignShopData;
struct GetMonthlyOutputData;

/// Buys a monthly pass, and shows its calendar of rewards and the day that a running pass has reached.
class PopupShopMonthlyConfirm : public Popup<PopupType::ShopMonthlyConfirm> {
public:
    void InitPopup(Shared<DesignShopData> shop, Node& cell);
    void UpdateMonthlyInfo();
    void Message(Button& button) override;

private:
    void InitMonthlyRewardList();
    void ShowDay(Node& entry, int day, int today);
    void SetToday();
    void Buy(Button& button);

    Shared<DesignShopData> _designShop;
    Shared<GetMonthlyOutputData> _monthlyData;
    Handle<Node> _card;
    OrderedMap<int, Handle<Node>> _monthlyRewardObjectList;
};
