/*
 * Runs the tower screen: it builds the current tower's floors, keeps one selected, describes it in
 * the right-hand panel and starts its battle or skip. InitScene creates the nodes, then EnterScene
 * loads the event and season rows and fills the screen, ending the floor setup with a first
 * selection. SelectFloor is the hub that redraws the panel and also settles the helper skill for
 * the next battle. Progress and pending results live in GameData, which carries them across scene
 * changes. What the last battle left to show is queued by CheckEffect and played through
 * PlayEffect.
 */
#include "features/modes/dimension/dimension_tower_scene.h"

#include "app/global.h"
#include "app/scene_director.h"
#include "app/sound/sound_manager.h"
#include "battle/flow/popup_battle.h"
#include "design/core/battle/design_skill.h"
#include "design/core/items/design_item.h"
#include "design/feature/modes/design_dimension.h"
#include "design/feature/modes/design_dimension_buff_schedule.h"
#include "design/feature/modes/design_dimension_season.h"
#include "design/table_manager.h"
#include "features/celebrations/popup_rank_up.h"
#include "features/modes/dimension/dimension_floor.h"
#include "features/modes/dimension/popup_dimension_tower_auto.h"
#include "features/modes/dimension/popup_dimension_tower_season_info.h"
#include "features/modes/dimension_popups.h"
#include "features/modes/mode_endpoints.h"
#include "features/tutorial/tutorial.h"
#include "platform/widgets/scroll_view.h"
#include "state/game_data.h"
#include "state/records/battle_simulation.h"
#include "ui/cards/cards.h"
#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/cards/tool_tips/skill_card_tool_tip.h"
#include "ui/controls/gauges.h"
#include "ui/design_icons.h"
#include "ui/hud/auto_currency.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"
#include "ui/rigs/object_rig.h"

REGISTER_SCENE("DimensionTower", DimensionTowerScene);

namespace {

using EventType = DesignDimensionEventData::EventType;
using Loading = SceneDirector::LoadingType;
using Pause = PopupDimensionTowerAutoReward::PAUSE_STATE;

/// The skill cards' tool tip draws above the popups that the tower opens.
constexpr int kSkillToolTipRaise = 20000;

constexpr int kTextFloorTitle = 64306;
constexpr int kTextFirstClearReward = 64310;
constexpr int kTextRepeatReward = 64315;
constexpr int kTextNoPoint = 53694;
constexpr int kTextFloorsLeft = 64334;
constexpr int kTextLastLevel = 64335;
constexpr int kTextNextLevel = 64333;
constexpr int kTextEventOver = 53695;
constexpr float kCheckEffectDelay = 0.4f;
constexpr float kNextEffectDelay = 0.2f;
constexpr float kAutoBattleDelay = 2;
constexpr int kGoldItem = 1;

// These are names of nodes under "Effect". InitFloor switches on the child whose name matches and
// switches off the others.
std::string_view EffectSuffixOf(EventType type) {
    switch (type) {
    case EventType::Season: return "Season_effect";
    case EventType::Event: return "Event_effect";
    case EventType::FallenEvent: return "FallenEvent_effect";
    default: return "Normal_effect";
    }
}

// Event and FallenEvent have prefabs of their own: "Prefab_TowerDeco" becomes
// "DimensionTower/Prefab_TowerDeco_1" for Event and "_2" for FallenEvent. Other types use the
// plain name.
std::string DecorationOf(EventType type, std::string_view base) {
    if (type == EventType::Event) return Format("DimensionTower/{0}_1", base);
    if (type == EventType::FallenEvent) return Format("DimensionTower/{0}_2", base);
    return Format("DimensionTower/{0}", base);
}

// For these types the top and bottom pieces take their picture from the event row; the others keep
// what their prefab shows.
bool HasOwnImages(EventType type) { return type == EventType::Event || type == EventType::FallenEvent; }

}  // namespace

DimensionTowerScene* DimensionTowerScene::Current() { return SceneDirector::GetCurScene<DimensionTowerScene>(); }

