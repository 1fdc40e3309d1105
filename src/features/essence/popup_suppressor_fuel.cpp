/*
 * Lets the player pick material items for an area's suppressor and sends them as fuel. InitPopup
 * works out how much material is missing and lists copies of the held items. Select and Choose
 * move counts from there to the chosen list, GiveBack moves a kind back, and both lists are
 * redrawn after each move. Limits are counted in material worth: a recommended piece has a
 * configured worth, other pieces count 1. SendFuel trims any surplus, shows what was returned in a
 * second popup and sends the rest.
 */
#include "features/essence/popup_suppressor_fuel.h"

#include "design/core/items/design_item.h"
#include "design/feature/world/design_world.h"
#include "design/feature/world/design_world_type.h"
#include "design/table_manager.h"
#include "features/essence/suppressor_endpoints.h"
#include "features/items/popup_item_divide.h"
#include "platform/runtime/text.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/scroll_view.h"
#include "state/inventory.h"
#include "state/records/suppressor.h"
#include "state/records/world.h"
#include "ui/cards/cards.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kFuelTextWorldType = 106562;
constexpr int kFuelTextNeed = 106563;
constexpr int kFuelTextLeftCycles = 106566;
constexpr int kFuelTextAmount = 106568;
constexpr int kFuelTextCovered = 106569;
constexpr int kFuelTextNoRoom = 53739;
constexpr int kFuelTextNoneHeld = 106571;
constexpr int kFuelTextRefund = 106593;

Shared<Item> CopyWithCount(const Item& item, std::int64_t count) {
    auto copy = item.Copy();
    copy->_count = count;
    return copy;
}

}  // namespace

REGISTER_POPUP_WITH(PopupSuppressorFuel,
                    [](PopupSuppressorFuel& popup, const auto& words) { popup.InitPopup(ParseInt(words[0])); });
REGISTER_POPUP(PopupSuppressorFuelRefund);

// Adds up worth, not pieces: 3 recommended pieces at 5 and 4 of another kind give 19.
std::int64_t PopupSuppressorFuel::SumOf(const Chosen& chosen, int recommendItem) {
    std::int64_t sum = 0;
    for (const auto& entry : chosen) {
        const std::int64_t count = entry.value->_count;
        sum += entry.key == recommendItem ? count * _recommendItemValue : count;
    }
    return sum;
}

// Edits `chosen` in place and hands back copies of what it removed. At 5 per recommended piece and
// a limit of 12, 2 of them followed by 6 others make 16, so 4 of the others are returned. When
// there is a surplus, what stays is never worth less than `most` but can be worth more: 3
// recommended pieces make 15, and none is returned.
PopupSuppressorFuel::Refund PopupSuppressorFuel::TakeSurplus(Chosen& chosen, std::int64_t most, int recommendItem) {
    Refund refund;
    refund.all = SumOf(chosen, recommendItem);
    std::int64_t excess = refund.all - most;
    if (excess <= 0) return refund;
    OrderedMap<int, Shared<Item>> given;
    for (int position = chosen.Count() - 1; position >= 0 && excess >= 1; --position) {
        auto& [itemId, item] = chosen.AtPosition(position);
        const std::int64_t pieces = item->_count;
        for (std::int64_t piece = 0; piece < pieces && excess > 0; ++piece) {
            if (itemId == recommendItem) {
                // A part of a piece is not given back.
                if (excess < _recommendItemValue) {
                    // Zero ends the outer walk as well, so kinds chosen earlier are not asked for
                    // the remainder.
                    excess = 0;
                    break;
                }
                excess -= _recommendItemValue;
                refund.refunded += _recommendItemValue;
            } else {
                excess -= 1;
                refund.refunded += 1;
            }
            --item->_count;
            Shared<Item>& back = given.GetOrAdd(itemId);
            if (!back) back = CopyWithCount(*item, 0);
            ++back->_count;
        }
    }
    // Kinds with no pieces left are dropped here, so that SendFuel does not send entries of 0.
    chosen.RemoveIf([](const Shared<Item>& item) { return item->_count < 1; });
    for (const auto& entry : given) refund.items.Add(entry.value);
    return refund;
}

// Must follow the same rule as SumOf, because Select compares this worth with the room that SumOf
// leaves.
std::int64_t PopupSuppressorFuel::WorthOf(int itemId, std::int64_t count) const {
    return itemId == _designWorld->_recommendItem ? count * _recommendItemValue : count;
}

