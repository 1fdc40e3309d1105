/*
 * Applies skin replies to the client's state: WWWGetSkin hands the list to SkinManager, and
 * WWWChangeSkin writes the accepted id onto the hero and then refreshes the places that draw it,
 * in open popups and on the map.
 */
#include "features/skins/skin_endpoints.h"

#include "features/friends/popup_friends.h"
#include "features/heroes/popup_character_info.h"
#include "features/skins/skin_manager.h"
#include "features/world/map/comp_world.h"
#include "features/world/map/world_manager.h"
#include "features/world/world_scene.h"
#include "model/character.h"
#include "state/inventory.h"
#include "state/records/world.h"
#include "ui/popup/popup_manager.h"

void WWWGetSkin::OnSuccess() { SkinManager::Instance().SetSkin(_outputParam._list); }

void WWWChangeSkin::OnSuccess() {
    const Inventory& inventory = Inventory::Instance();
    const auto hero = inventory.GetCharacterDataOnlyOwner(_inputParam._charIdx);
    if (!hero) return;
    hero->_skinId = _inputParam._skinId;
    Popups().IfOpen(&PopupCharacterInfo::OnPostsChanged);
    Popups().IfOpen(&PopupFriends::UpdateMyLeaderCard);
    // The map shows an exploring hero in the look it wears.
    WorldManager* map = WorldScene::Map();
    // Stays null without a map or when the hero has no exploration, and then no marker is touched.
    const auto area = map ? inventory.getCharacterExplore(hero->_idx) : nullptr;
    if (CompWorld* marker = area ? map->FindCompWorld(area->_worldId) : nullptr) marker->UpdateState();
}