void DimensionTowerScene::InitScene() {
    InitSceneStart();
    // The floors' and the preview's monsters move for the eye only.
    Time().isAmbient = true;
    // The first callback plays one queued effect, the second runs when the queue is done. Binding
    // here puts both in place before EnterScene schedules CheckEffect.
    _effects.Bind(*this, [this](ShowEffect effect) { PlayEffect(effect); }, [this] { QueueDone(); });
    Node& root = Instantiate("DimensionTower/Prefab_DimensionTowerScene", &Root());
    root.SetName("DimensionTowerScene");
    _dimensionTowerRoot = root;
    _topInfoObj = root.Find("TopInfo");
    SceneDirector::BuildButtonMessage(root, this, &DimensionTowerScene::Message);
    _skillToolTip = BaseCardToolTip::AddRaised<SkillCardToolTip>(root, kSkillToolTipRaise);
    const auto* topInfo = _topInfoObj->TryGetInParents<Panel>();
    // The item tool tip is raised by the depth of the panel around TopInfo, or by 0 when there is
    // none.
    _itemToolTip = BaseCardToolTip::AddRaised<ItemCardToolTip>(root, topInfo ? topInfo->Depth() : 0);
    _reward = root.Find("RightInfo/Reward");
    _skipBtn = root.Find("RightInfo/SkipBtn");
}

void DimensionTowerScene::EnterScene() {
    const GameData& account = GameData::Instance();
    SoundManager::Instance().PlayBGM(Sound::BGM___BG_19_Combat_close_LOOP_Tower);
    // Both rows must be loaded before the rest of this method: the tower type, the floors, the
    // titles and the background are all drawn from them.
    _designDimensionEvent = Tables().GetDimensionEvent(account._curDimensionEventID);
    _designDimensionSeason = Tables().GetDimensionSeason(account._dimensionLastLevel);
    View top(*_topInfoObj);
    if (Node* dday = _topInfoObj->TryFind("EventDday")) {
        const bool isEvent = _designDimensionEvent->IsEvent();
        dday->SetActive(isEvent);
        if (isEvent)
            UpdateRemainTimeLabel::Add(dday->Find("Image_Event/Day"), _designDimensionEvent->GetEndDate(),
                                       UpdateRemainTimeLabel::LanguageType::Days);
    }
    _topInfoObj->Find("MoneyPosition")
        .Add<AutoCurrency>()
        .init(AutoCurrency::eAnchors::AnchorsOn, AutoCurrency::eTime::TimeOff, AutoCurrency::eBuy::BuyOn,
              AutoCurrency::eTicket::none, kGoldItem);
    // The ticket counter is added only for a tower whose event row names an item it needs.
    if (const auto ticket = _designDimensionEvent->GetNeedItem()) {
        _topInfoObj->Find("TicketPosition")
            .Add<AutoCurrency>()
            .init(AutoCurrency::eAnchors::AnchorsOff, AutoCurrency::eTime::TimeOn, AutoCurrency::eBuy::BuyOn,
                  AutoCurrency::eTicket::tower, ticket->_index);
    }
    // Has to be set before InitFloor, which ends by selecting a floor and so writes into this
    // panel.
    _floorInfo = _dimensionTowerRoot->Find("RightInfo");
    // Set before ShowTowerButtons, because a button's Init already sends its time text to this
    // label when its tower is the current one.
    _floorInfoTime = _floorInfo->Find<Label>("TimeLabel");
    View(*_floorInfo).Show("InfoBtn", GetTypeEventTower() == EventType::Season);
    InitFloor();
    ShowTowerButtons();
    ShowBackground();
    // The delay also lets the automatic climb's popup below open first; CheckEffect looks for it
    // to decide whether to show the battle's result.
    Delay(kCheckEffectDelay, &DimensionTowerScene::CheckEffect);
    Tutorial::CheckTutorial(TutorialGroup::DimensionTower_First);
    if (GameData::Instance()._isAutoDimensionPlay)
        Popups()
            .Show<PopupDimensionTowerAuto>(PopupAnimation::None, false)
            .InitPopup(PopupDimensionTowerAuto::Type::Normal);
    EnterSceneEnd();
}

