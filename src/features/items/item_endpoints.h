#pragma once

#include "features/items/item_records.h"
#include "net/web/endpoint.h"

/// Every item that the account owns.
class WWWGetItem : public Endpoint<WWWParamInput, GetItemParamOutput> {
public:
    WWWGetItem() : Endpoint("content/item/getItem/") {}

private:
    void OnSuccess() override;
};

/// The failed enchantments that raise the chance of the next.
class WWWEnchantItemFailList : public Endpoint<WWWParamInput, EnchantItemFailListParamOutput> {
public:
    WWWEnchantItemFailList() : Endpoint("content/item/enchantItemFailList/") {}

private:
    void OnSuccess() override;
};

/// Sends `WWWUseItem` for one of a name-change item.
inline void RequestNameChangeByItem(const Shared<Item>& /*item*/, const std::string& /*userName*/) { NotBuilt(); }
/// Sends `WWWUseItem` for all that is held of an item.
inline void RequestUseWholeStack(const Shared<Item>& /*item*/) { NotBuilt(); }
