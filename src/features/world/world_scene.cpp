#include "features/world/world_scene.h"
#include "app/scene_director.h"
#include "app/sound/sound_manager.h"
#include "features/world/map/comp_world.h"
#include "features/world/map/world_manager.h"
#include "features/world/menu/global_friend_menu.h"
#include "features/world/menu/global_menu.h"
#include "features/world/menu/global_top.h"
#include "state/game_data.h"

REGISTER_SCENE("World", WorldScene);

WorldScene* WorldScene::Current() { return SceneDirector::GetCurScene<WorldScene>(); }
GlobalMenu* WorldScene::Menu() { return NotBuilt::Quietly(); }
GlobalTop* WorldScene::Top() { return NotBuilt::Quietly(); }
void WorldScene::SearchWorldChange(std::int64_t charIdx) { NotBuilt::Quietly(); }
void WorldScene::CheckShowEffect() { NotBuilt::Quietly(); }
void WorldScene::InitScene() {
    Instantiate("World/WorldScene", &Root()).SetName("WorldScene");
    View(Root()).SetText("WorldScene/Name", GameData::Instance()._userName);
}
void WorldScene::EnterScene() { NotBuilt::Quietly(); }
void WorldScene::ExitScene() { SceneBase::ExitScene(); }
bool WorldScene::AndroidBackButton() { return NotBuilt::Quietly(); }
WorldManager* WorldScene::GetWorldManager() const { return NotBuilt::Quietly(); }
void WorldScene::UpdateTopInfo() { NotBuilt::Quietly(); }
void WorldScene::CheckDungeonEvent() { NotBuilt::Quietly(); }
void WorldScene::CheckGeneralStore() { NotBuilt::Quietly(); }
void WorldScene::CheckCamp() { NotBuilt::Quietly(); }
void WorldScene::CheckNewUnion() { NotBuilt::Quietly(); }
void WorldScene::CheckNewStorage() { NotBuilt::Quietly(); }
void WorldScene::CheckNewIndustryPoint() { NotBuilt::Quietly(); }
void WorldScene::UpdateMissionIconNew() { NotBuilt::Quietly(); }
void WorldScene::UpdateTitleNew() { NotBuilt::Quietly(); }
void WorldScene::UpdateEssenceCount() { NotBuilt::Quietly(); }
void WorldScene::UpdateNewEvent() { NotBuilt::Quietly(); }
void WorldScene::UpdateOtherWorldNew() { NotBuilt::Quietly(); }
void WorldScene::UpdateMultiworldEvent() { NotBuilt::Quietly(); }
void WorldScene::ShowGlobalMenu(bool isShow) { NotBuilt::Quietly(); }
void WorldScene::CheckTutorial() { NotBuilt::Quietly(); }
void WorldScene::CheckEffect() { NotBuilt::Quietly(); }
void WorldScene::NextShowEffect() { NotBuilt::Quietly(); }
void WorldScene::AddEffectTop_GetMonster() { NotBuilt::Quietly(); }
void WorldScene::OnUpdate() { NotBuilt::Quietly(); }
CompWorld* WorldManager::FindCompWorld(int worldID) const { return NotBuilt::Quietly(); }
CompWorld* WorldManager::AreaAt(Vec2 point) const { return NotBuilt::Quietly(); }
void WorldManager::UpdateWorldState(int worldID) { NotBuilt::Quietly(); }
void WorldManager::UpdateWorldDungeonState(int worldID) { NotBuilt::Quietly(); }
void WorldManager::UpdateWorldEssence(int worldID) { NotBuilt::Quietly(); }
void WorldManager::UpdateWorldEssenceState(int worldID) { NotBuilt::Quietly(); }
void WorldManager::UpdateWorldEventEssenceState(int worldID) { NotBuilt::Quietly(); }
void WorldManager::UpdateCamp(int worldID) { NotBuilt::Quietly(); }
void WorldManager::UpdateSuppressor(int worldID) { NotBuilt::Quietly(); }
void WorldManager::UpdateSenarioReward(int worldID) { NotBuilt::Quietly(); }
void WorldManager::ChangeDetailSearch(bool isDetail) { NotBuilt::Quietly(); }
void WorldManager::UpdateWorldTrigger() { NotBuilt::Quietly(); }
void WorldManager::AddNewEssenceProduction(int worldId, int itemID, std::int64_t count) { NotBuilt::Quietly(); }
void WorldManager::AddWorldEssenceGetFx(int worldID, std::int64_t getEssence) { NotBuilt::Quietly(); }
void WorldManager::AddWorldEssenceDefenceGetFx(int worldID, int nCount, int nGetMoney) { NotBuilt::Quietly(); }
void WorldManager::UpdateDungeonExpedition(int worldID, int nCount, int nGetMoney) { NotBuilt::Quietly(); }
void WorldManager::OpenEffect() { NotBuilt::Quietly(); }
void WorldManager::OpenRegionEffect(int worldID) { NotBuilt::Quietly(); }
void WorldManager::UpdateReport() { NotBuilt::Quietly(); }
void WorldManager::UpdateSearchReport() { NotBuilt::Quietly(); }
void WorldManager::UpdateTownState() { NotBuilt::Quietly(); }
void WorldManager::UpdateDimensionState() { NotBuilt::Quietly(); }
void WorldManager::UpdateLibraryState() { NotBuilt::Quietly(); }
void WorldManager::OpenDimension(TutorialGroup group) { NotBuilt::Quietly(); }
void WorldManager::OpenLibrary() { NotBuilt::Quietly(); }
void WorldManager::OpenGoOtherWorld() { NotBuilt::Quietly(); }
void WorldManager::OpenMultiWorld() { NotBuilt::Quietly(); }
void WorldManager::UpdateOtherWorldNew() { NotBuilt::Quietly(); }
void WorldManager::UpdateMultiworldEvent() { NotBuilt::Quietly(); }
void WorldManager::UpdateSearchCompleteTutorial() { NotBuilt::Quietly(); }
void WorldManager::UpdateDungeonTutorial() { NotBuilt::Quietly(); }
void WorldManager::UpdateMonsterDefenseTutorial() { NotBuilt::Quietly(); }
void WorldManager::ResetWorldPosition() { NotBuilt::Quietly(); }
void WorldManager::Message(Button& button) { NotBuilt::Quietly(); }
void WorldManager::OnCreate() { NotBuilt::Quietly(); }
void WorldManager::OnUpdate() { NotBuilt::Quietly(); }
bool CompWorld::InitIntersects() const { return NotBuilt::Quietly(); }
void CompWorld::TriggerEnter() { NotBuilt::Quietly(); }
void CompWorld::TriggerExit() { NotBuilt::Quietly(); }
void CompWorld::UpdateWorldInfo() { NotBuilt::Quietly(); }
void CompWorld::UpdateState() { NotBuilt::Quietly(); }
int CompWorld::GetLeftTurn() const { return NotBuilt::Quietly(); }
int CompWorld::GetMaxTurn() const { return NotBuilt::Quietly(); }
SelectWorldType CompWorld::GetSelectWorldType(int exploreType) const { return NotBuilt::Quietly(); }
void CompWorld::SelectFastSearch(bool select, SelectWorldType selectWorldType) { NotBuilt::Quietly(); }
void CompWorld::OpenEffect() { NotBuilt::Quietly(); }
void CompWorld::OpenRegionEffect() { NotBuilt::Quietly(); }
void CompWorld::UpdateEssenceState() { NotBuilt::Quietly(); }
void CompWorld::UpdateEssence() { NotBuilt::Quietly(); }
void CompWorld::UpdateEventEssence() { NotBuilt::Quietly(); }
void CompWorld::UpdateCamp() { NotBuilt::Quietly(); }
void CompWorld::UpdateSuppressor() { NotBuilt::Quietly(); }
void CompWorld::UpdateSenarioReward() { NotBuilt::Quietly(); }
void CompWorld::AddEssenceGetFx(std::int64_t amount) { NotBuilt::Quietly(); }
void CompWorld::AddEssenceDefenceGetFx(int count, int money) { NotBuilt::Quietly(); }
void CompWorld::AddNewEssenceProduction(int itemId, std::int64_t count) { NotBuilt::Quietly(); }
void CompWorld::AddVisitorRewardFx(int count, int money) { NotBuilt::Quietly(); }
void CompWorld::Message(Button& button) { NotBuilt::Quietly(); }
void CompWorld::OnUpdate() { NotBuilt::Quietly(); }
bool GlobalMenu::IsGachaFree(bool isItemGacha) { return NotBuilt::Quietly(); }
void GlobalMenu::Message(Button& button) { NotBuilt::Quietly(); }
void GlobalMenu::ShowPVPOpen() { NotBuilt::Quietly(); }
void GlobalMenu::InitMissionInfo() { NotBuilt::Quietly(); }
void GlobalMenu::UpdateMissionIconNew() { NotBuilt::Quietly(); }
void GlobalMenu::UpdateNoLeader() { NotBuilt::Quietly(); }
void GlobalMenu::UpdateNewFriends() { NotBuilt::Quietly(); }
void GlobalMenu::UpdateSearchReport() { NotBuilt::Quietly(); }
void GlobalMenu::UpdateMonsterReport() { NotBuilt::Quietly(); }
void GlobalMenu::UpdateBoxEvent() { NotBuilt::Quietly(); }
void GlobalMenu::UpdateAgitNotice() { NotBuilt::Quietly(); }
void GlobalMenu::UpdateBossIcon() { NotBuilt::Quietly(); }
void GlobalMenu::UpdateEventEssenceRequest() { NotBuilt::Quietly(); }
void GlobalMenu::UpdateExpeditionEvent() { NotBuilt::Quietly(); }
void GlobalMenu::UpdateCollection() { NotBuilt::Quietly(); }
void GlobalMenu::UpdateRaidBoss() { NotBuilt::Quietly(); }
void GlobalMenu::CalcDungeonState() { NotBuilt::Quietly(); }
void GlobalMenu::UpdateDungeonState() { NotBuilt::Quietly(); }
void GlobalMenu::UpdateBannerNew() { NotBuilt::Quietly(); }
void GlobalMenu::UpdateUnionIconNew() { NotBuilt::Quietly(); }
void GlobalMenu::UpdateFastSearchTutorial() { NotBuilt::Quietly(); }
void GlobalMenu::CheckFastSearchAfterTutorial() { NotBuilt::Quietly(); }
void GlobalMenu::checkSuddenDungeon() { NotBuilt::Quietly(); }
void GlobalMenu::checkGeneralStore() { NotBuilt::Quietly(); }
void GlobalMenu::checkCamp() { NotBuilt::Quietly(); }
void GlobalMenu::checkRumor() { NotBuilt::Quietly(); }
void GlobalMenu::checkNewIndustryPoint() { NotBuilt::Quietly(); }
void GlobalMenu::checkNewStorage() { NotBuilt::Quietly(); }
void GlobalMenu::UpdateExpeditionQuick() { NotBuilt::Quietly(); }
void GlobalMenu::OnExpeditionQuick(Button* button) { NotBuilt::Quietly(); }
void GlobalMenu::ShowFxExpedition(int addTurn, int remainRepeatCount, Handle<Widget> target) { NotBuilt::Quietly(); }
Skeleton* GlobalMenu::GetFxExpedition() const { return NotBuilt::Quietly(); }
void GlobalMenu::OnCreate() { NotBuilt::Quietly(); }
void GlobalMenu::OnUpdate() { NotBuilt::Quietly(); }
void GlobalTop::InitTop() { NotBuilt::Quietly(); }
void GlobalTop::UpdateTop() { NotBuilt::Quietly(); }
void GlobalTop::UpdateHonor() { NotBuilt::Quietly(); }
void GlobalTop::UpdateHotTime(bool hide) { NotBuilt::Quietly(); }
void GlobalTop::UpdateNewEvent(bool hide) { NotBuilt::Quietly(); }
void GlobalTop::UpdateTitle() { NotBuilt::Quietly(); }
void GlobalTop::UpdateTitleNew() { NotBuilt::Quietly(); }
void GlobalTop::UpdateFirstPay() { NotBuilt::Quietly(); }
void GlobalTop::UpdateBattlePass() { NotBuilt::Quietly(); }
void GlobalTop::UpdateEssenceCount() { NotBuilt::Quietly(); }
void GlobalTop::SetEventsActive(bool isActive) { NotBuilt::Quietly(); }
void GlobalTop::SetScheduleTimer(float elapsedSeconds) { NotBuilt::Quietly(); }
void GlobalTop::HideHonorInfo() { NotBuilt::Quietly(); }
void GlobalTop::Message(Button& button) { NotBuilt::Quietly(); }
void GlobalTop::OnCreate() { NotBuilt::Quietly(); }
void GlobalFriendMenu::UpdateInfo() { NotBuilt::Quietly(); }
void GlobalFriendMenu::Message(Button& button) { NotBuilt::Quietly(); }
void GlobalFriendMenu::OnCreate() { NotBuilt::Quietly(); }
void WorldScene::SaveWorldScale() const {}
