/*
 * Draws one page of a library book as a locked page, the open page or an empty closing leaf, and
 * starts the open page's battle. One of the AddStage methods must run first, as it fixes the kind
 * and finds the nodes; the cards and icons wait until StageTrigger(true) calls Draw. The chosen
 * buffs live in LibraryManager's _libraryPurchaseBuff: Draw resets the list, SelectPurchaseBuff
 * switches its flags, and GameStart reads it to choose between the purchase popup and the battle.
 */
#include "features/modes/library/library_stage.h"

#include "battle/flow/popup_battle.h"
#include "design/core/battle/design_skill.h"
#include "design/core/monsters/design_monster.h"
#include "design/feature/modes/design_library_stage.h"
#include "design/table_manager.h"
#include "features/modes/fragment/popup_dimension_fragment_info.h"
#include "features/modes/library_manager.h"
#include "features/tutorial/scenario.h"
#include "ui/cards/cards.h"
#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/design_icons.h"
#include "ui/popup/popup_manager.h"

REGISTER_COMPONENT(LibraryStage);

namespace {

constexpr int kTextChapterPage = 92005;
/// The open page draws above the locked ones beside it.
constexpr int kOpenPageDepth = 100;

}  // namespace

// Shifts each descendant once but not the node itself. Adding keeps the order within the page:
// depths 3 and 5 become 103 and 105 for an addDepth of 100. A second call would add the amount
// again.
void LibraryStage::AddChilldDepthAll(Node& node, int addDepth) {
    for (Node* child : node.Children()) {
        if (child->ChildCount() > 0) AddChilldDepthAll(*child, addDepth);
        if (auto* sprite = child->TryGet<Sprite>()) sprite->SetDepth(sprite->Depth() + addDepth);
        if (auto* label = child->TryGet<Label>()) label->SetDepth(label->Depth() + addDepth);
        if (auto* texture = child->TryGet<Texture>()) texture->SetDepth(texture->Depth() + addDepth);
    }
}

// Needs both the page group and the stage's row, so the AddStage methods call it after setting
// them.
void LibraryStage::SetChapter() {
    View(*_pageGroup)
        .SetText("Label_Chapter", Format(Tables().String(kTextChapterPage), _designLibraryStageData->_chapter,
                                         _designLibraryStageData->_page));
}

void LibraryStage::AddStageEnterLock(const Shared<DesignLibraryStageData>& stage, ItemCardToolTip* itemToolTip) {
    GetNode().SetName("off");
    _stageType = kLocked;
    // The locked layout keeps its page group under "root", while the open one has it directly
    // under the node.
    _pageGroup = Find("root/PageGroup");
    _designLibraryStageData = stage;
    _itemToolTip = itemToolTip;
    SetChapter();
}

void LibraryStage::AddStageEnterOpen(const Shared<DesignLibraryStageData>& stage, ItemCardToolTip* itemToolTip) {
    GetNode().SetName("on");
    _stageType = kOpen;
    _pageGroup = Find("PageGroup");
    _designLibraryStageData = stage;
    _itemToolTip = itemToolTip;
    SetChapter();
    // Set for the open page only; without it UpdatePurchaseBuff does nothing.
    _purchaseBuffForm = Find("PageGroup/Grid_Skill");
    Find<Button>("PageGroup/StartBtn").onClick.Set(this, &LibraryStage::GameStart);
}

// A closing leaf has no stage row, so Draw returns early for it and the labels of the page are
// hidden here.
void LibraryStage::AddStageEmpty() {
    _stageType = kClosing;
    _pageGroup = Find("root/PageGroup");
    View(*_pageGroup).Hide("Label_Chapter");
    View(*_pageGroup).Hide("Label_Limit");
    Show("root/Clear");
    Hide("root/Clear/Clear");
}

// Turns the grids off when the page is out of view but never turns them on; showing them is left
// to StageTrigger(true).
bool LibraryStage::InitIntersects(const Rect& visible) {
    const bool isInView = Find<Widget>("box").WorldBounds().Overlaps(visible);
    if (!isInView) StageTrigger(false);
    return isInView;
}

void LibraryStage::StageTrigger(bool isEntering) {
    // Draw comes first because it finds the two grids, which are null until then. A locked page
    // never gets a monster grid, hence the checks.
    if (isEntering) Draw();
    if (_limitGrid) _limitGrid->SetActive(isEntering);
    if (_monsterGrid) _monsterGrid->SetActive(isEntering);
}

void LibraryStage::ShowReward(Node& grid) {
    grid.DestroyChildren();
    const auto& stage = *_designLibraryStageData;
    // The grid is already empty here, so a page without a reward shows none.
    if (stage._rewardType <= 0) return;
    auto item = DisplayItem(stage._rewardType, stage._rewardValue);
    item->_isCondition = true;
    AddCard<ItemCard>(grid).setCard(item, CardType::Item_Normal, false, _itemToolTip.Get());
    grid.Get<Grid>().Reposition();
}

