/*
 * Works out which marks, notices and offers the bar shows, from the inventory, the account, the
 * design tables and the stored options. OnUpdate repeats the time-dependent part behind gates of
 * 1, 10 and 600 seconds, while the other refreshes run when they are called. Notices and offers go
 * through ShowCell, which also closes the gaps in their grid, and plain marks through ShowMarks.
 * Some results are kept in members for other methods: the free-draw flags, the dungeon state and
 * the last count of sudden events. The static functions answer without a menu or draw on a
 * background that is passed in.
 */
#include "design/core/heroes/design_character.h"
#include "design/core/heroes/design_character_job.h"
#include "design/core/heroes/lord/design_honor.h"
#include "design/core/items/design_randombox.h"
#include "design/core/items/design_randombox_event.h"
#include "design/core/missions/design_mission.h"
#include "design/core/shop/design_shop.h"
#include "design/feature/world/design_rumor.h"
#include "design/feature/world/design_rumor_schedule.h"
#include "design/feature/world/design_world.h"
#include "design/feature/world/design_world_camp.h"
#include "design/table_manager.h"
#include "features/gacha/gacha_manager.h"
#include "features/tutorial/tutorial.h"
#include "features/world/honor_gate.h"
#include "features/world/map/world_manager.h"
#include "features/world/menu/global_menu.h"

#include "app/scene_director.h"
#include "features/world/world_links.h"
#include "features/world/world_scene.h"
#include "foundation/option.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "model/character.h"
#include "net/scheduler.h"
#include "platform/services/settings.h"
#include "state/agit.h"
#include "state/game_data.h"
#include "state/records/agit.h"
#include "state/records/dungeon.h"
#include "state/records/new_essence.h"
#include "state/records/shop.h"
#include "state/records/world.h"
#include "state/records/world_camp.h"
#include "state/union_manager.h"
#include "ui/design_icons.h"
#include "ui/hud/banner.h"
#include "ui/popup/popup_manager.h"
#include "ui/util_nodes.h"

namespace {

bool IsAtHome() { return !GameData::Instance().IsExpedition(); }

// A daily group depends on honour and stays on offer after its rewards; another kind disappears
// once CheckAllMissionGroupReward holds for it. A group that names a predecessor waits until that
// one is finished in the same sense. Both ends of the period are included.
bool IsOnOffer(const DesignMissionData& group) {
    const Inventory& inventory = Inventory::Instance();
    const DateTime now = Util::GetCurrentTime();
    const bool isDaily = group._type == DesignMissionData::MissionType::Daily;
    if (isDaily ? !HonorGate::IsOpen("DAILY_MISSION_HONOR") : inventory.CheckAllMissionGroupReward(group._id))
        return false;
    if (group._needMissionComplete > 0 && !inventory.CheckAllMissionGroupReward(group._needMissionComplete))
        return false;
    return group._startTime <= now && now <= group._endTime;
}

// The mark is stored together with the user id, so a different account on the same device counts
// as not having seen the missions.
bool HasSeenBeginnerMissions() {
    return Option::GetOption(Option::OptionType::BeginnerMission, 0) == 1 &&
           Option::GetOption(Option::OptionType::BeginnerMissionUserID, 0) == GameData::Instance()._userId;
}

bool HasUnopenedBox(DateTime now) {
    constexpr int kOnce = 0;
    constexpr int kDaily = 1;
    const auto event = Tables().getBoxEvent(now, 0);
    if (!event || (event->_resetType != kOnce && event->_resetType != kDaily)) return false;
    return Tables().getRandomBoxList(now, event->_id).Values().Any([&](const auto& box) {
        const auto opened = GameData::Instance()._randomboxEventOpenList.Get(box->_id);
        // In a one-time event, a record of opening settles the box for good. In a daily one only
        // the calendar day counts: a box opened at 23:50 is unopened again at 00:10. Events with
        // another reset type were turned away above.
        return !opened || (event->_resetType == kDaily && opened->_openTime.Date() != now.Date());
    });
}

// Looks for at least one hero who is neither deployed nor exploring and whose job is of the search
// type. An empty list gives false.
bool HasIdleExplorer() {
    const Inventory& inventory = Inventory::Instance();
    return inventory._characterList.Values().Any([&](const auto& hero) {
        if (inventory.isCharacterDeploy(hero->_idx, 0, 0, 0, 0, true) || inventory.isCharacterExplore(hero->_idx)) {
            return false;
        }
        const auto job = Tables().GetDesignCharacterJob(Tables().GetDesignCharacter(hero->_designId)->_job);
        return job && job->_type == static_cast<int>(DesignCharacterJobData::eType::Search);
    });
}

// An area already in the inventory waits when no hero is assigned to it. One that is not must be
// open to a search and must not be a monster defence. The start world never waits.
bool AwaitsExplorer(int worldId) {
    if (worldId == World::kStartWorldId) return false;
    if (const auto area = Inventory::Instance().GetWorld(worldId)) return area->_charIdx < 1;
    return Inventory::Instance().PossibleSearchWorld(worldId) && !Tables().GetWorld(worldId)->IsMonsterDefense();
}

}  // namespace

