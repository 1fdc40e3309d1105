/*
 * Draws the rows of the tower's floor list and the buttons that switch towers, both from the
 * progress kept in GameData. InitFloor has to run first on a floor, because selecting, unlocking
 * and the view trigger use the row and nodes it stores. A press on a floor goes to the current
 * DimensionTowerScene, which calls Select back on its floors. Monster rigs are built late, at a
 * floor's first entry into the trigger volume, and are only shown or hidden after that. A tower
 * button rewrites its remaining time on update and passes it to the scene while its tower is the
 * current one.
 */
#include "features/modes/dimension/dimension_floor.h"

#include "app/scene_director.h"
#include "design/core/monsters/design_monster.h"
#include "design/feature/modes/design_dimension.h"
#include "design/feature/modes/design_dimension_event.h"
#include "design/feature/modes/design_dimension_season.h"
#include "design/table_manager.h"
#include "features/dungeon/dungeon_remodel.h"
#include "features/modes/dimension/dimension_times.h"
#include "features/modes/dimension/dimension_tower_scene.h"
#include "platform/widgets/scroll_view.h"
#include "state/game_data.h"
#include "ui/cards/cards.h"
#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/messages/instance_msg.h"
#include "ui/motion/animation_sequence.h"
#include "ui/rigs/object_rig.h"
#include "ui/util_lists.h"

REGISTER_COMPONENT(DimensionFloor);
REGISTER_COMPONENT(FloorTrigger);
REGISTER_COMPONENT(DimensionEventButton);

namespace {

using EventType = DesignDimensionEventData::EventType;

constexpr RemainTexts kButtonSeasonTexts{51691, 51692, 51693, 64319};
// Minutes and the last text share an id, so an event with under a minute left reads as the minutes
// text with 0.
constexpr RemainTexts kButtonEventTexts{59906, 59907, 59908, 59908};
constexpr int kTextAlreadyHere = 64329;
constexpr int kTextTowerEnded = 64330;
/// A floor's one monster stands at half size, so that it does not fill the floor.
constexpr float kSingleMonsterScale = 0.5f;
constexpr int kOpenEffectOffset = 1;

}  // namespace

// Clears the grid first, so the same grid can be filled again for another floor. Ids without a
// monster row are dropped before counting: a list of two ids with one row found yields one rig at
// half size.
void ShowTowerMonsters(const DesignDimensionData& floor, Node& grid, Widget& target) {
    grid.DestroyChildren();
    const auto& monsters = TableManager::Get<DesignMonster>();
    const auto rows = floor._monsterList.Map([&](int id) { return monsters.GetMonster().Get(id); });
    const auto shown = rows.Where([](const auto& row) { return static_cast<bool>(row); });
    for (const auto& row : shown) {
        Node& holder = grid.AddChild(std::to_string(row->_index));
        ObjectRig& rig = ObjectRig::Create(holder);
        rig.Init(row->_rigFolder, row->_rigData, row->GetRigSkinName(), ObjectRig::Animation::idle, target);
        rig.GetNode().Add<PopupDungeonMonsterRig>();
        if (shown.Count() == 1) holder.SetScale({kSingleMonsterScale, kSingleMonsterScale, 1});
    }
    if (auto* layout = grid.TryGet<Grid>()) layout->Reposition();
}

int DimensionFloor::Stage() const { return _designDimension ? _designDimension->_stage : 0; }

void DimensionFloor::InitFloor(const Shared<DesignDimensionData>& row, ItemCardToolTip* toolTip) {
    _designDimension = row;
    _designDimensionEvent = row->GetDimensionEvent();
    SetText("Sellect/FloorLabel", row->_stage);
    SetText("NoSellect/FloorLabel", row->_stage);
    _selectObj = Find("Sellect");
    _noSelectObj = Find("NoSellect");
    if (_designDimensionEvent) {
        SetSprite("Background", _designDimensionEvent->_floorFolder + _designDimensionEvent->_floorAtlas,
                  _designDimensionEvent->_floorImage);
    }
    _monsterGrid = Find("MonsterPosition");
    _monsterGrid->DestroyChildren();
    Node& reward = Find("ItemPosition");
    reward.DestroyChildren();
    // Floors up to the last cleared one pay the repeat reward, those above it the first-clear
    // reward. With _dimensionLastFloor at 7, floor 7 shows _rewardType and floor 8
    // _firstRewardType.
    const bool isCleared = GameData::Instance()._dimensionLastFloor >= row->_stage;
    const int type = isCleared ? row->_rewardType : row->_firstRewardType;
    const int value = isCleared ? row->_rewardValue : row->_firstRewardValue;
    if (type > 0) ShowItemCard(reward, DisplayItem(type, value), CardType::Item_Normal, toolTip);
    UpdateState();
    Select(false);
}

void DimensionFloor::UpdateState() {
    const GameData& account = GameData::Instance();
    const int stage = Stage();
    Show("Clear", account._dimensionLastFloor >= stage);
    // The floor that a battle has just reached stays locked until its unlock has played.
    const int lastOpen =
        account._openDimensionFloor >= 1 ? account._dimensionLastFloor : account._dimensionLastFloor + 1;
    // With floor 7 cleared and an unlock pending, lastOpen is 7 and floor 8 stays locked; once
    // _openDimensionFloor is back at 0, lastOpen is 8 and the lock goes.
    Show("Lock", stage > lastOpen);
}

