#include "features/guild/popup_guild_agit_equip_support.h"

#include "design/lookup/town_lookups.h"
#include "design/table_manager.h"
#include "features/guild/guild_hall_endpoints.h"
#include "features/guild/popup_guild_agit_facility.h"
#include "features/items/item_details.h"
#include "ui/cards/cards.h"
#include "ui/cards/lists/item_list.h"
#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kTextSecondThought = 53737;
constexpr std::array kButtons{"Sell", "Sell_Upgrade", "Sell_Auction", "Sell_Use"};

}  // namespace

void PopupGuildAgitEquipItemSupport::InitPopup(Shared<AgitFacilityPramOutPutData> data,
                                               Shared<AgitFacilitySupportPramOutPutData> dataSupport) {
    _data = std::move(data);
    _dataSupport = std::move(dataSupport);
    _designAgitFacility = TownLookups::GetAgitFacility(_data->_facilityId);
    if (!_designAgitFacility) return CloseNow();
    _listScript = AddObjectList<ItemList>(Find("PositionList"));
    _listScript->GetNode().SetName("ItemList");
    _listScript->_isCheckNewMark = true;
    // The list's cards have no tool tip: a tap shows the item beside it, on a card with the drop tool tip.
    _listScript->initAgitSupport(_designAgitFacility, 7, 1,
                                 [this](Button*, const Shared<BaseObject>& object) { SelectItem(object); });
    Panel::Raise(_listScript->getScrollView().GetNode(), GetNode().Get<Panel>().Depth());
    _listScript->Hide("TopButton/ListCount/Extend");
    Show("Sell_Auction");
    for (const char* other : {"Sell", "Sell_Upgrade", "Sell_Use"}) Hide(other);
    BaseCardToolTip::AddAbove<ItemCardDropToolTip>(GetNode(), 5);
    UpdateItemInfo(0);
    OnSellBack();
}

void PopupGuildAgitEquipItemSupport::OnSellBack() {
    if (_listScript->GetViewListCount() > 0) {
        Delay(0.21f, WhileAlive([this] { _listScript->FirstCardSelect(); }));
        return;
    }
    Show("NoItem");
    Hide("Info");
    for (const char* button : kButtons) Hide(button);
}

void PopupGuildAgitEquipItemSupport::SelectItem(const Shared<BaseObject>& object) {
    _shown = object.As<Item>();
    UpdateItemInfo(0);
}

void PopupGuildAgitEquipItemSupport::UpdateItemInfo(std::int64_t deleteIdx) {
    if (deleteIdx != 0 && _shown && _shown->_idx == deleteIdx) _shown = nullptr;
    ShowItemCard(Find("Info/PositionCard"), _shown, CardType::Item_Inventory_Selected,
                 &GetNode().Get<ItemCardDropToolTip>());
    ShowItemDetails(Find("Info"), _shown, false);
}

void PopupGuildAgitEquipItemSupport::Confirm() {
    if (!_dataSupport) return;
    Popups().Show<PopupGuildAgitFacilityConfirm>().InitPopup(PopupGuildAgitFacilityConfirm::SupporterType::Equip,
                                                             _dataSupport->_supportCnt);
}

void PopupGuildAgitEquipItemSupport::OnSupport() {
    if (!_shown || !_data) return;
    const Item& item = *_shown;
    WWWAgitFacilityBuildSupport::Send(*_data, [&](auto& input) {
        input._itemIdx = item._idx;
        input._itemId = item._designId;
        input._itemCnt = 1;
        input._enchantLevel = static_cast<std::uint8_t>(item._enchantLevel);
        input._magicId = item._magicId;
        input._magicClientId = item._magicClientId;
        input._isAttribution = item._isAttribution;
    });
}

void PopupGuildAgitEquipItemSupport::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close" || name == "Exit") return Close();
    if (name != "Sell_Auction" || !_shown) return;
    if (!NeedsSecondThought(*_shown)) return Confirm();
    MsgBox::Ask(kTextSecondThought, WhileAlive([this] { Confirm(); }));
}