void DimensionTowerScene::ShowTowerButtons() {
    Node& grid = _topInfoObj->Find("TowerBtns/Grid");
    grid.DestroyChildren();
    for (const auto& tower : Tables().GetDimensionEventList()) {
        Node& button = Instantiate("Prefab/Object/Prefab_DimensionTowerButton", &grid);
        button.SetName(std::to_string(tower->_eventID));
        button.Add<DimensionEventButton>().Init(tower);
    }
    grid.Get<Grid>().Reposition();
}

// A season tower takes its picture from the season row and any other from the event row. A season
// without a row keeps the picture it has.
void DimensionTowerScene::ShowBackground() {
    auto& background = _dimensionTowerRoot->Find<Sprite>("Background");
    if (GetTypeEventTower() == EventType::Season) {
        if (_designDimensionSeason)
            background.SetSprite(_designDimensionSeason->_folder + _designDimensionSeason->_atlas,
                                 _designDimensionSeason->_image);
        return;
    }
    background.SetSprite(_designDimensionEvent->_folder + _designDimensionEvent->_atlas, _designDimensionEvent->_image);
}

DimensionTowerScene::EventType DimensionTowerScene::GetTypeEventTower() const {
    // None stands for a missing event row, and is handled like a plain tower when prefabs are
    // chosen.
    return _designDimensionEvent ? _designDimensionEvent->_eventType : EventType::None;
}

// Rebuilds the whole list: top piece, floors, bottom piece and, for a season, the elevation.
// Floors are registered by stage, so that a number stored in GameData leads straight to its floor.
void DimensionTowerScene::InitFloor() {
    GameData& account = GameData::Instance();
    const EventType type = GetTypeEventTower();
    Node& effects = _dimensionTowerRoot->Find("Effect");
    for (Node* effect : effects.Children()) effect->SetActive(effect->Name() == EffectSuffixOf(type));
    _scrollView = _dimensionTowerRoot->Find<ScrollView>("Tower/ScrollView");
    _grid = _dimensionTowerRoot->Find("Tower/ScrollView/Grid");
    _grid->DestroyChildren();
    // The entries point at the floors just destroyed, so the map is emptied together with the
    // grid.
    _floorList.Clear();

    Node& top = Instantiate(DecorationOf(type, "Prefab_TowerDeco"), _grid.Get());
    top.SetName("DecoTop");
    if (HasOwnImages(type)) View(top).SetSprite("Background", _designDimensionEvent->_topImage);
    const auto rows = Tables().GetDimensionList(account._curDimensionEventID, account._dimensionLastLevel);
    for (const auto& row : rows.Values()) {
        Node& object = Instantiate("DimensionTower/Prefab_TowerSet", _grid.Get());
        object.SetName(Format("Floor{0}", row->_stage));
        DimensionFloor& floor = object.Add<DimensionFloor>();
        floor.InitFloor(row, _itemToolTip.Get());
        _floorList.Set(row->_stage, floor);
    }
    Node& bottom = Instantiate(DecorationOf(type, "Prefab_Tower_End"), _grid.Get());
    bottom.SetName("DecoBottom");
    if (HasOwnImages(type)) View(bottom).SetSprite("Background", _designDimensionEvent->_bottomImage);

    // The count also serves as the highest stage, which holds as long as stages run from 1 without
    // gaps.
    const int count = _floorList.Count();
    // 0 means that no floor was remembered, and an automatic climb goes for the next floor
    // regardless. With 7 of 10 floors cleared this gives 8; with all 10 cleared it gives 11, which
    // the next step cuts to 10.
    if (account._lastDimensionFloor == 0 || account._isAutoDimensionPlay)
        account._lastDimensionFloor = account._dimensionLastFloor + 1;
    account._lastDimensionFloor = std::min(account._lastDimensionFloor, count);

    _objElevation = {};
    if (type == EventType::Season) {
        Node& elevation = Instantiate(_dimensionTowerRoot->Find("Tower/Elevation"), _grid.Get());
        elevation.SetName("Elevation");
        // The copy comes with the template's wiring, which this replaces: one press, one answer.
        SceneDirector::BuildButtonMessage(elevation, this, &DimensionTowerScene::Message);
        // Lit under the same condition that ShowElevationPopup demands: every floor cleared.
        View(elevation).Show("On", account._dimensionLastFloor >= count);
        View(elevation).Show("Off", account._dimensionLastFloor < count);
        _objElevation = elevation;
    }
    _grid->Get<Grid>().Reposition();
    // Must come before the first selection, which scrolls to the chosen floor; resetting
    // afterwards would undo that.
    _scrollView->ResetPosition();
    FirstSelectFloor();
}

