/*
 * Lets a player put together one delivery of a facility's material from the items on hand.
 * InitPopup takes the facility's figures and fills a candidate list; a click on a candidate leads
 * through PopupItemDivide to AddMaterial, which moves a count into the chosen list, and a click on
 * a chosen card moves it back through RemoveMaterial. Together the two lists hold the stock read
 * at opening, so both views are redrawn after a move. The choice stays inside this popup until the
 * Fuel button hands it to PopupGuildFacilityMaterialSupport.
 */
#include "features/guild/popup_guild_agit_fuel.h"

#include "design/core/items/design_item.h"
#include "design/feature/town/design_agit_facility.h"
#include "design/lookup/item_lookups.h"
#include "design/lookup/town_lookups.h"
#include "design/table_manager.h"
#include "features/guild/popup_guild_agit_facility.h"
#include "features/items/popup_item_divide.h"
#include "foundation/log.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/scroll_view.h"
#include "state/inventory.h"
#include "ui/cards/cards.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupGuildAgitFuel);

namespace {

constexpr int kTextFacility = 107057;
constexpr int kTextLimit = 107058;
constexpr int kTextFactor = 107060;
constexpr int kTextDelivered = 107061;
constexpr int kTextValue = 107063;
// Serves three refusals in SelectObject: the need is already covered, the grade has no delivery
// limit, or not even one item fits.
constexpr int kTextNothingNeeded = 53739;
constexpr int kTextNotOwned = 107066;
constexpr int kTextOneKind = 107065;

// The 0.05 lifts results that land just under a whole number, such as 5.9999999, before the cast
// drops the fraction. It also shifts the border a little: 2.96 becomes 3, while 2.9 stays 2.
std::int64_t Truncated(double value) { return static_cast<std::int64_t>(value + 0.05); }

// Stands in for an item on a card, and with a count of 0 for a candidate that the player does not
// own.
Shared<Item> CardItem(int designId, std::int64_t count) {
    auto item = DisplayItem(designId, count);
    item->_isCondition = true;
    return item;
}

}  // namespace

// Only the requested item is scaled: 7 of it at a factor of 1.5 are worth 10, since 10.5 loses its
// fraction, while 7 of another item are worth 7.
int PopupGuildAgitFuel::ValueOf(std::int64_t count, bool isRequested, double factor) {
    return static_cast<int>(Truncated(isRequested ? static_cast<double>(count) * factor : static_cast<double>(count)));
}

// Need and limit are in worth but the stock is in pieces, so for the requested item both are
// divided by the factor before the smallest is taken. With 100 owned, 30 missing, a limit of 60
// and a factor of 1.5 that is min(100, 20, 40) = 20. A factor of 0 or less skips the division. The
// result can be 0: 1 missing at a factor of 2 gives 0.5, which is cut to 0.
std::int64_t PopupGuildAgitFuel::MostToChoose(std::int64_t owned, int missing, int limit, bool isRequested,
                                              double factor) {
    std::int64_t wanted = missing;
    std::int64_t allowed = limit;
    if (isRequested && factor > 0) {
        wanted = Truncated(missing / factor);
        allowed = Truncated(limit / factor);
    }
    return std::min({owned, wanted, allowed});
}