void DimensionFloor::Select(bool isSelect) {
    _selectObj->SetActive(isSelect);
    _noSelectObj->SetActive(!isSelect);
    // Only the chosen floor may move the list; the scene also calls this with false on the other
    // floors.
    if (!isSelect) return;
    if (auto* scroll = GetNode().TryGetInParents<ScrollView>()) Util::MoveScrollView(*scroll, GetNode(), true, true);
}

void DimensionFloor::Message(Button& button) {
    // A press counts only when the button sits on the floor's own node, not on a node below it.
    if (button.GetNode().TryGet<DimensionFloor>() != this) return;
    if (auto* scene = DimensionTowerScene::Current()) scene->SelectFloor(*this);
}

void DimensionFloor::MonsterRigInit() {
    if (_isMonsterRigInit || !_designDimension) return;
    // Set once and not reset here, so scrolling a floor in and out does not build its rigs again.
    _isMonsterRigInit = true;
    ShowTowerMonsters(*_designDimension, *_monsterGrid, Find<Widget>("Background"));
}

void DimensionFloor::FloorTrigger(bool entering) {
    if (entering) MonsterRigInit();
    _monsterGrid->SetActive(entering);
}

void DimensionFloor::OpenEffect() {
    Node& effect = Instantiate("World/Prefab_FX_LockOpen", &GetNode());
    effect.SetName("OpenEffect");
    if (auto* icon = TryFind<Sprite>("Lock/Icon")) effect.Get<Sprite>().SortAt(*icon, kOpenEffectOffset);
    // The lock stays visible while this plays, because the state is refreshed only in
    // EndOpenEffect, which finds the effect again by the name given above.
    effect.Add<AnimationSequence>().PlaySequence("Ani_FX_RankingOpen", [this](Node&) { EndOpenEffect(); });
}

void DimensionFloor::EndOpenEffect() {
    if (auto* scene = DimensionTowerScene::Current()) scene->NextShowEffect();
    // Relies on the scene having set _openDimensionFloor to 0 before the effect began; otherwise
    // the floor would be drawn locked again.
    UpdateState();
    if (Node* effect = TryFind("OpenEffect")) effect->Destroy();
}

void FloorTrigger::Tell(Node& other, bool entering) {
    // The volume meets a tagged child of the floor, so the floor component is looked up on that
    // child's parent. Other nodes are ignored.
    if (other.Tag() != "DimensionTower" || !other.Parent()) return;
    if (auto* floor = other.Parent()->TryGet<DimensionFloor>()) floor->FloorTrigger(entering);
}

void DimensionEventButton::Init(const Shared<DesignDimensionEventData>& row) {
    _designDimensionEvent = row;
    const bool isCurrent = IsCurrent();
    Show("On", isCurrent);
    Show("Off", !isCurrent);
    const char* half = isCurrent ? "On" : "Off";
    SetSprite(Format("{0}/ButtonImg", half), row->_iconFolder + row->_iconAtlas, row->_iconImage);
    // The label is picked once, from the half that is showing. Switching towers reloads the scene,
    // so the halves need no swapping later.
    _timeLabel = Find<Label>(Format("{0}/TimeLabel", half));
    UpdateTime();
    Button::RouteAll(GetNode(), this, &DimensionEventButton::Message);
}

bool DimensionEventButton::IsCurrent() const {
    return _designDimensionEvent && _designDimensionEvent->_eventID == GameData::Instance()._curDimensionEventID;
}

void DimensionEventButton::UpdateTime() {
    if (!_designDimensionEvent || !_timeLabel) return;
    const DateTime now = Util::GetCurrentTime();
    std::string text;
    if (_designDimensionEvent->_eventType == EventType::Season) {
        const GameData& account = GameData::Instance();
        // Without a season row the label keeps the text it has.
        if (!Tables().GetDimensionSeason(account._dimensionLastLevel)) return;
        text = DimensionTimes::SeasonText(
            DimensionTimes::SeasonLeft(SeasonTerm::FromConfig(), account._dimensionUpdateTime, now),
            kButtonSeasonTexts);
    } else {
        text = DimensionTimes::EventText(_designDimensionEvent->GetEndDate() - now, kButtonEventTexts);
    }
    // Every frame asks, so the label is set only when its text changes.
    if (_timeLabel->Text() != text) _timeLabel->SetText(text);
    // Message changes the current tower id before the scene is gone, so without the first test the
    // newly chosen button could write its time into the old scene's panel.
    if (SceneDirector::Instance().IsChangeScene() || !IsCurrent()) return;
    if (auto* scene = DimensionTowerScene::Current()) scene->UpdateFloorTime(text);
}

void DimensionEventButton::Message(Button&) {
    if (IsCurrent()) return ToastTop(kTextAlreadyHere);
    if (Util::GetCurrentTime() > _designDimensionEvent->GetEndDate()) return ToastTop(kTextTowerEnded);
    // A floor number belongs to the tower just left. With 0, the scene picks the floor after the
    // last cleared one.
    GameData::Instance()._lastDimensionFloor = 0;
    GameData::Instance()._curDimensionEventID = _designDimensionEvent->_eventID;
    SceneDirector::ChangeScene("DimensionTower", SceneDirector::LoadingType::Fade);
}
