#pragma once

#include "model/item.h"
#include "ui/popup/popup_base.h"

struct DesignItemData;

/// Shows the one thing just received. A gain of gold, gems or points is shown in place of the item.
class PopupMailGet : public Popup<PopupType::MailGet> {
public:
    void InitPopup(const Shared<DesignItemData>& item, std::int64_t count, std::int64_t gold, int cash, int ap,
                   int pvpAp);
    void InitPopup(Shared<Item> item, std::int64_t gold, int cash, int ap, int pvpAp);
    void Message(Button& button) override;
};

/// Shows everything just received, with the totals of gold, gems and action points apart.
class PopupMailGetAll : public Popup<PopupType::MailGetAll> {
public:
    static constexpr int kCardsPerRow = 5;

    void InitPopup(const List<Shared<Item>>& items, std::int64_t gold, int cash, int ap, int pvpAp);
    void Message(Button& button) override;

    /// Equipment stays one card for each piece; everything else is summed for each design.
    static List<Shared<Item>> distinctItemId(const List<Shared<Item>>& items);

private:
    void updateInfo();
    void UpdateList(Node& row, int wrapIndex, int realIndex);

    std::int64_t _gold = 0;
    int _cash = 0;
    int _ap = 0;
    int _pvpAp = 0;
    List<Shared<Item>> _recvList;
    Handle<ScrollView> _scrollView;
};