bool GlobalMenu::IsSkinPromotion() {
    const auto categories = Split(Tables().GameConfig("SkinShopCategory"), ',', EmptyPieces::Drop);
    const auto types = Split(Tables().GameConfig("SkinShopType"), ',', EmptyPieces::Drop);
    const auto isOnSale = [](const auto& shop) { return shop->IsActiveTime(Util::GetCurrentTime()); };
    for (int i = 0; i < categories.Count(); ++i) {
        const auto category = TryParseInt(categories[i]);
        // The two lists belong together by position, and only type 1 counts: categories "3,4" with
        // types "0,1" leave category 4 alone to be checked. A category that is not a number is
        // passed over.
        if (!category || TryParseInt(types.Get(i)) != 1) continue;
        if (TableManager::Get<DesignShop>().FindShopCategoryList(*category).Any(isOnSale)) return true;
    }
    return false;
}

bool GlobalMenu::HasUnseenMail(std::string_view key, std::int64_t lastIdx) {
    const std::string seen = Settings::Instance().GetString(Format("{0}{1}", key, GameData::Instance()._userId), "");
    // A missing, unreadable or negative stored value counts as 0, so an index of 0 is never unseen
    // while any positive one is until the mailbox has been recorded.
    return lastIdx > std::max<std::int64_t>(TryParseLong(seen).value_or(0), 0);
}

bool GlobalMenu::IsGachaFree(bool isItemGacha) {
    const Inventory& inventory = Inventory::Instance();
    const auto offers =
        isItemGacha ? ItemGachaManager::Instance().GetFreeGachaList() : GachaManager::Instance().GetFreeGachaList();
    // Sold out needs a purchase record, a positive step completion value and a positive limit. An
    // offer without a limit is therefore never sold out here.
    const auto isSoldOut = [&](const Shared<GachaGroup>& offer) {
        const auto bought =
            isItemGacha ? inventory.GetItemGatchaBuyCount(offer->_idx) : inventory.GetGatchaBuyCount(offer->_idx);
        return bought && offer->_stepCompleteValue > 0 && offer->_limitCount > 0 &&
               bought->_buyCount >= offer->_limitCount;
    };
    // Holds the open step of each group, which is 1 until a step is sold out. If step 1 is sold
    // out and step 2 is not, the group stands at 2 and step 3 is not yet free. The walk relies on
    // the offers of a group coming in rising order of step.
    OrderedMap<int, int> steps;
    for (const auto& offer : offers) {
        if (offer->_stepGroup < 1 || offer->_step < steps.Get(offer->_stepGroup, 1)) continue;
        if (isSoldOut(offer)) steps.Set(offer->_stepGroup, offer->_step + 1);
    }
    return offers.Any([&](const Shared<GachaGroup>& offer) {
        // A cool time of 0 means that the offer has no free draw at all, which is different from
        // one that is ready at once.
        if (offer->_freeSaleCoolTime == 0 || isSoldOut(offer)) return false;
        if (offer->_stepGroup > 0 && steps.Get(offer->_stepGroup, 1) < offer->_step) return false;
        const auto last = isItemGacha ? inventory.GetItemGachaFreeTime(offer->_idx)
                                      : inventory.GetCharacterGachaFreeTime(offer->_idx);
        using enum UnionManager::FunctionType;
        const auto coolTime =
            UnionManager::CalcUnionValue(offer->_freeSaleCoolTime, isItemGacha ? Free_ItemGacha_Time : Free_Gacha_Time);
        // An offer never drawn for free is free now. Otherwise the full adjusted time must have
        // passed: with 3600 seconds, 3599 is too early and 3600 is enough.
        return !last ||
               ToInt64((Util::GetCurrentTime() - Util::gettimeof64bit(last->_buyTime)).TotalSeconds()) >= coolTime;
    });
}

