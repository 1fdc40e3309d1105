/*
 * Runs the screen of one multi-world group. EnterScene fetches the group's table row and the tool
 * tips, and InitMultiWorld then starts a chain: MakeRoad draws the roads and picks one, SelectRoad
 * draws that road's stages and picks one, and SelectStage fills the panel on the right. A press on
 * a road or a stage enters the same chain at its own step, while the other buttons go through
 * Message to popups. The group id lives in GameData and the group's progress in MultiWorldManager.
 * A clear reward waiting in GameData is shown shortly after entry, by way of the effect queue.
 */
#include "features/multi_world/multi_world_scene.h"

#include "app/scene_director.h"
#include "app/sound/sound_manager.h"
#include "design/core/battle/design_skill.h"
#include "design/core/monsters/design_monster.h"
#include "design/feature/multi_world/design_multi_world_group.h"
#include "design/feature/multi_world/design_multi_world_road.h"
#include "design/feature/multi_world/design_multi_world_stage.h"
#include "design/table_manager.h"
#include "features/events/event_buff_manager.h"
#include "features/multi_world/comp_multi_world.h"
#include "features/multi_world/multi_world_endpoints.h"
#include "features/multi_world/multi_world_looks.h"
#include "features/multi_world/multi_world_manager.h"
#include "features/multi_world/multi_world_popups.h"
#include "features/multi_world/popup_multi_world_battle.h"
#include "foundation/util.h"
#include "platform/widgets/scroll_view.h"
#include "state/game_data.h"
#include "ui/cards/cards.h"
#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/cards/tool_tips/skill_card_tool_tip.h"
#include "ui/controls/gauges.h"
#include "ui/design_icons.h"
#include "ui/hud/auto_currency.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_guide.h"
#include "ui/popup/popup_manager.h"
#include "ui/rigs/object_rig.h"

REGISTER_SCENE("MultiWorld", MultiWorldScene);

namespace {

using namespace MultiWorldLooks;

constexpr int kTextStageFloor = 68553;
constexpr int kTextTakenToday = 68567;
constexpr int kTextWasReset = 68580;
constexpr RemainTextIds kGroupEndTexts{52261, 52262, 52263, 59106};
constexpr RemainTextIds kGroupResetTexts{68585, 68586, 68587, 0};
constexpr int kToolTipRaise = 30;
// Used twice in a row: EnterScene waits this long before CheckEffect, which asks the queue to wait
// as long again, so the first effect comes about 0.2 + 0.2 = 0.4 after entry.
constexpr float kSceneEffectDelay = 0.2f;
// The front row has the higher render queue, so its rigs are drawn over those of the back row.
constexpr int kFrontRenderQ = 5;
constexpr int kBackRenderQ = 3;

/// The formation that shows `count` monsters, and how many of them stand in its front row.
std::pair<std::string_view, int> FormationFor(int count) {
    // A count below 2, zero included, uses the single place; 2 to 5 get a front row of 3, and 6 or
    // more a front row of 4. With 5 monsters 3 stand in front and 2 behind, with 7 it is 4 and 3.
    if (count < 2) return {"Monster1", 1};
    if (count > 5) return {"Monster8", 4};
    return {"Monster5", 3};
}

const DesignMultiWorldStage& StageTable() { return TableManager::Get<DesignMultiWorldStage>(); }

}  // namespace

void MultiWorldScene::InitScene() {
    InitSceneStart();
    _effects.Bind(*this, [this](ShowEffect effect) { PlayEffect(effect); });
    Node& root = Instantiate("MultiWorld/Prefab_MultiWorldScene", &Root());
    root.SetName("MultiWorldRoot");
    _multiWorldRoot = root;
    // This reaches the buttons that the prefab brings. Road and stage buttons are made later, so
    // MakeRoad and SelectRoad route those themselves.
    Button::RouteAll(root, this, &MultiWorldScene::Message);
}