void PopupGuildAgitFuel::InitPopup(const AgitFacilityPramOutPutData& data,
                                   const AgitFacilitySupportPramOutPutData& dataSupport, int itemId, int index) {
    _data.Copy(data);
    _dataSupport.Copy(dataSupport);
    _designAgitFacility = TownLookups::GetAgitFacility(_data._facilityId);
    if (!_designAgitFacility) return;
    _itemId = itemId;
    _designItem = ItemLookups::GetDesignItem(itemId);
    if (!_designItem) return;
    _index = index;
    // Without a readable number the factor is 1, which makes the requested item worth no more than
    // the others.
    _factor = TryParseDouble(TableManager::GameConfig("AGIT_RECOMMENDBUILDITEMVALANCE")).value_or(1);
    SetText("ResourceInfo/AreaLabel",
            Format(Tables().String(kTextFacility), Tables().String(_designAgitFacility->_name)));
    // Has to be filled before Limit() is called for the label below.
    _inputMaxCount = PopupGuildFacilityMaterialSupport::DeliveryLimits();
    SetText("ResourceInfo/NeedLabel", Format(Tables().String(kTextLimit), Limit()));
    Node& icon = Find("ResourceInfo/ItemIconPosition");
    icon.DestroyChildren();
    auto& requested = AddCard<ItemCard>(icon);
    requested.setCard(CardItem(_itemId, 1), CardType::Item_Normal);
    View(requested).Hide("On/StackLabel");
    SetText("ResourceList/StaticLabel", Format(Tables().String(kTextFactor), _factor));
    _resourceViewList.Clear();
    for (const auto& row : ItemLookups::GetItemList()) {
        // Candidates share the material's grade and type, owned or not; those not owned are listed
        // with a count of 0.
        if (row->_grade != _designItem->_grade || row->_type != _designItem->_type) continue;
        const auto owned = Inventory::Instance().GetItemFromItemId(row->_index);
        // Choosing items lowers and raises this count, so the popup works on a copy and leaves the
        // inventory's own item alone.
        _resourceViewList.Set(row->_index, owned ? owned->Copy() : CardItem(row->_index, 0));
    }
    UpdateResourceList();
    const int done = _data._matCnt.HasIndex(_index) ? _data._matCnt[_index] : 0;
    const int most = _data._matMax.HasIndex(_index) ? _data._matMax[_index] : 0;
    SetText("Info/TopLabel/RemainCountLabel", Format(Tables().String(kTextDelivered), done, most));
    UpdateInfo();
}

// Gives 0 when the material is unknown or its grade has no entry in the table.
int PopupGuildAgitFuel::Limit() const {
    const int* limit = _designItem ? _inputMaxCount.Find(_designItem->_grade) : nullptr;
    return limit ? *limit : 0;
}

// Takes off only what was delivered before, not the present choice, which SelectObject subtracts
// itself: 40 needed and 10 delivered give 30. An index outside either list counts as 0 there.
int PopupGuildAgitFuel::Missing() const {
    const int done = _data._matCnt.HasIndex(_index) ? _data._matCnt[_index] : 0;
    const int most = _data._matMax.HasIndex(_index) ? _data._matMax[_index] : 0;
    return most - done;
}

// The sum is in worth, the unit of Missing(), and not in pieces.
int PopupGuildAgitFuel::GetCurrentSumMaterial() const {
    int sum = 0;
    for (const auto& [id, item] : _fuelList) sum += ValueOf(item->_count, id == _itemId, _factor);
    return sum;
}

void PopupGuildAgitFuel::UpdateResourceList() {
    Node& grid = Find("ResourceList/ScrollView/Grid");
    grid.DestroyChildren();
    for (const auto& [id, item] : _resourceViewList) {
        auto& card = AddCard<ItemCard>(grid);
        // The card below gets an item of its own, so SelectObject goes back to the real entry by
        // design id.
        card.GetNode().SetName(ToString(id));
        card.setCard(CardItem(id, item->_count), CardType::Item_Check_Condition);
        card.setProhibition(item->_count < 1, -1);
        card.GetNode().Get<Button>().onClick.Set(this, &PopupGuildAgitFuel::SelectObject);
    }
    grid.Get<Grid>().Reposition();
}

void PopupGuildAgitFuel::UpdateInfo() {
    const int sum = GetCurrentSumMaterial();
    const int missing = Missing();
    SetText("Info/TopLabel/AmountLabel", Format(Tables().String(kTextValue), sum, missing));
    // With nothing missing the gauge stays empty, which also avoids a division by zero. A worth of
    // 30 against 40 missing fills it to 0.75.
    SetValue("Info/TopLabel/Guage", missing < 1 ? 0.0f : static_cast<float>(sum) / missing);
    Node& grid = Find("Info/ItemList/Grid");
    grid.DestroyChildren();
    for (const auto& [id, item] : _fuelList) {
        auto& card = AddCard<ItemCard>(grid);
        card.GetNode().SetName(ToString(id));
        card.setCard(CardItem(id, item->_count), CardType::Item_Normal);
        card.GetNode().Get<Button>().onClick.Set(this, &PopupGuildAgitFuel::RemoveObject);
    }
    grid.Get<Grid>().Reposition();
    Find<ScrollView>("Info/ItemList").ResetPosition();
}