void GlobalMenu::OnUpdate() {
    if (!_tickGate.Pass()) return;
    if (IsAtHome()) {
        // Runs before UpdateCharacterSkinPromotion further down, which reads the two flags set
        // here.
        UpdateGachaFree();
        UpdateSchedule();
        UpdateSearchReportCount();
        UpdateMonsterReport();
        UpdateRaidBoss();
    }
    // The walk through the dungeons has the slowest gate; the line after it shows the kept result
    // on every tick, also on a visit.
    if (_dungeonStateGate.Pass()) CalcDungeonState();
    UpdateDungeonState();
    if (_collectionGate.Pass() && IsAtHome()) {
        UpdateCollection();
        UpdateCharacterSkinPromotion();
    }
    // The box event is looked at again only within the calendar day of the last look.
    if (!Popups().IsOpenPopup(PopupType::EventBox) && Util::GetCurrentTime().Date() == _checkBoxEventTime.Date())
        UpdateBoxEvent();
}

// The path starts below "Background", and the cell's parent must carry a Grid. The grid is laid
// out again only when the cell really changes, so calling this every second costs little. The
// returned value lets callers stop before they fill a hidden cell.
bool GlobalMenu::ShowCell(std::string_view path, bool isShown) {
    Node& cell = Find("Background").Find(path);
    if (cell.IsActive() != isShown) {
        cell.SetActive(isShown);
        cell.Parent()->Get<Grid>().Reposition();
    }
    return isShown;
}

void GlobalMenu::ShowMarks(std::initializer_list<std::string_view> paths, bool isShown) {
    for (const std::string_view path : paths) View(Find("Background")).Show(path, isShown);
}

void GlobalMenu::InitMissionInfo() {
    constexpr int kMostIcons = 4;
    Node& holder = Find("Background/Mission");
    // Old icons go first, so the method can be called again without doubling them.
    Util::RemoveChild(holder);
    for (const auto& [id, group] : Tables().GetMissionGroupList()) {
        if (holder.ChildCount() == kMostIcons || !IsOnOffer(*group)) continue;
        const View icon = Instantiate("World/Prefab_MissionIcon", &holder);
        // The node's name carries the group id. UpdateMissionIconNew and MissionMessage read it
        // back as a number, so it must hold nothing else.
        icon.GetNode().SetName(Format("{0}", id));
        icon.SetText("Name", Tables().String(group->_name));
        icon.SetSprite("Icon", group->_buttonFolder + group->_buttonAtlas, group->_buttonImage);
        icon.Show("Notice", group->_type == DesignMissionData::MissionType::Beginner && !HasSeenBeginnerMissions());
    }
    holder.Get<Grid>().Reposition();
    // The buttons are wired after the icons have been made, since the call works on the holder's
    // contents at that moment.
    SceneDirector::BuildButtonMessage(holder, this, &GlobalMenu::MissionMessage);
    UpdateMissionIconNew();
}

void GlobalMenu::UpdateMissionIconNew() {
    for (Node* icon : Find("Background/Mission").Children()) {
        View(*icon).Show("New", Inventory::Instance().CheckMissionGroupReward(ParseInt(icon->Name())));
    }
}

