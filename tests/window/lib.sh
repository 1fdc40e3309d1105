# shellcheck shell=bash
# What the tests in a real window share: an X server of their own, the stand-in, the client, the mouse and keyboard,
# and pictures of the screen. Sourced by a test, after `set -euo pipefail`, with the folder of the programs as $bin.
#   window_start                       an X server, and a work folder $work that goes at the end unless $KEEP is set
#   standin_start new|veteran [FLAGS]  a stand-in whose unknown logins begin so; $account is the first account's file
#   client_start N WIDTH HEIGHT        the client (log: $work/clientN.log), in a window of that size: client_launch N,
#                                      then client_window WIDTH HEIGHT, which waits until the client fills the display,
#                                      as it does at its start, and makes a window of it with F11
#   window_size, display_size          such as 1024x768
#   enter_world, log_in                past the download, the terms and the login, to the world that takes input
#   client_restart N                   ends the client by its window's close and starts it again, at the login
#   standin COMMAND...                 a command to the stand-in, as in a scenario; standin_tell without its answer
#   click X Y, key KEY..., type TEXT   input, at points of the 1280 x 720 picture wherever the letterbox puts it
#   type_into PATH TEXT                presses a field and types TEXT into it until the field holds just that
#   hold PATH                          a long press on a button or field, as opens a card's tool tip
#   tap PATH, tap_text TEXT            waits for a button or field that a press would reach, and clicks its centre
#   seen PATH, seen_text TEXT, scene   what the client reports about its screen (its --screen-report)
#   wait_for PATH, wait_scene NAME     until it reports so
#   back_to PATH                       the back key until the node can be pressed again
#   menu MENU ENTRY                    an entry of a menu of the world's bar, open or not ("menu Control Item")
#   open_menu MENU ENTRY               the same menu opened until ENTRY shows, without pressing it
#   press_until PATH SIGN              presses PATH, a few seconds apart, until SIGN shows
#   press_while PATH EFFECT            presses PATH while it shows, a few seconds apart, until EFFECT holds
#   open BUTTON SIGN, close BUTTON     presses BUTTON, ten seconds apart, until SIGN shows, or until BUTTON is gone
#   back_to_world BUTTON               closes a scene by BUTTON, until the world takes touches again
#   until_seen STEP EFFECT             repeats STEP until EFFECT holds, for up to three minutes (`patience SECONDS`)
#   shot NAME                          with $KEEP, a picture of the window (or the screen) there as NAME.png
#   look NAME                          the same, once the screen has had a second to settle, with its report
#   steady_shot NAME                   the same, once the picture has stopped changing (or after a few tries)
#   ended, fail MESSAGE
# A PATH is a node's name, or the end of its path ("Popup_Name/Ok"); "*/" stands for any number of nodes between.
# With KEEP=DIR a test keeps its work folder, and pictures a failure in DIR.

work=$(mktemp -d)
[[ -z ${KEEP:-} ]] || { mkdir -p "$KEEP" && echo "$work"; }
pictures=${KEEP:-}
pids=()
client=
window=
report=$work/screen.txt

window_finish() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    [[ -n ${KEEP:-} ]] || rm -rf "$work"
}
trap window_finish EXIT

fail() {
    echo "FAILED: $*" >&2
    shot failed 2>/dev/null || true
    [[ ! -f $report ]] || { echo "--- what the screen offered:" && cat "$report"; } >&2
    tail -n 20 "$work"/client*.log >&2 || true
    exit 1
}

# Repeats a step until its effect is seen, for up to three minutes unless `patience` says otherwise, as the sanitizers
# slow the client down a lot.
tries=360
patience() { tries=$(($1 * 2)); }
until_seen() {
    local step=$1 effect=$2
    for _ in $(seq "$tries"); do
        eval "$effect" && return 0
        eval "$step" 2>/dev/null || true
        sleep 0.5
    done
    fail "$effect"
}

window_start() {
    local display number
    exec {display}<> <(:)
    Xvfb -displayfd "$display" -screen 0 1920x1080x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    read -r -t 10 -u "$display" number || fail "Xvfb did not start"
    export DISPLAY=:$number SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy
}

standin_start() {
    "$bin/thornmarch-standin" --port 0 --account "$1" --data-dir "$work/standin" "${@:2}" >"$work/standin.log" 2>&1 &
    pids+=($!)
    until_seen : '[[ -f $work/standin/Config.xml ]]'
    account=$work/standin/accounts/1.json
}

client_start() {
    client_launch "$1"
    client_window "$2" "$3"
}
client_launch() {
    rm -f "$report"
    "$bin/thornmarch" --data-dir "$work/client" --server-config "$work/standin/Config.xml" --screen-report "$report" \
        >"$work/client$1.log" 2>&1 &
    client=$!
    pids+=("$client")
    window=
}