void MultiWorldScene::EnterScene() {
    SoundManager::Instance().PlayBGM(Sound::BGM___BG_Barren_Boss_LOOP_Cube);
    // The row and both tool tips must be set before InitMultiWorld: it reads the row directly, and
    // by the time it returns SelectStage has already handed the tool tips to the first cards.
    _designMultiWorldGroup = TableManager::Get<DesignMultiWorldGroup>().GetData(GroupId());
    _skillToolTip = BaseCardToolTip::AddRaised<SkillCardToolTip>(*_multiWorldRoot, kToolTipRaise);
    _itemToolTip = BaseCardToolTip::AddRaised<ItemCardToolTip>(*_multiWorldRoot, kToolTipRaise);
    InitMultiWorld();
    Delay(kSceneEffectDelay, &MultiWorldScene::CheckEffect);
    EnterSceneEnd();
}

// Read from the account at each call, so it turns 0 as soon as BackWorldScene clears the id there.
int MultiWorldScene::GroupId() const { return GameData::Instance()._multiWorldGroupId; }

Shared<MultiWorld> MultiWorldScene::Group() const { return MultiWorldManager::Instance().GetMultiWorld(GroupId()); }

// The back key acts as a press on Close and so opens the map, from which the player can leave. It
// reports the key as handled even while there is no root yet.
bool MultiWorldScene::AndroidBackButton() {
    if (_multiWorldRoot) Message(_multiWorldRoot->Find<Button>("TopInfo/Close"));
    return true;
}

void MultiWorldScene::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") return Popups().Show<PopupMultiWorldMap>().InitPopup();
    if (name == "BuyBuffBtn") return Popups().Show<PopupMultiWorldBuff>().InitPopup(_designMultiWorldGroup);
    // The stage goes over as its table row's id, not its level. SelectStage enables this button
    // only for a stage that is neither locked nor cleared.
    if (name == "StartBtn") return Popups().Show<PopupMultiWorldBattle>().InitPopup(GroupId(), _selectStageId);
    if (name == "ChallengeIcon") return PressChallenge(button);
    if (name == "InfoBtn") {
        if (const auto* guide = button.GetNode().TryGet<AttachPopupGuide>()) Popups().Show(*guide);
    }
}

void MultiWorldScene::InitMultiWorld() {
    const DesignMultiWorldGroupData& group = *_designMultiWorldGroup;
    View root(*_multiWorldRoot);
    root.SetText("TopInfo/Title", Tables().String(group._groupName));
    // A group that never closes shows no count-down.
    const bool isEnding = group._endDate.Year() < kNeverEndingYear;
    Node& day = root.Show("TopInfo/Title/Day", isEnding);
    if (isEnding) ShowRemainTime(day, group._endDate, kGroupEndTexts);
    const List<int> money = ConfigIds("multiWorldShopMoneyType");
    const auto addCounter = [&](std::string_view path, int itemId) {
        // An id below 1 stands for no currency, and its place in the header gets no counter.
        if (itemId < 1) return;
        _multiWorldRoot->Find(path).GetOrAdd<AutoCurrency>().init(
            AutoCurrency::eAnchors::AnchorsOff, AutoCurrency::eTime::TimeOff, AutoCurrency::eBuy::BuyOff,
            AutoCurrency::eTicket::none, itemId);
    };
    addCounter("TopInfo/MoneyPosition", money.Get(0));
    addCounter("TopInfo/MoneyPosition2", money.Get(1));
    // These four handles must be set before the calls below: SelectRoad writes the name and fills
    // the grid, SelectStage moves the scroll view, and UpdateChallengeReward does nothing without
    // its node.
    _wayName = _multiWorldRoot->Find("TopInfo/WayName");
    _challengeReward = _multiWorldRoot->Find("TopInfo/Challenge_Reward");
    _stageScrollView = _multiWorldRoot->Find<ScrollView>("Stage/ScrollView");
    _stageGrid = _multiWorldRoot->Find("Stage/ScrollView/Grid");
    ShowRemainTime(_multiWorldRoot->Find("RightInfo/TimeLabel"), group.GetGroupResetTime(), kGroupResetTexts);
    MakeRoad();
    UpdateChallengeReward();
    UpdateBuffInfo();
}

