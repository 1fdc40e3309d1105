#pragma once

#include "model/item.h"
#include "state/records/agit.h"
#include "ui/popup/popup_base.h"

struct DesignAgitFacilityData;
class ItemList;

/// The equipment item that a member gives to a facility, of the grade and kind that the facility names. It takes the
/// item screen's place and layout, with its auction button as the giving button.
class PopupGuildAgitEquipItemSupport : public Popup<PopupType::ItemInfo> {
public:
    void InitPopup(Shared<AgitFacilityPramOutPutData> data, Shared<AgitFacilitySupportPramOutPutData> dataSupport);
    void OnSupport();
    void UpdateItemInfo(std::int64_t deleteIdx);
    void Message(Button& button) override;

    /// An enchanted item, or one with a magic option, is asked about once more before it is given.
    static bool NeedsSecondThought(const Item& item) { return item._enchantLevel >= 1 || item._magicId >= 1; }

private:
    void SelectItem(const Shared<BaseObject>& object);
    void OnSellBack();
    void Confirm();

    Shared<DesignAgitFacilityData> _designAgitFacility;
    Shared<AgitFacilityPramOutPutData> _data;
    Shared<AgitFacilitySupportPramOutPutData> _dataSupport;
    Handle<ItemList> _listScript;
    Shared<Item> _shown;
};
