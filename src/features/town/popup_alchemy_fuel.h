#pragma once

#include "model/item.h"
#include "ui/cards/item_picker.h"
#include "ui/popup/popup_base.h"

struct DesignProductionData;
struct Town;

/// Feeds items to the alchemy workshop: sixty slots filled from a working copy of the bag, within what the workshop
/// can hold, sent together as fuel.
class PopupAlchemyFuel : public Popup<PopupType::AlchemyFuel> {
public:
    static constexpr int kSlots = ItemSlots::kSlots;

    void InitPopup(int facilityId);
    /// Empties the slots and reads the bag again, as after any change of holdings.
    void initList();
    void Message(Button& btn) override;
    void OnSellItem();

    /// The most pieces of a stack to offer: the fewest that reach what is left, or the whole stack.
    static std::int64_t PickerMaximum(std::int64_t count, std::int64_t value, std::int64_t remaining);
    /// Whether adding this much fuel leaves nothing to spare.
    bool isOverFuel(std::int64_t added) const { return Remaining() - added < 1; }

private:
    void OnSellConfirm(bool result);
    std::int64_t Remaining() const;

    int _facilityId = 0;
    /// The record taken at opening: the capacity is reckoned from its fuel, and the fuel is sent with it.
    Shared<Town> _townFacility;
    Shared<DesignProductionData> _designProduction;
    double _fuelPenalty = 1;
    ItemPicker _picker;
    List<Shared<Item>> _listSell;
};

/// Confirms fuel beyond what is left of the capacity; the excess is lost.
class PopupSupplierFuelConfirm : public Popup<PopupType::SupplierFuelConfirm> {
public:
    void InitPopup(std::int64_t remaining, std::int64_t fuel);
    void Message(Button& btn) override;
};
