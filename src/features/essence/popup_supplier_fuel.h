#pragma once

#include "model/item.h"
#include "ui/cards/item_picker.h"
#include "ui/popup/popup_base.h"

struct Essence;
struct DesignEssenceProductionData;

/// Feeds items to an essence as fuel: twelve slots filled from a working copy of the bag, kept from overfilling what
/// the essence can still produce.
class PopupSupplierFuel : public Popup<PopupType::SupplierFuel> {
public:
    static constexpr int kSlots = 12;

    void InitPopup(Shared<Essence> essence);
    /// Empties the slots and reads the bag again, as after any change of holdings.
    void initList();
    /// The list drawn again where it stands, keeping what has been chosen.
    void ReloadList();
    void Message(Button& button) override;
    void OnSellItem();
    /// An item card dragged into the slots.
    void SelectDragItem(const Shared<Item>& item) { _picker.Pick(item, true); }

    /// The most pieces that the count picker offers of a stack, when the whole stack would overfill: a pick from the
    /// list reaches the remainder with the fewest pieces; a drop offers one piece beyond what fits.
    static std::int64_t PickerMaximum(std::int64_t count, std::int64_t unit, std::int64_t room, bool isDropped);
    /// Whether the fuel loaded, the slots and `added` together reach what the essence can still produce.
    bool isOverFuel(std::int64_t added) const;

private:
    void OnSellConfirm(bool result);
    std::int64_t Remaining() const;
    std::int64_t Loaded() const;

    Shared<Essence> _essence;
    Shared<DesignEssenceProductionData> _designEssence;
    double _fuelPenalty = 1;
    ItemPicker _picker;
    Handle<Button> _fuelBtn;
    List<Shared<Item>> _listSell;
    /// Set while the fuel is on its way, so that a second tap does not send it again.
    bool _isSending = false;
};
