/*
 * Turns the answers of the guild-boss requests into popups and account state, and redraws the boss
 * marks on the menu of whichever scene is showing. Record, battle and ranking answers go straight
 * to their popup. A reward is first written to the inventory and the account, and only then are
 * the marks and popups brought up to date. Starting the battle ends in a new request for the hub's
 * boss tab, whether this request started it or it was running already.
 */
#include "features/guild/guild_boss_endpoints.h"

#include "features/guild/popup_guild.h"
#include "features/guild/popup_guild_boss.h"
#include "features/missions/mission_endpoints.h"
#include "features/modes/fragment/dimension_fragment_menu.h"
#include "features/modes/fragment/dimension_fragment_scene.h"
#include "features/modes/library/library_menus.h"
#include "features/modes/library/library_scene.h"
#include "features/other_world/other_world_menu.h"
#include "features/other_world/other_world_scene.h"
#include "features/world/menu/global_menu.h"
#include "features/world/world_scene.h"
#include "foundation/util.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

namespace {

/// The menu of the current scene when it is one of the side scenes named.
SideGlobalMenu* CurrentSideMenu(bool isLibraryToo) {
    // Null when none of these scenes is current, and also in the library unless `isLibraryToo` is
    // set, so callers test the result.
    if (const OtherWorldScene* scene = OtherWorldScene::Current()) return scene->GetMenu();
    if (const DimensionFragmentScene* scene = DimensionFragmentScene::Current()) return scene->GetMenu();
    if (const LibraryScene* scene = LibraryScene::Current(); scene && isLibraryToo) return scene->GetMenu();
    return nullptr;
}

}  // namespace

void GuildBossIcons::Refresh(bool isLibraryToo) {
    WorldScene::IfMenu(&GlobalMenu::UpdateBossIcon);
    if (SideGlobalMenu* menu = CurrentSideMenu(isLibraryToo)) menu->UpdateBossIcon();
}

void GuildBossIcons::RefreshGuildMarks() {
    WorldScene::IfMenu(&GlobalMenu::UpdateBossIcon);
    WorldScene::IfMenu(&GlobalMenu::UpdateAgitNotice);
    WorldScene::IfMenu(&GlobalMenu::UpdateRaidBoss);
    if (SideGlobalMenu* menu = CurrentSideMenu(true)) {
        menu->UpdateBossIcon();
        menu->UpdateAgitNotice();
    }
}

void WWWGetGuildNewBossRecord::OnSuccess() { Popups().Show<PopupGuildBossHistory>().InitPopup(_outputParam._data); }

void WWWGetGuildNewBossBattleRecord::OnSuccess() {
    Popups().Show<PopupGuildBossBattleResultDamageMeter>().InitPopup(_outputParam._list);
}

void WWWGetGuildNewBossRanking::OnSuccess() { Popups().Show<PopupGuildBossRanking>().InitPopup(_outputParam._ranking); }

void WWWGetGuildNewBossReward::OnSuccess() {
    GameData& account = GameData::Instance();
    Inventory::Instance().changeItemListData(_outputParam._itemList);
    // Flag, points and time are stored before the calls below, so whatever those read from the
    // account is already new.
    account._isNewBossReward = false;
    account.newBossAP = _outputParam._newBossAP;
    account._newBossAPTime = Util::gettimeof64bit(_outputParam._newBossAPTimeDouble);
    Popups().IfOpen(&PopupGuild::UpdateBossAP);
    GuildBossIcons::Refresh();
    WWWMissionProgress::SendProgress(WWWMissionProgress::Condition::Get_Boss_Reward, 1);
    Popups().Show<PopupGuildBossReward>().InitPopup(_outputParam);
}

void WWWGetGuildEventPoint::OnSuccess() {
    // An event index of 0 or less opens nothing, and the answer is dropped without a message.
    if (_outputParam._eventIdx >= 1) Popups().Show<PopupGuildBossEventPoint>().InitPopup(_outputParam);
}

void WWWStartGuildNewBossBattle::OnSuccess() { Popups().IfOpen(&PopupGuild::RequestTab, PopupGuild::Tab::boss); }

// True tells the endpoint that the failure is dealt with; any other result returns false and is
// left to it.
bool WWWStartGuildNewBossBattle::OnFailure(STATE result) {
    constexpr int kTextAlreadyStarted = 68546;
    if (result != STATE::STATE_GUILD_BOSS_BATTLE_START_ALREADY) return false;
    MsgBox::Tell(kTextAlreadyStarted, &OnUpdateGuild);
    return true;
}

// Static, so the message box can keep it as a plain callback without depending on the request that
// failed.
void WWWStartGuildNewBossBattle::OnUpdateGuild() { Popups().IfOpen(&PopupGuild::RequestTab, PopupGuild::Tab::boss); }
