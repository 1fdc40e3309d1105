/*
 * Handles the close button of the fragment world's foot menu and fills its top bar. Both rely on
 * the event id in the account: the bar reads it once on creation, and closing goes through the
 * scene's LeaveForWorld, which sets it to zero.
 */
#include "features/modes/fragment/dimension_fragment_menu.h"

#include "design/feature/modes/design_fragment_event.h"
#include "design/table_manager.h"
#include "features/modes/fragment/dimension_fragment_scene.h"
#include "state/currency.h"
#include "state/game_data.h"
#include "ui/controls/gauges.h"
#include "ui/hud/auto_currency.h"

REGISTER_COMPONENT(DimensionFragmentGlobalMenu);
REGISTER_COMPONENT(DimensionFragmentGlobalTop);

bool DimensionFragmentGlobalMenu::OwnMessage(Button& button) {
    // Only the close button is claimed; for any other the false tells the caller that it was not
    // handled here.
    if (button.Name() != "Close") return false;
    DimensionFragmentScene::LeaveForWorld();
    return true;
}

void DimensionFragmentGlobalTop::OnCreate() {
    using Currency = AutoCurrency;
    const auto event = Tables().GetFragmentEvent(GameData::Instance()._dimensionFragmentEventID);
    const auto addCounter = [this](std::string_view place, Currency::eAnchors anchors, Currency::eTime time,
                                   Currency::eTicket ticket, int itemId) {
        Find(place).Add<AutoCurrency>().init(anchors, time, Currency::eBuy::BuyOn, ticket, itemId);
    };
    AutoCurrency::AddPurse(Find("Background"));
    // An event the tables do not know leaves the bar with the purse alone, without a ticket
    // counter.
    if (event)
        addCounter("Background/TicketPosition", Currency::eAnchors::AnchorsOff, Currency::eTime::TimeOn,
                   Currency::eTicket::fragment, event->_needItemType);
    if (Node* dday = TryFind("Background/EventDday")) {
        const bool isEvent = event && event->IsEvent();
        // Set either way, so the countdown is also hidden for an event without a time limit.
        dday->SetActive(isEvent);
        if (isEvent)
            UpdateRemainTimeLabel::Add(dday->Find("Image_Event/Day"), event->GetEndDate(),
                                       UpdateRemainTimeLabel::LanguageType::Days);
    }
}
