/*
 * Loads the shop's products and makes them findable by id, category, item and theme. `ReadRow`
 * fills a row and `IndexRow` files it, while `GlobalCalcData` links hero skins to products in a
 * separate pass, because it reads the item and skin tables, which must be filled by then. The
 * methods of `DesignShopData` work on a finished row, and `ItemIds` supplies the ids for both the
 * item index and the skin links.
 */
#include "design/core/shop/design_shop.h"

#include "design/core/column_lists.h"
#include "design/core/heroes/design_character_skin.h"
#include "design/core/items/design_item.h"
#include "design/table_manager.h"
#include "foundation/util.h"

REGISTER_TABLE(DesignShop);

namespace {

// The list's current length picks the count: with two entries already in the package, the third
// item takes `counts[2]`. The count column must therefore be at least as long as the item column.
// Without package items the counts are not read.
List<DesignShopData::PackageData> ReadPackage(const RowReader& node) {
    List<DesignShopData::PackageData> package;
    if (StrictInts(node, "packageItemType").empty()) return package;
    const List<int> counts = StrictInts(node, "packageItemValue");
    for (const int itemId : node.Refs("packageItemType", "DesignItem")) package.Add({itemId, counts[package.Count()]});
    return package;
}

// Products of these kinds show their name text as it stands; for others `GetShopItemName` fills in
// an item name and a count.
bool HasPlainName(DesignShopData::FunctionType function) {
    using enum DesignShopData::FunctionType;
    return List<DesignShopData::FunctionType>{Montyly, TownThema, FacilityThema, Npc, PremiumService}.Contains(
        function);
}

}  // namespace

void DesignShop::ReadRow(const RowReader& node, Data& row) {
    row._id = node.Int("id");
    row._category = node.Int("category");
    row._order = node.Int("order");
    row._promotionOrder = node.Int("promotionOrder");
    row._startTime = node.Date("saleStartDate");
    row._endTime = node.Date("saleEndDate");
    row._name = node.TextId("name");
    row._description = node.TextId("description");
    row._longDescription = node.TextId("longDescription");
    row._dateDescription = node.TextId("dateDescription");
    row._needHonor = node.Int("needHonor");
    row._maxHonor = node.Int("maxHonor");
    row._limitedType = node.Enum<Data::LimitedType>("limitedType");
    row._limitedCount = node.Int("limitedCount");
    row._limitedTime = node.Enum<Data::LimitedTimeType>("limitedTime");
    row._refundNotice = node.TextId("refundNotice");
    row._sellType = node.Ref("sellType", "DesignItem");
    row._price = node.Int("price");
    row._itemType = node.Ref("itemType", "DesignItem");
    row._itemValue = node.Int("itemValue");
    row._itemBonusValue = node.Int("itemBonusValue");
    row._folder = node.Text("folder");
    row._atlas = node.Text("atlas");
    row._image = node.Text("image");
    row._label = node.Text("label");
    row._functionType = node.Enum<Data::FunctionType>("functionType");
    row._functionValue = StrictInts(node, "functionValue");
    // Guarantees at least one entry, so that `IndexRow` can read `_functionValue[0]` for a town
    // theme.
    if (row._functionValue.empty()) row._functionValue.Add(0);
    // A theme's row names the theme it sells, which the content check holds.
    if (row._functionType == Data::FunctionType::TownThema) (void)node.Refs("functionValue", "DesignTownThema");
    row._packageItem = ReadPackage(node);
    row._informationType = node.Int("informationType") != 0;
    row._multiple = node.Int("multiple");
    row._imageType = node.Int("imageType");
    row._stepGroup = node.Int("stepGroup");
    row._step = node.Int("step");
    row._stepCompleteValue = node.Int("stepCompleteValue");
    row._mailboxId = node.Int("mailboxId");
}

