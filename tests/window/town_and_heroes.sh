#!/usr/bin/env bash
# A veteran's day at home, in a real window: the town (a facility built on a free plot, the inn raised a level, a batch
# made at the smithy, the ledger, a recruit with the window closed at once), then the company (a hero raised, promoted
# and dressed, and his enchantment), the bag and the monsters.
# usage: tests/window/town_and_heroes.sh BIN_DIR   (with KEEP=DIR: keeps its folder, and pictures each screen in DIR)
set -euo pipefail
bin=$1
source "$(dirname "$0")/lib.sh"
window_start
standin_start veteran
client_start 1 1280 720
enter_world
look world

# The world's requests as it opens raise the busy sign, which may take the press.
press_while World/Town "[[ \$(scene) == Town ]]"
wait_scene Town
wait_for FacilityPosition/7/Empty/Base/Select
look town
tap FacilityPosition/7/Empty/Base/Select
tap FacilityShop/TabSpecial/Off
wait_for FacilityShop/Construct
look town_build
tap FacilityShop/Construct
until_seen : '[[ $(standin count town/buildFacility) == 1 ]]'
look town_built
back_to FacilityPosition/2/2
tap FacilityPosition/2/2
wait_for FacilityInfo/*/Upgrade
look town_inn
tap FacilityInfo/*/Upgrade
wait_for FacilityUpgrade/*/Upgrade
look town_inn_upgrade
tap FacilityUpgrade/*/Upgrade
until_seen : '[[ $(standin count town/upgradeFacility) == 1 ]]'
look town_inn_upgraded
back_to FacilityPosition/5/5
tap FacilityPosition/5/5
wait_for Facility/*/MakeItemBtn
look town_smithy
tap Facility/*/MakeItemBtn
until_seen : '[[ $(standin count world/productionTown) == 1 ]]'
look town_smithy_made
tap FX_Item_Crafting/Ok
wait_for Facility/*/MakeItemBtn
back_to TownMenus/Infomation
tap TownMenus/Infomation
wait_for TownStatInfo/Close
look town_ledger

# A recruit in the tavern, and the window closed at once: the hero and the mission progress that he makes both reach
# the server.
standin_tell pub-due
back_to FacilityPosition/1/1
tap FacilityPosition/1/1
tap Pub/Infomation/On/CharacterGetBtn
progress=$(standin count mission/missionProgress/)
tap Msg_MsgBox_Two/*/Yes
client_restart 2
[[ $(standin count gachaPubCharacter/) == 1 ]] || fail "the recruit did not reach the server"
[[ $(standin count mission/missionProgress/) -gt $progress ]] || fail "the recruit's mission progress was lost"
log_in
open_menu Control Inventory
look company_menu
tap SubMenus/Control/Inventory
wait_for CharacterInfo/Upgrade
look hero

# The first hero: a level, a promotion and a piece of gear put on; the enchantment asks for a copy that he lacks.
tap CharacterInfo/Upgrade
wait_for CharacterUpgrade/Upgrade/Upgrade
look hero_upgrade
tap CharacterUpgrade/Upgrade/Upgrade
until_seen : '[[ $(standin count character/upgradeCharacter) == 1 ]]'
look hero_upgraded
back_to CharacterInfo/Promotion
tap CharacterInfo/Promotion
wait_for CharacterPromotion/Promotion
look hero_promotion
tap CharacterPromotion/Promotion
until_seen : '[[ $(standin count character/promotionCharacter) == 1 ]]'
look hero_promoted
back_to CharacterInfo/Info/Item/Grid/itemCard1/Prefab_ItemCard
tap CharacterInfo/Info/Item/Grid/itemCard1/Prefab_ItemCard
wait_for ItemEquip/*/ItemList/*/0/0
look hero_equip
tap ItemEquip/*/ItemList/*/0/0
look hero_equip_changed
tap ItemEquip/Info/Ok
until_seen : '[[ $(standin count item/equipCharacterItem) == 1 ]]'
wait_for CharacterInfo/Enchant
look hero_equipped
tap CharacterInfo/Enchant
wait_for Enchant/CharacterEnchant/Enchant
look hero_enchant
back_to Menus/Control

# The bag, and the monsters, the first of which has no copy to spend on an enchantment either.
menu Control Item
wait_for ItemInfo/Close
look items
back_to Menus/Control
menu Control Monster
wait_for Monster/Enchant
look monsters
tap Monster/*/prefab_List/*/0/0
tap Monster/Enchant
wait_for Enchant/MonsterEnchant/Enchant
look monster_enchant
back_to Menus/Control
echo "passed"
