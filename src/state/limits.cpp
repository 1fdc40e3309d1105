/*
 * Works out limits along two paths. Counts of searches, dungeons, essences and camps start from
 * the honour row for the current points, and the premium raise is added on top. Storage sizes come
 * from configuration keys and the number of extensions, through one `StorageRule` for each kind,
 * and the checks for a full storage compare those sizes with the inventory's counts.
 */
#include "state/game_data.h"

#include "design/core/heroes/lord/design_honor.h"
#include "design/table_manager.h"
#include "state/action_points.h"
#include "state/inventory.h"
#include "state/records/shop.h"
#include "state/union_manager.h"

// How much the account may hold: by its honour and premium service, and by the storage that it has bought.

namespace {

// The row is dereferenced at once, so the honour table must have one for whatever points the
// account holds.
const DesignHonorData& OwnHonor() { return *Tables().GetDesignHonorByPoint(GameData::Instance().honorPoint); }

// The member pointer picks which raise to read, so one check of the service covers them all.
// Passing `isNoPremium` gives the limit as it would be without the service, even while it is open.
int PremiumRaise(int PremiumServiceData::* raise, bool isNoPremium) {
    const PremiumServiceData& premium = *GameData::Instance()._premiumService;
    return premium.IsOpen() && !isNoPremium ? premium.*raise : 0;
}

/// One of the three storages, by the prefix of its configuration keys.
struct StorageRule {
    int AddedSlots() const { return extensions * Tables().GameConfigInt(prefix + "EXTEND"); }
    // Three extensions of 5 slots on a default of 50 give 65. The sum is narrowed to 16 bits, so
    // the configured values must keep it within 32767.
    std::int16_t Size() const {
        return static_cast<std::int16_t>(AddedSlots() + Tables().GameConfigInt(prefix + "DEFAULT"));
    }

    // Finds the first threshold above the added slots and answers its position counted from 1.
    // With thresholds 10, 20 and 30, having 10 added slots gives level 2, because an equal
    // threshold counts as passed; 30 or more gives 3, the last level.
    int ExtendLevel() const {
        const auto thresholds = Split(Tables().GameConfig(prefix + "EXTENDMAX"), ',', EmptyPieces::Drop);
        const auto prices = Split(Tables().GameConfig(prefix + "EXTENDPRICE"), ',', EmptyPieces::Drop);
        // Prices matter here only by their number: when it differs from the number of thresholds,
        // the level is 1, or 0 without thresholds.
        if (thresholds.Count() != prices.Count()) return thresholds.empty() ? 0 : 1;
        const int next =
            thresholds.FindIndex([&](const std::string& threshold) { return ParseInt(threshold) > AddedSlots(); });
        return next >= 0 ? next + 1 : thresholds.Count();
    }

    // Ends in an underscore, as the key names are appended to it directly.
    std::string prefix;
    // Counts the extensions, not the slots they add.
    int extensions;
};

StorageRule HeroStorage(const GameData& account) { return {"INVENTORY_", account._characterStorageMax}; }
StorageRule MonsterStorage(const GameData& account) { return {"MONSTERINVENTORY_", account._monsterStorageMax}; }
StorageRule ItemStorage(const GameData& account) { return {"ITEMINVENTORY_", account._itemStorageMax}; }

// Asks two different questions. With something to add, filling up exactly still fits: 48 held plus
// 2 in a size of 50 is false. With nothing to add it asks whether the storage is full already, so
// 50 of 50 is true.
bool Overflows(int count, int addCount, int size) {
    return addCount > 0 ? count + addCount > size : count + addCount >= size;
}

}  // namespace

// The union value is applied to the honour part alone; the premium raise is added afterwards and
// is not scaled by it.
int Inventory::GetMaxSearchWorldCount(bool isNoPremium) const {
    return ToInt32(UnionManager::CalcUnionValue(OwnHonor()._maxExplore, UnionManager::FunctionType::Search_Max_Count)) +
           PremiumRaise(&PremiumServiceData::_searchAdd, isNoPremium);
}

int Inventory::GetMaxDungeonCount(bool isNoPremium) const {
    return ToInt32(
               UnionManager::CalcUnionValue(OwnHonor()._maxDungeon, UnionManager::FunctionType::Dungeon_Max_Count)) +
           PremiumRaise(&PremiumServiceData::_dungeonAdd, isNoPremium);
}

int Inventory::GetMaxEssenceCount(bool isNoPremium) const {
    return OwnHonor()._maxEssence + PremiumRaise(&PremiumServiceData::_essenceAdd, isNoPremium);
}

int Util::getMaxCampCount(bool isNoPremium) {
    return OwnHonor()._maxCamp + PremiumRaise(&PremiumServiceData::_campAdd, isNoPremium);
}

std::int16_t GameData::getCharacterInventoryMax() const { return HeroStorage(*this).Size(); }

std::int16_t GameData::getMonsterInventoryMax() const { return MonsterStorage(*this).Size(); }

std::int16_t GameData::getItemInventoryMax() const { return ItemStorage(*this).Size(); }

bool GameData::isCharacterFull(int addCount) const {
    return Overflows(_inventory->GetCharacterCount(), addCount, getCharacterInventoryMax());
}

bool GameData::isMonsterFull(int addCount) const {
    return Overflows(_inventory->GetMonsterCount(), addCount, getMonsterInventoryMax());
}

bool GameData::isItemFull(int addCount) const {
    return Overflows(_inventory->GetItemCount(), addCount, getItemInventoryMax());
}

int GameData::_charStorageExtendLevel() const { return HeroStorage(*this).ExtendLevel(); }

int GameData::_monsterStorageExtendLevel() const { return MonsterStorage(*this).ExtendLevel(); }

int GameData::_itemStorageExtendLevel() const { return ItemStorage(*this).ExtendLevel(); }