void PopupGuildAgitFuel::SelectObject(Button& button) {
    const int missing = Missing() - GetCurrentSumMaterial();
    if (missing < 1) return ToastTop(kTextNothingNeeded);
    const auto* card = button.GetNode().TryGet<ItemCard>();
    const int id = card && card->_data ? card->_data->_designId : 0;
    const Shared<Item>* candidate = _resourceViewList.Find(id);
    if (!candidate) return;
    if ((*candidate)->_count < 1) return ToastTop(kTextNotOwned);
    // _matCnt is the number of chosen entries, 0 or 1. To change the kind or the count, the player
    // first takes the chosen card back.
    if (_matCnt >= 1) return ToastTop(kTextOneKind);
    if (!_inputMaxCount.Find(_designItem->_grade)) {
        Log::Warning(Format("No delivery limit for item grade {0}", _designItem->_grade));
        return ToastTop(kTextNothingNeeded);
    }
    const std::int64_t most = MostToChoose((*candidate)->_count, missing, Limit(), id == _itemId, _factor);
    // Reached when the remaining need is smaller than the worth of a single requested item.
    if (most <= 0) return ToastTop(kTextNothingNeeded);
    // The callback holds this and may run after SelectObject has returned, hence the WhileAlive
    // wrapper.
    Popups().Show<PopupItemDivide>().InitPopupAgitFacility(
        _itemId, *candidate, WhileAlive([this](const Shared<Item>& taken) { callbackItemDivide(taken); }), most);
}

void PopupGuildAgitFuel::callbackItemDivide(const Shared<Item>& item) {
    if (item) AddMaterial(item->_designId, item->_count);
}

// Expects a count within the bound that SelectObject worked out. A count of 0, an item that is not
// a candidate or a second kind changes nothing.
void PopupGuildAgitFuel::AddMaterial(int itemID, std::int64_t count) {
    const Shared<Item>* candidate = _resourceViewList.Find(itemID);
    if (count == 0 || !candidate || _matCnt > 0) return;
    ++_matCnt;
    if (const Shared<Item>* chosen = _fuelList.Find(itemID)) {
        (*chosen)->_count += count;
    } else {
        // A copy, because the two lists keep separate counts of the same item.
        auto entry = (*candidate)->Copy();
        entry->_count = count;
        _fuelList.Set(itemID, entry);
    }
    (*candidate)->_count -= count;
    // Of 40 owned, taking 15 leaves a candidate of 25, while taking all 40 drops it from the list.
    // After the removal candidate must not be used.
    if ((*candidate)->_count < 1) _resourceViewList.Remove(itemID);
    UpdateResourceList();
    UpdateInfo();
}

void PopupGuildAgitFuel::RemoveObject(Button& button) {
    if (const auto* card = button.GetNode().TryGet<ItemCard>(); card && card->_data)
        RemoveMaterial(card->_data->_designId);
}

// Undoes AddMaterial: the chosen count is added to what is left of the candidate, or the entry
// becomes a candidate again if it had been used up.
void PopupGuildAgitFuel::RemoveMaterial(int itemID) {
    const Shared<Item>* chosen = _fuelList.Find(itemID);
    if (!chosen || _matCnt < 1) return;
    --_matCnt;
    if (const Shared<Item>* candidate = _resourceViewList.Find(itemID)) {
        (*candidate)->_count += (*chosen)->_count;
    } else {
        _resourceViewList.Set(itemID, (*chosen)->Copy());
    }
    // Comes after the count is given back, because chosen points into this list.
    _fuelList.Remove(itemID);
    UpdateResourceList();
    UpdateInfo();
}

void PopupGuildAgitFuel::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close" || name == "Back") return Close();
    if (name != "Fuel") return;
    if (!_fuelList.empty()) {
        // The first entry is the whole choice, since AddMaterial admits one kind. The count passed
        // on is in pieces, not in worth.
        const auto& [id, item] = *_fuelList.begin();
        Popups().IfOpen(&PopupGuildFacilityMaterialSupport::OnSupport, id, item->_count);
    }
    Close();
}
