#include "app/account/account_screens.h"

namespace AccountScreens {

void StartEventScheduler() { NotBuilt::Quietly(); }

void IntergrationAckInFriends(const IntergrationParamOutput& answer) { NotBuilt::Quietly(); }
void UpdatePvpAutoSave() { NotBuilt::Quietly(); }
void RecvFriendsServerData(const GetFriendsInfoParamOutput& answer) { NotBuilt::Quietly(); }

void ShowTutorialRewardGet(const Shared<Item>& reward) { NotBuilt::Quietly(); }
void ShowMailGetCurrency(int detailType, int count) { NotBuilt::Quietly(); }
void CheckWorldTutorial() { NotBuilt::Quietly(); }
void UpdateDungeonTutorial() { NotBuilt::Quietly(); }
void UpdateFastSearchTutorial() { NotBuilt::Quietly(); }
void UpdateSearchCompleteTutorial() { NotBuilt::Quietly(); }
void UpdateMonsterDefenseTutorial() { NotBuilt::Quietly(); }
void UpdateDimensionState() { NotBuilt::Quietly(); }
void OpenDimension(TutorialGroup group) { NotBuilt::Quietly(); }
void OpenGoOtherWorld() { NotBuilt::Quietly(); }
void UpdateLibraryState() { NotBuilt::Quietly(); }
void OpenLibrary(TutorialGroup group) { NotBuilt::Quietly(); }
void OpenMultiWorld() { NotBuilt::Quietly(); }
void OpenGoMultiWorld() { NotBuilt::Quietly(); }
void UpdateSenarioReward(int worldId) { NotBuilt::Quietly(); }

void SetScheduleTimer(float turnTime) { NotBuilt::Quietly(); }
void UpdateWorldForNewTurn() { NotBuilt::Quietly(); }
void UpdatePubNew() { NotBuilt::Quietly(); }
void ReselectSearchArea() { NotBuilt::Quietly(); }
void UpdateSearchPopups() { NotBuilt::Quietly(); }
void ShowExpeditionBattleResult(int addTurn) { NotBuilt::Quietly(); }
void ShowFxExpedition(int addTurn, int remainRepeatCount) { NotBuilt::Quietly(); }

}  // namespace AccountScreens
