#!/usr/bin/env bash
# The first minutes in a real window, by mouse and keyboard: the download, the terms, a new account named with the Enter
# key, the welcome skipped, leaving by the back key, and coming back to the same account in a window of another shape.
# usage: tests/window/first_hour.sh BIN_DIR   (with KEEP=DIR: keeps its folder, and pictures a failure in DIR)
set -euo pipefail
bin=$1
work=$(mktemp -d)
[[ -z ${KEEP:-} ]] || echo "$work"
pids=()
finish() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    [[ -n ${KEEP:-} ]] || rm -rf "$work"
}
trap finish EXIT
fail() {
    echo "FAILED: $*" >&2
    ! command -v import >/dev/null || import -window root "${KEEP:-$work}/failed.png" || true
    tail -20 "$work"/client*.log >&2 || true
    exit 1
}
# Repeats a step until its effect is seen, for up to three minutes, as the sanitizers slow the client down a lot.
until_seen() {
    local step=$1 effect=$2
    for _ in $(seq 360); do
        eval "$effect" && return 0
        eval "$step" 2>/dev/null || true
        sleep 0.5
    done
    fail "$effect"
}

exec {display}<> <(:)
Xvfb -displayfd "$display" -screen 0 1920x1080x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
read -r -t 10 -u "$display" number || fail "Xvfb did not start"
export DISPLAY=:$number SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy

"$bin/thornmarch-standin" --port 0 --account new --data-dir "$work/standin" >"$work/standin.log" 2>&1 &
pids+=($!)
until_seen : '[[ -f $work/standin/Config.xml ]]'
account=$work/standin/accounts/1.json

client=
start_client() {
    "$bin/thornmarch" --data-dir "$work/client" --server-config "$work/standin/Config.xml" >"$work/client$1.log" 2>&1 &
    client=$!
    pids+=("$client")
    window=
    until_seen : 'window=$(xdotool search --name "^Thornmarch$" | head -1) && [[ -n $window ]]'
    xdotool windowsize --sync "$window" "$2" "$3"
}
# A click at a point of the 1280 x 720 picture, wherever the window's letterbox puts it.
click() {
    local size width height scale left top
    size=$(xdotool getwindowgeometry --shell "$window")
    width=$(sed -n 's/^WIDTH=//p' <<<"$size") height=$(sed -n 's/^HEIGHT=//p' <<<"$size")
    scale=$(awk -v w="$width" -v h="$height" 'BEGIN { print (w / h < 16 / 9) ? w / 1280 : h / 720 }')
    left=$(awk -v w="$width" -v s="$scale" 'BEGIN { printf "%d", (w - 1280 * s) / 2 }')
    top=$(awk -v h="$height" -v s="$scale" 'BEGIN { printf "%d", (h - 720 * s) / 2 }')
    xdotool mousemove --window "$window" "$(awk -v x="$1" -v s="$scale" -v l="$left" 'BEGIN { printf "%d", l + x * s }')" \
        "$(awk -v y="$2" -v s="$scale" -v t="$top" 'BEGIN { printf "%d", t + y * s }')" click 1
    sleep 0.2
}
ended() { ! kill -0 "$client" 2>/dev/null; }

# The first start: accept the download and both terms, and enter the realm.
start_client 1 1280 720
until_seen 'click 750 468; click 396 495; click 803 495; click 640 518' '[[ -f $account ]]'
# The name popup comes when the login has been answered, which the log does not tell: type until the name is taken.
named() { grep -q '"_userName":"Wren"' "$account"; }
for _ in $(seq 60); do
    sleep 3
    named && break
    click 640 386  # the name field, in case something took the focus from it
    xdotool key --window "$window" --repeat 8 BackSpace
    xdotool type --window "$window" --delay 50 Wren
    xdotool key --window "$window" Return
done
until_seen : named

# Skip the welcome and the world's tutorial, then leave from the world with the back key.
until_seen 'click 1221 32; click 750 468; xdotool key --window "$window" Escape; click 750 468' ended
before=$(md5sum <"$account")

# Again, in a square window: the same account, straight into the world, and out again.
start_client 2 1000 1000
until_seen 'click 640 518' '[[ $(md5sum <"$account") != "$before" ]]'
until_seen 'xdotool key --window "$window" Escape; click 750 468' ended
# The site's own file (0.json), which the stand-in keeps beside the accounts, is no account.
[[ $(find "$work/standin/accounts" -name '*.json' ! -name 0.json | wc -l) == 1 ]] || fail "a second account was made"
grep -q '"_userName":"Wren"' "$account" || fail "the name was lost"
echo "passed"