// Selects the remembered floor, then checks whether an automatic climb has to stop. The reasons
// are tried in order and the first one wins: no floor left, last battle lost, items full.
void DimensionTowerScene::FirstSelectFloor() {
    GameData& account = GameData::Instance();
    const int count = _floorList.Count();
    if (account._lastDimensionFloor == 0) account._lastDimensionFloor = account._dimensionLastFloor + 1;
    account._lastDimensionFloor = std::min(account._lastDimensionFloor, count);
    // Both the entry and its handle are tested, since the stage may be absent from the map or its
    // floor already destroyed.
    if (const auto* floor = _floorList.Find(account._lastDimensionFloor); floor && *floor) SelectFloor(**floor);
    if (!account._isAutoDimensionPlay) return;
    if (account._dimensionLastFloor >= count) return PopupDimensionTowerAuto::CancelAuto(true, Pause::LAST_FLOOR);
    // No battle data means there is no loss to react to, so the climb goes on to the next test.
    const auto& battle = Global::Instance()._battleData;
    if (battle && battle->_win == BattlePlayer::kLoss) return PopupDimensionTowerAuto::CancelAuto(true, Pause::LOSE);
    if (account.isItemFull(0)) PopupDimensionTowerAuto::CancelAuto(true, Pause::ITEM_FULL);
}

// Marks one floor, unmarks the others and redraws every part of the panel for it. The choice is
// stored first, because BattleStart and OnSkip read _selectFloor later.
void DimensionTowerScene::SelectFloor(DimensionFloor& floor) {
    _selectFloor = floor;
    for (const auto& [stage, other] : _floorList) {
        if (other) other->Select(other.Get() == &floor);
    }
    const DesignDimensionData& row = *floor.Row();
    View panel(*_floorInfo);
    // A season is titled by its season row and any other tower by the event's _subName; a season
    // without a row falls back to text id 0.
    const int title = GetTypeEventTower() == EventType::Season
                          ? (_designDimensionSeason ? _designDimensionSeason->_name : 0)
                          : _designDimensionEvent->_subName;
    panel.SetText("FloorLabel", Format(Tables().String(kTextFloorTitle), Tables().String(title), row._stage));
    SetConditionIcon(_designDimensionEvent->_startCondition, _floorInfo->Find("IconPosition"));
    ShowEnemyBuffs(row);
    ShowMonsters(row);
    ShowFailures(row);
    ShowReward(row);
}

// Redraws the current selection from the present GameData, and does nothing before a floor has
// been chosen.
void DimensionTowerScene::SelectFloor() {
    if (_selectFloor) SelectFloor(*_selectFloor);
}

// Returns 0 without a season row, which BattleStart takes as no buff.
int DimensionTowerScene::SeasonBuff() const {
    if (!_designDimensionSeason) return 0;
    return _designDimensionSeason->GetEventBuffId(TableManager::Get<DesignDimensionBuffSchedule>().FindBuffSchedule());
}

