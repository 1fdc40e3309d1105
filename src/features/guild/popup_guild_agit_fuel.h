#pragma once

#include "model/item.h"
#include "state/records/agit.h"
#include "ui/popup/popup_base.h"

struct DesignAgitFacilityData;
struct DesignItemData;

/// A delivery of one material for a facility: items of the material's grade and type, of which the requested one
/// counts more; one kind of item per delivery.
class PopupGuildAgitFuel : public Popup<PopupType::GuildAgitFuel> {
public:
    void InitPopup(const AgitFacilityPramOutPutData& data, const AgitFacilitySupportPramOutPutData& dataSupport,
                   int itemId, int index);
    void Message(Button& button) override;

    /// What a count of an item is worth: the requested item's count times `factor`, rounded as the server does.
    static int ValueOf(std::int64_t count, bool isRequested, double factor);
    /// The most of an item that may be chosen when `missing` is still needed, within the delivery limit.
    static std::int64_t MostToChoose(std::int64_t owned, int missing, int limit, bool isRequested, double factor);
    int GetCurrentSumMaterial() const;
    void AddMaterial(int itemID, std::int64_t count);
    void RemoveMaterial(int itemID);

private:
    void UpdateResourceList();
    void UpdateInfo();
    void SelectObject(Button& button);
    void RemoveObject(Button& button);
    void callbackItemDivide(const Shared<Item>& item);
    int Missing() const;
    int Limit() const;

    OrderedMap<int, Shared<Item>> _resourceViewList;
    OrderedMap<int, Shared<Item>> _fuelList;
    AgitFacilityPramOutPutData _data;
    AgitFacilitySupportPramOutPutData _dataSupport;
    Shared<DesignAgitFacilityData> _designAgitFacility;
    int _itemId = 0;
    Shared<DesignItemData> _designItem;
    int _index = 0;
    int _matCnt = 0;
    OrderedMap<int, int> _inputMaxCount;
    double _factor = 1;
};
