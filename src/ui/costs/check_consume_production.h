#pragma once

#include "ui/costs/check_consume.h"

struct DesignProductionData;

/// A recipe, which takes enchanted and magic equipment too. The player then has to pick which piece to give.
class CheckConsumeProduction : public CheckConsume {
public:
    void clear() override;
    std::int64_t countItemSlot(int slot) override;
    /// The most units that the holdings pay for.
    std::int64_t GetMaxCraftCount() const;

    bool isEquipChoicePopup() const { return !_selectEquipList.empty(); }
    void SelectEquip(int itemId, std::int64_t itemIdx);
    /// The item ids that still need a pick.
    const List<int>& GetSelectEquipList() const { return _selectEquipList; }
    const List<int>& GetSelectEquipResultIdList() const { return _selectEquipResultIdList; }
    const List<std::int64_t>& GetSelectEquipResultIdxList() const { return _selectEquipResultIdxList; }

private:
    bool checkEquipAttributeState(const Item&) const override { return false; }

    List<int> _selectEquipList;
    List<int> _selectEquipResultIdList;
    List<std::int64_t> _selectEquipResultIdxList;
};

class CheckConsumeFacility : public CheckConsumeProduction {
public:
    void init(const Shared<DesignProductionData>& designProduction, PopupBase* parentPopup);
};

class CheckConsumeTradeCenter : public CheckConsumeProduction {
public:
    /// Sets `productEventBuff` when an event lowers a price, and never clears it.
    void init(const Shared<DesignProductionData>& designProduction, PopupBase* parentPopup, int worldId,
              bool& productEventBuff);

    /// `amount` less `discount` ten-thousandths, exactly as the server works it out.
    static int Discounted(int amount, int discount);
};
