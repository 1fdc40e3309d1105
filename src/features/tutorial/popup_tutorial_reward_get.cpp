/*
 * Shows a single reward card, built either from an item or from an amount of currency.
 */
#include "features/tutorial/popup_tutorial_reward_get.h"

#include "state/currency.h"
#include "ui/cards/cards.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP_WITH(PopupTutorialRewardGet, [](PopupTutorialRewardGet& popup, const auto& words) {
    popup.InitPopup(DisplayItem(ParseInt(words[0]), ParseInt(words[1])));
});

void PopupTutorialRewardGet::InitPopup(const Shared<Item>& item, std::int64_t gold, int cash, int ap, int pvpAp) {
    const List<std::pair<int, std::int64_t>> currencies{{CurrencyId::kGold, gold},
                                                        {CurrencyId::kEventCash, cash},
                                                        {CurrencyId::kActionPoint, ap},
                                                        {CurrencyId::kPvpActionPoint, pvpAp}};
    // The list order decides: with gold 0, cash 30 and ap 5 the card shows 30 of the event cash,
    // and the 5 action points are not shown. If no amount is above zero, the item is shown.
    const auto [currencyId, amount] = currencies.Find([](const auto& currency) { return currency.second > 0; });
    ShowItemCard(Find("ItemPosition"), amount > 0 ? DisplayItem(currencyId, amount) : item);
}

void PopupTutorialRewardGet::Message(Button& button) {
    if (button.Name() == "Close") Close();
}
