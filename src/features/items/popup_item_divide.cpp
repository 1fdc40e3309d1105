/*
 * Splits a stack into a part that stays and a part that is taken, by slider or step buttons, and
 * hands the taken part to the opener on OK. Both parts are copies of the item, and their counts
 * add up to `_maxItemCount`; the opener's own item is not changed. Slider and buttons both end in
 * `UpdateCount`, and the slider is moved silently so that a correction does not set off another
 * change.
 */
#include "features/items/popup_item_divide.h"

#include "design/table_manager.h"
#include "features/essence/popup_supplier_fuel.h"
#include "features/essence/popup_suppressor_fuel.h"
#include "features/items/popup_item_sell.h"
#include "ui/cards/cards.h"
#include "ui/popup/popup_manager.h"

// The words are design id, count and an optional limit; without the limit, -1 makes the count the
// limit. No delegate is given, so OK only closes the popup.
REGISTER_POPUP_WITH(PopupItemDivide, [](PopupItemDivide& popup, const auto& words) {
    const auto item = DisplayItem(ParseInt(words[0]), ParseLong(words[1]));
    item->_idx = 1;
    popup.InitPopup(item, {}, words.Count() > 2 ? ParseLong(words[2]) : -1);
});

std::int64_t PopupItemDivide::TakenAt(float value, std::int64_t maxItemCount) {
    // In double: a float holds 24 bits, and a stack may be larger than that.
    const std::int64_t taken = ToInt64(static_cast<double>(value) * static_cast<double>(maxItemCount));
    // The lower bound is applied last, so at least 1 is taken: a slider at 0 over 10 pieces gives
    // 1, not 0.
    return std::max<std::int64_t>(1, std::min(maxItemCount, taken));
}

float PopupItemDivide::SliderAt(std::int64_t taken, std::int64_t maxItemCount) {
    // The check keeps an empty stack from dividing by zero; 3 of 10 gives 0.3.
    return maxItemCount < 1 ? 0.f : static_cast<float>(static_cast<double>(taken) / static_cast<double>(maxItemCount));
}

void PopupItemDivide::InitPopup(const Shared<Item>& item, resultDelegate resultDelegate, std::int64_t maxitemCount) {
    _item = item;
    _maxItemCount = maxitemCount < 0 ? item->_count : maxitemCount;
    _beforeItem = item->Copy();
    _beforeItem->_count = 0;
    _afterItem = item->Copy();
    _afterItem->_count = _maxItemCount;

    _sellCountSlider = Find<Slider>("Slider");
    _sellCountSlider->onChange.Set(this, &PopupItemDivide::OnSliderChange);
    // A single piece leaves nothing to divide, so the slider takes no touches.
    const bool isSlidable = _maxItemCount >= 2;
    _sellCountSlider->GetNode().Get<TouchBox>().SetEnabled(isSlidable);
    if (isSlidable) _sellCountSlider->SetValueSilently(1);
    // Called by hand because the silent set does not report a change. From the slider's value of 1
    // the popup starts with the whole stack taken.
    OnSliderChange(*_sellCountSlider);

    _delegate = std::move(resultDelegate);
    Show("SupplierOldLabel", _supplierOldLabelShow);
}

void PopupItemDivide::InitPopupSuppressor(int suppressorRecommendItemID, const Shared<Item>& item,
                                          resultDelegate resultDelegate, std::int64_t maxitemCount) {
    // Set before `InitPopup`, whose first update already compares this id in `Shown`.
    _suppressorRecommendItemID = suppressorRecommendItemID;
    InitPopup(item, std::move(resultDelegate), maxitemCount);
}

void PopupItemDivide::InitPopupAgitFacility(int recommendItemID, const Shared<Item>& item,
                                            resultDelegate resultDelegate, std::int64_t maxitemCount) {
    // Needed by the first update too, so it precedes `InitPopup`.
    _agitFacilityRecommendItemID = recommendItemID;
    InitPopup(item, std::move(resultDelegate), maxitemCount);
}

void PopupItemDivide::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Up") ChangeCount(1);
    if (name == "Up10") ChangeCount(10);
    if (name == "Down") ChangeCount(-1);
    if (name == "Down10") ChangeCount(-10);
    if (name == "OK") {
        // The opener gets its own copy, independent of the popup's item.
        if (_delegate) _delegate(_afterItem->Copy());
        Close();
    }
    if (name == "Close") {
        // Closing reports no count; it only reloads the fuel and sale lists if they are open.
        Popups().IfOpen(&PopupSupplierFuel::ReloadList);
        Popups().IfOpen(&PopupItemSell::ReloadList);
        Close();
    }
}

void PopupItemDivide::OnSliderChange(Slider& slider) {
    const std::int64_t taken = TakenAt(slider.Value(), _maxItemCount);
    // Snaps the slider to a whole piece: 0.6 of 4 pieces is 2.4, which becomes 2 and puts the
    // slider at 0.5.
    slider.SetValueSilently(SliderAt(taken, _maxItemCount));
    _beforeItem->_count = _maxItemCount - taken;
    _afterItem->_count = taken;
    _sellCountValue = taken;
    UpdateCount();
}

// Both counts are clamped alike, so their sum holds: with 20 of 25 taken, a step of 10 gives 25
// taken and 0 left. Stepping down stops at 1 taken.
void PopupItemDivide::ChangeCount(int step) {
    const bool canMove = step > 0 ? _beforeItem->_count > 0 : step < 0 && _afterItem->_count > 0;
    if (canMove) {
        _beforeItem->_count = std::max<std::int64_t>(0, std::min(_maxItemCount - 1, _beforeItem->_count - step));
        _afterItem->_count = std::max<std::int64_t>(1, std::min(_maxItemCount, _afterItem->_count + step));
        UpdateCount();
    }
    _sellCountValue = std::max<std::int64_t>(1, std::min(_maxItemCount, _afterItem->_count));
    _sellCountSlider->SetValueSilently(SliderAt(_sellCountValue, _maxItemCount));
}

std::int64_t PopupItemDivide::Shown(std::int64_t count) const {
    // Converts for display only; the count handed over on OK stays in pieces.
    if (_item->_designId == _suppressorRecommendItemID) return count * PopupSuppressorFuel::_recommendItemValue;
    if (_item->_designId == _agitFacilityRecommendItemID) {
        const double perPiece = Tables().GameConfig<double>("AGIT_RECOMMENDBUILDITEMVALANCE");
        // The 0.05 lifts a product that floating point left just under a whole number: 2.9999
        // becomes 3.0499 and then 3.
        return ToInt64(perPiece * static_cast<double>(count) + 0.05);
    }
    return count;
}

void PopupItemDivide::UpdateCount() {
    SetText("PositionBefore/Count", Format("{0:N0}", Shown(_beforeItem->_count)));
    SetText("PositionAfter/Count", Format("{0:N0}", Shown(_afterItem->_count)));
    ShowItemCard(Find("PositionBefore/Card"), _beforeItem);
    ShowItemCard(Find("PositionAfter/Card"), _afterItem);
}
