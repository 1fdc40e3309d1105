#!/usr/bin/env bash
# A veteran's round beyond the town in a real window, by mouse and keyboard: a dungeon, an essence and a sanctum of his
# areas, a tower of the dimension, the library, the other world's lord, the auction house, the battle pass, friends and
# a line in the chat; each screen is pictured once it has settled, and the game is left by the back key.
# usage: tests/window/beyond_the_town.sh BIN_DIR   (with KEEP=DIR: keeps its folder and the pictures of every screen)
set -euo pipefail
bin=$1
source "$(dirname "$0")/lib.sh"
window_start
standin_start veteran

leave() {
    until_seen 'key Escape' 'seen Msg_MsgBox_Two/*/Yes'
    tap Msg_MsgBox_Two/*/Yes
    until_seen : ended
}

# The first start: the download, the terms and the login; then what the round needs is put on the account's areas, and
# the game is started again to learn of it.
client_start 1 1280 720
tap Msg_MsgBox_Two/*/Yes
tap LicenceAgreement/LeftButton
tap LicenceAgreement/RightButton
open LoginScene/Login Menus/Domain
wait_scene World
standin_tell own-dungeon 8 1
standin_tell hold-essence 4
standin_tell find-sanctum 3
standin_tell give 206 12
leave
client_start 2 1280 720
open LoginScene/Login Menus/Domain
wait_scene World
steady_shot world

# The dungeon from the domain's list, the essence and the sanctum from their areas.
open Menus/Domain SubMenus/Domain/Dungeon
open SubMenus/Domain/Dungeon DungeonManage/MoveDungeon
open DungeonManage/MoveDungeon Dungeon/Tabs/TabProduction/Tab
steady_shot dungeon
open Dungeon/Tabs/TabProduction/Tab Dungeon/ProductionForm/Character/Card/Prefab_CharacterCard
steady_shot dungeon_production
close Dungeon/Close
close DungeonManage/Close
open Area4/*/Supplier Supplier/Close
steady_shot essence
close Supplier/Close
open Area3/*/SanctumObj/Sanctum EventSanctum/Close
steady_shot sanctum
close EventSanctum/Close

# The dimension's season tower, and the library's first book.
open DimensionGate/Dimension DimensionEntrance/*/SeasonDimensionTower
steady_shot dimension
open DimensionEntrance/*/SeasonDimensionTower DimensionTowerScene/*/Close
wait_scene DimensionTower
steady_shot season_tower
back_to_world DimensionTowerScene/*/Close
open LibraryGate/Library LibraryEntrance/ScrollView/Grid/1/BookAmber/BookGroup
open LibraryEntrance/ScrollView/Grid/1/BookAmber/BookGroup GlobalMenu/Background/Close
wait_scene Library
steady_shot library
back_to_world GlobalMenu/Background/Close

# The other world: the city, its lord, and home again.
open OtherWorldGate/GoOtherWorld WorldMap/WorldRoot/World/World1/GoOtherWorld
open WorldMap/WorldRoot/World/World1/GoOtherWorld World/WorldRoot/World/Town
wait_scene OtherWorld
steady_shot other_world
open World/WorldRoot/World/Town OtherWorldTown_Keibeon/Menu/Lord
open OtherWorldTown_Keibeon/Menu/Lord LordInfo/Close
steady_shot lord
close LordInfo/Close
close OtherWorldTown_Keibeon/Close
back_to_world GlobalMenu/Background/Close

# The auction house, the battle pass, friends and a line in the chat.
open GlobalMenu/*/Guild SubMenus/Guild/Auction
open SubMenus/Guild/Auction Auction/Close
steady_shot auction
close Auction/Close
open GlobalTop/*/BattlePass BattlePass/Close
steady_shot battle_pass
close BattlePass/Close
open GlobalMenu/*/Friends Friends/Close
steady_shot friends
close Friends/Close
open TransparencyButton Chatting/Input
# The field reports what it holds: typed in full, then emptied by the sending.
type_into Chatting/Input "Greetings to all"
key Return
until_seen : '! seen_text "Greetings to all"'
steady_shot chat
close Chatting/Close
leave
echo "passed"