// Shows what strengthens the enemies. Outside a season these are the floor's own defense skills;
// in a season it is the single buff of the scheduled period, with the period's end written into
// its description.
void DimensionTowerScene::ShowEnemyBuffs(const DesignDimensionData& floor) {
    View panel(*_floorInfo);
    Node& grid = _floorInfo->Find("MonsterInfo/BuffGrid");
    grid.DestroyChildren();
    const auto addCard = [&](const Shared<DesignSkillData>& skill) {
        ShowSkillCard(grid.AddChild("Skill"), skill, CardType::Skill_Normal, _skillToolTip.Get());
    };
    if (GetTypeEventTower() != EventType::Season) {
        for (const int id : floor._defenseSkillID) {
            // An id without a level 1 skill is passed over, so fewer cards than ids can appear.
            if (const auto skill = Tables().GetLevel1Skill(id)) addCard(skill);
        }
        panel.SetText("MonsterInfo/Desc", floor._desc >= 1 ? Tables().String(floor._desc) : "");
    } else if (_designDimensionSeason) {
        const auto period = TableManager::Get<DesignDimensionBuffSchedule>().FindBuffSchedule();
        const auto skill = Tables().GetLevel1Skill(_designDimensionSeason->GetEventBuffId(period));
        // Both are needed: the card comes from the skill, the end date in the text from the
        // period.
        if (skill && period) {
            addCard(skill);
            panel.SetText("MonsterInfo/Desc", Format(Tables().String(skill->_fightFunctionDescription),
                                                     period->_endDate.ToString("yyyy-MM-dd HH:mm")));
        } else {
            panel.SetText("MonsterInfo/Desc", "");
        }
    }
    // Without cards the grid is hidden, and there is nothing to lay out.
    grid.SetActive(grid.ChildCount() > 0);
    if (grid.ChildCount() > 0) grid.Get<Grid>().Reposition();
}

void DimensionTowerScene::ShowMonsters(const DesignDimensionData& floor) {
    ShowTowerMonsters(floor, _floorInfo->Find("MonsterInfo/MonsterGrid"), _floorInfo->Find<Widget>("Background/BG2"));
}

void DimensionTowerScene::ShowFailures(const DesignDimensionData& floor) {
    View panel(*_floorInfo);
    const auto* entry = GameData::Instance()._dimensionFloorList.Find(floor._stage);
    // A floor without an entry counts as never failed.
    const int fails = entry && *entry ? (*entry)->_fail : 0;
    panel.SetText("FailInfo/Count", fails);
    // Kept in a member because BattleStart hands the same skill to the player's side, so the
    // battle matches what the panel describes. Values below 1 mean no help.
    _advantageSkill = Tables().GetDimensionAdvantageSkill(fails);
    const auto skill = _advantageSkill >= 1 ? Tables().GetLevel1Skill(_advantageSkill) : nullptr;
    panel.SetText("FailInfo/FailSkillDesc", skill ? skill->FunctionDescription() : "");
}

void DimensionTowerScene::ShowReward(const DesignDimensionData& floor) {
    View panel(*_floorInfo);
    Node& holder = _floorInfo->Find("Reward/ItemCard");
    holder.DestroyChildren();
    // Uses the same boundary as the cards in the list: with floor 7 cleared, 7 counts as a repeat
    // and 8 as a first clear.
    const bool isFirst = GameData::Instance()._dimensionLastFloor < floor._stage;
    const int type = isFirst ? floor._firstRewardType : floor._rewardType;
    const int value = isFirst ? floor._firstRewardValue : floor._rewardValue;
    if (type > 0) ShowItemCard(holder, DisplayItem(type, value), CardType::Item_Normal, _itemToolTip.Get());
    panel.SetText("Reward/Label", Tables().String(isFirst ? kTextFirstClearReward : kTextRepeatReward));
    panel.Show("Clear", !isFirst);
    // The skip button and the reward block take turns: a cleared floor can be skipped, an
    // uncleared one shows what its first clear pays.
    _skipBtn->SetActive(!isFirst);
    _reward->SetActive(isFirst);
}

