#pragma once

#include "platform/widgets/widgets.h"

/// A counter of one currency or ticket that redraws itself every second: `anchor.Add<AutoCurrency>().init(...)`.
class AutoCurrency : public Component, public ButtonHandler {
public:
    /// With anchors the counter fills its node; without, it has its own width.
    NESTED_ENUM(eAnchors, int, AnchorsOn, AnchorsOff);
    /// Whether it shows the time to the next point.
    NESTED_ENUM(eTime, int, TimeOn, TimeOff);
    NESTED_ENUM(eBuy, int, BuyOn, BuyOff);
    /// `none` is the holding of the item.
    enum class eTicket { none, cube, tower, fragment, library };

    static bool isTypeAble(eTime et, eBuy eb) { return et == eTime::TimeOff || eb == eBuy::BuyOn; }

    /// Does nothing for a timer without a buy button, and for an item that does not exist.
    void init(eAnchors ea, eTime et, eBuy eb, eTicket etk, int itemId);
    /// The gold and gem counters of a top bar, each with its buy button and no timer: gold on `bar`'s
    /// "MoneyPosition", filling it, and gems on its "CashPosition", at their own width.
    static void AddPurse(Node& bar);
    void UpdateCurrency();
    void Message(Button& button) override;

private:
    void OnUpdate() override;
    void ShowAmount(const View& view) const;
    void ShowRegeneration(const View& view) const;

    Handle<Node> _objSelect;
    eTime _time = eTime::TimeOff;
    eTicket _ticket = eTicket::none;
    int _itemId = 0;
    int prevSeconds = -1;
};
