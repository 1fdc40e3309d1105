#!/usr/bin/env bash
# What the client keeps resident in a real window, drawn by whatever renderer it picks there: on the title, on the
# veteran's world map, and over four rounds of the scenes that a long session goes through (the town, the season
# tower, the library, the other world with its lord, the auction house, the battle pass and friends), measured in
# each. It fails at 200 MB or more anywhere, or when the world map after the last round holds 16 MB more than after
# the second, by which every cache that the rounds fill has been filled: a scene left behind keeps nothing of its own.
# usage: tests/window/resident_memory.sh BIN_DIR   (with KEEP=DIR: keeps its folder, and pictures a failure in DIR)
set -euo pipefail
bin=$1
source "$(dirname "$0")/lib.sh"
window_start
# The client's own choice of renderer, not the one that the other window tests ask for.
unset SDL_RENDER_DRIVER
standin_start veteran
limit_kib=$((200 * 1024))
growth_limit_kib=$((16 * 1024))
rounds=4

resident() { awk '/^VmRSS:/ { print $2 }' "/proc/$client/status"; }
measure() {
    local kib
    sleep 3
    kib=$(resident)
    echo "$1: $((kib / 1024)) MB resident"
    ((kib < limit_kib)) || fail "$1: $((kib / 1024)) MB resident, 200 MB or more"
}

round() {
    open World/Town TownTopInfo/Close
    wait_scene Town
    measure "the town, round $1"
    back_to_world TownTopInfo/Close
    open DimensionGate/Dimension DimensionEntrance/*/SeasonDimensionTower
    open DimensionEntrance/*/SeasonDimensionTower DimensionTowerScene/*/Close
    wait_scene DimensionTower
    measure "the season tower, round $1"
    back_to_world DimensionTowerScene/*/Close
    open LibraryGate/Library LibraryEntrance/ScrollView/Grid/1/BookAmber/BookGroup
    open LibraryEntrance/ScrollView/Grid/1/BookAmber/BookGroup GlobalMenu/Background/Close
    wait_scene Library
    measure "the library, round $1"
    back_to_world GlobalMenu/Background/Close
    open OtherWorldGate/GoOtherWorld WorldMap/WorldRoot/World/World1/GoOtherWorld
    open WorldMap/WorldRoot/World/World1/GoOtherWorld World/WorldRoot/World/Town
    wait_scene OtherWorld
    measure "the other world, round $1"
    open World/WorldRoot/World/Town OtherWorldTown_Keibeon/Menu/Lord
    open OtherWorldTown_Keibeon/Menu/Lord LordInfo/Close
    close LordInfo/Close
    close OtherWorldTown_Keibeon/Close
    back_to_world GlobalMenu/Background/Close
    open GlobalMenu/*/Guild SubMenus/Guild/Auction
    open SubMenus/Guild/Auction Auction/Close
    close Auction/Close
    open GlobalTop/*/BattlePass BattlePass/Close
    close BattlePass/Close
    open GlobalMenu/*/Friends Friends/Close
    close Friends/Close
    measure "the world map, round $1"
}

# The title goes by while the client fills the display, before it is made a window.
client_launch 1
wait_scene Title
measure title
shot title
client_window 1280 720
enter_world
wait_for Menus/Domain
measure "world map"
shot world_map
round 1
round 2
second_kib=$(resident)
for number in $(seq 3 "$rounds"); do round "$number"; done
last_kib=$(resident)
echo "the world map grew by $(((last_kib - second_kib) / 1024)) MB from the second round to the last"
((last_kib - second_kib < growth_limit_kib)) ||
    fail "the world map grew by $(((last_kib - second_kib) / 1024)) MB from the second round to the last, 16 MB or more"
shot world_map_at_the_end
echo "passed"
