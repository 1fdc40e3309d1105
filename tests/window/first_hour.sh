#!/usr/bin/env bash
# The first minutes in a real window, by mouse and keyboard: the download, the terms, a new account named with the Enter
# key, the welcome skipped, leaving by the back key, and coming back to the same account in a window of another shape.
# usage: tests/window/first_hour.sh BIN_DIR   (with KEEP=DIR: keeps its folder, and pictures a failure in DIR)
set -euo pipefail
bin=$1
source "$(dirname "$0")/lib.sh"
window_start
standin_start new

# Leaves the world by the back key and the question that it asks, giving each key a few seconds: a second key at once
# would take the question away again.
leave() {
    wait_for Menus/Control
    until_seen 'key Escape; for _ in $(seq 10); do seen Msg_MsgBox_Two/*/Yes && break; sleep 0.3; done' \
        'seen Msg_MsgBox_Two/*/Yes'
    tap Msg_MsgBox_Two/*/Yes
    until_seen : ended
}

# The first start: accept the download and both terms, and enter the realm.
client_start 1 1280 720
tap Msg_MsgBox_Two/*/Yes
tap LicenceAgreement/LeftButton
tap LicenceAgreement/RightButton
tap LoginScene/Login
type_into NameInput/Input Wren
tap NameInput/OK
until_seen : 'grep -q "\"_userName\":\"Wren\"" "$account"'

# Skip the welcome and the world's tutorial, each with its question, then leave from the world with the back key. The
# story after the welcome may end by itself before its skip is pressed.
tap Intro1/Skip
press_until TutorialObject/Skip Msg_MsgBox_Two/*/Yes
tap Msg_MsgBox_Two/*/Yes
until_seen 'click_settled report_line Intro2/Skip' '[[ $(scene) == World ]]'
press_until TutorialObject/Skip Msg_MsgBox_Two/*/Yes
tap Msg_MsgBox_Two/*/Yes
until_seen : '! seen TutorialObject'
leave
before=$(md5sum <"$account")

# Again, in a square window: the same account, straight into the world, and out again.
client_start 2 1000 1000
tap LoginScene/Login
until_seen : '[[ $(md5sum <"$account") != "$before" ]]'
wait_scene World
leave
# The site's own file (0.json), which the stand-in keeps beside the accounts, is no account.
[[ $(find "$work/standin/accounts" -name '*.json' ! -name 0.json | wc -l) == 1 ]] || fail "a second account was made"
grep -q '"_userName":"Wren"' "$account" || fail "the name was lost"
echo "passed"
