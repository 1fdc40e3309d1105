/*
 * Shows what one exploration brought and, on closing, decides where the player goes next.
 * InitPopup keeps two views of the area: the outcome remembers which finds were there before, and
 * _world is the area as the inventory holds it. FollowUpFind compares the two to recognise a new
 * find. The closing buttons all pass through ClosePopup, which follows up the find first and then,
 * for "Retry", tries to send the same hero out again. A refused retry keeps the popup open.
 */
#include "features/world/report/popup_search_result.h"

#include "app/sound/sound_manager.h"
#include "battle/flow/popup_boss_encounter.h"
#include "design/core/monsters/design_monster.h"
#include "design/feature/dungeon/design_dungeon.h"
#include "design/feature/dungeon/dungeon_kinds.h"
#include "design/feature/world/design_world.h"
#include "design/table_manager.h"
#include "features/missions/mission_endpoints.h"
#include "features/world/explore/exploration.h"
#include "features/world/explore/explore_endpoints.h"
#include "features/world/explore/explore_views.h"
#include "features/world/explore/popup_find_monster.h"
#include "features/world/map/world_manager.h"
#include "features/world/report/report_cards.h"
#include "features/world/report/report_filters.h"
#include "features/world/report/search_outcome.h"
#include "features/world/world_links.h"
#include "features/world/world_scene.h"
#include "foundation/texts.h"
#include "model/character.h"
#include "state/currency.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/mission_progress.h"
#include "state/records/server_time.h"
#include "ui/cards/cards.h"
#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/effects/world_effects.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

// A script names the area and the hero who explored it, and the popup shows what the area forecasts.
REGISTER_POPUP_WITH(PopupSearchResult, [](PopupSearchResult& popup, const auto& words) {
    // The script supplies just two numbers, so the remaining fields keep their defaults and the
    // present area stands in for the previous one. A missing hero becomes 0, for which InitPopup
    // draws nothing.
    SearchOutcome outcome;
    outcome.worldID = ParseInt(words.Get(0, "0"));
    outcome.characterIdx = ParseLong(words.Get(1, "0"));
    outcome.prevWorld = Inventory::Instance().GetWorld(outcome.worldID);
    popup.InitPopup(outcome);
});

void PopupSearchResult::InitPopup(const SearchOutcome& outcome) {
    const Inventory& inventory = Inventory::Instance();
    // Both members are set before the early return, because ClosePopup reads _world even when
    // nothing was drawn.
    _outcome = outcome;
    _world = inventory.GetWorld(outcome.worldID);
    if (outcome.characterIdx == 0 || !_world) return;

    // The outcome must carry prevWorld whenever the area exists. Retry reads the type from the
    // same place, so the hero goes out again in the same way.
    const std::uint8_t exploreType = outcome.prevWorld->_exploreType;
    ShowHeroCard(Find("Character"), inventory.GetCharacterData(outcome.characterIdx),
                 CardType::Character_Search_Result);
    FillText("SearchTurn", inventory.GetExploreTurn(outcome.worldID, outcome.characterIdx, exploreType));
    Exploration::ShowForecast(*this, outcome.worldID, outcome.characterIdx, exploreType, outcome.prevWorld);
    ShowFirstReward();
    ShowItems();
    ShowStorageWarning();
    SoundManager::Instance().PlaySE(Sound::SE___UI_Reward);
}

void PopupSearchResult::ShowFirstReward() {
    const Shared<DesignWorldData> design = _world->GetDesignWorld();
    const int amount = design->_rewardItemList.Get(CurrencyId::kEventCash);
    // Needs both a reward in the design and a first exploration; the label is filled either way,
    // but stays unseen while its parent is hidden.
    Show("FirstSearchReward", amount > 0 && _outcome.isFirstExplore);
    FillText("FirstSearchReward/Label", amount);
}

void PopupSearchResult::ShowItems() {
    constexpr int kSlots = 10;
    // The layout has ten positions: of 12 finds the first ten are drawn, and with 3 finds only
    // Position1 to Position3 are filled.
    for (int i = 0; i < std::min(kSlots, _outcome.itemList.Count()); ++i) {
        AddFoundItemCard(Find(Format("RewardItem/ItemSet/Position{0}", i + 1)), _outcome.itemList[i],
                         &BaseCardToolTip::AddAbove<ItemCardDropToolTip>(GetNode()), false);
    }
}

void PopupSearchResult::ShowStorageWarning() {
    const int held = Inventory::Instance().GetItemCount();
    const int limit = GameData::Instance().getItemInventoryMax();
    // Reaching the limit already counts as full: at 100 of 100 "Close" and "Retry" disappear and
    // the warning is shown, while at 99 it is the other way round.
    const bool isFull = held >= limit;
    Show("Close", !isFull);
    Show("Retry", !isFull);
    Show("Warning", isFull);
    SetText("Warning/Label", Format(Tables().String(Texts::kStorageCount), held, limit));
}

