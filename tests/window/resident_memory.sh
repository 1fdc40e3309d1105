#!/usr/bin/env bash
# What the client keeps resident in a real window, drawn by whatever renderer it picks there: on the title, on the
# veteran's world map, and on the map again after twenty round trips to the town. It fails at 200 MB or more.
# usage: tests/window/resident_memory.sh BIN_DIR   (with KEEP=DIR: keeps its folder, and pictures a failure in DIR)
set -euo pipefail
bin=$1
source "$(dirname "$0")/lib.sh"
window_start
# The client's own choice of renderer, not the one that the other window tests ask for.
unset SDL_RENDER_DRIVER
standin_start veteran
limit_kib=$((200 * 1024))

resident() { awk '/^VmRSS:/ { print $2 }' "/proc/$client/status"; }
measure() {
    local kib
    kib=$(resident)
    echo "$1: $((kib / 1024)) MB resident"
    ((kib < limit_kib)) || fail "$1: $((kib / 1024)) MB resident, 200 MB or more"
}

client_start 1 1280 720
wait_scene Title
sleep 5
measure title
shot title
enter_world
wait_for World/Town
sleep 5
measure "world map"
shot world_map
for _ in $(seq 20); do
    tap World/Town
    wait_scene Town
    tap TownTopInfo/Close
    wait_scene World
    wait_for World/Town
done
sleep 5
measure "world map after 20 visits to the town"
echo "passed"
