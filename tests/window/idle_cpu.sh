#!/usr/bin/env bash
# How much of one core the client takes, all its threads together, over 10 s when left alone on the title and then on
# the world map, in a real window under Xvfb with whatever renderer the client picks there (SDL's own, as the GL
# there is Mesa's in software).
# usage: tests/window/idle_cpu.sh BIN_DIR   (SAVE_POWER=1 turns on "Save power" first)
set -euo pipefail
bin=$1
work=$(mktemp -d)
pids=()
finish() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT
exec {display}<> <(:)
Xvfb -displayfd "$display" -screen 0 1920x1080x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
read -r -t 10 -u "$display" number
export DISPLAY=:$number SDL_AUDIODRIVER=dummy
"$bin/thornmarch-standin" --port 0 --account veteran --data-dir "$work/standin" >"$work/standin.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [[ -f $work/standin/Config.xml ]] && break; sleep 0.1; done
client() { "$bin/thornmarch" --data-dir "$work/client" --server-config "$work/standin/Config.xml" >"$work/client.log" 2>&1 & }
if [[ -n ${SAVE_POWER:-} ]]; then
    client
    first=$!
    sleep 4
    kill "$first"
    wait "$first" 2>/dev/null || true
    sqlite3 "$(grep -rl "SQLite format" "$work/client" | head -1)" \
        "INSERT OR REPLACE INTO settings VALUES ('Option_LowQuality', 1, '1')"
fi
client
pid=$!
pids+=("$pid")
for _ in $(seq 100); do window=$(xdotool search --name "^Thornmarch$" | head -1) && [[ -n $window ]] && break; sleep 0.2; done
xdotool windowsize --sync "$window" 1280 720
ticks() { cat /proc/"$pid"/task/*/stat | awk '{ s += $14 + $15 } END { print s }'; }
measure() {
    sleep 12
    local before after
    before=$(ticks)
    sleep 10
    after=$(ticks)
    echo "$1: $(((after - before) * 100 / 10 / $(getconf CLK_TCK))) % of a core"
}
click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
    sleep 0.3
}
measure title
# The download, both terms and the way in.
for _ in 1 2 3 4 5 6; do
    click 750 468
    click 396 495
    click 803 495
    click 640 518
    sleep 2
done
measure "world map"
