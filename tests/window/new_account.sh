#!/usr/bin/env bash
# A new lord from an empty folder, by mouse and keyboard in a real window: the download, the terms, the name, the keep's
# welcome with a refused skip, the March's tutorial pointing at the company and the exploration, and the first hero sent
# out to explore, all of it kept by the server.
# usage: tests/window/new_account.sh BIN_DIR   (with KEEP=DIR: keeps its folder, and pictures each screen in DIR)
set -euo pipefail
bin=$1
source "$(dirname "$0")/lib.sh"
window_start
standin_start new
client_start 1 1280 720

tap Msg_MsgBox_Two/*/Yes
wait_for LicenceAgreement/LeftButton
look terms
tap LicenceAgreement/LeftButton
tap LicenceAgreement/RightButton
wait_for LoginScene/Login
look login
tap LoginScene/Login
type_into NameInput/Input Maud
look name
tap NameInput/OK

# The keep: the welcome goes on after "No" to skipping it, a press at a time, until the road out.
tap Intro1/Skip
wait_for TutorialObject/Skip
look welcome
tap TutorialObject/Skip
wait_for Msg_MsgBox_Two/*/Close
look welcome_skip
tap Msg_MsgBox_Two/*/Close
until_seen 'click 640 360' 'seen Intro2/Skip'
look welcome_end
# The story may end by itself before its skip is pressed.
until_seen 'click_settled report_line Intro2/Skip' '[[ $(scene) == World ]]'

# The March: each press moves the tutorial on, and only the button that it points at answers.
look world_tutorial
until_seen 'click 640 360' 'seen Menus/Control'
look world_company
tap Menus/Control
until_seen 'click 640 360' 'seen GlobalMenu/Background/Search'
look world_explore
tap GlobalMenu/Background/Search
wait_for Search/SearchWorld/Scroll/Area2
look explore
[[ $(standin count account/tutorial/) -ge 2 ]] || fail "the tutorial's steps were not kept"

# The first area, and the first free hero sent there.
tap Search/SearchWorld/Scroll/Area2
wait_for Search/Search
look explore_area
tap Search/Search
wait_for SearchCharacter/Searching
look explore_hero
tap SearchCharacter/Searching
until_seen : '[[ $(standin count world/exploreWorld) == 1 ]]'
wait_for Search/Close
look exploring
grep -q '"_userName":"Maud"' "$account" || fail "the name was not kept"
echo "passed"
