#!/usr/bin/env bash
# What the client says when it cannot start, in a box of its own: a second client on a data folder that a first one
# holds, and a settings file that cannot be opened. Each names the folder or the file, and ends once its box is closed.
# A cache folder that is a file instead is set aside, and the client goes on.
# usage: tests/window/start_up_problems.sh BIN_DIR   (with KEEP=DIR: keeps its folder, and pictures each box in DIR)
set -euo pipefail
bin=$1
source "$(dirname "$0")/lib.sh"
window_start
standin_start veteran
client_start 1 1280 720
first=$client
wait_for Msg_MsgBox_Two/*/Yes

# Starts a client that must stop at a problem, and waits for its box.
show_problem() {
    "$bin/thornmarch" --data-dir "$work/client" --server-config "$work/standin/Config.xml" >"$work/$1.log" 2>&1 &
    client=$!
    pids+=("$client")
    window=
    # SDL's box names itself in a way that xdotool's search does not read.
    until_seen : 'window=$(xwininfo -root -tree | awk "/\"Thornmarch cannot start\"/ { print \$1; exit }") && [[ -n $window ]]'
    sleep 0.5
    shot "$1"
    grep -q "$2" "$work/$1.log" || fail "$1 does not say \"$2\""
}

# ... and that ends with status 1 once its box is closed.
expect_problem() {
    show_problem "$@"
    xdotool key --window "$window" Return
    until_seen : ended
    local status=0
    wait "$client" || status=$?
    [[ $status == 1 ]] || fail "$1 ended with $status"
}

expect_problem second_client "already open with the folder"
# A box that nobody closes still ends at a request to stop, as from a session's end or `timeout`.
show_problem second_client_stopped "already open with the folder"
kill -TERM "$client"
patience 5
until_seen : ended
until_seen : '! xwininfo -root -tree | grep -q "\"Thornmarch cannot start\""'
patience 180
client=$first
ended && fail "the first client ended"
kill "$first"
until_seen : ended

rm -rf "$work/client/settings.db"*
mkdir -p "$work/client/settings.db/inside"
expect_problem settings_folder "cannot open its settings file"

rm -rf "$work/client/settings.db" "$work/client/cache"
echo "not a folder" >"$work/client/cache"
client_start 2 1280 720
wait_for Msg_MsgBox_Two/*/Yes
[[ -f $work/client/cache.damaged ]] || fail "the file in the cache's place was not set aside"
echo "passed"