void MultiWorldScene::MakeRoad() {
    Node& grid = _multiWorldRoot->Find("TopInfo/WayBtns/Grid");
    grid.DestroyChildren();
    _roadIconSelect.Clear();
    const int groupId = GroupId();
    // The roads are sorted here by _roadId, so the order of the buttons does not depend on the
    // order in which the table hands them out.
    List<Shared<DesignMultiWorldRoadData>> roads =
        TableManager::Get<DesignMultiWorldRoad>().FindGroupRoad(groupId).Values();
    roads.SortBy([](const auto& road) { return road->_roadId; });
    GameData& account = GameData::Instance();
    int target = MultiWorldManager::Instance().FindFirstRoad(groupId);
    // The road of the last battle, stored by the battle popup, wins over the manager's choice. The
    // exchange puts 0 back, so it counts once: with 7 stored this entry opens road 7, and the next
    // asks the manager again unless another battle has stored a road.
    if (account._lastMultiWorldRoadId > 0) target = std::exchange(account._lastMultiWorldRoadId, 0);
    Button* chosen = nullptr;
    for (const auto& road : roads) {
        Node& entry = Instantiate("MultiWorld/Prefab/Prefab_MultiWorldWay", &grid);
        // The name carries the row's _id, which SelectRoad parses back and which also keys
        // _roadIconSelect. The target and the manager's lookups use _roadId instead; the two must
        // not be mixed.
        entry.SetName(std::to_string(road->_id));
        // This hides the Select mark as well; SelectRoad lights it again for the chosen road.
        for (Node* child : entry.Children()) child->SetActive(false);
        const bool isClear = MultiWorldManager::Instance().IsClearRoad(groupId, road->_roadId);
        Node& shown = View(entry).Show(isClear ? "Clear" : "Normal");
        View(shown).SetSprite("Icon", road->_roadImageFolder + road->_roadImageAtlas, road->_roadImageImage);
        _roadIconSelect.Set(road->_id, entry.Find("Select"));
        if (road->_roadId == target) chosen = &shown.Get<Button>();
        Button::RouteAll(entry, this, &MultiWorldScene::SelectRoad);
    }
    grid.Get<Grid>().Reposition();
    if (chosen) SelectRoad(*chosen);
}

void MultiWorldScene::SelectRoad(Button& button) {
    // The button sits on the Clear or Normal child, so the row id is in the name of its parent.
    const int id = ParseInt(button.GetNode().Parent()->Name());
    // Pressing the open road again changes nothing, which keeps the stage the player has chosen in
    // it.
    if (id == _selectRoadId) return;
    const auto road = TableManager::Get<DesignMultiWorldRoad>().GetData(id);
    _selectRoadId = id;
    for (const auto& [roadRowId, mark] : _roadIconSelect) {
        if (mark) mark->SetActive(roadRowId == id);
    }
    View(*_wayName).SetText(".", Tables().String(road->_roadName));

    const int groupId = GroupId();
    const MultiWorldManager& manager = MultiWorldManager::Instance();
    _stageGrid->DestroyChildren();
    List<Shared<DesignMultiWorldStageData>> stages = StageTable().FindRoadStage(road->_roadId).Values();
    // Highest level first. The choice of the opening stage in the loop below relies on this order.
    stages.SortByDescending([](const auto& stage) { return stage->_stageLevel; });
    const bool isRoadClear = manager.IsClearRoad(groupId, road->_roadId);
    const int playLevel = manager.LastPlayStageLevel(groupId, road->_roadId);

    Handle<Button> chosen;
    List<Handle<Node>> drawn;
    for (const auto& stage : stages) {
        Node& entry = Instantiate("MultiWorld/Prefab/Prefab_MultiSet", _stageGrid.Get());
        entry.SetName(std::to_string(stage->_id));
        for (Node* child : entry.Children()) child->SetActive(false);
        // The looks are names of children, never paths.
        Node* look = ChildNamed(entry, "Image_" + stage->_stageImageType);
        if (!look) continue;
        look->SetActive(true);
        const bool isClear = manager.IsClearStage(groupId, road->_roadId, stage->_stageLevel);
        Node& numbers = look->Find("Number");
        // Every number style starts hidden, so that just the one the stage asks for is shown.
        for (Node* child : numbers.Children()) child->SetActive(false);
        // Without its number style the stage shows its image only.
        Node* number = ChildNamed(numbers, "Number_" + stage->_stageNumberType);
        if (!number) continue;
        // Levels up to playLevel are open. With playLevel 3, stage 3 has no lock and stage 4 has
        // one. SelectStage later reads the lock from this node.
        View(*look).Show("Lock", stage->_stageLevel > playLevel);
        number->SetActive(true);
        View(*number).SetText(".", std::to_string(stage->_stageLevel));
        View(*number).Show("Clear", isClear);
        // Only an entry with both its look and its number gets this far, so DrawStageLines joins
        // no others.
        drawn.Add(entry);
        Button& image = look->Find<Button>("Image");
        // On a cleared road each stage overwrites the choice, and as levels descend the lowest one
        // remains. Otherwise the first match is kept, the highest open stage not yet cleared: of
        // levels 5 to 1, with playLevel 3 and stages 1 and 2 cleared, that is stage 3.
        if (isRoadClear) {
            chosen = image;
        } else if (!chosen && !isClear && stage->_stageLevel <= playLevel) {
            chosen = image;
        }
    }
    _stageGrid->Get<Grid>().Reposition();
    _stageScrollView->ResetPosition();
    DrawStageLines(drawn, road->_roadId);
    // Routed after the loop, when all the stage buttons exist. The grid was emptied above, so each
    // road needs its own routing.
    Button::RouteAll(*_stageGrid, this, &MultiWorldScene::SelectStage);
    SelectStage(*chosen);
}

