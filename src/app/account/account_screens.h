#pragma once

#include "protocol/account/account_records.h"

class Item;
enum class TutorialGroup;

/// What the account's answers ask of the features. A call that refreshes a screen acts only while that is showing.
namespace AccountScreens {

// The login.
void StartEventScheduler();

// The account's popups.
void IntergrationAckInFriends(const IntergrationParamOutput& answer);
/// The switch of `PopupPvpPartyChange`.
void UpdatePvpAutoSave();
void RecvFriendsServerData(const GetFriendsInfoParamOutput& answer);

// Tutorials, story scenes and guides.
void ShowTutorialRewardGet(const Shared<Item>& reward);
/// `PopupMailGet` with gold (1), cash (2) or action points (3).
void ShowMailGetCurrency(int detailType, int count);
void CheckWorldTutorial();
void UpdateDungeonTutorial();
void UpdateFastSearchTutorial();
void UpdateSearchCompleteTutorial();
void UpdateMonsterDefenseTutorial();
void UpdateDimensionState();
void OpenDimension(TutorialGroup group);
void OpenGoOtherWorld();
void UpdateLibraryState();
void OpenLibrary(TutorialGroup group);
void OpenMultiWorld();
/// On the world-map popup.
void OpenGoMultiWorld();
void UpdateSenarioReward(int worldId);

// A new turn.
/// On the top bar of the world or of the other world.
void SetScheduleTimer(float turnTime);
/// The dungeon events, the general store, and the menu's search report and banner marks.
void UpdateWorldForNewTurn();
/// One area of the world map, or every area: while the world scene is shown, whatever change has been asked for.
void UpdateWorldArea(int worldId);
void UpdatePubNew();
void ReselectSearchArea();
/// The cash use of `SearchInfo`, and `SearchSpeedUp` with item 0.
void UpdateSearchPopups();
void ShowExpeditionBattleResult(int addTurn);
/// It flies to "ChangeButton/Left" of the expedition report, when that is open.
void ShowFxExpedition(int addTurn, int remainRepeatCount);

}  // namespace AccountScreens
