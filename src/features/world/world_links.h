#pragma once

#include "platform/runtime/runtime.h"

class Button;
class Label;
class Node;
struct Dungeon;
struct DungeonEvent;
struct NewEssenceData;
struct SuppressorData;
struct World;
struct WorldCamp;

/// What the world's map and menus ask of the other features. A request holds `button`, if there is one.
namespace WorldLinks {

// Exploration and expeditions.
void OpenSearch(int worldId);
void OpenSearchInfo(int worldId);
void OpenFastSearch();
/// The quick search covers the event list, unless it has been told to leave it.
bool HidesEventList();
bool HasSearchReports();
void ClearSearchReports();
void UpdateReportState();
void CollectExploration(const World& area, Button& button);
void Greet(const World& area);
void Flee(const World& area);
void QuickCatch(const Shared<World>& area, Button& button);
void SaveGreetingRewardItem();
void VisitUser(int userId, bool isFromIncomeRanking);
void RequestExpeditionDungeon(std::int64_t dungeonIdx, Button& button);
void RequestExpeditionMatching(int gold, Button& button);
void CollectVisitorGold(const Dungeon& dungeon, Button& button);
/// Set from the start of a quick expedition until its report is closed.
bool& IsQuickExpeditionStarted();
bool IsQuickExpeditionPending();
void RequestQuickExpedition(int repeatCount, Button* button);
void OpenExpeditionReport(int addTurn);

// Battles.
void OpenRegionBattle(int worldId, const List<int>& monsters, const List<int>& enemySkills);
void OpenCatchBattle(int worldId, const List<int>& monsters, const List<int>& enemySkills);
void OpenArena();

// Dungeons and camps.
bool CanExtend(const Dungeon& dungeon);
bool CanRemodel(const Dungeon& dungeon);
void OpenDungeonEvent(const DungeonEvent& event, const Shared<Dungeon>& dungeon);
void OpenDungeonOccupy(int worldId, int dungeonId, bool isFortress);
void ShowDungeonOccupied(std::int64_t dungeonIdx);
void ShowDungeonDestroyReward(int dungeonId);
void RequestCampInfo(int worldId, int campGrade, std::int64_t campIdx);
void RequestCampCalculation(const WorldCamp& camp);
void CollectCamp(const WorldCamp& camp, Button& button);
void OpenCampInfo(const WorldCamp& camp);
void ShowOtherCampBaseReward();

// Essences, sanctums and suppressors.
enum class EssenceAction { Open, CollectProduction, CollectDefence, ShowOffense };
void RequestEssences(const List<std::int64_t>& indexes, bool showsIndicator);
void RequestEssenceCalculation(std::int64_t essenceIdx);
void RequestEssenceAction(EssenceAction action, std::int64_t essenceIdx, Button& button);
void ShowEssenceOccupied(int essenceId, std::int64_t count, std::int64_t essenceIdx);
// These two fetch a find afresh, and then show it.
void OpenEssence(std::int64_t essenceIdx, Button* button = nullptr);
void OpenSanctumDetail(std::int64_t sanctumIdx, Button* button = nullptr);
void RequestSanctums(const List<std::int64_t>& indexes, bool showsIndicator);
void RequestSanctumCalculation(std::int64_t sanctumIdx, bool isDetailData);
bool IsSanctumPopupOpen(const NewEssenceData& sanctum);
void OpenSanctum(const NewEssenceData& sanctum, Button& button);
void CollectSanctum(const NewEssenceData& sanctum, Button& button);
void CloseSanctum(const World& area, const NewEssenceData& sanctum, Button& button);
void RequestSuppressorCalculation();
void UpgradeSuppressor(const SuppressorData& suppressor);

// The town.
struct TownFigures {
    std::int64_t income = 0;
    int visitors = 0;
};
std::optional<TownFigures> CalculateTown();
bool CanExtendTown();
void RequestTownReport(Button& button);
void RequestIncomeRankingReport(Button& button);
void OfferNpc(int npcId);

// The side modes.
void LoadLibraryAPTime();
bool HasLibraryStatuses();
/// Whether every stage is cleared; nothing for a library that has no status yet.
std::optional<bool> IsLibraryCleared(int libraryId);
void RequestOpenLibrary(int libraryId);
void RequestCreateWorlds(const List<int>& worldIds);
/// The chooser of the other worlds, without its open animation.
void OpenWorldMap();

// The guild.
enum class GuildPage { None, Guild, Raid };
void RequestGuild(GuildPage page, Button* button);
void OpenGuildDetail(int guildId);
struct RaidMarks {
    bool hasReward = false;
    bool isSubGroupComplete = false;
    bool hasBattlesLeft = false;
    float spawnRatio = 0;
};
/// Nothing while no raid is scheduled.
std::optional<RaidMarks> GetRaidMarks();

// Progress, events and shops.
void ShowHonorChange(bool isFirstHonorUp);
void ShowRankChange();
void OpenMission(int missionGroupId);
void OpenEventBox(DateTime checkTime);
bool HasCollectionReward();
bool HasEvents();
bool HasNewEvent();
int CountHotTimeBuffs();
bool IsExpeditionEvent();
/// In ten-thousandths.
int GetExpeditionDiscount();
bool IsMerchantEvent();
/// Whether the multi world's reward bonus runs for the player, as the far shores' entrance marks it.
bool IsMultiWorldEvent();
void RefreshEventBuffs(int olderThanSeconds);
bool HasBattlePassNews();
void OpenBattlePass();

// Friends and chat.
bool HasNewFriends();
void ClearFriendsBattleList();
void RefreshFriendRequests(int olderThanSeconds);
void AttachChatLine(Node& line, Label& text);
void StartChat();
/// The chat window, on the tab last shown.
void OpenChat();

// Collections.
/// The collection book on a tab: 1 heroes, 2 monsters, 3 events, 4 special, 5 perfect clears.
void OpenCollection(int tab);

}  // namespace WorldLinks
