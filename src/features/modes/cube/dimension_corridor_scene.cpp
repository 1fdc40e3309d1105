/*
 * Runs the corridor screen, where bosses are listed under group cards and a chosen stage opens its
 * battle popup. MakeList builds all cards once on entry, and each card's component reports a tap
 * through callBackMenu. That stores the selection, from which UpdateSelectInfo redraws the boss,
 * sets the Start button and folds a group by switching its stage cards on or off. CheckEffect
 * queues what is still to be shown, such as the last battle's rewards, and NextShowEffect moves
 * that queue on.
 */
#include "features/modes/cube/dimension_corridor_scene.h"

#include "app/scene_director.h"
#include "app/sound/sound_manager.h"
#include "design/core/monsters/design_monster.h"
#include "design/feature/modes/design_corridor.h"
#include "design/table_manager.h"
#include "features/celebrations/popup_rank_up.h"
#include "features/modes/cube/cube_party.h"
#include "features/tutorial/tutorial.h"
#include "platform/widgets/scroll_view.h"
#include "state/game_data.h"
#include "ui/cards/cards.h"
#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/popup/popup_guide.h"
#include "ui/popup/popup_manager.h"
#include "ui/rigs/object_rig.h"

REGISTER_SCENE("DimensionCorridor", DimensionCorridorScene);
REGISTER_COMPONENT(CompDimensionCorridor);

namespace {

constexpr float kCorridorEffectDelay = 0.2f;
constexpr float kFocusDelay = 0.3f;
/// The reward cards' tool tip draws above the scene's screens.
constexpr int kCorridorRewardToolTipRaise = 2000;

}  // namespace

void CompDimensionCorridor::InitData(bool isGroup, const Shared<DesignCorridorData>& row, CorridorDelegate callback,
                                     ItemCardToolTip* toolTip) {
    _isGroup = isGroup;
    _designCorridor = row;
    _callback = std::move(callback);
    // Group cards pass null, as they show no rewards and need no tool tip.
    if (toolTip) _itemToolTip = *toolTip;
    Button::RouteAll(GetNode(), this, &CompDimensionCorridor::Select);
    UpdateData();
}

void CompDimensionCorridor::UpdateData() {
    if (!_designCorridor) return;
    const DesignCorridorData& row = *_designCorridor;
    const auto monster = row.GetDesignMonster();
    Node& icon = Find("Icon");
    icon.DestroyChildren();
    if (monster) {
        AddCard<ItemCharacterCard>(icon).setCard(DisplayMonsterItem(monster->_index, monster->_enchantLevel),
                                                 CardType::Item_Normal, 0, false, nullptr);
    }
    const GameData& account = GameData::Instance();
    // A group shows its own name and a stage its monster's. A stage whose monster is not found
    // falls to text 0 and keeps an empty icon.
    SetText("Name", Tables().String(_isGroup ? row._groupName : monster ? monster->_name : 0));
    Show("Cleared", _isGroup ? account.IsCorridorGroupClear(row._groupIdx) : account.IsCorridorClear(row._id));
    if (_isGroup) {
        SetText("Difficulty/Label", row._groupDiffcult);
        // A group card is finished here; the reward grid below is filled for stages only.
        return;
    }
    Node& grid = Find("Grid");
    grid.DestroyChildren();
    // A stage not yet cleared lists its first-clear rewards, and a cleared one the regular list.
    // The choice is made when the card is filled, so a later clear shows only after UpdateData
    // runs again.
    const auto& rewards = account.IsCorridorClear(row._id) ? row._rewardList : row._firstRewardList;
    for (const auto& [itemId, count] : rewards)
        ShowItemCard(grid.AddChild("Reward"), DisplayItem(itemId, count), CardType::Item_Normal, _itemToolTip.Get());
    grid.Get<Grid>().Reposition();
}

void CompDimensionCorridor::Select(Button&) {
    if (_callback) _callback(_isGroup, _designCorridor);
}

void DimensionCorridorScene::InitScene() {
    _effects.Bind(*this, [this](ShowEffect effect) { PlayEffect(effect); });
    Node& root = Instantiate("DimensionCube/Prefab_DimensionCorridorScene", &Root());
    root.SetName("DimensionCorridorScene");
    _dimensionCorridorRoot = root;
    // Covers the buttons of the scene's prefab. The cards MakeList adds later are routed to their
    // own component in InitData.
    Button::RouteAll(root, this, &DimensionCorridorScene::Message);
    _itemToolTip = BaseCardToolTip::AddRaised<ItemCardToolTip>(root, kCorridorRewardToolTipRaise);
}

