#pragma once

#include "net/web/endpoint.h"
#include "protocol/heroes/roster_records.h"
#include "protocol/items/item_records.h"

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

/// Uses some of a stack: opens boxes, hands out heroes and monsters, renames the lord. What the answer carries decides
/// what is shown.
class WWWUseItem : public Endpoint<useItemParamInput, useItemParamOutput> {
public:
    WWWUseItem() : Endpoint("content/item/useItem/") {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
    void ShowNewName() const;
    void WelcomeHeroes() const;
    void WelcomeMonsters() const;
    void ShowItemsWon() const;
    void ShowItemsMailed() const;
};

/// Sells the items of the sale slots, in packs.
class WWWSellItem : public Endpoint<SellItemParamInput, SellItemParamOutput> {
public:
    WWWSellItem() : Endpoint("content/item/sellItem/") {}

private:
    void OnSuccess() override;
};

/// Tries to raise a piece of equipment by one enchant level.
class WWWEnchantItem : public Endpoint<EnchantItemParamInput, EnchantItemParamOutput> {
public:
    WWWEnchantItem() : Endpoint("content/item/enchantItem/") {}

private:
    void OnSuccess() override;
    void RecordOutcome() const;
    void ReportProgress(int designId, int newLevel) const;
};

/// Changes a hero's equipment as a whole.
class WWWEquipCharacterItem : public Endpoint<EquipCharacterItemParamInput, EquipCharacterItemParamOutput> {
public:
    WWWEquipCharacterItem() : Endpoint("content/item/equipCharacterItem/") {}

private:
    void OnSuccess() override;
};

/// Gives a piece of equipment a new magic option, for resources or a ticket.
class WWWMagicItem : public Endpoint<MagicItemParamInput, MagicItemParamOutput> {
public:
    WWWMagicItem() : Endpoint("content/item/magicItem/") {}

private:
    void OnSuccess() override;
};

class WWWExtendItemStorage : public Endpoint<WWWParamInput, ExtendStorageParamOutput> {
public:
    WWWExtendItemStorage() : Endpoint("content/item/extendItemStorage/") {}

private:
    void OnSuccess() override;
};

/// The inventory item, or the piece in slot 1 to 8 of an owned hero; null for anything else.
Shared<Item> FindItemTarget(std::int64_t itemIdx, std::int64_t characterIdx, int slot);

/// Sends `WWWUseItem` for one of a name-change item.
void RequestNameChangeByItem(const Shared<Item>& item, const std::string& userName);
/// Sends `WWWUseItem` for all that is held of an item.
void RequestUseWholeStack(const Shared<Item>& item);