// Called from the current tower's button on its updates, so the text is compared first and set
// only when it differs.
void DimensionTowerScene::UpdateFloorTime(const std::string& text) {
    if (_floorInfoTime && _floorInfoTime->Text() != text) _floorInfoTime->SetText(text);
}

// Presses are told apart by node name, so renaming one of these nodes in the prefab would leave
// its button without effect.
void DimensionTowerScene::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") {
        // Forgets both the floor and the tower, so nothing of this visit decides the next one.
        GameData::Instance()._lastDimensionFloor = 0;
        GameData::Instance()._curDimensionEventID = 0;
        SceneDirector::ChangeScene("World", Loading::Fade);
    } else if (name == "StartBtn") {
        if (_selectFloor) BattleStart();
    } else if (name == "SkipBtn") {
        if (_selectFloor) OnSkip();
    } else if (name == "InfoBtn") {
        Popups().Show<PopupDimensionTowerSeasonInfo>().InitPopup();
    } else if (name == "Elevation") {
        ShowElevationPopup();
    }
}

// Needs a selected floor, which Message checks before calling, and at least 1 point; otherwise
// only a short message appears.
void DimensionTowerScene::OnSkip() {
    if (GameData::Instance()._dimensionAP() < 1) return ToastTop(kTextNoPoint);
    Popups().Show<PopupDimensionTowerAutoCount>().InitPopup(_selectFloor->Row()->_id,
                                                            PopupDimensionTowerAutoCount::Type::Skip);
}

bool DimensionTowerScene::AndroidBackButton() {
    // Takes the same path as a press on Close, so the remembered floor and tower are reset as
    // well.
    if (_topInfoObj) Message(_topInfoObj->Find<Button>("Close"));
    return true;
}

bool DimensionTowerScene::BackKeyFadesIntoChain() const {
    // Scene and loading type have to match those that Close uses, since the back key ends in that
    // same change.
    return SceneDirector::FadesIntoChain("World", SceneDirector::LoadingType::Fade);
}

// Gathers the skills of both sides for the battle popup. The enemies get the floor's defense
// skills or, in a season, the buff looked up again at this moment; the player gets the helper
// skill that ShowFailures stored.
void DimensionTowerScene::BattleStart() {
    if (!_selectFloor) return;
    const DesignDimensionData& floor = *_selectFloor->Row();
    List<int> enemySkills;
    if (GetTypeEventTower() != EventType::Season) {
        enemySkills = floor._defenseSkillID;
    } else if (const int buff = SeasonBuff(); buff > 0) {
        enemySkills.Add(buff);
    }
    const List<int> ownSkills = _advantageSkill >= 1 ? List<int>{_advantageSkill} : List<int>{};
    Popups().Show<PopupBattle>().InitPopup(floor._id, floor._monsterList, BattleType::Battle_DimensionTower, 0, 0,
                                           ownSkills, enemySkills);
}

// Queues what is pending in a fixed order: honor change, battle result, floor unlock. The result
// thus comes before the unlock that follows from it.
void DimensionTowerScene::CheckEffect() {
    GameData& account = GameData::Instance();
    if (account._isHonorChange) _effects.Add(ShowEffect::HonorChange);
    if (account._isDimension) {
        // During an automatic climb the result popup is left out, so its rewards are dropped here
        // instead of remaining for a later result.
        if (Popups().IsOpenPopup(PopupType::DimensionTowerAuto)) {
            account._dimensionRewardList.clear();
        } else {
            _effects.Add(ShowEffect::TowerResult);
        }
        // Cleared in both cases, so that entering the scene again does not report the same battle
        // twice.
        account._isDimension = false;
    }
    if (account._openDimensionFloor > 0) _effects.Add(ShowEffect::OpenFloor);
    _effects.PlayNextIn(kNextEffectDelay);
}

void DimensionTowerScene::NextShowEffect() { _effects.AfterPopup(); }