void DimensionCorridorScene::EnterScene() {
    SoundManager::Instance().PlayBGM(Sound::BGM___BG_Barren_Boss_LOOP_Cube);
    _scrollView = _dimensionCorridorRoot->Find<ScrollView>("CorridorList/ScrollView");
    _grid = _dimensionCorridorRoot->Find("CorridorList/ScrollView/Grid");
    View(*_dimensionCorridorRoot).SetButtonEnabled("Start", false);
    View(*_dimensionCorridorRoot).Show("UnSelect", true);
    MakeList();
    Delay(kCorridorEffectDelay, &DimensionCorridorScene::CheckEffect);
    Tutorial::CheckTutorial(TutorialGroup::DimensionCorridor_First);
}

void DimensionCorridorScene::MakeList() {
    // The cards and the maps that point at them are cleared together, so no handle to a destroyed
    // card is left for the folding to use.
    _grid->DestroyChildren();
    _corridorList.Clear();
    _groupObjList.Clear();
    _subObjList.Clear();
    List<Shared<DesignCorridorData>> rows = Tables().GetCorridorList().Values();
    rows.Sort([](const auto& a, const auto& b) {
        // Rows with difficulty and id (2, 5), (1, 9) and (1, 3) come out as ids 3, 9, 5. Cards are
        // added in this order, so a group's stages stand right below its card only if no other
        // group's rows sort between them.
        return a->_groupDiffcult != b->_groupDiffcult ? a->_groupDiffcult < b->_groupDiffcult : a->_id < b->_id;
    });
    const auto onSelect =
        WhileAlive([this](bool isGroup, const Shared<DesignCorridorData>& row) { callBackMenu(isGroup, row); });
    for (const auto& row : rows) {
        // The first row of a group also makes the group's card and stands for the whole group
        // there, giving its name and difficulty.
        if (!_corridorList.Contains(row->_groupIdx)) {
            _corridorList.Set(row->_groupIdx, {});
            Node& card = Instantiate("Prefab/Object/Prefab_CorridorBossCard", _grid.Get());
            card.SetName(std::to_string(row->_groupIdx));
            card.Add<CompDimensionCorridor>().InitData(true, row, onSelect, nullptr);
            _groupObjList.Set(row->_groupIdx, card);
            // Ends up as the group whose card was added last, which callBackMenu needs to know
            // when to scroll.
            _lastGroupIdx = row->_groupIdx;
        }
        auto& stages = _corridorList.At(row->_groupIdx);
        // A second stage in one place is not shown: the first in order keeps it.
        if (stages.Contains(row->_subIdx)) continue;
        stages.Set(row->_subIdx, row);
        Node& card = Instantiate("Prefab/Object/Prefab_CorridorBossSubCard", _grid.Get());
        card.SetName(std::to_string(row->_id));
        _subObjList.GetOrAdd(row->_groupIdx).Add(card);
        card.Add<CompDimensionCorridor>().InitData(false, row, onSelect, _itemToolTip.Get());
        // Stages start folded. UpdateSelectInfo flips each card's state, so all cards of a group
        // must begin alike to open and close together.
        card.SetActive(false);
    }
    _grid->Get<Grid>().Reposition();
    _scrollView->ResetPosition();
    UpdateSelectInfo();
}

void DimensionCorridorScene::callBackMenu(bool isGroup, const Shared<DesignCorridorData>& row) {
    _isSelectGroup = isGroup;
    _selectCorridor = row;
    UpdateSelectInfo();
    // Folding may have shortened the list, so the view is brought back within its bounds after the
    // new layout.
    _scrollView->RestrictWithinBounds(false);
    // The last group unfolds at the end of the list, so the view is moved to its stages after a
    // short delay.
    if (isGroup && row && row->_groupIdx == _lastGroupIdx)
        Delay(kFocusDelay, &DimensionCorridorScene::SetLastGroupFocus);
}