void GlobalMenu::MissionMessage(Button& icon) {
    // Only a beginner group can show this notice. The first press removes it and stores the fact
    // with the user id, which HasSeenBeginnerMissions checks when the icons are next built.
    if (Node& notice = icon.Find("Notice"); notice.IsActive()) {
        notice.SetActive(false);
        Option::SetOption(Option::OptionType::BeginnerMission, 1);
        Option::SetOption(Option::OptionType::BeginnerMissionUserID, GameData::Instance()._userId);
    }
    WorldLinks::OpenMission(ParseInt(icon.Name()));
}

void GlobalMenu::UpdateNoLeader() { ShowMarks({"Menus/Friends/NoLeader"}, !GameData::Instance().GetMyLeaderObject()); }
void GlobalMenu::UpdateNewFriends() { ShowMarks({"Menus/Friends/New"}, WorldLinks::HasNewFriends()); }
void GlobalMenu::UpdateCollection() { ShowMarks({"Menus/Menu/New"}, WorldLinks::HasCollectionReward()); }

void GlobalMenu::UpdateSearchReport() {
    const Inventory& inventory = Inventory::Instance();
    int count = 0;
    if (IsAtHome() && HonorGate::IsOpen("MENUOPEN_EXPLOREREPORT")) {
        // Finished areas and finished camps share one number: 2 areas and 1 camp give 3, or 2 when
        // the camp option is set. On a visit, or below the required honour, the count stays 0 and
        // the notice is hidden.
        count = inventory.GetSearchCompleteWorldList().Count();
        if (!GameData::Instance()._isCheckCampReport) count += inventory.GetCompleteWorldCampList().Count();
    }
    if (!ShowCell("Notices/SearchReport", count > 0)) return;
    SetText("Background/Notices/SearchReport/ReportCount/Label", count);
    ShowMarks({"Notices/SearchReport/Tutorial"}, !Tutorial::IsTutorialComplete(TutorialGroup::SearchReport));
    UpdateSearchReportCount();
}

// Kept apart from UpdateSearchReport so that OnUpdate can refresh the points every second without
// counting the reports again. The colour changes when no point is left.
void GlobalMenu::UpdateSearchReportCount() {
    const int tickets = GameData::Instance()._exploreActionPoint();
    SetText("Background/Notices/SearchReport/LimitCount/Label", tickets).SetColor(tickets > 0 ? "white" : "bad");
}

void GlobalMenu::UpdateMonsterReport() {
    // Counts an area only if it has a monster, no boss and time remaining, so the number falls by
    // itself as monsters run out of time.
    const auto hasPlainMonster = [](const auto& area) {
        return area->_findBossMonsterIdx < 1 && area->_findMonsterId != 0 &&
               area->_findMonsterRemain().TotalSeconds() > 0;
    };
    const int count = Inventory::Instance().GetWorldList().Where(hasPlainMonster).Count();
    // Gives way to the sudden event notice, so the visibility of that cell must be settled first.
    ShowCell("Notices/MonsterReport", count > 0 && IsAtHome() && !Find("Background/Notices/SuddenEvent").IsActive());
    SetText("Background/Notices/MonsterReport/Count/Label", count);
}

void GlobalMenu::UpdateBoxEvent() {
    // Switched off first, so that every way out below leaves no old mark behind.
    ShowMarks({"Offers/BoxEvent/New"}, false);
    if (!IsAtHome()) {
        ShowCell("Offers/BoxEvent", false);
        return;
    }
    // One reading of the clock serves both questions, so the event and its boxes are judged at the
    // same moment. It is also the time that a press on the offer passes on.
    _checkBoxEventTime = Util::GetCurrentTime();
    if (ShowCell("Offers/BoxEvent", Tables().isExistBoxEvent(_checkBoxEventTime, 0))) {
        ShowMarks({"Offers/BoxEvent/New"}, HasUnopenedBox(_checkBoxEventTime));
    }
}