void PopupSuppressorFuel::InitPopup(int worldId) {
    _recommendItemValue = Tables().GameConfigInt("SUPPRESSOR_RECOMMENDMATERIALVALANCE");
    _worldId = worldId;
    const Inventory& inventory = Inventory::Instance();
    _world = inventory.GetWorld(worldId);
    _designWorld = Tables().GetWorld(worldId);
    _suppressor = _world ? inventory.GetSuppressor(_world->_suppressorIdx) : nullptr;
    // The drawing below relies on both records, so the popup closes before any of it.
    if (!_designWorld || !_suppressor) return CloseNow();
    const SuppressorData& suppressor = *_suppressor;
    const int need = _needSuppressorMaterial =
        inventory.GetSuppressorOneTimeNeedMaterial(worldId, suppressor._characterIdx);
    // Points still missing, less the cycles that the store already pays for. With a limit of 10, 4
    // points, 20 per cycle and 50 in store, 6 - 2 = 4 cycles remain, 10 are carried over, and the
    // popup accepts 20 * 4 - 10 = 70.
    _leftSuppressorCount = suppressor._stabilityPointLimit - suppressor._stabilityPoint;
    _leftSuppressorMaterial = 0;
    if (suppressor._setMaterial >= 1) {
        // A need of 0 must not be divided by; the whole store is then carried over, the limit
        // falls below 0 and Select refuses.
        _leftSuppressorCount -= need == 0 ? 0 : suppressor._setMaterial / need;
        _leftSuppressorMaterial = need == 0 ? suppressor._setMaterial : suppressor._setMaterial % need;
    }
    // Widened before multiplying so that the product cannot overflow int.
    _leftSuppressorMaxMaterial = static_cast<std::int64_t>(need) * _leftSuppressorCount - _leftSuppressorMaterial;

    const auto type = Tables().GetWorldType(_designWorld->_type);
    SetText("Info/Area", Format(Tables().String(kFuelTextWorldType), type ? Tables().String(type->_name) : ""));
    SetText("Info/Need", Format(Tables().String(kFuelTextNeed), need));
    ItemCard& recommended =
        ShowItemCard(Find("Info/Recommend"), DisplayItem(_designWorld->_recommendItem), CardType::Item_Normal);
    recommended.HideStackLabel();

    const List<std::string> ids = Split(Tables().GameConfig("SuppressorItemList"), ',', EmptyPieces::Drop);
    _resourceViewList.Clear();
    _fuelList.Clear();
    for (const auto& row : Tables().GetItemList()) {
        if (!ids.Contains(std::to_string(row->_index))) continue;
        const auto held = inventory.GetItemFromItemId(row->_index);
        // A copy, because choosing lowers the count and the inventory's item must keep its own.
        _resourceViewList.Set(row->_index, held ? held->Copy() : DisplayItem(row->_index, 0));
    }
    DrawOffered();
    SetText("Info/Left", Format(Tables().String(kFuelTextLeftCycles), _leftSuppressorCount));
    DrawChosen();
}

void PopupSuppressorFuel::DrawOffered() {
    Grid& grid = Find<Grid>("Offered/Grid");
    grid.GetNode().DestroyChildren();
    for (const auto& [itemId, item] : _resourceViewList) {
        Node& holder = grid.GetNode().AddChild(Format("{0}", itemId));
        ItemCard& card = ShowItemCard(holder, item, CardType::Item_Check_Condition);
        SetAlphaOf(card.GetNode(), item->_count < 1 ? 0.5f : 1.f);
        // The handler keeps only the id; Select looks the item up again and so sees its current
        // count.
        if (card._btn) card._btn->onClick.Set(this, [this, id = itemId](Button&) { Select(id); });
    }
    grid.Reposition();
}

void PopupSuppressorFuel::DrawChosen() {
    const std::int64_t sum = SumOf(_fuelList, _designWorld->_recommendItem);
    const std::int64_t most = _leftSuppressorMaxMaterial;
    SetText("Chosen/Amount", Format(Tables().String(kFuelTextAmount), sum, most));
    SetValue("Chosen/Gauge", most > 0 ? static_cast<float>(sum) / static_cast<float>(most) : 0.f);
    // The sum can pass the limit by part of a recommended piece, so it is capped before counting
    // cycles. With 10 carried over, 30 chosen and 20 per cycle, (10 + 30) / 20 = 2 cycles are
    // covered.
    const std::int64_t covered =
        _needSuppressorMaterial == 0 ? 0 : (_leftSuppressorMaterial + std::min(most, sum)) / _needSuppressorMaterial;
    SetText("Chosen/Count", Format(Tables().String(kFuelTextCovered), covered));
    Grid& grid = Find<Grid>("Chosen/ScrollView/Grid");
    grid.GetNode().DestroyChildren();
    for (const auto& [itemId, item] : _fuelList) {
        Node& holder = grid.GetNode().AddChild(Format("{0}", itemId));
        ItemCard& card = ShowItemCard(holder, item, CardType::Item_Normal);
        if (card._btn) card._btn->onClick.Set(this, [this, id = itemId](Button&) { GiveBack(id); });
    }
    grid.Reposition();
    Find<ScrollView>("Chosen/ScrollView").ResetPosition();
}

