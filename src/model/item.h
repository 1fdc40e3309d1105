#pragma once

#include "model/base_object.h"

struct DesignItemData;

/// An item stack, an equipped piece, or one entry of a reward or cost list. An entry whose `_idx` is below 1 stands
/// for a currency.
class Item : public BaseObject {
public:
    const Shared<DesignItemData>& getDesignData() const;
    std::string getBaseName() const;
    /// With " +7" after enchanted equipment.
    std::string getName() const override;
    /// Drops the new mark and the rumour mark.
    Shared<Item> Copy() const;
    /// What each higher enchant level adds; empty when there is nothing to show.
    std::string GetPreviewAbility() const;

    /// What one piece burns for as fuel: its grade's exchange value over the fuel's penalty, cut to whole fuel. A
    /// penalty of nothing gives nothing.
    static std::int64_t FuelValue(std::int64_t materialExchange, double fuelPenalty);
    /// The same for this item, by its grade; nothing without a grade.
    std::int64_t GetFuelValue(double fuelPenalty) const;

    static std::int64_t GetMaterialDBStartIndex(int userId) { return userId * 1000 + 1; }
    static std::int64_t GetMaterialDBEndIndex(int userId) { return userId * 1000 + 1000; }

    std::int64_t _count = 0;
    /// The server's id of the magic option, 0 for none, and the row that holds its functions.
    int _magicId = 0;
    int _magicClientId = 0;
    /// Bound to the account, so it cannot be auctioned.
    bool _isAttribution = false;
    /// Made for display: cards show it as present although it has no index.
    bool _isCondition = false;
    bool _isRumor = false;
    RECORD(BaseObject, _count, _magicId, _magicClientId, _isAttribution, _isCondition, _isRumor)

private:
    mutable Shared<DesignItemData> _designData;
};