void DimensionCorridorScene::UpdateSelectInfo() {
    const std::string root;
    Node& rig = _dimensionCorridorRoot->Find(root + "SelectInfo/Rig");
    // The old figure and name go first, so a group, or a stage without a monster, does not keep
    // showing the boss chosen before.
    rig.DestroyChildren();
    View(*_dimensionCorridorRoot).SetText(root + "SelectInfo/Name", "");
    if (!_selectCorridor) {
        View(*_dimensionCorridorRoot).SetButtonEnabled(root + "Start", false);
        View(*_dimensionCorridorRoot).Show(root + "UnSelect", true);
        return;
    }
    View(*_dimensionCorridorRoot).SetButtonEnabled(root + "Start", !_isSelectGroup);
    View(*_dimensionCorridorRoot).Show(root + "UnSelect", _isSelectGroup);
    if (!_isSelectGroup) {
        if (const auto monster = _selectCorridor->GetDesignMonster()) {
            View(*_dimensionCorridorRoot).SetText(root + "SelectInfo/Name", Tables().String(monster->_name));
            ObjectRig::Create(rig).Init(monster->_rigFolder, monster->_rigData, monster->GetRigSkinName(),
                                        ObjectRig::Animation::victory,
                                        _dimensionCorridorRoot->Find<Widget>(root + "SelectInfo/Name"));
            // The figure's scale is the corridor row's own, while the party popup takes it from
            // the monster's row.
            rig.SetScale({_selectCorridor->_uiScale, _selectCorridor->_uiScale, 1});
        }
        return;
    }
    // A group's stages fold out below it, or away again.
    const Vec3 at = _groupObjList.Get(_selectCorridor->_groupIdx)->Position();
    for (const auto& stage : _subObjList.GetOrEmpty(_selectCorridor->_groupIdx)) {
        if (!stage) continue;
        // The first tap on a group shows its stages and the next hides them; other groups stay as
        // they are. The cards are put at the group's place before Reposition lays out the grid.
        stage->SetActive(!stage->IsActive());
        stage->SetPosition(at);
    }
    _grid->Get<Grid>().Reposition();
}

void DimensionCorridorScene::SetLastGroupFocus() {
    const auto& stages = _subObjList.GetOrEmpty(_lastGroupIdx);
    // The same tap may have folded the group, in which case its last stage is inactive and the
    // view stays put.
    if (!stages.empty() && stages.back() && stages.back()->IsActive()) _scrollView->CentreOn(*stages.back(), false);
}

void DimensionCorridorScene::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") return SceneDirector::ChangeScene("World", SceneDirector::LoadingType::Fade);
    // Start needs a stage, not a group. The popup is opened under the cube's popup type, which
    // PopupCorridorBattle shares.
    if (name == "Start" && _selectCorridor && !_isSelectGroup)
        return Popups().Show<PopupCorridorBattle>(PopupType::DimensionCubeBattle).InitPopup(_selectCorridor);
    if (name == "InfoBtn") {
        if (const auto* guide = button.GetNode().TryGet<AttachPopupGuide>()) Popups().Show(*guide);
    }
}

bool DimensionCorridorScene::AndroidBackButton() {
    // The back key goes through the Close button, so both leave in the same way.
    Message(_dimensionCorridorRoot->Find<Button>("TopInfo/Close"));
    return true;
}

bool DimensionCorridorScene::BackKeyFadesIntoChain() const {
    // Has to name the same scene and loading type as "Close" in Message, since that is where the
    // back key leads.
    return SceneDirector::FadesIntoChain("World", SceneDirector::LoadingType::Fade);
}

void DimensionCorridorScene::CheckEffect() {
    const GameData& account = GameData::Instance();
    if (account._isHonorChange) _effects.Add(ShowEffect::HonorChange);
    // Items in the list mean a won battle not yet shown; the reward popup empties the list, so the
    // result comes up once.
    if (!account._corridorRewardList.empty()) _effects.Add(ShowEffect::ShowResult);
    // CheckEffect itself ran 0.2 after EnterScene, so the first effect comes at about 0.4.
    _effects.PlayNextIn(kCorridorEffectDelay);
}

void DimensionCorridorScene::NextShowEffect() { _effects.AfterPopup(); }

void DimensionCorridorScene::PlayEffect(ShowEffect effect) {
    if (effect == ShowEffect::ShowResult) {
        Popups().Show<PopupCorridorReward>(PopupAnimation::None).InitPopup();
    } else {
        PopupRankUp::ShowPendingHonorChange();
    }
}