void LibraryStage::Draw() {
    // Once a page is drawn, later entries into view only switch its grids on and off, and the
    // chosen buffs survive scrolling.
    if (_isInit || _stageType == kClosing || !_designLibraryStageData) return;
    const auto& stage = *_designLibraryStageData;
    const View page(*_pageGroup);
    page.Show("EventMrk", !stage._isRegular);
    page.Show("Label_Scenario", stage._beforeScenario >= 1 || stage._afterScenario > 0);
    _limitGrid = _pageGroup->Find("Grid_Limit");
    SetConditionIcon(stage._startCondition, *_limitGrid);
    page.SetText("Label_Condition", Tables().String(stage._desc));
    if (_stageType == kOpen) {
        page.Show("Label_Condition");
        _monsterGrid = _pageGroup->Find("Grid_Enemy");
        _monsterGrid->DestroyChildren();
        for (const int monsterId : stage._monsterList) {
            const auto monster = TableManager::Get<DesignMonster>().GetMonster(monsterId);
            // A monster without a row is passed over and the others close up.
            if (!monster) continue;
            auto item = DisplayMonsterItem(monster->_index, monster->_enchantLevel);
            item->_isCondition = true;
            AddCard<ItemCharacterCard>(*_monsterGrid).setCard(item, CardType::Item_Normal, 0, false, nullptr);
        }
        _monsterGrid->Get<Grid>().Reposition();
        // Hidden until StageTrigger, which calls Draw, switches it on straight afterwards.
        _monsterGrid->SetActive(false);
        ShowReward(_pageGroup->Find("Grid_Reward"));
        _purchaseBuffForm->DestroyChildren();
        // One flag per buff in the row, all off, so a list left by another stage cannot carry
        // over. It must be in place before UpdatePurchaseBuff reads it.
        LibraryManager::Instance()._libraryPurchaseBuff = List<bool>(stage._buffSkill.Count(), false);
        for (int i = 0; i < stage._buffSkill.Count(); ++i) {
            // A buff without a skill row gets no card, and the next takes its place.
            const auto skill = Tables().GetSkill(stage._buffSkill[i], 1);
            if (!skill) continue;
            SkillCard& card = AddCard<SkillCard>(*_purchaseBuffForm);
            // The name is the index in the row, not in the grid: the third buff is "2" even if the
            // second got no card.
            card.GetNode().SetName(std::to_string(i));
            card.setCard(skill, CardType::Skill_Normal);
            Button::RouteAll(card.GetNode(), this, &LibraryStage::SelectPurchaseBuff);
        }
        _purchaseBuffForm->Get<Grid>().Reposition();
        UpdatePurchaseBuff();
        // Comes after the cards are added, so they are raised together with the rest of the page.
        AddChilldDepthAll(GetNode(), kOpenPageDepth);
    } else {
        ShowReward(_pageGroup->Find("RewardGroup/Grid_Reward"));
        Show("root/Clear", LibraryManager::Instance().IsCleared(stage._stage));
    }
    _isInit = true;
}

void LibraryStage::SelectPurchaseBuff(Button& button) {
    if (!_designLibraryStageData) return;
    // The card is named by its buff's place in the row.
    Node* card = &button.GetNode();
    while (card && card->Parent() != _purchaseBuffForm.Get()) card = card->Parent();
    // A button outside the form climbs to null and gives no index; the check below then ignores
    // the press, as it does a name that is no number or is out of range.
    const auto index = card ? TryParseInt(card->Name()) : std::nullopt;
    auto& bought = LibraryManager::Instance()._libraryPurchaseBuff;
    if (!index || !bought.HasIndex(*index)) return;
    bought[*index] = !bought[*index];
    UpdatePurchaseBuff();
}

void LibraryStage::UpdatePurchaseBuff() {
    if (!_purchaseBuffForm || !_designLibraryStageData) return;
    // Flag i marks the card in place i, as the cards stand in the grid.
    const auto& bought = LibraryManager::Instance()._libraryPurchaseBuff;
    // Limits the loop to cards that exist, as the grid can hold fewer than the row has buffs.
    const int buffs = std::min(_designLibraryStageData->_buffSkill.Count(), _purchaseBuffForm->ChildCount());
    for (int i = 0; i < buffs; ++i) {
        if (auto* card = _purchaseBuffForm->Child(i).TryGet<SkillCard>()) card->Select(bought.Get(i));
    }
}

void LibraryStage::GameStart(Button&) {
    LibraryManager& library = LibraryManager::Instance();
    // No battle starts while _clearStage is still set, that is, while LibraryManager holds a page
    // clear; LibraryScene::ExitScene resets it to 0.
    if (!_designLibraryStageData || library._clearStage >= 1) return;
    const auto& stage = *_designLibraryStageData;
    if (library._libraryPurchaseBuff.Any([](bool isBought) { return isBought; })) {
        // The purchase checks the prices and goes on to the party screen.
        return Popups().Show<PopupDimensionFragmentBuffBuy>().InitPopupWithLibrary(_designLibraryStageData);
    }
    // Reached only when no buff is chosen. The story before the battle is requested ahead of the
    // party popup, and 0 means there is none.
    if (stage._beforeScenario > 0) Scenario::CheckScenario(stage._beforeScenario, stage._id);
    Popups().Show<PopupBattle>().InitPopup(stage._id, List<int>(stage._monsterList), BattleType::Battle_Library, 0, 0,
                                           {}, stage._defenseSkillID);
}
