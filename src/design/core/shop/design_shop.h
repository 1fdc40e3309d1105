#pragma once

#include "design/table.h"

struct DesignCharacterSkinData;

struct DesignShopData {
    enum class Category { None, Package, Cash, Etc, Temp, Event, Event_2, Size, QuickShop = 11 };
    enum class FunctionType { None, Montyly, AddCamp, TownThema, FacilityThema, Npc, PremiumService, ChangeName = 10 };
    enum class LimitedType { None, Time, Count, TimeCount };
    enum class LimitedTimeType { None, Hour, Day, Week, Month };

    struct PackageData {
        int _id = 0;
        int _value = 0;
    };

    static constexpr int kSellForAdvert = -1;
    static constexpr int kSellOnOfferWall = -1000;

    int _id = 0;
    int _category = 0;
    int _order = 0;
    int _promotionOrder = 0;
    DateTime _startTime;
    DateTime _endTime;
    int _name = 0;
    int _description = 0;
    int _longDescription = 0;
    int _dateDescription = 0;
    int _needHonor = 0;
    /// 0 means that honour does not matter.
    int _maxHonor = 0;
    LimitedType _limitedType{};
    int _limitedCount = 0;
    LimitedTimeType _limitedTime{};
    int _refundNotice = 0;
    /// The item in which the price is paid, or one of the `kSell` values.
    int _sellType = 0;
    int _price = 0;
    int _itemType = 0;
    int _itemValue = 0;
    int _itemBonusValue = 0;
    std::string _folder;
    std::string _atlas;
    std::string _image;
    std::string _label;
    FunctionType _functionType{};
    /// Never empty.
    List<int> _functionValue;
    List<PackageData> _packageItem;
    bool _informationType = false;
    int _multiple = 0;
    /// 1 shows the picture, 2 the card of the item whose id `_image` holds.
    int _imageType = 0;
    int _stepGroup = 0;
    int _step = 0;
    int _stepCompleteValue = 0;
    int _mailboxId = 0;

    /// Whether purchases counted at `counted` belong to a period of the limit that is over at `now`.
    static bool HasPeriodPassed(LimitedTimeType period, DateTime counted, DateTime now);

    bool IsActiveTime(DateTime curTime) const { return _startTime <= curTime && curTime <= _endTime; }
    bool IsSkinItem(Shared<DesignCharacterSkinData>& designCharacterSkin) const;
    std::string GetShopItemName(bool isKorean = false) const;
    /// The main item and the package's items.
    List<int> ItemIds() const;
};

/// Every entry of every shop tab.
class DesignShop : public Table<DesignShopData> {
public:
    const Rows& FindShopCategoryList(int category) const { return FindOrNone(_dicDesignShopFromCategory, category); }
    const Rows& FindShopCharacterSkin(int characterSkinId) const {
        return FindOrNone(_dicFromCharacterSkin, characterSkinId);
    }
    void addShopFromItemIdToShopList(int itemId, const Row& designShop);

    void GlobalCalcData() override;

    Index<> _dicDesignShop;
    /// Item id to the entries that hand it out, at once or as a monthly reward.
    Nested<> _dicDesignShopFromItemIdToShopList;
    OrderedMap<int, int> _dicDesignShopFromTownThemaIdToShopCategory;
    OrderedMap<int, int> _dicDesignShopFromFacilityIdToShopCategory;
    Groups<> _dicDesignShopFromCategory;
    Groups<> _dicFromCharacterSkin;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
