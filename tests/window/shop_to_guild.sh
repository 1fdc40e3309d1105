#!/usr/bin/env bash
# A veteran's errands, in a real window: a purchase in the shop, a pull of the gacha and its reveal, the mailbox, the
# day's missions and the events, then a guild joined from the search, its boss and its hall.
# usage: tests/window/shop_to_guild.sh BIN_DIR   (with KEEP=DIR: keeps its folder, and pictures each screen in DIR)
set -euo pipefail
bin=$1
source "$(dirname "$0")/lib.sh"
window_start
standin_start veteran
client_start 1 1280 720
enter_world

# The shop: three pouches of gems at once.
open_menu Shop Normal
look shop_menu
tap SubMenus/Shop/Normal
wait_scene Shop
tap Shop/*/TabCash/Off
tap Shop/CashList/*/Rows/0/0
wait_for ShopConfirm/*/Plus
tap ShopConfirm/*/Plus
tap ShopConfirm/*/Plus
look shop_confirm
tap ShopConfirm/*/Buy
until_seen : '[[ $(standin count item/buyItem) == 1 ]]'
look shop_bought
back_to Shop/*/TabPackage/Off
look shop

# The gacha: a free pull, its reveal and the new hero.
back_to Menus/Shop
menu Shop Gatcha
wait_for ShopGatcha/Buy1Btn/Buy
look gacha_shop
tap ShopGatcha/*/group_1/Img
wait_for ShopGatcha/Buy2Btn/Buy1
look gacha_free
tap ShopGatcha/Buy2Btn/Buy1
wait_for ShopGatchaConfirm/Buy
look gacha_confirm
tap ShopGatchaConfirm/Buy
wait_scene Gatcha
look gacha_scene
until_seen 'seen GatchaScene/Touch && click_line "$(report_line GatchaScene/Touch)"' 'seen CharacterGachaResult/Close1btn'
look gacha_result
tap CharacterGachaResult/Close1btn
wait_scene Shop
back_to Menus/Mail

# The mailbox: one letter opened and its gift taken.
press_until Menus/Mail Mail/*/Normal/*/0/On/GetMailBtn
look mail
tap Mail/*/Normal/*/0/On/GetMailBtn
until_seen : '[[ $(standin count Storage/recvStorage) == 1 ]]'
look mail_received
back_to Menus/Mail

# The first steps' reward, the day's duties, and the login event's first day.
tap GlobalMenu/*/Mission/2
wait_for MissionBeginner/NoStepList/*/Col/*/GetReward
look missions_beginner
tap MissionBeginner/NoStepList/*/Col/*/GetReward
until_seen : '[[ $(standin count mission/missionReward) == 1 ]]'
look missions_reward
back_to GlobalMenu/*/Mission/1
tap GlobalMenu/*/Mission/1
wait_for MissionDaily/Close
look missions_daily
back_to GlobalTop/*/EventList/Icon
tap GlobalTop/*/EventList/Icon
wait_for EventList/EventPosition/101/*/Day1/GetRewardBtn
look events
tap EventList/EventPosition/101/*/Day1/GetRewardBtn
until_seen : '[[ $(standin count Event/eventLoginReward) == 1 ]]'
look events_reward
back_to Menus/Guild

# A guild found in the search and joined, its hub and boss, and its hall.
menu Guild GuildMenu
wait_for GuildSearch/ScrollView/Grid/77
look guild_search
tap GuildSearch/ScrollView/Grid/77
wait_for GuildDetail/Buttons/Join
look guild_detail
tap GuildDetail/Buttons/Join
until_seen : '[[ $(standin count guild/joinGuild/) == 1 ]]'
back_to Menus/Guild
menu Guild GuildMenu
wait_for Guild/Buttons/ChattingBoss/Boss/Off
look guild
# The guild's requests as it opens raise the busy sign, which may take the first press.
press_until Guild/Buttons/ChattingBoss/Boss/Off Guild/Buttons/ChattingBoss/Chatting/Off
look guild_boss
back_to Menus/Guild
menu Guild Agit
wait_scene GuildAgit
wait_for GuildAgitFacility
look guild_hall
tap GuildAgitFacility
wait_for GuildAgitOffice/*/LevelUP
look guild_hall_office
echo "passed"