// Joins each drawn stage to the one a level above it. The entries must already have their look
// switched on, because the look is recognised as the active child whose name starts with Image_.
void MultiWorldScene::DrawStageLines(const List<Handle<Node>>& stages, int roadId) {
    const auto lookOf = [](const Node& entry) -> Node* {
        for (Node* child : entry.Children()) {
            if (child->IsActive() && child->Name().starts_with("Image_")) return child;
        }
        return nullptr;
    };
    for (const auto& entry : stages) {
        Node* look = entry ? lookOf(*entry) : nullptr;
        if (!look) continue;
        Node& line = look->Find("TargetLine");
        // Hidden first, so a line shows only if its upper end is found. Of stages 1, 2 and 3, the
        // lines of 1 and 2 lead to 2 and 3, and that of 3 stays hidden.
        line.SetActive(false);
        const auto row = StageTable().GetData(TryParseInt(entry->Name()).value_or(0));
        if (!row || !StageTable().FindStageLevel(roadId, row->_stageLevel + 1)) continue;
        for (const auto& other : stages) {
            const auto above = other ? StageTable().GetData(TryParseInt(other->Name()).value_or(0)) : nullptr;
            Node* aboveLook = above && above->_stageLevel == row->_stageLevel + 1 ? lookOf(*other) : nullptr;
            if (!aboveLook) continue;
            line.SetActive(true);
            MultiWorldStageLine::UpdateLine(&line, aboveLook->TryFind("Line_End"));
        }
    }
}

void MultiWorldScene::SelectStage(Button& button) {
    // The button is the Image inside the look, and the look is a child of the entry, so the
    // stage's row id is two levels up.
    const Node* look = button.GetNode().Parent();
    const Node* entry = look ? look->Parent() : nullptr;
    const int id = entry ? TryParseInt(entry->Name()).value_or(0) : 0;
    // A name that is no number gives 0, which either equals the initial selection here or has to
    // find a row below. The selection changes only once a row is found.
    if (id == _selectStageId) return;
    const auto row = StageTable().GetData(id);
    if (!row) return;
    _selectStageId = id;
    // Lock and clear state are taken from the nodes that SelectRoad set, so what can be started
    // agrees with what is seen.
    const Node* lock = look->TryFind("Lock");
    const Node* number = ChildNamed(look->Find("Number"), "Number_" + row->_stageNumberType);
    const Node* clear = number ? number->TryFind("Clear") : nullptr;
    const bool isLocked = lock && lock->IsActive();
    const bool isClear = clear && clear->IsActive();
    // A cleared stage can't be started again, just like a locked one.
    const bool isPlayable = !isLocked && !isClear;
    _stageScrollView->CentreOn(*entry, false);

    View info(_multiWorldRoot->Find("RightInfo"));
    info.SetText("FloorLabel", Format(Tables().String(kTextStageFloor), row->_stageLevel));
    Node& skills = info.GetNode().Find("StageSkill_Position");
    skills.DestroyChildren();
    for (const int skillId : row->_skill) {
        if (const auto skill = Tables().GetLevel1Skill(skillId))
            ShowSkillCard(skills.AddChild("Skill"), skill, CardType::Skill_Normal, _skillToolTip.Get());
    }
    skills.Get<Grid>().Reposition();
    // The slot is given as -1 here, where UpdateRig asks for one monster's slot from 0 up. A ratio
    // of 0.5 is shown as 50%.
    const float ratio =
        MultiWorldManager::Instance().GetStageMonsterHPRatio(GroupId(), row->_roadId, row->_stageLevel, -1);
    info.SetValue("MonsterInfo/RageInfo/Gauge", ratio);
    info.SetText("MonsterInfo/RageInfo/PointPercent", Format("{0}%", ToInt32(ratio * 100)));
    UpdateRig(*row, isPlayable);
    Node& reward = info.GetNode().Find("Reward/ItemCard");
    reward.DestroyChildren();
    // The card shows the first clear reward only; a stage without one leaves the place empty.
    if (!row->_clearRewardType.empty()) {
        auto item = DisplayItem(row->_clearRewardType[0], row->_clearRewardValue.Get(0));
        item->_isCondition = true;
        ShowItemCard(reward.AddChild("Reward"), item, CardType::Item_Normal, _itemToolTip.Get());
    }
    SetConditionIcon(row->_startCondition, info.GetNode().Find("Prohibition_Position"));
    info.SetButtonEnabled("StartBtn", isPlayable);
}

