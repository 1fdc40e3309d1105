/*
 * Lets the player choose one of the items that shorten an exploration, settle how many to spend
 * and send that to the server. Choosing a card, moving the slider and pressing plus or minus all
 * end in SetCount, which bounds the number and redraws the slider and the turns before and after.
 * The chosen item's effect and held count must be stored before that, because MostUsable works
 * from them. After the server's answer OnShortened either proposes a new count for the turns that
 * remain or goes on to fetch the result.
 */
#include "features/world/explore/popup_search_speed_up.h"

#include "design/core/items/design_item.h"
#include "design/table_manager.h"
#include "features/world/explore/exploration.h"
#include "features/world/explore/explore_endpoints.h"
#include "features/world/explore/popup_search_info.h"
#include "foundation/texts.h"
#include "net/web/web_connector.h"
#include "state/currency.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/world.h"
#include "ui/cards/cards.h"
#include "ui/cards/item_card.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupSearchSpeedUp);

void PopupSearchSpeedUp::InitPopup(int worldId) {
    constexpr int kConsumable = 6;
    constexpr int kTurnReduction = 9;
    _worldId = worldId;
    Grid& grid = Find<Grid>("ScrollView/Grid");
    for (const Shared<DesignItemData>& item : Tables().GetItemListFromDetailType(kConsumable, kTurnReduction)) {
        ItemCard& card = AddCard<ItemCard>(grid.GetNode());
        // The node's name carries the item's index, which Message parses back when the card is
        // pressed.
        card.GetNode().SetName(std::to_string(item->_index));
        _list.Set(item->_index, &card);
    }
    grid.Reposition();
    Find<Slider>("Count/Slider").onChange.Set(this, &PopupSearchSpeedUp::OnSliderChange);
    // The first listed item is the opening choice. This has to follow the loop, since
    // UpdateInformation treats an item that is missing from _list as no item.
    UpdateInformation(_list.Keys().Get(0));
    Find<ScrollView>("ScrollView").ResetPosition();
}

Shared<World> PopupSearchSpeedUp::Area() const { return Inventory::Instance().GetWorld(_worldId); }

void PopupSearchSpeedUp::UpdateInformation(int itemId) {
    if (itemId != 0) _selectedItemId = itemId;
    const auto item = _list.Contains(_selectedItemId) ? Tables().GetDesignItem(_selectedItemId) : nullptr;
    const GameData& account = GameData::Instance();
    _selectedShortenExplore = item ? item->_useFunctionValue : 0;
    // Event cash is paid out of two balances, so their sum counts as the amount held; other items
    // are counted in the inventory.
    _selectedItemCount = _selectedItemId == CurrencyId::kEventCash ? account._cash() + account._eventCash()
                         : item                                    ? Inventory::Instance().GetItemCount(_selectedItemId)
                                                                   : 0;
    if (!item) _selectedMaxItemCount = 0;
    // An item that takes turns off is proposed in full; one that takes none keeps the slider where it stands.
    const float share = _selectedShortenExplore > 0 ? 1.0f : Find<Slider>("Count/Slider").Value();
    SetCount(ToInt32(share * static_cast<float>(MostUsable())));
    UpdateItemCount();
}

int PopupSearchSpeedUp::MostUsable() {
    if (_selectedShortenExplore < 1) return _selectedMaxItemCount;
    // Rounds up, so that a last, partly used item is counted: with 10 turns left and 3 taken off
    // by one item, (10 + 3 - 1) / 3 gives 4. The number held then caps it. The early return above
    // also keeps this from dividing by zero.
    const int needed = (Exploration::TurnsLeft(*Area()) + _selectedShortenExplore - 1) / _selectedShortenExplore;
    return _selectedMaxItemCount = ToInt32(std::min<std::int64_t>(needed, _selectedItemCount));
}

void PopupSearchSpeedUp::OnSliderChange(Slider& slider) {
    SetCount(ToInt32(slider.Value() * static_cast<float>(MostUsable())));
}

void PopupSearchSpeedUp::SetCount(int count) {
    const int most = MostUsable();
    const int left = Exploration::TurnsLeft(*Area());
    // With at least one item held the count stays at 1 or more, even if the slider is at its left
    // end; with none held it is 0.
    _sellCountValue = _selectedItemCount < 1 ? 0 : std::max(1, std::min(most, count));
    // The slider is set from the bounded count, so 2 of 4 puts it at 0.5. The divisor is at least
    // 1 because the most usable can be 0.
    Find<Slider>("Count/Slider")
        .SetValueSilently(static_cast<float>(_sellCountValue) / static_cast<float>(std::max(1, most)));
    SetText("Count/Label", Format(Tables().String(Texts::kTimesCount), _sellCountValue));
    const std::string turns = Tables().String(Texts::kTurnsLeft);
    SetText("TurnLeft/Before", Format(turns, left));
    // Four items of 3 turns on 10 turns left would give -2, which is shown as 0.
    SetText("TurnLeft/After", Format(turns, std::max(0, left - _sellCountValue * _selectedShortenExplore)));
}

void PopupSearchSpeedUp::UpdateItemCount() {
    for (const auto& [itemId, card] : _list) {
        card->setCard(DisplayItem(itemId, Inventory::Instance().GetItemCount(itemId)), CardType::Item_Normal);
        card->Show("On/Select", itemId == _selectedItemId);
    }
}

void PopupSearchSpeedUp::Message(Button& button) {
    if (IsWaiting()) return;
    const std::string& name = button.Name();
    if (name == "No" || name == "Close") {
        Popups().IfOpen(&PopupSearchInfo::UpdateUseCash);
        Close();
    }
    if (name == "Speed") SpeedUp();
    if (name == "Plus") SetCount(_sellCountValue + 1);
    if (name == "Minus") SetCount(_sellCountValue - 1);
    if (button.TryFind<ItemCard>("")) UpdateInformation(ParseInt(name));
}

void PopupSearchSpeedUp::SpeedUp() {
    constexpr int kTextNoTurnsLeft = 53585;
    if (_sellCountValue < 1) return ToastTop(Texts::kCannotPay);
    const bool isFinished = Exploration::TurnsLeft(*Area()) < 1;
    if (isFinished) ToastTop(kTextNoTurnsLeft);
    if (Exploration::RefuseIfStorageFull()) return;
    // With no turns left there is nothing to shorten, so no item is sent and the result is asked
    // for after the pause.
    if (isFinished) return Delay(1.5f, &PopupSearchSpeedUp::OnResultExplore);

    auto& www = WebConnector::Instance().Add<WWWShortenExploreWorld>();
    _request = &www;
    www._inputParam.SetExploration(*Area());
    www._inputParam._itemId = _selectedItemId;
    www._inputParam._itemCount = _sellCountValue;
    www.Req();
}

// Expects the area's record to hold the new number of turns already, as both the branch and the
// redraw read it.
void PopupSearchSpeedUp::OnShortened() {
    constexpr int kTextShortened = 53584;
    // The result's answer closes this popup and the progress, so they are not redrawn on the way.
    if (Exploration::TurnsLeft(*Area()) < 1) return OnResultExplore();
    ToastTop(kTextShortened);
    UpdateInformation(0);
    Popups().IfOpen(&PopupSearchInfo::UpdateUseCash);
}

// Storing the result's request in _request keeps IsWaiting true across the change from one request
// to the next.
void PopupSearchSpeedUp::OnResultExplore() { _request = WWWResultExploreWorld::Send(*Area()); }
