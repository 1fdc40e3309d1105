/*
 * Keeps owned skins both as a flat id list and grouped by hero; AddSkin fills the two together, so
 * they hold the same skins.
 */
#include "features/skins/skin_manager.h"

#include "design/core/heroes/design_character_skin.h"
#include "design/table_manager.h"

void SkinManager::SetSkin(const List<int>& skinIds) {
    // Emptied first, so the new list replaces the old.
    Clear();
    for (const int skinId : skinIds) AddSkin(skinId);
}

void SkinManager::AddSkin(int skinId) {
    const auto design = TableManager::Get<DesignCharacterSkin>().GetData(skinId);
    if (!design || IsBuy(skinId)) return;
    _skinList.Add(skinId);
    _characterSkinList.GetOrAdd(design->_characterId).Add({skinId, design});
}