void MultiWorldScene::UpdateRig(const DesignMultiWorldStageData& row, bool isPlayable) {
    Node& area = _multiWorldRoot->Find("RightInfo/MonsterInfo/Formation");
    for (Node* child : area.Children()) child->SetActive(false);
    const int count = row._monster.Count();
    const auto [formationName, frontCapacity] = FormationFor(count);
    Node& formation = View(area).Show(formationName);
    Node& front = formation.Find("Front");
    // The back row is looked up from two monsters on, as the formation for one has a single place.
    Node* back = count >= 2 ? formation.TryFind("Back") : nullptr;
    front.DestroyChildren();
    if (back) back->DestroyChildren();
    const float defaultScale = TableManager::GameConfig<double>("monster_defaultUIscale");
    Widget& target = _multiWorldRoot->Find<Widget>("RightInfo/Background");
    int placed = 0;
    for (int slot = 0; slot < count; ++slot) {
        const auto monster = TableManager::Get<DesignMonster>().GetMonster(row._monster[slot]);
        if (!monster) continue;
        // Rows are filled by monsters placed, not by slot, so an id without a table row leaves no
        // gap. The HP lookup below still uses the slot, which is the monster's position in the
        // stage's list.
        const bool isFront = placed < frontCapacity;
        Node* holder = isFront ? &front : back;
        if (!holder) continue;
        Node& cell = holder->AddChild("Monster");
        ObjectRig& rig = ObjectRig::Create(cell);
        rig.Init(monster->_rigFolder, monster->_rigData, monster->GetRigSkinName(), ObjectRig::Animation::victory,
                 target);
        rig.SetRenderQValue(isFront ? kFrontRenderQ : kBackRenderQ);
        // A negative scale in the table means the default from the game config.
        const float scale = monster->_uiScale < 0 ? defaultScale : monster->_uiScale;
        cell.SetScale({scale, scale, 1});
        // Only a playable stage shows its beaten monsters as fallen; on a locked or cleared one
        // they all stand.
        if (isPlayable &&
            MultiWorldManager::Instance().GetStageMonsterHPRatio(GroupId(), row._roadId, row._stageLevel, slot) <= 0)
            rig.SetDeath(false, false);
        ++placed;
    }
    front.Get<Grid>().Reposition();
    if (back) back->Get<Grid>().Reposition();
}

