/*
 * Draws a counter for one currency or ticket and keeps it up to date. `init` builds the counter
 * from a prefab and records what to count; until it has succeeded `_objSelect` is empty and a
 * redraw does nothing. From then on `OnUpdate` triggers the redraws, which read the current
 * holdings afresh and show either a plain amount or points with a countdown. The buy button opens
 * the quick shop for the same item.
 */
#include "ui/hud/auto_currency.h"

#include "app/scene_director.h"
#include "design/core/items/design_item.h"
#include "design/table_manager.h"
#include "features/modes/library_manager.h"
#include "features/shop/popup_quick_shop_list.h"
#include "net/content/res_manager.h"
#include "platform/engine/engine.h"
#include "state/currency.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/dimension.h"

REGISTER_COMPONENT(AutoCurrency);

namespace {

constexpr int kTextPointsFull = 64317;

struct TicketState {
    int points = 0;
    int maximum = 0;
    /// Until the next point, in the two units that are shown.
    std::pair<int, int> wait;
};

// Tickets without regeneration here, `none` and `cube`, answer zeros, which would read as full (0
// of 0). A counter with a timer therefore needs one of the other three.
TicketState StateOf(AutoCurrency::eTicket ticket) {
    const GameData& account = GameData::Instance();
    const auto minutesAndSeconds = [](TimeSpan span) { return std::pair(span.Minutes(), span.Seconds()); };
    switch (ticket) {
    case AutoCurrency::eTicket::tower:
        return {account._dimensionAP(), account._dimensionAPMax, minutesAndSeconds(account._dimensionAPRemainTime())};
    case AutoCurrency::eTicket::fragment:
        return {account._dimensionFragmentAPCount(), account._dimensionFragmentAPMax,
                minutesAndSeconds(account._dimensionFragmentAPRemainTime())};
    case AutoCurrency::eTicket::library: {
        const LibraryManager& library = LibraryManager::Instance();
        // Read once, so that hours and minutes belong to the same moment. The library shows these
        // two where the others show minutes and seconds.
        const TimeSpan wait = library._libraryAPRemainTime();
        return {library._libraryAPCount(), library._libraryAPMax, {wait.Hours(), wait.Minutes()}};
    }
    default: return {};
    }
}

}  // namespace

void AutoCurrency::init(eAnchors ea, eTime et, eBuy eb, eTicket etk, int itemId) {
    const auto item = Tables().GetDesignItem(itemId);
    if (!isTypeAble(et, eb) || !item) return;
    Node& counter = Instantiate("Hud/Prefab_Money", &GetNode());
    counter.SetName(Format("Prefab_Money {0}", itemId));
    // The prefab holds one branch for each anchor mode, and within it one for each pairing of
    // timer and button, such as "TimeOffBuyOn". The names are put together from the enumerators,
    // so renaming one breaks the lookup.
    _objSelect = View(View(counter).ShowOnly("", EnumName(ea))).ShowOnly("", EnumName(et) + EnumName(eb));
    _time = et;
    _ticket = etk;
    _itemId = itemId;

    const View view(*_objSelect);
    ResManager::SetAtlasAuto(_objSelect->Find<Sprite>("Icon"), *item);
    view.SetColor("Count", item->_textColor);
    if (eb == eBuy::BuyOn) {
        view.ShowOnly("Buy", PopupQuickShopList::isQuickShop(itemId) ? "On" : "Off");
        // A counter is made after any popup has wired its buttons, and a scene's bar wires none.
        SceneDirector::BuildButtonMessage(*_objSelect, this, &AutoCurrency::Message);
    }
    // Draws at once instead of waiting for the next change of second.
    UpdateCurrency();
}

void AutoCurrency::AddPurse(Node& bar) {
    bar.Find("MoneyPosition")
        .Add<AutoCurrency>()
        .init(eAnchors::AnchorsOn, eTime::TimeOff, eBuy::BuyOn, eTicket::none, CurrencyId::kGold);
    bar.Find("CashPosition")
        .Add<AutoCurrency>()
        .init(eAnchors::AnchorsOff, eTime::TimeOff, eBuy::BuyOn, eTicket::none, CurrencyId::kEventCash);
}

void AutoCurrency::OnUpdate() {
    const int seconds = ToInt32(Time().sinceStart);
    // Frames within the same second are skipped. The starting value of -1 makes the first update
    // redraw.
    if (std::exchange(prevSeconds, seconds) != seconds) UpdateCurrency();
}

void AutoCurrency::UpdateCurrency() {
    if (_objSelect) _time == eTime::TimeOn ? ShowRegeneration(*_objSelect) : ShowAmount(*_objSelect);
}

void AutoCurrency::ShowAmount(const View& view) const {
    if (_ticket == eTicket::none) view.SetText("Count", Format("{0:N0}", Inventory::Instance().GetItemCount(_itemId)));
    if (_ticket == eTicket::cube)
        view.SetText("Count", Format("{0:N0}", GameData::Instance()._dimensionEventCubeAP->_apCount));
    if (_ticket == eTicket::library)
        view.SetText("Count", Format("{0} / {1}", StateOf(_ticket).points, StateOf(_ticket).maximum));
}

void AutoCurrency::ShowRegeneration(const View& view) const {
    const auto [points, maximum, wait] = StateOf(_ticket);
    // Points can exceed the maximum, so 7 of 5 also counts as full.
    const bool isFull = points >= maximum;
    // The colour tag covers the whole line when full, but only the maximum otherwise: 3 of 5
    // leaves the 3 in the counter's own colour.
    view.SetText("Count", Format(isFull ? "[519BFFFF] {0} / {1}" : "{0} [519BFFFF]/ {1}", points, maximum));
    view.SetText("Time", isFull ? Tables().String(kTextPointsFull) : Format("{0:00}:{1:00}", wait.first, wait.second));
}

void AutoCurrency::Message(Button&) { PopupQuickShopList::QuickShop(_itemId); }