void DimensionTowerScene::QueueDone() {
    // Climbing on its own, the next floor's battle follows once everything has played.
    if (auto* autoPlay = Popups().GetPopupScript<PopupDimensionTowerAuto>())
        autoPlay->Delay(kAutoBattleDelay, &PopupDimensionTowerAuto::GotoBattle);
}

void DimensionTowerScene::PlayEffect(ShowEffect effect) {
    switch (effect) {
    case ShowEffect::HonorChange: PopupRankUp::ShowPendingHonorChange(); break;
    case ShowEffect::TowerResult: ShowResult(); break;
    case ShowEffect::OpenFloor: OpenFloorEffect(); break;
    default: break;
    }
}

void DimensionTowerScene::ShowResult() {
    GameData& account = GameData::Instance();
    // An empty reward list is shown as a defeat. The pending unlock is cancelled too, so a queued
    // OpenFloor step finds 0 and returns.
    if (account._dimensionRewardList.empty()) {
        account._openDimensionFloor = 0;
        Popups().Show<PopupDimensionFail>().InitPopup();
    } else {
        Popups().Show<PopupDimensionRewardGet>().InitPopup(account._dimensionFirstFloor);
    }
    // Reset only after the popup has received its value; earlier, a first clear would be announced
    // as a repeat.
    account._dimensionFirstFloor = false;
    account._dimensionRewardList.clear();
}

void DimensionTowerScene::OpenFloorEffect() {
    GameData& account = GameData::Instance();
    if (account._openDimensionFloor == 0) return;
    const auto* floor = _floorList.Find(account._openDimensionFloor);
    // Zeroed before the effect plays, because the floor's UpdateState at its end reads this field
    // to decide whether the lock goes. The floor was looked up just above, while the number was
    // still there.
    account._openDimensionFloor = 0;
    if (floor && *floor) (*floor)->OpenEffect();
}

void DimensionTowerScene::ShowElevationPopup() {
    const GameData& account = GameData::Instance();
    if (account._dimensionLastFloor < _floorList.Count()) return ToastTop(kTextFloorsLeft);
    // The row of the last cleared floor tells which level follows.
    const auto row =
        Tables().GetDimension(account._curDimensionEventID, account._dimensionLastLevel, account._dimensionLastFloor);
    if (!row) return;
    // A level that names itself as the next one is the last, so there is nowhere to go up to.
    if (row->_level == row->_nextLevel) return ToastTop(kTextLastLevel);
    const auto next = GetTypeEventTower() == EventType::Season ? Tables().GetDimensionSeason(row->_nextLevel) : nullptr;
    MsgBox::Instance().Show(MsgBox::MSGBOXTYPE::MsgBox_Two,
                            Format(Tables().String(kTextNextLevel), next ? Tables().String(next->_name) : ""),
                            WhileAlive([this](Node& box, Button& button) { OnElevation(box, button); }));
}

void DimensionTowerScene::OnElevation(Node& box, Button& button) {
    // Only "Yes" sends the request. The box closes on either answer, without waiting for the
    // reply.
    if (button.Name() == "Yes") SendRequest<WWWNextDimensionSeason>([](auto&) {}, &button);
    MsgBox::Instance().Close(box);
}

// Returns true when the tower is over, after telling the player; a missing event row counts as
// over. At the exact end time the tower still runs, as it does for the tower buttons.
bool DimensionTowerScene::CheckEndEventTower() {
    if (_designDimensionEvent && Util::GetCurrentTime() <= _designDimensionEvent->GetEndDate()) return false;
    MsgBox::Tell(kTextEventOver, WhileAlive([this] { OnEndEventTower(); }));
    return true;
}

void DimensionTowerScene::OnEndEventTower() {
    GameData::Instance()._lastDimensionFloor = 0;
    // Falls back to the season tower and reloads this same scene, so that EnterScene reads the
    // rows for the new id.
    GameData::Instance()._curDimensionEventID = Tables().FindGetDimensionEventSeason();
    SceneDirector::ChangeScene("DimensionTower", Loading::Fade);
}
