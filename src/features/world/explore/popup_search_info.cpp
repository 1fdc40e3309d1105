/*
 * Shows a running exploration with its hero, forecast and turns left, and lets the player cancel
 * it, speed it up or pay to finish it at once. UpdateUseCash reads the record afresh and works out
 * turns and price; CanFinish calls it first, so each decision to pay rests on current numbers.
 * Cancelling and paying both end in a request to the server.
 */
#include "features/world/explore/popup_search_info.h"

#include "design/table_manager.h"
#include "features/shop/popup_quick_shop_list.h"
#include "features/world/explore/exploration.h"
#include "features/world/explore/explore_endpoints.h"
#include "features/world/explore/explore_views.h"
#include "features/world/explore/popup_search_speed_up.h"
#include "foundation/texts.h"
#include "state/currency.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/cards/cards.h"
#include "ui/common/popup_buy_sell.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupSearchInfo);

void PopupSearchInfo::InitPopup(int worldID) {
    const auto area = Inventory::Instance().GetWorld(worldID);
    // Without a running exploration _world stays null, and Message then answers nothing but Close.
    if (!area || area->_charIdx == 0) return;
    _world = area;
    ShowHeroCard(Find("Character"), Inventory::Instance().GetCharacterData(area->_charIdx),
                 CardType::Character_Search_Information);
    SetText("WorldName", Exploration::AreaName(worldID));
    Exploration::ShowForecast(*this, worldID, area->_charIdx, area->_exploreType);
    UpdateUseCash();
}

void PopupSearchInfo::UpdateUseCash() {
    constexpr int kTextTurnsLeftOf = 51270;
    if (!_world) return;
    // Looked up again because turns may have passed since the popup opened; the price is worked
    // out from what is left.
    _world = Inventory::Instance().GetWorld(_world->_worldId);
    const int left = Exploration::TurnsLeft(*_world);
    const int needed = Inventory::Instance().GetExploreTurn(_world->_worldId, _world->_charIdx, _world->_exploreType);
    _price = Inventory::GetExploreFinishPrice(left);
    // Three turns left of a journey of eight gives the text 3 and 8, in that order.
    SetText("SearchTurn", Format(Tables().String(kTextTurnsLeftOf), left, needed));
    FillText("Finish/Cost", _price);
}

void PopupSearchInfo::Message(Button& button) {
    constexpr int kTextAskCancel = 53677;
    const std::string& name = button.Name();
    if (name == "Close") Close();
    if (!_world) return;
    // The answer may come after this popup has gone, and the callback uses this popup, hence the
    // WhileAlive around it.
    if (name == "Cancel") MsgBox::Ask(kTextAskCancel, WhileAlive([this] { OnSearchCancel(); }));
    if (name == "Speed") Popups().Show<PopupSearchSpeedUp>().InitPopup(_world->_worldId);
    if (name == "Finish" && CanFinish())
        Popups().Show<PopupBuySell>().InitPopup(PopupBuySell::eType::useCashExplore, _price, CurrencyId::kEventCash);
}

bool PopupSearchInfo::CanFinish() {
    constexpr int kTextAlreadyFinished = 53558;
    UpdateUseCash();
    // At least one turn must be left, or there is nothing to pay for, and the storage must have
    // room for the result.
    if (Exploration::TurnsLeft(*_world) >= 1) return !Exploration::RefuseIfStorageFull();
    ToastCenter(kTextAlreadyFinished);
    return false;
}

void PopupSearchInfo::OnUseCash() {
    // Checked before the purchase popup opened and again here, as the exploration may have ended
    // in between. It also renews _price for the comparison below.
    if (!CanFinish()) return;
    // Both kinds of cash count together: 30 and 80 cover a price of 100. When they fall short, the
    // player is offered the quick shop and no request is sent.
    if (GameData::Instance()._cash() + GameData::Instance()._eventCash() < _price) {
        MsgBox::Ask(Texts::kGemsShort, [] { PopupQuickShopList::QuickShop(CurrencyId::kEventCash); });
    } else {
        WWWResultExploreWorld::Send(*_world, nullptr, true);
    }
}

void PopupSearchInfo::OnSearchCancel() {
    WWWCancelExploreWorld::Send(*_world);
    Close();
}
