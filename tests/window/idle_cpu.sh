#!/usr/bin/env bash
# How much of one core the client takes, all its threads together, over 10 s when left alone on the title (and with
# the pointer wandering over it), on the world map, on a screen on which nothing moves (the shop), and on the other maps
# (the town, the fragments, the season tower and the far shores), in a real window under Xvfb with whatever renderer
# the client picks there (SDL's own, as the GL there is Mesa's in software).
# usage: tests/window/idle_cpu.sh BIN_DIR   (SAVE_POWER=1 turns on "Save power" first; KEEP=DIR keeps a picture of
# each screen measured)
set -euo pipefail
bin=$1
source "$(dirname "$0")/lib.sh"
window_start
unset SDL_RENDER_DRIVER
standin_start veteran

# A first start accepts the download and the terms, and finds where the buttons of the way in lie.
client_start 1 1280 720
tap Msg_MsgBox_Two/*/Yes
tap LicenceAgreement/LeftButton
tap LicenceAgreement/RightButton
wait_for LoginScene/Login
login_button=$(cut -f1,2 <<<"$(report_line LoginScene/Login)")
log_in
wait_for Menus/Shop
shop_button=$(cut -f1,2 <<<"$(report_line Menus/Shop)")
open_menu Shop Normal
shop_entry=$(cut -f1,2 <<<"$(report_line SubMenus/Shop/Normal)")
# The way into each of the other maps and back out of it, by the buttons that the client that is measured presses.
place() { cut -f1,2 <<<"$(report_line "$1")"; }
# shellcheck disable=SC2016,SC2086  # until_seen evaluates it; two numbers
until_seen 'click $shop_button; sleep 1' '! seen SubMenus/Shop/Normal'
wait_for World/Town
town_button=$(place World/Town)
press_while World/Town "[[ \$(scene) == Town ]]"
wait_for TownTopInfo/Close
town_close=$(place TownTopInfo/Close)
press_while TownTopInfo/Close "[[ \$(scene) == World ]]"
wait_for DimensionGate/Dimension
dimension_gate=$(place DimensionGate/Dimension)
tap DimensionGate/Dimension
wait_for DimensionEntrance/*/DimensionFragment
fragment_entry=$(place DimensionEntrance/*/DimensionFragment)
press_while DimensionEntrance/*/DimensionFragment "[[ \$(scene) == DimensionFragment ]]"
wait_for GlobalMenu/Background/Close
fragment_close=$(place GlobalMenu/Background/Close)
press_while GlobalMenu/Background/Close "[[ \$(scene) == World ]]"
tap DimensionGate/Dimension
wait_for DimensionEntrance/*/SeasonDimensionTower
tower_entry=$(place DimensionEntrance/*/SeasonDimensionTower)
press_while DimensionEntrance/*/SeasonDimensionTower "[[ \$(scene) == DimensionTower ]]"
wait_for DimensionTowerScene/TopInfo/Close
tower_close=$(place DimensionTowerScene/TopInfo/Close)
press_while DimensionTowerScene/TopInfo/Close "[[ \$(scene) == World ]]"
wait_for OtherWorldGate/GoOtherWorld
other_world_gate=$(place OtherWorldGate/GoOtherWorld)
tap OtherWorldGate/GoOtherWorld
wait_for WorldMap/WorldRoot/World/World1/GoOtherWorld
other_world_entry=$(place WorldMap/WorldRoot/World/World1/GoOtherWorld)
press_while WorldMap/WorldRoot/World/World1/GoOtherWorld "[[ \$(scene) == OtherWorld ]]"
wait_for GlobalMenu/Background/Close
other_world_close=$(place GlobalMenu/Background/Close)
press_while GlobalMenu/Background/Close "[[ \$(scene) == World ]]"
wait_for Menus/Domain
kill "$client"
until_seen : ended
if [[ -n ${SAVE_POWER:-} ]]; then
    sqlite3 "$(grep -rl "SQLite format" "$work/client" | head -1)" \
        "INSERT OR REPLACE INTO settings VALUES ('Option_LowQuality', 1, '1')"
fi

# The client that is measured keeps no screen report, which would look over the screen ten times a second.
"$bin/thornmarch" --data-dir "$work/client" --server-config "$work/standin/Config.xml" >"$work/client2.log" 2>&1 &
client=$!
pids+=("$client")
client_window 1280 720

ticks() { cat /proc/"$client"/task/*/stat | awk '{ s += $14 + $15 } END { print s }'; }
# Left alone for long enough that the window has slowed down to what the screen asks for.
measure() {
    sleep "${3:-12}"
    local before after
    before=$(ticks)
    sleep 10
    after=$(ticks)
    awk -v what="$1" -v ticks=$((after - before)) -v hz="$(getconf CLK_TCK)" \
        'BEGIN { printf "%s: %.1f %% of a core\n", what, ticks * 100 / 10 / hz }'
    shot "$2"
}

measure title title
# The pointer wanders over the title, a hundred moves a second, over none of its buttons.
for move in $(seq 2500); do
    xdotool mousemove --window "$window" $((400 + move * 7 % 480)) $((400 + move * 3 % 60))
    sleep 0.01
done &
pids+=($!)
measure "the title, the pointer wandering" title_wandering 2
kill "${pids[-1]}"
# shellcheck disable=SC2086  # two numbers
click $login_button
sleep 8
measure "world map" world_map
# shellcheck disable=SC2086
click $shop_button
sleep 1
# shellcheck disable=SC2086
click $shop_entry
sleep 3
measure "the shop, still" shop
key Escape
sleep 3
# Each map is measured after the way in, and left by its button.
visit() {
    local what=$1 picture=$2 way_out=$3
    shift 3
    for point in "$@"; do
        # shellcheck disable=SC2086  # two numbers
        click $point
        sleep 3
    done
    measure "$what" "$picture"
    # shellcheck disable=SC2086
    click $way_out
    sleep 6
}
visit "the town" town "$town_close" "$town_button"
visit "the fragment map" fragment_map "$fragment_close" "$dimension_gate" "$fragment_entry"
visit "the season tower" tower "$tower_close" "$dimension_gate" "$tower_entry"
visit "the other world" other_world "$other_world_close" "$other_world_gate" "$other_world_entry"
