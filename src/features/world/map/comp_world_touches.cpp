/*
 * Turns taps on an area's marks into popups, messages and requests, choosing by the name of the
 * tapped button. Message is the general entry and passes on to a handler for each kind of mark,
 * while the sanctum and suppressor markers reach their own handlers directly, as routed when they
 * were built. Records are looked up again at the moment of the tap, since they may have changed
 * after the mark was drawn. The button names must therefore match the node names used for drawing.
 */
#include "design/core/monsters/design_monster.h"
#include "design/feature/dungeon/design_dungeon.h"
#include "design/feature/world/design_world.h"
#include "design/table_manager.h"
#include "features/dungeon/popup_dungeon.h"
#include "features/essence/popup_suppressor.h"
#include "features/tutorial/tutorial.h"
#include "features/world/explore/popup_find_monster.h"
#include "features/world/map/comp_world.h"
#include "features/world/world_links.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "state/expedition_info.h"
#include "state/game_data.h"
#include "state/records/dungeon.h"
#include "state/records/new_essence.h"
#include "state/records/world.h"
#include "state/records/world_camp.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

namespace {

// Any event that is neither an attack nor a collapse gets the strike text.
int TextOfTrouble(const DungeonEvent& event) {
    constexpr int kTextAttacked = 60702;
    constexpr int kTextCollapsed = 60722;
    constexpr int kTextStrike = 60742;
    using enum DungeonEvent::eEventType;
    return event.GetEventType() == attacked   ? kTextAttacked
           : event.GetEventType() == collapse ? kTextCollapsed
                                              : kTextStrike;
}

}  // namespace

void CompWorld::Message(Button& button) {
    const std::string& name = button.Name();
    ReadWorld();
    // Comes before the visit check because the dungeon is the one mark here that answers during a
    // visit.
    if (_world && name == "Dungeon") return TouchDungeon(button);
    if (GameData::Instance().IsExpedition()) return;
    if (name == "SelectArea") return WorldLinks::OpenSearch(_worldID);
    // An area without a record has nothing found on it, so besides the search only its defence can
    // be tapped.
    if (!_world) {
        if (name == "MonsterDefense") TouchDefence();
    } else if (name == "Monster") {
        if (TableManager::Get<DesignMonster>().GetMonster(_world->_findMonsterId))
            Popups().Show<PopupFindMonster>().InitPopup(_world);
    } else if (name == "Searching") {
        TouchExplorer(button);
    } else if (name == "Visitor") {
        if (const auto dungeon = Inventory::Instance().GetDungeon(_world->_dungeonIdx)) {
            WorldLinks::CollectVisitorGold(*dungeon, button);
        }
    } else if (name == "CampIcon" || name == "RewardStack") {
        TouchCamp(button);
    } else if (_world->_findEssenceIdx > 0) {
        TouchEssence(button);
    }
}

// Reached only for an area without a record, so it works from the design data alone.
void CompWorld::TouchDefence() {
    WorldLinks::OpenRegionBattle(_worldID, _designWorld->_defenseMonsterList, _designWorld->_buffSkillList);
    Tutorial::CheckTutorial(TutorialGroup::MonsterDefense);
}