void GlobalMenu::UpdateAgitNotice() {
    const GameData& account = GameData::Instance();
    // The bar and the sub-menu carry the same mark, so the notice can be followed from the guild
    // button to the entry inside.
    ShowMarks({"Menus/Guild/AgitNotice", "SubMenus/Guild/Agit/AgitNotice"},
              account._guildId > 0 && IsAtHome() && account._agit->_facilityDeactiveExist);
}

void GlobalMenu::ShowBossIcon(const View& background) {
    using State = GetGuildTabNewBossPramOutPutData::State;
    const GameData& account = GameData::Instance();
    // Without a guild or a schedule the state is None, which shows the normal icon. Exactly one of
    // the three icons is visible for any state.
    const State state =
        account._guildId > 0 && account._newBossSchedule ? account._newBossSchedule->_state : State::None;
    background.Show("Menus/Guild/SearchIcon", state == State::Explore);
    background.Show("Menus/Guild/BossIcon", state == State::Battle);
    background.Show("Menus/Guild/NormalIcon", state != State::Explore && state != State::Battle);
    background.Show("Menus/Guild/NewBoss", account._isNewBossReward);
    background.Show("SubMenus/Guild/GuildMenu/NewBoss", account._isNewBossReward);
}

void GlobalMenu::UpdateBossIcon() { ShowBossIcon(Find("Background")); }

void GlobalMenu::UpdateEventEssenceRequest() {
    constexpr int kSanctumInvite = 8;
    // When the offer is hidden, its two inner marks are left as they were; they are set again the
    // next time it shows.
    if (!ShowCell("Offers/InviteSacntum", Tables().IsExploreResultOrder(kSanctumInvite))) return;
    const GameData& account = GameData::Instance();
    bool isWithinBlock = false, isNew = false, hasReward = false;
    for (const auto& [idx, invitation] : account._eventEssenceInviteRequestList) {
        const bool isBlockOver = DateTime::Parse(invitation->_strBlockTime) < Util::GetCurrentTime();
        // An invitation whose block time is over and which names no other user counts for neither
        // mark.
        if (isBlockOver && invitation->_otherUserId < 1) continue;
        isWithinBlock |= !isBlockOver;
        if (isWithinBlock || invitation->_isAccept) {
            const auto sanctum = account.FindEventEssenceInviteRequestData(invitation->_eseenceIdx);
            const auto share = sanctum ? sanctum->GetEventEssenceUser(account._userId) : nullptr;
            hasReward |= share && share->_getEssence > 0;
        } else {
            isNew = true;
        }
    }
    ShowMarks({"Offers/InviteSacntum/New"}, isNew);
    ShowMarks({"Offers/InviteSacntum/Reward"}, hasReward);
}

void GlobalMenu::UpdateExpeditionEvent() {
    ShowMarks({"Expedition/Event", "QuickExpedition/Event"}, WorldLinks::IsExpeditionEvent());
}

void GlobalMenu::UpdateRaidBoss() {
    const auto raid = WorldLinks::GetRaidMarks();
    // A missing raid record hides the notice and ends the method here, which is what allows `raid`
    // to be read below. A player without a guild still sees the notice, but with its lock.
    if (!ShowCell("Notices/RaidBoss", raid && IsAtHome())) return;
    const GameData& account = GameData::Instance();
    const View button = Find("Background/Notices/RaidBoss");
    button.Show("New", raid->hasReward);
    button.Show("New_BattleStart", account._guildPosition > 1 && raid->isSubGroupComplete);
    button.Show("New_BattleRemainCount", raid->hasBattlesLeft);
    button.SetValue("Gauge", raid->spawnRatio);
    button.Show("Lock", account._guildId < 1);
    // The full look needs a gauge of at least 1 and a guild; at 0.99 only the gauge shows the
    // progress.
    button.Show("EventTexutre", raid->spawnRatio >= 1 && account._guildId > 0);
}

