/*
 * Finds out which arrival effects are due on the map and plays them one after another. CheckEffect
 * reads the pending ids, flags and lists in GameData, queues an effect for each one that is set
 * and starts the queue, which hands each effect to PlayEffect. Most cases there reset the pending
 * field they show, so that the next check does not queue it again. Popups and tutorials hold the
 * queue until NextShowEffect is called, while quick notices move on at once. When nothing is left
 * to play, a region that has just opened gets its story.
 */
#include "design/core/monsters/design_monster.h"
#include "design/feature/story/design_scenario.h"
#include "design/feature/town/design_npc.h"
#include "design/table_manager.h"
#include "features/monsters/popup_monster_get.h"
#include "features/tutorial/scenario.h"
#include "features/tutorial/tutorial.h"
#include "features/world/honor_gate.h"
#include "features/world/map/world_manager.h"
#include "features/world/menu/global_menu.h"
#include "features/world/report/get_skill_book.h"
#include "features/world/world_links.h"
#include "features/world/world_scene.h"
#include "foundation/option.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "state/game_data.h"
#include "state/records/rewards.h"
#include "state/records/shop.h"
#include "state/records/town.h"
#include "ui/effects/world_effects.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/quick_notice.h"
#include "ui/popup/popup_class.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kRaidStoryGroup = 38;

int CurrentAdviser() { return Inventory::Instance().GetTownState(false)->_curNpc; }

// True from the moment the buy time plus _buffPeriod days is reached: bought on the 1st at 10:00
// with a period of 7, the adviser has expired from the 8th at 10:00 on. An adviser without an
// inventory entry or a design, or with a period below 1, does not expire.
bool HasAdviserExpired() {
    const auto adviser = Inventory::Instance().GetNpc(CurrentAdviser());
    // The design is looked up only for an adviser that exists, so the null check on the design
    // covers both pointers, and the adviser can be dereferenced further down.
    const auto design = adviser ? Tables().GetNpc(CurrentAdviser()) : nullptr;
    if (!design || design->_buffPeriod < 1) return false;
    return adviser->_buyTime.AddDays(design->_buffPeriod) <= Util::GetCurrentTime();
}

void TellStoryOfOpenedRegion() {
    // The id is taken before the search, so a region gets one chance to tell its story, even if no
    // group below qualifies.
    const int worldId = std::exchange(GameData::Instance()._worldOpenRegionID, 0);
    if (worldId < 1) return;
    for (const int group : Tables().getScenarioListFromWorldID(0, worldId)) {
        const auto last = Tables().getScenarioLastStep(group);
        const bool followsBattle = last && last->_type == DesignScenarioData::Type::MonsterBattle;
        // A story starts here only if its last step is a monster battle, and the first group that
        // CheckScenario accepts ends the search, so that two stories never start together.
        if (followsBattle && Scenario::CheckScenario(group, worldId)) return;
    }
}

}  // namespace

void WorldScene::CheckShowEffect() {
    // If another scene is current nothing is lost: the pending state stays in GameData until a
    // CheckEffect reads it.
    if (WorldScene* scene = Current()) scene->Delay(0.1f, &WorldScene::CheckEffect);
}

void WorldScene::BindEffects() {
    // With nothing left to play, a region that has just opened may tell its story.
    _effects.Bind(*this, [this](ShowEffect effect) { PlayEffect(effect); }, &TellStoryOfOpenedRegion);
}

void WorldScene::NextShowEffect() { _effects.AfterPopup(); }

void WorldScene::AddEffectTop_GetMonster() {
    // The monsters go to the front of the queue, ahead of effects that are already waiting.
    if (!GameData::Instance()._getMonsterIDList.empty()) _effects.AddFirst(ShowEffect::GetMonster);
}

void WorldScene::CheckEffect() {
    GameData& account = GameData::Instance();
    // This message does not go through the queue. Its id is zeroed as it is read, so it appears
    // once.
    if (const int textId = std::exchange(account._worldMapTopInstanceMsg, 0); textId > 0) ToastTop(textId);

    using enum ShowEffect;
    // The order of the rows is the order of playing. OccupyDungeon stands before HonorChange, so
    // that a change of honor due at the same time is still waiting when the conquest plays, which
    // PlayEffect checks. Effects without a row, such as PVP_Open, enter the queue only through a
    // separate AddEffect.
    const std::pair<ShowEffect, bool> candidates[] = {
        {GetMonster, !account._getMonsterIDList.empty()},
        {OccupyDungeon, account._occupyDungeonIdx > 0},
        {DungeonEvent_Attacked, account._dungeonEventAttackedIdx > 0},
        {BattleLose_Tutorial, account._isBattleLoseTutorial},
        {MissionQuickNotice, !account._missionQuickNoticeData.empty()},
        {SupplierQuickNotice, !account._supplierQuickNoticeData.empty()},
        {UnionQuickNotice, !account._unionNotiDataList.empty()},
        {CollectionQuickNotice, !account._collectionQuickNoticeData.empty()},
        {TitleQuickNotice, !account._titleQuickNoticeData.empty()},
        {RankChange, account._isRankChange},
        {HonorChange, account._isHonorChange},
        {MissMonster, account._missMonster},
        {OccupyEssence, account._occupyEssenceId > 0},
        {PVP_Popup, account._isWorldPvpPopup},
        {CoercionCancelOccupyDungeon, account._coercionCancelOccupyDungeonID > 0},
        {RaidScenario_ID19_Ignore_newUser, !Inventory::Instance().IsScenarioComplete(kRaidStoryGroup)},
        {OtherCampBase_Reward, account._otherCampBaseRewardCount > 0},
        {BuyNpc, HasAdviserExpired()},
        {ShowMultiWorld, account._showMultiWorld},
        {EndNotiPremiumService, account._premiumService->_searchAdd > 0},
    };
    for (const auto& [effect, isDue] : candidates) {
        if (isDue) AddEffect(effect);
    }
    // Called even when no row was due, because effects may have been queued before this check.
    _effects.PlayNextIn(0.3f);
}