void PopupSearchResult::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "GoInvenBtn") Popups().Show(PopupType::ItemInfo);
    if (name == "Close" || name == "GoInvenBtn" || name == "Retry") ClosePopup(name == "Retry");
}

void PopupSearchResult::ClosePopup(bool retry) {
    // Without an area there is nothing to compare or explore again.
    if (!_world) return CloseNow();
    // Again after a refused retry, which leaves the popup open: each close leads the player to the new find.
    FollowUpFind();
    // A plain close never calls Retry; after "Retry" the popup closes only if that returns true.
    if (!retry || Retry()) CloseNow();
}

// A find is new when its id was 0 before and is above 0 now: 0 then 7 leads to the find, 7 then 7
// does not. The first match wins, in the order dungeon, monster, essence, event essence, so one
// close follows up a single find. With nothing new, the map is asked to play its opening effect.
void PopupSearchResult::FollowUpFind() {
    if (_outcome.beforeFindDungeonId == 0 && _world->_findDungeonId > 0) {
        FollowUpDungeon();
    } else if (_outcome.beforeFindMonsterId == 0 && _world->_findMonsterId > 0) {
        FollowUpMonster();
    } else if (_outcome.beforeFindEssenceIdx == 0 && _world->_findEssenceIdx > 0) {
        WorldLinks::OpenEssence(_world->_findEssenceIdx);
        WWWMissionProgress::SendProgress(MissionProgress::Condition::Find_Essence, 1);
    } else if (_outcome.beforeFindEventEssenceIdx == 0 && _world->_eventEssenceIdx > 0) {
        WorldLinks::OpenSanctumDetail(_world->_eventEssenceIdx);
    } else {
        WorldScene::IfMap(&WorldManager::OpenEffectAfter, 0.2f);
    }
}

void PopupSearchResult::FollowUpDungeon() {
    // An expired find is passed over silently. The branch has been chosen by then, so a new
    // monster in the same area is not followed up instead.
    if (HasExpired(_world->_findDungeonLimit) || !WorldScene::Current()) return;
    const int id = _world->_findDungeonId;
    OpenFoundDungeon(*_world);
    // The dungeon itself is opened first for every kind; only special ones add an effect popup,
    // which depends on whether a fallen event is running.
    if (Tables().GetDungeon(id)->_type != DungeonKind::Special) return;
    if (Tables().CheckDungeonFallenEvent(id)) {
        Popups().Show<PopupFXFallenDungeon>(PopupAnimation::None).InitPopup(id);
    } else {
        Popups().Show<PopupFXSpecialDungeon>(PopupAnimation::None).InitPopup(id);
    }
}

void PopupSearchResult::FollowUpMonster() {
    const Shared<DesignMonsterData> monster = FoundMonsterOf(*_world);
    // The design may be null, so it has to be tested before the boss type is read below.
    if (HasExpired(_world->_findMonsterLimit) || !monster || !WorldScene::Current()) return;
    if (monster->_isBoss != MonsterBossType::None) {
        Popups().Show<PopupBossEncounter>().InitPopup(_world->_worldId, false);
    } else {
        Popups().Show<PopupFindMonster>().InitPopup(Inventory::Instance().GetWorld(_world->_worldId));
    }
}

bool PopupSearchResult::Retry() {
    const auto refuse = [](int textId) {
        ToastTop(textId);
        return false;
    };
    if (GameData::Instance().isItemFull()) return refuse(Texts::kRosterFull);
    // Unlike the refusals around it, this one returns true: nobody is sent out, but the popup
    // closes behind the toast.
    if (!Exploration::HasFreeExplorer()) {
        ToastTop(Texts::kTooManyExplorers);
        return true;
    }
    const std::uint8_t exploreType = _outcome.prevWorld->_exploreType;
    const Shared<Character> hero = Inventory::Instance().GetCharacterData(_outcome.characterIdx);
    const auto area = Inventory::Instance().GetWorld(_outcome.worldID);
    // Mobility equal to the need is enough: 30 against 30 passes, 29 is refused.
    if (hero->getMobility(true, true) < Exploration::NeededMobility(*area->GetDesignWorld(), exploreType))
        return refuse(Exploration::kTextTooSlow);
    // A hero already in the area blocks the retry unless _prevExplore() is set.
    if (!WWWExploreWorld::_prevExplore() && area->_charIdx > 0) return refuse(Exploration::kTextBeingExplored);
    WWWExploreWorld::Start(_outcome.worldID, _outcome.characterIdx, exploreType);
    return true;
}