void CompWorld::TouchDungeon(Button& button) {
    const ExpeditionInfo& visit = *GameData::Instance()._expeditionInfo;
    const auto dungeon = Inventory::Instance().GetDungeon(_world->_dungeonIdx);
    // Without a dungeon record, the tap is for one that was only found, which can be occupied at
    // home but not on a visit.
    if (!dungeon) {
        if (visit._isExpedition) return ToastTop(Texts::kNotWhileVisiting);
        const auto found = Tables().GetDungeon(_world->_findDungeonId);
        if (found) WorldLinks::OpenDungeonOccupy(_worldID, found->_index, found->_type == DungeonKind::Fortress);
        return;
    }
    const auto event = Inventory::Instance().GetDungeonEvent(dungeon->_idx);
    const bool isTroubled = event && event->isEventTime(true);
    // At home, trouble comes before the dungeon's own popup. On an expedition it blocks the
    // request and is told in a toast, and on any other visit it is passed over and the popup
    // opens.
    if (!visit._isExpedition && isTroubled) return WorldLinks::OpenDungeonEvent(*event, dungeon);
    if (visit._isExpedition && visit._type == ExpeditionInfo::eType::expedition) {
        return isTroubled ? ToastTop(TextOfTrouble(*event))
                          : WorldLinks::RequestExpeditionDungeon(dungeon->_idx, button);
    }
    if (dungeon->GetDesignDungeon()->_type == DungeonKind::Fortress) {
        return Popups().Show<PopupDungeonFortress>().InitPopup(dungeon->_idx, false, PopupDungeon::Tab::State);
    }
    Popups().Show<PopupDungeon>().InitPopup(dungeon->_idx, false, PopupDungeon::Tab::State);
}

void CompWorld::TouchExplorer(Button& button) {
    // While turns are left, the tap only shows the search. Afterwards it collects the finds, which
    // needs room in the item storage.
    if (GetLeftTurn() > 0) return WorldLinks::OpenSearchInfo(_worldID);
    if (GameData::Instance().isItemFull()) return ToastCenter(Texts::kItemStorageFull);
    WorldLinks::CollectExploration(*_world, button);
}

void CompWorld::TouchEssence(Button& button) {
    using enum WorldLinks::EssenceAction;
    // These are the marks of ShowEssenceMarks that can be acted on; a tap under any other name
    // does nothing.
    const std::pair<std::string_view, WorldLinks::EssenceAction> actions[] = {
        {"Supplier", Open}, {"GetEssence", CollectProduction}, {"Win", CollectDefence}, {"Lose", ShowOffense}};
    for (const auto& [name, action] : actions) {
        if (button.Name() == name) WorldLinks::RequestEssenceAction(action, _world->_findEssenceIdx, button);
    }
}

void CompWorld::TouchCamp(Button& button) {
    const auto camp = GetCamp(false);
    if (!camp) return;
    // Before the end time the icon opens the details, while "RewardStack" collects at once. After
    // it, both collect.
    if (button.Name() == "CampIcon" && camp->_endTime > Util::GetCurrentTime()) return WorldLinks::OpenCampInfo(*camp);
    // Full storage stops only a camp that has something to hand over; one without items goes
    // through.
    const bool hasItems = camp->_itemCount + camp->_itemCountBonus > 0;
    if (hasItems && GameData::Instance().isItemFull()) return ToastCenter(Texts::kItemBoxFull);
    WorldLinks::CollectCamp(*camp, button);
}

void CompWorld::EventEssenceMessage(Button& button) {
    const auto sanctum = Inventory::Instance().GetEventEssence(_world->_eventEssenceIdx);
    if (!sanctum) return;
    if (button.Name() == "NoReward") {
        // "NoReward" also shows for an expired invitation or a finished sanctum without a share.
        // All of them are closed, but only the player whose time ran out is told why.
        if (IsBannedFrom(*sanctum)) MsgBox::Tell(Texts::kSanctumTimeOver);
        WorldLinks::CloseSanctum(*_world, *sanctum, button);
    } else if (button.Name() == "RewardTouch" && sanctum->_essenceState != NewEssenceData::kStateInvited) {
        WorldLinks::CollectSanctum(*sanctum, button);
    } else {
        WorldLinks::OpenSanctum(*sanctum, button);
    }
}

void CompWorld::SelectSuppressor(Button& button) {
    const auto suppressor = Inventory::Instance().GetWorldSuppressor(_worldID);
    if (!suppressor) return;
    // Only the level-up mark acts directly; the marker's other buttons open the popup.
    if (button.Name() == "SuppressorLVUP") return WorldLinks::UpgradeSuppressor(*suppressor);
    Popups().Show<PopupSuppressor>().InitPopup(_worldID);
}