void WorldScene::QueueUnlockedTutorials() {
    const auto queue = [this](std::string_view gradeKey, TutorialGroup group, ShowEffect effect) {
        // The last condition keeps a second call from queueing a tutorial that is still waiting to
        // play.
        if (HonorGate::IsOpen(gradeKey) && !Tutorial::IsTutorialComplete(group) && !_effects.Contains(effect)) {
            AddEffect(effect);
        }
    };
    queue("MENUOPEN_UNION", TutorialGroup::Union, ShowEffect::Union);
    queue("MENUOPEN_CAMP", TutorialGroup::Camp, ShowEffect::Camp);
}

void WorldScene::PlayEffect(ShowEffect effect) {
    GameData& account = GameData::Instance();
    // Returns the old value and leaves the field empty: with _occupyDungeonIdx at 12 it returns 12
    // and leaves 0, so the test for an id above 0 in CheckEffect no longer holds.
    const auto take = [](auto& field) { return std::exchange(field, {}); };
    // A case that returns has opened something that calls for the next effect when it is over.
    switch (effect) {
        using enum ShowEffect;
    case GetMonster: return Popups().Show<PopupMonsterGet>(PopupAnimation::None).InitPopup();
    case MissMonster: return PlayMissMonster();
    case OccupyDungeon:
        // This has to come before the next line, which zeroes the index. If HonorChange is still
        // queued, dungeon 12 is remembered as 12, otherwise as 0.
        account._effectAfterOccupyDungeonIdx = _effects.Contains(HonorChange) ? account._occupyDungeonIdx : 0;
        return WorldLinks::ShowDungeonOccupied(take(account._occupyDungeonIdx));
    case HonorChange: account._isHonorChange = false; return WorldLinks::ShowHonorChange(take(account._isFirstHonorUp));
    case RankChange: account._isRankChange = false; return WorldLinks::ShowRankChange();
    case DungeonEvent_Attacked:
        return Popups()
            .Show<PopupFXDungeonEventAttacked>(PopupAnimation::None, false)
            .InitPopup(take(account._dungeonEventAttackedIdx));
    case OccupyEssence:
        // Taking the id is what stops the effect from being due again; _occupyEssenceIdx is only
        // read and keeps its value.
        return WorldLinks::ShowEssenceOccupied(take(account._occupyEssenceId), take(account._occupyEssenceCount),
                                               account._occupyEssenceIdx);
    case CoercionCancelOccupyDungeon: return PlayCancelledOccupation();
    case PVP_Open: return _globalMenu->ShowPVPOpen();
    case PVP_Popup: account._isWorldPvpPopup = false; return WorldLinks::OpenArena();
    case BuyNpc: return WorldLinks::OfferNpc(CurrentAdviser());
    case OtherCampBase_Reward:
        WorldLinks::ShowOtherCampBaseReward();
        // The call above gets no arguments, so the reward fields are reset only after it has
        // returned.
        account._otherCampBaseRewardCount = account._otherCampBaseId = 0;
        return account._otherCampBaseRewards.clear();
    // The id is only read here, because TellStoryOfOpenedRegion needs it once the queue has run
    // out and resets it then.
    case World_OpenRegion: _worldManager->OpenRegionEffect(account._worldOpenRegionID); return _effects.Follow();

    case BattleLose_Tutorial:
        // Reset before the tutorial is tried, so one that does not start is not queued again by
        // the next check.
        account._isBattleLoseTutorial = false;
        return PlayEffectTutorial(TutorialGroup::BattleLose);
    case Industry_Tutorial: return PlayEffectTutorial(TutorialGroup::Industry);
    case CharacterUpgrade_Tutorial: return PlayEffectTutorial(TutorialGroup::CharacterUpgrade);
    case CharacterPromotion2_Tutorial: return PlayEffectTutorial(TutorialGroup::CharacterPromotion2);
    case Union: return PlayEffectTutorial(TutorialGroup::Union);
    case Camp: return PlayEffectTutorial(TutorialGroup::Camp);
    case BattleSkip: return PlayEffectTutorial(TutorialGroup::BattleSkip);
    case Suppressor_Tutorial: return PlayEffectTutorial(TutorialGroup::SuppressorTutorial);

    case MissionQuickNotice:
        // The loop runs over the taken list, so the field is already empty and can collect new
        // entries for the next check.
        for (const auto& it : take(account._missionQuickNoticeData))
            QuickNotice::AddMission(it._missionID, it._isGroup);
        break;
    case SupplierQuickNotice:
        for (const auto& it : take(account._supplierQuickNoticeData)) QuickNotice::AddSupplier(it._idx, it._essenceId);
        break;
    case UnionQuickNotice:
        for (const auto& it : take(account._unionNotiDataList)) QuickNotice::AddUnion(it._type, it._unionId);
        break;
    case CollectionQuickNotice:
        // Only the number of entries matters: three of them give three identical notices.
        for (int left = take(account._collectionQuickNoticeData).Count(); left > 0; --left)
            QuickNotice::AddCollection();
        break;
    case TitleQuickNotice:
        for (const int titleId : take(account._titleQuickNoticeData)) QuickNotice::AddTitle(titleId);
        break;
    case RaidScenario_ID19_Ignore_newUser:
        // The effect is queued on each check until the story is complete, so CheckScenario may
        // well decline it here; the queue then moves on.
        if (Scenario::CheckScenario(kRaidStoryGroup, 0)) return;
        break;
    case ShowMultiWorld:
        account._showMultiWorld = false;
        Popups().Show(PopupType::MultiWorldMap);
        break;
    // CheckEffect queues this whenever _searchAdd is above 0; whether there is something to tell
    // is decided in the method itself.
    case EndNotiPremiumService: CheckEndNotiPremiumService(); break;
    }
    NextShowEffect();
}

