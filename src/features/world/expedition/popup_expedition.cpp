/*
 * Quotes the gold price of a search and starts the search when storage, action points and gold
 * allow it. The price begins with the honour grade's base, passes through the union's adjustment
 * and then the event buff. UpdateCost keeps the result, and Search sends that kept amount with the
 * matching request.
 */
#include "features/world/expedition/popup_expedition.h"

#include "app/analytics/analytics_integration.h"
#include "design/core/heroes/lord/design_honor.h"
#include "design/table_manager.h"
#include "features/events/event_buff_manager.h"
#include "features/tutorial/tutorial.h"
#include "features/world/expedition/expedition_endpoints.h"
#include "features/world/expedition/expedition_views.h"
#include "foundation/texts.h"
#include "protocol/events/event_prices.h"
#include "state/game_data.h"
#include "state/union_manager.h"
#include "ui/common/popup_interaction_wait.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

namespace {

int PriceBeforeEvents() {
    const auto honor = Tables().GetDesignHonorByPoint(GameData::Instance()._honorPoint());
    return ToInt32(
        UnionManager::CalcUnionValue(honor->_worldExplorePrice, UnionManager::FunctionType::Expedition_Cost));
}

}  // namespace

REGISTER_POPUP(PopupExpedition);

int PopupExpedition::Price() {
    return LowerByBuff(PriceBeforeEvents(),
                       EventBuffs().GetPlayerBuffValue(EventBuff::type::down_expedition_gold_price));
}

void PopupExpedition::InitPopup() {
    UpdateCost();
    Tutorial::CheckTutorial(TutorialGroup::Expedition);
}

// Refreshes the kept price together with its label, so it has to run before Search can send an
// amount.
void PopupExpedition::UpdateCost() {
    _worldExplorePrice = Price();
    SetText("Search/Cost", Format("{0:N0}", _worldExplorePrice));
    // Gold equal to the price is enough: at a price of 500, 500 gold shows white and 499 shows
    // red.
    SetColor("Search/Cost", GameData::Instance()._gold() >= _worldExplorePrice ? Color{1, 1, 1, 1} : Color{1, 0, 0, 1});
}

void PopupExpedition::Message(Button& button) {
    if (button.Name() == "Search") Search(button);
    if (button.Name() == "Close") Close();
}

void PopupExpedition::Search(Button& button) {
    const GameData& account = GameData::Instance();
    // The first condition that fails picks the message, so a full storage is reported before
    // missing points or gold. 0 means that nothing stands in the way.
    const int refusal = account.isItemFull()                    ? Texts::kItemStorageFullForMode
                        : !HasExpeditionTicket()                ? Texts::kNoActionPoints
                        : account._gold() < PriceBeforeEvents() ? Texts::kNoGoldToSetOut
                                                                : 0;
    if (refusal != 0) {
        MsgBox::Tell(refusal);
        return;
    }
    // A waiting popup that is already open is kept, so that a second one is not stacked on it.
    if (!Popups().IsOpenPopup(PopupType::InteractionWait))
        Popups().Show<PopupInteractionWait>(PopupAnimation::None, false).InitPopup(0);
    WWWExpeditionMatching::Send(1, _worldExplorePrice, &button);
    Analytics().LogRetention("expedition", HonorGradeName(account._honorPoint()));
}
