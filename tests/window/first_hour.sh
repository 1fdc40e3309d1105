#!/usr/bin/env bash
# The first minutes in a real window, by mouse and keyboard: the download, the terms, a new account named with the Enter
# key, the welcome skipped, leaving by the back key, and coming back to the same account in a window of another shape.
# usage: tests/window/first_hour.sh BIN_DIR   (with KEEP=DIR: keeps its folder, and pictures a failure in DIR)
set -euo pipefail
bin=$1
source "$(dirname "$0")/lib.sh"
window_start
standin_start new

# The first start: accept the download and both terms, and enter the realm.
client_start 1 1280 720
until_seen 'click 750 468; click 396 495; click 803 495; click 640 518' '[[ -f $account ]]'
# The name popup comes when the login has been answered, which the log does not tell: type until the name is taken.
named() { grep -q '"_userName":"Wren"' "$account"; }
for _ in $(seq 60); do
    sleep 3
    named && break
    click 640 386 # the name field, in case something took the focus from it
    key --repeat 8 BackSpace
    type Wren
    key Return
done
until_seen : named

# Skip the welcome and the world's tutorial, then leave from the world with the back key.
until_seen 'click 1221 32; click 750 468; key Escape; click 750 468' ended
before=$(md5sum <"$account")

# Again, in a square window: the same account, straight into the world, and out again.
client_start 2 1000 1000
until_seen 'click 640 518' '[[ $(md5sum <"$account") != "$before" ]]'
until_seen 'key Escape; click 750 468' ended
# The site's own file (0.json), which the stand-in keeps beside the accounts, is no account.
[[ $(find "$work/standin/accounts" -name '*.json' ! -name 0.json | wc -l) == 1 ]] || fail "a second account was made"
grep -q '"_userName":"Wren"' "$account" || fail "the name was lost"
echo "passed"