void MultiWorldScene::UpdateChallengeReward() {
    // Holding the group here keeps the record alive while common refers into it, even if the
    // manager replaces its own.
    const auto group = Group();
    if (!group || !_challengeReward || !_designMultiWorldGroup) return;
    const MultiWorldCommon& common = group->_common;
    const int condition = _designMultiWorldGroup->_tryRewardCondition;
    // Capped so that the display stops at the goal: with a condition of 5, 7 tries read 5/5 and
    // open the chest, while 3 read 3/5, fill the gauge to 0.6 and leave it closed.
    const int tries = std::min<int>(common._tryCount, condition);
    View area(*_challengeReward);
    Node& icon = area.GetNode().Find("ChallengeIcon");
    for (Node* child : icon.Children()) {
        // Children with a Label are left as they are; the rest are the chest pictures, of which
        // one is shown below.
        if (!child->TryGet<Label>()) child->SetActive(false);
    }
    if (common.IsTryRewardTakenToday()) {
        area.Hide("Progress");
        // Counts down to midnight, the start of the day after the current time.
        UpdateRemainTimeLabel::Add(area.Show("Label_Time"), Util::GetCurrentTime().Date().AddDays(1),
                                   UpdateRemainTimeLabel::LanguageType::Days);
        View(icon).Show("Treasure_Complete");
    } else {
        area.Show("Progress");
        area.Hide("Label_Time");
        View(icon).Show(tries < condition ? "Treasure_Close" : "Treasure_Open");
        // The test for a condition below 1 avoids a division by zero and leaves the gauge empty.
        area.SetValue("Progress", tries < 1 || condition < 1 ? 0.0f : static_cast<float>(tries) / condition);
        area.SetText("Progress/Label_Percent", Format("{0}/{1}", tries, condition));
    }
    area.Show("EventDday",
              EventBuffs().GetBuffValue(EventBuff::type::up_multiworld_try_reward, {._worldId = GroupId()}) > 0);
}

void MultiWorldScene::PressChallenge(Button& button) {
    const auto group = Group();
    if (!group || !_designMultiWorldGroup) return;
    const MultiWorldCommon& common = group->_common;
    if (common.IsTryRewardTakenToday()) return ToastTop(kTextTakenToday);
    // Below the goal, the press shows what the reward will be instead of asking for it.
    if (common._tryCount < _designMultiWorldGroup->_tryRewardCondition)
        return Popups().Show<PopupMultiWorldReward>().InitPopup(GroupId());
    // The count sent is the group's own, without the cap that UpdateChallengeReward applies for
    // display.
    const int tries = common._tryCount;
    SendRequest<WWWGetTryRewardMultiWorld>(
        [&](auto& input) {
            input._groupId = GroupId();
            input._curCount = tries;
        },
        &button);
}

void MultiWorldScene::UpdateBuffInfo() {
    const auto group = Group();
    const auto skill = group ? group->GetBuffSkill() : nullptr;
    // The effect shown is that of the buff skill's row at the number of buffs bought. Every group is at 0 until its
    // first purchase, and the buff skills have rows from level 1 only: reading the row at 0 would read one that is not
    // there and crash the scene on each entry before that purchase. The layout's own words stay until then.
    if (skill) View(*_multiWorldRoot).SetText("RightInfo/BuffInfo", skill->FunctionDescription());
}

void MultiWorldScene::RefreshScene() {
    // The scene may be gone by the time the box is answered; WhileAlive ties the callback to its
    // life.
    MsgBox::Tell(kTextWasReset, WhileAlive([this] { GoRefreshWorldScene(); }));
}

void MultiWorldScene::GoRefreshWorldScene() {
    // BackWorldScene doesn't touch this flag, so it is still set when the world scene loads.
    GameData::Instance()._showMultiWorld = true;
    BackWorldScene();
}

void MultiWorldScene::BackWorldScene() {
    GameData& account = GameData::Instance();
    // Clearing the road too keeps it from deciding which road opens when the player next enters a
    // group.
    account._multiWorldGroupId = 0;
    account._lastMultiWorldRoadId = 0;
    account._lastMultiWorldStageId = 0;
    SceneDirector::ChangeScene("World", SceneDirector::LoadingType::Fade);
}

void MultiWorldScene::CheckEffect() {
    if (!GameData::Instance()._multiWorldClearReward.empty()) _effects.Add(ShowEffect::ClearReward);
    _effects.PlayNextIn(kSceneEffectDelay);
}

void MultiWorldScene::NextShowEffect() { _effects.AfterPopup(); }

void MultiWorldScene::PlayEffect(ShowEffect effect) {
    if (effect == ShowEffect::ClearReward) {
        auto& rewards = GameData::Instance()._multiWorldClearReward;
        // The first reward is shown and the whole list emptied, so it doesn't appear again on the
        // next entry. The clear has to come after InitPopup, which is given a reference into the
        // list.
        if (!rewards.empty()) Popups().Show<PopupMultiWorldGetClearReward>().InitPopup(rewards[0]);
        rewards.clear();
    }
}