void WorldScene::PlayEffectTutorial(TutorialGroup group) {
    // If the tutorial does not start, the queue has to be moved on here, or the effects behind it
    // would stay waiting. The callback holds the scene, hence WhileAlive.
    if (!Tutorial::CheckTutorial(group, WhileAlive([this](TutorialGroup) { NextShowEffect(); }))) NextShowEffect();
}

void WorldScene::PlayMissMonster() {
    GameData& account = GameData::Instance();
    const bool offersAdvert = PopupClass::IsBuilt(PopupType::MonsterGet_Ads);
    // The advert popup needs a monster that the design table knows; in all other cases a plain
    // message tells of the loss.
    if (offersAdvert && account._missMonsterId > 0 &&
        TableManager::Get<DesignMonster>().GetMonster(account._missMonsterId)) {
        return Popups().Show(PopupType::MonsterGet_Ads);
    }
    ToastBottom(Texts::kLeftSomethingBehind);
    account._missMonster = false;
    account._missMonsterId = 0;
    // The message has to be shown first, because the book is attached to the panel of the latest
    // one. Taking the book keeps it from appearing again with the next lost monster.
    if (const auto book = std::exchange(account._presentBook, {})) {
        using enum GetSkillBook::eType;
        GetSkillBook::Attach(InstanceMsg::Instance().getLastPanel()->GetNode(),
                             book->_isResult ? missCatch : missCatch_failed, book->_rewardItem);
    }
    NextShowEffect();
}

void WorldScene::PlayCancelledOccupation() {
    constexpr int kTextNotCleared = 53652;
    GameData& account = GameData::Instance();
    // Both fields are reset whatever the outcome, so a win cannot be carried over to the next
    // cancelled dungeon.
    const int dungeonId = std::exchange(account._coercionCancelOccupyDungeonID, 0);
    if (std::exchange(account._coercionCancelOccupyDungeonWin, false)) {
        return WorldLinks::ShowDungeonDestroyReward(dungeonId);
    }
    ToastTop(kTextNotCleared);
    _effects.Follow();
}

void WorldScene::CheckEndNotiPremiumService() {
    constexpr int kTextPremiumEnds = 60962;
    constexpr auto kTold = Option::OptionType::EndNotiPremiumService;
    const PremiumServiceData& premium = *GameData::Instance()._premiumService;
    const TimeSpan left = premium._endDate - Util::GetCurrentTime();
    // Tells the player once, during the last day: with 23 hours left the message appears, with
    // exactly 24 hours or less than one second it does not. The stored option remembers that it
    // was shown, also after a restart.
    if (left.TotalSeconds() < 1 || left.TotalHours() >= 24 || Option::GetOption(kTold, 0) == 1) return;
    ToastTop(Format(Tables().String(kTextPremiumEnds), premium._endDateString), 2);
    Option::SetOption(kTold, 1);
}