void GlobalMenu::UpdateCharacterSkinPromotion() {
    const bool isPromotion = IsSkinPromotion();
    ShowMarks({"SubMenus/Shop/SkinShop/Promotion"}, isPromotion);
    // The balloon on the shop button gives way to the free mark, while the mark on the skin shop
    // inside the sub-menu follows the promotion alone.
    ShowMarks({"Menus/Shop/Balloon_Promotion"}, isPromotion && !_isCharGachaFree && !_isItemGachaFree);
}

// The flags are kept because ToggleMenu and UpdateCharacterSkinPromotion use them between two
// ticks.
void GlobalMenu::UpdateGachaFree() {
    _isCharGachaFree = IsGachaFree(false);
    _isItemGachaFree = IsGachaFree(true);
    ShowMarks({"Menus/Shop/Free"}, _isCharGachaFree || _isItemGachaFree);
}

void GlobalMenu::UpdateSchedule() { ShowSchedule(Find("Background")); }

void GlobalMenu::ShowSchedule(const View& background) {
    // OnCreate activates this node only in a development run, so in other runs the text is not
    // even built.
    if (!background.GetNode().Find("Schedule").IsActive()) return;
    const Scheduler::ScheduleData& clock = Scheduler::Instance()._data;
    background.SetText(
        "Schedule/Label",
        Format("{0}y {1}c {2}m {3}t = {4}tt, {5}, {6}, {7}", clock._year, clock._cycle, clock._month, clock._turn,
               clock._totalTurn, Scheduler::Instance()._turnPivotTime, clock._lastChangeTime.ToString(),
               ToInt32((Util::GetCurrentTime() - clock._lastChangeTime).TotalSeconds())));
}

// Only keeps the answer; UpdateDungeonState draws it. One dungeon that is not in its best state is
// enough.
void GlobalMenu::CalcDungeonState() {
    isDungeonStateNoGood =
        Inventory::Instance().getDungeonList().Any([](const auto& it) { return !it->IsInBestState(); });
}

void GlobalMenu::UpdateDungeonState() {
    ShowMarks({"Menus/Domain/NoGood", "SubMenus/Domain/Dungeon/NoGood"}, isDungeonStateNoGood);
}

void GlobalMenu::UpdateBannerNew() {
    // InitHelp does not make a banner for every player, so finding none is normal.
    if (auto* banner = Find("Background/BannerPosition").TryGetInChildren<BannerNew>()) banner->UpdateNew();
}

void GlobalMenu::checkSuddenDungeon() {
    const Inventory& inventory = Inventory::Instance();
    int count = 0;
    for (const auto& [idx, event] : inventory._dicDungeonEvent) {
        const auto dungeon = inventory.GetDungeon(event->_dungeonIdx);
        // An event counts only if its dungeon is in the inventory and its time is running. The map
        // is told of each such world, while the notice shows just the total.
        if (!dungeon || !event->isEventTime(false)) continue;
        ++count;
        WorldScene::IfMap(&WorldManager::UpdateWorldState, dungeon->_worldId);
    }
    ShowCell("Notices/SuddenEvent", count > 0);
    SetText("Background/Notices/SuddenEvent/Count/Label", count);
    // Stores the new count and compares the old one in a single step, so the town is redrawn only
    // on a change. The starting value of -1 makes the first call count as a change even when there
    // are no events.
    if (std::exchange(prevActiveDungeonEventCount, count) != count) WorldScene::IfMap(&WorldManager::UpdateTownState);
}

void GlobalMenu::checkGeneralStore() {
    const auto& merchant = Inventory::Instance()._generalStore;
    if (!ShowCell("Notices/Seller", merchant && merchant->isEventTime())) return;
    const TimeSpan left = merchant->getSpanTime();
    // 2 hours and 30 minutes show as 2 hours, and 45 minutes as 45 minutes. The lower bound of 0
    // keeps a negative number off the label if the time runs out between the check and this line.
    SetText("Background/Notices/Seller/Time/Label",
            left.Hours() < 1 ? Format(Tables().String(Texts::kMinutesShortAlt), std::max(left.Minutes(), 0))
                             : Format(Tables().String(Texts::kHoursShortAlt), left.Hours()));
    ShowMarks({"Notices/Seller/EventMark"}, WorldLinks::IsMerchantEvent());
}

