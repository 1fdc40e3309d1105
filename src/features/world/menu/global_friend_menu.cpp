/*
 * Runs the menu shown while the player visits another realm. It fills in the host's name, title
 * and grade, and on an expedition also the player's own money and the price of the next search.
 * The kind of visit, read from the shared expedition state, decides which tools appear, which
 * buttons respond and which scene the way back leads to. The price is worked out when the menu is
 * filled, and the same figure is sent with the next search.
 */
#include "features/world/menu/global_friend_menu.h"

#include "app/analytics/analytics_integration.h"
#include "app/scene_director.h"
#include "design/core/heroes/lord/design_honor.h"
#include "design/core/heroes/lord/design_title.h"
#include "design/table_manager.h"
#include "features/tutorial/tutorial.h"
#include "features/world/honor_gate.h"
#include "features/world/world_links.h"
#include "foundation/texts.h"
#include "protocol/events/event_prices.h"
#include "state/expedition_info.h"
#include "state/game_data.h"
#include "state/union_manager.h"
#include "ui/common/popup_interaction_wait.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

namespace {

// Dereferenced without a check, so the account must hold expedition info before this menu is made.
ExpeditionInfo& Visit() { return *GameData::Instance()._expeditionInfo; }

// The price set by the player's honour grade, after the union's effect on expedition costs but
// before the discount that `UpdateExpeditionCost` takes off.
int FullSearchPrice() {
    return ToInt32(UnionManager::CalcUnionValue(HonorGate::PlayerGrade()->_worldExplorePrice,
                                                UnionManager::FunctionType::Expedition_Cost));
}

}  // namespace

void GlobalFriendMenu::OnCreate() {
    Show("DungeonList/New", !Tutorial::IsTutorialComplete(TutorialGroup::ExpeditionDungeon));
    // Without a running visit there is no host to describe, so the layout's texts stay as they
    // are.
    if (Visit()._isExpedition) UpdateInfo();
}

void GlobalFriendMenu::UpdateInfo() {
    const GameData& account = GameData::Instance();
    for (const char* tool : {"Money", "Cash", "Ticket", "DungeonList", "AgainSearch"}) {
        // Visits that come from a ranking hide these tools. Their texts are still filled in below,
        // which does no harm while they are hidden.
        Show(tool, Visit()._type == ExpeditionInfo::eType::expedition);
    }
    SetText("Money/Count", Format("{0:N0}", account.gold));
    // Two kinds of cash are shown as one sum, so 300 and 50 read as 350. The first is widened
    // before the addition, which keeps the sum in 64 bits.
    SetText("Cash/Count", Format("{0:N0}", ToInt64(account.cash) + account.eventCash));
    SetText("Ticket/Count", Format("{0:N0}", account.actionPoint));
    UpdateHost();
    UpdateExpeditionCost();
}

void GlobalFriendMenu::UpdateHost() {
    const auto title = Tables().GetTitle(Visit()._titleId);
    SetText("Background/Name", Format(Tables().String(Texts::kRealmOf), Visit()._userName));
    // An unknown title leaves the line blank. The honour lookup below has no such fallback and
    // must find a grade for the host's points.
    SetText("Background/TitleName", title ? Tables().String(title->_name) : "");
    HonorGate::ShowGrade(Find("Background"), *Tables().GetDesignHonorByPoint(Visit()._honorPoint));
}

void GlobalFriendMenu::UpdateExpeditionCost() {
    // Kept in a member because `SearchAgain` sends it to the server. After a change of grade,
    // union effect or discount this must run again before the next search.
    _worldExplorePrice = LowerByBuff(FullSearchPrice(), WorldLinks::GetExpeditionDiscount());
    constexpr Color kShort{1, 0, 0};
    SetText("AgainSearch/Cost", Format("{0:N0}", _worldExplorePrice))
        .SetColor(GameData::Instance().gold < _worldExplorePrice ? kShort : Color::White());
}

// The scene director receives every press as well, even one that was handled here.
void GlobalFriendMenu::Message(Button& button) {
    Dispatch(button);
    SceneDirector::Instance().ButtonMsg(button);
}

void GlobalFriendMenu::Dispatch(Button& button) {
    // The same condition that shows the tools in `UpdateInfo`, tested again so that their buttons
    // do nothing on other visits.
    const bool isExpedition = Visit()._type == ExpeditionInfo::eType::expedition;
    if (button.Name() == "Back") GoBack();
    if (button.Name() == "DungeonList" && isExpedition) Popups().Show(PopupType::ExpeditionDungeonList);
    if (button.Name() == "AgainSearch" && isExpedition) SearchAgain(button);
    if (button.Name() == "New") {
        Tutorial::CheckTutorial(TutorialGroup::ExpeditionDungeon, {}, true);
        Hide("DungeonList/New");
    }
}

std::pair<std::string_view, SceneDirector::LoadingType> GlobalFriendMenu::WayBack() {
    // Only a visit from the income ranking returns to the town. A visit from the level ranking,
    // like an expedition, leads back to the world map.
    if (Visit()._type == ExpeditionInfo::eType::incomeRanking) return {"Town", SceneDirector::LoadingType::Fade};
    return {"World", SceneDirector::LoadingType::Normal};
}

void GlobalFriendMenu::GoBack() {
    GameData& account = GameData::Instance();
    // This and the ranking flags are set before the scene change is asked for, so the next scene
    // can find them.
    Visit()._isExpeditionChange = true;
    if (Visit()._type == ExpeditionInfo::eType::incomeRanking) account._isOtherWorldFromIncomeRanking = true;
    if (Visit()._type == ExpeditionInfo::eType::levelRanking) account._isOtherWorldFromLevelRanking = true;
    const auto [sceneName, loadingType] = WayBack();
    SceneDirector::ChangeScene(sceneName, loadingType);
}

// Each refusal shows its own toast and returns at once, so the player sees one reason at a time:
// storage, then action points, then gold. The waiting popup opens only after all of them, since
// nothing here would close it again.
void GlobalFriendMenu::SearchAgain(Button& button) {
    const GameData& account = GameData::Instance();
    if (account.isItemFull()) return ToastCenter(Texts::kItemStorageFullForMode);
    if (account.actionPoint < Tables().GameConfigInt("EXPLOREWORLD_NEEDTICKET"))
        return ToastCenter(Texts::kNoActionPoints);
    if (account.gold < FullSearchPrice()) return ToastCenter(Texts::kNoGoldToSetOut);
    Popups().Show<PopupInteractionWait>(PopupAnimation::None, false);
    WorldLinks::RequestExpeditionMatching(_worldExplorePrice, button);
    Analytics().LogRetention("expedition_match", HonorGate::NameOf(*HonorGate::PlayerGrade()));
    // Counted when the request is sent, without waiting for a match to be found.
    UnionManager::Instance().SendProgress(UnionManager::Condition::Again_Expendition_Count, 0, 1, false);
}