void PopupSuppressorFuel::Select(int itemId) {
    const std::int64_t room = _leftSuppressorMaxMaterial - SumOf(_fuelList, _designWorld->_recommendItem);
    if (room < 1) return ToastTop(kFuelTextNoRoom);
    const Shared<Item> item = _resourceViewList.Get(itemId);
    if (!item || item->_count < 1) return ToastTop(kFuelTextNoneHeld);
    const bool isRecommended = itemId == _designWorld->_recommendItem;
    // No number is asked for when one recommended piece could fill the whole limit, the limit is
    // 1, or a single piece is held.
    if ((isRecommended && _recommendItemValue >= _leftSuppressorMaxMaterial) || _leftSuppressorMaxMaterial == 1 ||
        item->_count == 1)
        return Choose(itemId, 1);
    std::int64_t most = item->_count;
    const std::int64_t worth = WorthOf(itemId, most);
    // Lowers the maximum to what fits, rounding recommended pieces up so that the limit can be
    // reached: 10 of them at 5 are worth 50, so with room for 32 the maximum is 10 - 18 / 5 = 7,
    // worth 35. Other items stop at the exact room.
    if (worth > room) most -= isRecommended ? (worth - room) / _recommendItemValue : worth - room;
    // The number comes back through the callback; a null part counts as 0, which Choose ignores.
    Popups().Show<PopupItemDivide>().InitPopupSuppressor(
        _designWorld->_recommendItem, item,
        WhileAlive([this, itemId](Shared<Item> part) { Choose(itemId, part ? part->_count : 0); }), most);
}

// Moves pieces from the offered to the chosen list; the caller keeps `count` within what is
// offered.
void PopupSuppressorFuel::Choose(int itemId, std::int64_t count) {
    Shared<Item>* offered = _resourceViewList.Find(itemId);
    if (count == 0 || !offered) return;
    Shared<Item>& chosen = _fuelList.GetOrAdd(itemId);
    if (!chosen) chosen = CopyWithCount(**offered, 0);
    chosen->_count += count;
    (*offered)->_count -= count;
    // A kind that is used up leaves the offered list, so GiveBack may have to add it anew.
    if ((*offered)->_count < 1) _resourceViewList.Remove(itemId);
    DrawOffered();
    DrawChosen();
}

void PopupSuppressorFuel::GiveBack(int itemId) {
    const Shared<Item> chosen = _fuelList.Get(itemId);
    if (!chosen) return;
    if (Shared<Item>* offered = _resourceViewList.Find(itemId)) {
        (*offered)->_count += chosen->_count;
    } else {
        _resourceViewList.Set(itemId, chosen->Copy());
    }
    _fuelList.Remove(itemId);
    DrawOffered();
    DrawChosen();
}

// Trims first, because the list to send is built from what TakeSurplus leaves in _fuelList.
void PopupSuppressorFuel::SendFuel(Button& button) {
    const Refund refund = TakeSurplus(_fuelList, _leftSuppressorMaxMaterial, _designWorld->_recommendItem);
    if (refund.refunded > 0) {
        Popups().Show<PopupSuppressorFuelRefund>().InitPopup(refund.all, refund.all - refund.refunded, refund.refunded,
                                                             refund.items);
    }
    List<Shared<Item>> items;
    for (const auto& entry : _fuelList) items.Add(entry.value);
    SendRequest<WWWAddFuelSuppressor>(
        [&](auto& input) {
            input._idx = _suppressor->_idx;
            input._suppressorId = _suppressor->_suppressorId;
            input._listData = items;
        },
        &button);
}

void PopupSuppressorFuel::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close" || name == "Back") return Close();
    if (name != "Fuel") return;
    // With nothing chosen the button only closes the popup; closing does not depend on the answer
    // to the request.
    if (!_fuelList.empty()) SendFuel(button);
    Close();
}

// The three amounts are material worth, while the cards show pieces: 2 recommended pieces at 5
// appear as 10 in the text.
void PopupSuppressorFuelRefund::InitPopup(std::int64_t all, std::int64_t used, std::int64_t refunded,
                                          const List<Shared<Item>>& items) {
    SetText("Text", Format(Tables().String(kFuelTextRefund), all, used, refunded));
    ShowItemCards(Find<Grid>("Grid"), items, CardType::Item_Normal);
}

void PopupSuppressorFuelRefund::Message(Button& button) {
    if (button.Name() == "Close" || button.Name() == "OK") Close();
}