# The client fills the display at every start, as its settings ask in either of their screen modes; F11 makes a window
# of it again, which then takes the size asked for.
client_window() {
    window=
    until_seen : 'window=$(xdotool search --name "^Thornmarch$" | head -1) && [[ -n $window ]]'
    until_seen : '[[ $(window_size) == $(display_size) ]]'
    key F11
    until_seen : '[[ $(window_size) != $(display_size) ]]'
    xdotool windowsize --sync "$window" "$1" "$2"
}
window_size() { xdotool getwindowgeometry --shell "$window" | sed -n 's/^WIDTH=//p; s/^HEIGHT=//p' | paste -sd x; }
display_size() { xdotool getdisplaygeometry | tr ' ' x; }

ended() { ! kill -0 "$client" 2>/dev/null; }

# From the first start of a client, with the download and both terms accepted, to the world of an account that has a
# name already (the veteran's), once it takes input.
enter_world() {
    tap Msg_MsgBox_Two/*/Yes
    tap LicenceAgreement/LeftButton
    tap LicenceAgreement/RightButton
    log_in
}
log_in() {
    tap LoginScene/Login
    wait_scene World
    wait_for Menus/Control
}
# Ends the client as the system asks a program to end, which SDL takes for a quit, and starts it again in a window of the same size, at the login.
client_restart() {
    local size
    size=$(xdotool getwindowgeometry --shell "$window")
    kill "$client"
    until_seen : ended
    client_start "$1" "$(sed -n 's/^WIDTH=//p' <<<"$size")" "$(sed -n 's/^HEIGHT=//p' <<<"$size")"
}

# A command to the stand-in, as a scenario's `standin COMMAND ...`; what it answers goes to the standard output. The
# key that it wrote at its start goes as a header from a file, kept off the command line that others can read.
standin() {
    local address words
    address=$(grep -o 'http://127.0.0.1:[0-9]*' "$work/standin/Config.xml" | head -1)
    words=$(printf '"%s",' "$@")
    curl -sSf --max-time 60 -H 'Content-Type: application/json' \
        -H @<(printf 'Authorization: Bearer %s\n' "$(<"$work/standin/control-key")") \
        --data "[${words%,}]" "$address/control" || fail "the stand-in refused: $*"
}
# Words with no quote or backslash in them; the command acts on the account that connected last.
standin_tell() { standin "$@" >/dev/null; }

# The pointer to a point of the 1280 x 720 picture, wherever the window's letterbox puts it.
point_at() {
    local size width height
    size=$(xdotool getwindowgeometry --shell "$window")
    width=$(sed -n 's/^WIDTH=//p' <<<"$size") height=$(sed -n 's/^HEIGHT=//p' <<<"$size")
    # shellcheck disable=SC2046  # two numbers
    xdotool mousemove --window "$window" $(awk -v w="$width" -v h="$height" -v x="$1" -v y="$2" 'BEGIN {
        s = (w / h < 16 / 9) ? w / 1280 : h / 720
        printf "%d %d", (w - 1280 * s) / 2 + x * s, (h - 720 * s) / 2 + y * s }')
}
click() {
    point_at "$1" "$2"
    xdotool click 1
    sleep 0.2
}
hold() {
    local line
    until_seen : "line=\$(report_line '$1') && [[ -n \$line ]]"
    # shellcheck disable=SC2046  # two numbers
    point_at $(cut -f1,2 <<<"$line")
    xdotool mousedown 1
    sleep 1
    xdotool mouseup 1
    sleep 0.2
}
key() { xdotool key --window "$window" "$@"; }
type() { xdotool type --window "$window" --delay 50 "$1"; }
# A key that reaches the client in the frame that gives the field the keyboard is lost, as nobody takes text yet:
# slowed down by the sanitizers a frame lasts long enough for that. So the field is emptied and typed into again
# until it reports the whole text.
type_into() {
    local field=$1 wanted_text=$2
    until_seen 'tap "$field"; sleep 0.5; key End; key --repeat 40 BackSpace; type "$wanted_text"
        for _ in $(seq 10); do field_holds && break; sleep 0.3; done' field_holds
}
field_holds() { [[ $(report_line "$field" | cut -f4) == "$wanted_text" ]]; }

scene() { [[ -f $report ]] && sed -n '1s/^scene //p' "$report"; }
# The report's line of the first node whose path ends so, or of the first whose text reads so.
report_line() {
    local pattern
    pattern=$(sed 's/[.[\(){}+?^$|]/\\&/g; s|\*/|([^\t]*/)?|g' <<<"$1")
    [[ -f $report ]] && awk -F'\t' -v p="(^|/)$pattern\$" 'NR > 1 && $3 ~ p { print; exit }' "$report"
}
report_text_line() { [[ -f $report ]] && awk -F'\t' -v t="$1" 'NR > 1 && $4 == t { print; exit }' "$report"; }
seen() { [[ -n $(report_line "$1") ]]; }
seen_text() { [[ -n $(report_text_line "$1") ]]; }
click_line() {
    [[ -n $1 ]] || return 1
    # shellcheck disable=SC2046  # two numbers
    click $(cut -f1,2 <<<"$1")
}
# The frame after which the client last wrote its report.
report_frame() { [[ -f $report ]] && sed -n '2s/^frame //p' "$report"; }
# Presses what FIND (report_line or report_text_line) finds once it has stood still for a moment and over a frame at
# least: the buttons of a popup that is still opening move, and a slow build may draw no frame in that moment.
click_settled() {
    local first frame
    first=$("$1" "$2")
    [[ -n $first ]] || return 1
    frame=$(report_frame)
    sleep 0.3
    for _ in $(seq 30); do
        [[ $(report_frame) != "$frame" ]] && break
        sleep 0.1
    done
    [[ $("$1" "$2") == "$first" ]] || return 1
    click_line "$first"
}
# The path stands in the effect itself, so that a failure names it.
tap() { until_seen : "click_settled report_line '$1'"; }
# A text may hold a quote, so it goes through a variable, which until_seen's own arguments do not hide.
tap_text() {
    local wanted_text=$1
    until_seen : 'click_settled report_text_line "$wanted_text"'
}
wait_for() { until_seen : "seen '$1'"; }
# Presses BUTTON until SIGN shows, giving each press a few seconds: a press can go unanswered while a scene is still
# coming in, and a second press at once would close a menu that the first one opened.
press_until() {
    local button=$1 sign=$2
    until_seen 'tap "$button"; for _ in $(seq 10); do seen "$sign" && break; sleep 0.3; done' 'seen "$sign"'
}
# Presses PATH while it is there, a few seconds apart, until EFFECT holds: a press can be taken by the busy sign of a
# request that a scene's clock or an answer sent meanwhile. Unlike press_until it waits for nothing that may be gone.
press_while() {
    local button=$1 effect=$2
    until_seen 'click_settled report_line "$button" && for _ in $(seq 10); do eval "$effect" && break; sleep 0.3; done' \
        "$effect"
}
open_menu() {
    for _ in $(seq 5); do
        seen "SubMenus/$1/$2" && return 0
        sleep 0.3
    done
    press_until "Menus/$1" "SubMenus/$1/$2"
}
# An entry of a menu of the world's bar, such as `menu Control Item`, whether its menu is open already or not.
menu() {
    open_menu "$1" "$2"
    tap "SubMenus/$1/$2"
}
# The back key, a press at a time with a few seconds to answer each, until the node can be pressed again; none while
# it comes back by itself within a second or two, as after a popup that closes itself.
back_to() {
    for _ in $(seq 5); do
        seen "$1" && return 0
        sleep 0.3
    done
    for _ in $(seq 10); do
        # A notice of a mission done or a title earned covers the screen for a few seconds; the back key would go to
        # what lies below it.
        for _ in $(seq 30); do
            seen QuickNotice/*/Close || break
            sleep 0.5
        done
        seen "$1" && return 0
        key Escape
        for _ in $(seq 10); do
            sleep 0.3
            seen "$1" && return 0
        done
    done
    fail "back to $1"
}
wait_scene() { until_seen : "[[ \$(scene) == '$1' ]]"; }

# A press may come while a popup is still opening and be lost: these press again until the press has done its work,
# giving each press ten seconds, as a second press at once would land on what the first one opened or uncovered, and
# a second book opened while the first one's scene still loads is refused by the server.
open() {
    local button=$1 sign=$2
    until_seen 'click_settled report_line "$button"; for _ in $(seq 33); do seen "$sign" && break; sleep 0.3; done' \
        'seen "$sign"'
}
close() {
    local button=$1
    wait_for "$button"
    until_seen 'click_settled report_line "$button"; for _ in $(seq 33); do seen "$button" || break; sleep 0.3; done' \
        '! seen "$button"'
}
# Leaves a scene by its button, for the world that takes touches again.
back_to_world() {
    close "$1"
    wait_scene World
    wait_for Menus/Domain
}

# With $KEEP, a picture once what moves has settled, and beside it what the screen offered then.
look() {
    [[ -n ${KEEP:-} ]] || return 0
    sleep 1
    shot "$1"
    [[ ! -f $report ]] || cp "$report" "$pictures/$1.txt"
}
# The whole screen, cut to the window: a picture of the window alone reads its colours through a colour map that SDL's
# visual leaves empty.
shot() {
    [[ -n ${KEEP:-} ]] || return 0
    local cut=(cat)
    if [[ -n $window ]]; then
        local geometry
        geometry=$(xdotool getwindowgeometry --shell "$window")
        cut=(pamcut -left "$(sed -n 's/^X=//p' <<<"$geometry")" -top "$(sed -n 's/^Y=//p' <<<"$geometry")"
            -width "$(sed -n 's/^WIDTH=//p' <<<"$geometry")" -height "$(sed -n 's/^HEIGHT=//p' <<<"$geometry")")
    fi
    xwd -root -silent | xwdtopnm 2>/dev/null | "${cut[@]}" | pnmtopng >"$pictures/$1.png"
}

# An opening or a fade takes a moment, and idle clips never end: a picture that is the same twice in a row, or the last.
steady_shot() {
    [[ -n ${KEEP:-} ]] || return 0
    local before= now
    for _ in $(seq 8); do
        shot "$1"
        now=$(md5sum <"$pictures/$1.png")
        [[ $now == "$before" ]] && return 0
        before=$now
        sleep 0.3
    done
}