void DesignShop::IndexRow(const Row& row) {
    _dicDesignShop.Add(row->_id, row);
    _dicDesignShopFromCategory.GetOrAdd(row->_category).Add(row);
    for (const int itemId : row->ItemIds()) addShopFromItemIdToShopList(itemId, row);
    // Categories above `Size` stay out of the theme lookups, but the product is already filed by
    // id, category and item.
    if (row->_category > ToInt(Data::Category::Size)) return;
    // The first product indexed for a theme decides its category, since `TryAdd` keeps an existing
    // entry. A town theme product is filed by its first value only, a facility theme product by
    // each of its values.
    if (row->_functionType == Data::FunctionType::TownThema)
        _dicDesignShopFromTownThemaIdToShopCategory.TryAdd(row->_functionValue[0], row->_category);
    if (row->_functionType == Data::FunctionType::FacilityThema) {
        for (const int themeId : row->_functionValue)
            _dicDesignShopFromFacilityIdToShopCategory.TryAdd(themeId, row->_category);
    }
}

void DesignShop::GlobalCalcData() {
    // Starting empty lets the pass run again without listing products twice over.
    _dicFromCharacterSkin.Clear();
    for (const Row& row : _rows) {
        for (const int itemId : row->ItemIds()) {
            const Shared<DesignItemData> item = TableOf<DesignItem>().Get(itemId);
            // The key is the skin, not the item that grants it, so different items for one skin
            // lead to the same group.
            if (!item || item->_useFunctionType != DesignItemData::functionType::characterSkin) continue;
            if (TableOf<DesignCharacterSkin>().GetData(item->_useFunctionValue))
                _dicFromCharacterSkin.GetOrAdd(item->_useFunctionValue).Add(row);
        }
    }
}

// An item can occur both as the main item and in the package; `TryAdd` then keeps a single entry
// for the product.
void DesignShop::addShopFromItemIdToShopList(int itemId, const Row& designShop) {
    _dicDesignShopFromItemIdToShopList.GetOrAdd(itemId).TryAdd(designShop->_id, designShop);
}

bool DesignShopData::HasPeriodPassed(LimitedTimeType period, DateTime counted, DateTime now) {
    // The fields are compared one by one, each on its own, not as one date: a count dated later in the calendar
    // than now still passes its period when any one field of it lies below now's.
    using enum LimitedTimeType;
    const bool sameYearOrLater = counted.Year() >= now.Year();
    const bool sameDayOrLater = sameYearOrLater && counted.DayOfYear() >= now.DayOfYear();
    switch (period) {
    // Hours go by the clock, not by elapsed time: a count made at 14:59 has passed by 15:00 on the
    // same day.
    case Hour: return !(sameDayOrLater && counted.Hour() >= now.Hour());
    case Day: return !sameDayOrLater;
    case Week: return Util::getweekofyear(counted) < Util::getweekofyear(now);
    case Month: return !(sameYearOrLater && counted.Month() >= now.Month());
    // Other limit types have no period that could pass.
    default: return false;
    }
}

// Looks at the main item only, not at the package. The out parameter is overwritten in each case,
// with null when no skin is found.
bool DesignShopData::IsSkinItem(Shared<DesignCharacterSkinData>& designCharacterSkin) const {
    const Shared<DesignItemData> item = Tables().GetDesignItem(_itemType);
    designCharacterSkin = item ? TableOf<DesignCharacterSkin>().GetData(item->_useFunctionValue) : nullptr;
    return designCharacterSkin != nullptr;
}

std::string DesignShopData::GetShopItemName(bool isKorean) const {
    const auto text = isKorean ? TableManager::StringKorean : TableManager::String;
    if (HasPlainName(_functionType)) return text(_name);
    // A package shows the sum of its amounts under the name of its first item: amounts 10 and 5
    // give 15, and `_itemValue` is left out.
    int count = _packageItem.empty() ? _itemValue : 0;
    for (const PackageData& content : _packageItem) count += content._value;
    const Shared<DesignItemData> item = Tables().GetDesignItem(_packageItem.empty() ? _itemType : _packageItem[0]._id);
    return item ? Format(text(_name), text(item->_name), count) : text(_name);
}

// Lists the main item first, then the package in order. Ids of 0 or below name no item and are
// dropped; repeated ids are kept.
List<int> DesignShopData::ItemIds() const {
    List<int> ids{_itemType};
    for (const PackageData& content : _packageItem) ids.Add(content._id);
    return ids.Where([](int id) { return id > 0; });
}