void GlobalMenu::checkCamp() {
    const WorldCamp& camp = *Inventory::Instance()._findCampBase;
    const bool hasCamp = camp._campIdx > 0;
    // Nothing is done while the notice already agrees with the camp. When a camp appears, its icon
    // is set before the cell is shown.
    if (hasCamp == Find("Background/Notices/Camp").IsActive()) return;
    if (hasCamp)
        SetIcon(*Tables().GetDesignWorldCamp(camp._campId), Find<Sprite>("Background/Notices/Camp/CampIcon/Icon"));
    ShowCell("Notices/Camp", hasCamp);
}

void GlobalMenu::checkRumor() {
    const auto& schedule = GameData::Instance()._curRumor._rumorSchedule;
    // The cell is handled first, and a missing schedule ends the method before its list is read.
    // The event mark depends on the last rumour in the list, and an empty list leaves it
    // unchanged.
    if (!ShowCell("Notices/Rumor", schedule != nullptr) || schedule->_rumorList.empty()) return;
    const auto last = Tables().getRumor(schedule->_rumorList.back());
    ShowMarks({"Notices/Rumor/EventMark"}, last && last->_event == 1);
}

void GlobalMenu::checkNewIndustryPoint() {
    ShowMarks({"Menus/Control/New", "SubMenus/Control/Industry/New"}, GameData::Instance()._newIndustryPoint);
}

void GlobalMenu::UpdateUnionIconNew() {
    if (!HonorGate::IsOpen("MENUOPEN_UNION")) return;
    ShowMarks({"Menus/Control/New", "SubMenus/Control/Union/New"}, GameData::Instance()._isEstablishUnion);
}

// Asks for the last index of the three storages at once and compares each with its own stored
// value. The keys are part of the saved data: with one letter changed nothing would be found, and
// all mail in that storage would count as unseen.
bool GlobalMenu::HasUnseenMail() {
    std::int64_t normal = 0, auction = 0, master = 0;
    Inventory::Instance().getCurrentStorageLastIdx(normal, auction, master);
    return HasUnseenMail("nomralStorageLastIdx", normal) || HasUnseenMail("auctionStorageLastIdx", auction) ||
           HasUnseenMail("masterStorageLastIdx", master);
}

void GlobalMenu::checkNewStorage() { ShowMarks({"Menus/Mail/New"}, HasUnseenMail()); }

void GlobalMenu::UpdateFastSearchTutorial() {
    ShowMarks({"FastSearch/Tutorial"}, !Tutorial::IsTutorialComplete(TutorialGroup::FastSearch));
}

void GlobalMenu::CheckFastSearchAfterTutorial() {
    constexpr int kFirstGradeWithoutHints = 11;
    const WorldManager* map = WorldScene::Map();
    // Without a map there is nothing to judge by, so both hints stay as they are.
    if (!map) return;
    const Inventory& inventory = Inventory::Instance();
    const bool wantsHints = Tutorial::IsTutorialComplete(TutorialGroup::FastSearch) &&
                            HonorGate::PlayerGrade()->_index < kFirstGradeWithoutHints;
    // Sending takes an idle explorer, an area waiting for one and a free place: 2 of 3 searches
    // running leaves room, 3 of 3 does not.
    const bool canSend = HasIdleExplorer() && map->GetCompWorldList().Any(AwaitsExplorer) &&
                         inventory.GetSearchWorldCount() < inventory.GetMaxSearchWorldCount();
    // At most one hint shows. A player who can send is pointed to the search, one who cannot to
    // the expedition. From grade index 11, or before the search tutorial is done, both are off.
    ShowMarks({"FastSearch/Tutorial2"}, wantsHints && canSend);
    ShowMarks({"Expedition/Tutorial2"}, wantsHints && !canSend);
}
