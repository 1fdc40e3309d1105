#!/usr/bin/env bash
# A veteran in a small window: F11 to full screen and back, and the window kept when the settings close until their
# screen mode changes, the back key through stacked screens, a purchase request from an item's tool tip, and gear that
# still shows on the hero after the client has started again.
# usage: tests/window/keys_and_restart.sh BIN_DIR   (with KEEP=DIR: keeps its folder, and pictures each screen in DIR)
set -euo pipefail
bin=$1
source "$(dirname "$0")/lib.sh"
window_start
standin_start veteran
client_start 1 1024 768
enter_world
look world

# F11 with no window manager: the window fills the display and the picture fills the window, which a press where the
# picture shows a button proves; and back.
patience 30
key F11
until_seen : '[[ $(window_size) == 1920x1080 ]]'
look full_screen
open_menu Control Inventory
look full_screen_menu
key F11
until_seen : '[[ $(window_size) == 1024x768 ]]'
back_to Menus/Mail
open_menu Control Inventory
look windowed_menu
back_to Menus/Mail

# The window that F11 made stays so when the settings close with their screen mode as it was, and either mode, once
# chosen, fills the display again.
settings() {
    press_until Menus/Menu Menu/*/Option
    tap Menu/*/Option
    [[ -z $1 ]] || tap "ResolutionOption/$1"
    close Option/*/Close
}
for mode in Full LetterBox; do
    settings ""
    sleep 2
    [[ $(window_size) == 1024x768 ]] || fail "the settings closed unchanged filled the display"
    settings "$mode"
    until_seen : '[[ $(window_size) == 1920x1080 ]]'
    look "settings_$mode"
    key F11
    until_seen : '[[ $(window_size) == 1024x768 ]]'
done
patience 180

# The back key closes the top screen: the notices (a page, or the word that no browser could show it) go back to the
# menu, which stays open beneath them; the dungeon book replaced the menu, and goes back to the world. A tool tip is no
# screen of its own: the battle details go with the heroes.
press_until Menus/Menu Menu/*/Notice
tap Menu/*/Notice
until_seen : 'seen WebView/Close || seen Msg_MsgBox_One/*/Yes'
look notices
key Escape
wait_for Menu/*/DungeonBook
tap Menu/*/DungeonBook
wait_for BookDungeon/*/Filter/Water
look dungeon_book
key Escape
until_seen : '! seen BookDungeon/*/Filter/Water && ! seen Menu/*/Notice'
open_menu Control Inventory
tap SubMenus/Control/Inventory
wait_for CharacterInfo/Info/Stat/StatDetail/On
tap CharacterInfo/Info/Stat/StatDetail/On
look battle_details
key Escape
until_seen : '! seen CharacterInfo/Info/Stat/StatDetail/On'
wait_for Menus/Mail
look back_from_details

# A purchase request from the tool tip of the item shown in the bag, for two of a stackable item.
menu Control Item
sleep 1  # the bag chooses its first card a moment after it opens
tap ItemInfo/*/ItemList/*/0/4
hold ItemInfo/Info/PositionCard/Prefab_ItemCard
tap '*/Info/AuctionBuy'
wait_for AuctionSell/Count/Plus
look request
tap AuctionSell/Count/Plus
look request_two
gold() { grep -o '"_gold":[0-9]*' "$account" | head -1 | cut -d: -f2; }
price=$(report_line AuctionSell/Price/Input | cut -f4 | tr -d ,)
before=$(gold)
tap AuctionSell/OK
tap BuySell/Ok
until_seen : '[[ $(standin count auction/sellAuction) == 1 ]]'
until_seen : '[[ $((before - $(gold))) == $((2 * price)) ]]'
back_to Menus/Mail

# Gear on the first hero, a piece more put on, and both still shown after the client has started again. A card cuts
# a long name to its first seven letters.
menu Control Inventory
wait_for CharacterInfo/Info/Item/Grid/itemCard3/Prefab_ItemCard
look hero_gear
worn() { [[ $(report_line "CharacterInfo/Info/Item/Grid/itemCard$1/Prefab_ItemCard" | cut -f4) == "$2" ]]; }
until_seen : 'worn 1 "Iron Lo.."'
tap CharacterInfo/Info/Item/Grid/itemCard3/Prefab_ItemCard
wait_for ItemEquip/*/ItemList/*/0/3
tap ItemEquip/*/ItemList/*/0/3
tap ItemEquip/Info/Ok
until_seen : '[[ $(standin count item/equipCharacterItem) == 1 ]]'
until_seen : '! worn 3 ""'
put_on=$(report_line CharacterInfo/Info/Item/Grid/itemCard3/Prefab_ItemCard | cut -f4)
look hero_dressed
client_restart 2
log_in
menu Control Inventory
until_seen : 'worn 1 "Iron Lo.." && worn 3 "$put_on"'
look hero_after_restart
echo "passed"
