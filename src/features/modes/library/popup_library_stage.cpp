/*
 * Lays out a book's pages as slots in a scrolling grid and leads from a page just cleared to the
 * next one. InitPopup gives each page's slot a locked form and, for the cleared or open page, an
 * open form too, with one of the two active. While LibraryManager's _clearStage names a pending
 * clear, MoveOpen just scrolls to it; ShowOpenEffect plays it, and EndOpenEffect resets it and
 * opens the next page. Pages are not checked for drawing until a move to the open page sets
 * _isMoveOpen.
 */
#include "features/modes/library/popup_library_stage.h"

#include "design/feature/modes/design_library.h"
#include "design/feature/modes/design_library_stage.h"
#include "design/table_manager.h"
#include "features/modes/library/library_scene.h"
#include "features/modes/library/library_stage.h"
#include "features/modes/library_manager.h"
#include "platform/widgets/scroll_view.h"
#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/cards/tool_tips/skill_card_tool_tip.h"
#include "ui/motion/animation_sequence.h"
#include "ui/popup/popup_manager.h"
#include "ui/util_lists.h"

// A script names the book: `open LibraryEntrance_Stage 1`.
REGISTER_POPUP_WITH(PopupLibraryEntrance_Stage, [](PopupLibraryEntrance_Stage& popup, const auto& words) {
    popup.InitPopup(ParseInt(words.Get(0, "1")));
});

namespace {

constexpr std::string_view kLockTemplates[] = {"Prefab_LibraryStageEnter_Case1", "Prefab_LibraryStageEnter_Case2",
                                               "Prefab_LibraryStageEnter_Case3"};
constexpr float kFirstMoveDelay = 0.1f;
/// Fewer slots than this stand in the middle.
constexpr int kCentredSlots = 4;

LibraryStage* FormOf(Node* slot, std::string_view name) {
    Node* form = slot ? slot->TryFind(name) : nullptr;
    return form ? form->TryGet<LibraryStage>() : nullptr;
}

}  // namespace

// With pages 1 and 2 cleared, page 3 is open and page 4 is not, as 3 is still uncleared. Page 1
// has its own test because no page comes before it.
bool PopupLibraryEntrance_Stage::IsOpenPage(int stage, const std::function<bool(int)>& isCleared) {
    if (stage == 1 && !isCleared(1)) return true;
    return isCleared(stage - 1) && !isCleared(stage);
}

void PopupLibraryEntrance_Stage::InitPopup(int libraryId) {
    LibraryManager& library = LibraryManager::Instance();
    _scrollView = Find<ScrollView>("ScrollView");
    _grid = Find("ScrollView/Grid");
    _grid->DestroyChildren();
    _skillToolTip = BaseCardToolTip::AddAbove<SkillCardToolTip>(GetNode());
    _itemToolTip = BaseCardToolTip::AddAbove<ItemCardToolTip>(GetNode());
    _designLibrary = Tables().GetLibrary(libraryId);
    // AddStageEnter sets these again while the slots are built; a page left from an earlier run
    // would send the scrolling to the wrong slot.
    _designLibraryStage = _designLibraryStageClear = nullptr;
    _designLibraryStageList = _designLibrary->GetLibraryStageList();
    _prefabLockStageList.Clear();
    for (const std::string_view name : kLockTemplates)
        _prefabLockStageList.Set(std::string(name), FindAsset<Layout>(Format("Prefab/Object/{0}", name)));
    _prefabOpenStage = FindAsset<Layout>("Prefab/Object/Prefab_LibraryStageEnter_Open");

    Node* preceding = nullptr;
    Node* previous = nullptr;
    for (const auto& stage : _designLibraryStageList) {
        Node& slot = AddStageEnter(stage);
        if (stage->_stage < 1) continue;
        // Finds the slot just before the one shown open: with page 3 open, preceding is the slot
        // of page 2. It stays null when the first page is the open one.
        if (Node* open = slot.TryFind("on"); open && open->IsActive()) preceding = previous;
        previous = &slot;
    }
    AddStageEmpty();

    Grid& grid = _grid->Get<Grid>();
    if (_initScrollReset) {
        // The closing slot counts too: two pages make three slots and are centred, three pages
        // make four and are not.
        grid.SetCentered(_grid->ChildCount() < kCentredSlots);
        _initScrollReset = false;
    }
    grid.Reposition();
    _scrollView->ResetPosition();
    // The story after the page before the open one is offered again; it starts only while it is not complete.
    if (preceding && library._clearStage == 0) {
        if (LibraryStage* page = FormOf(preceding, "off"); page && page->Row())
            library._libraryAfterScenario = page->Row()->_afterScenario;
    }
    Hide("LibraryStageTrigger");
    Delay(kFirstMoveDelay, &PopupLibraryEntrance_Stage::MoveOpen);
}

Node& PopupLibraryEntrance_Stage::AddForm(Node& slot, const Layout& layout, const Shared<DesignLibraryStageData>& stage,
                                          bool isOpen) {
    Node& form = layout.Instantiate(&slot);
    LibraryStage& page = form.Add<LibraryStage>();
    isOpen ? page.AddStageEnterOpen(stage, _itemToolTip.Get()) : page.AddStageEnterLock(stage, _itemToolTip.Get());
    return form;
}

Node& PopupLibraryEntrance_Stage::AddStageEnter(const Shared<DesignLibraryStageData>& stage) {
    const LibraryManager& library = LibraryManager::Instance();
    // The name is the page number, by which FindSlot finds the slot again.
    Node& slot = _grid->AddChild(std::to_string(stage->_stage));
    // The row names one of the three templates.
    Node& off = AddForm(slot, *_prefabLockStageList.Get(stage->_prefabName), stage, false);
    off.SetActive(true);
    // The page just cleared is shown open once more, so that its clear can play on it. It returns
    // before CheckOpenTile, which is left to find the page that follows.
    if (library._clearStage > 0 && library._clearStage == stage->_stage) {
        Node& on = AddForm(slot, *_prefabOpenStage, stage, true);
        off.SetActive(false);
        on.SetActive(true);
        _designLibraryStageClear = stage;
        return slot;
    }
    if (CheckOpenTile(stage)) {
        Node& on = AddForm(slot, *_prefabOpenStage, stage, true);
        // While a clear is still to be shown, the next page opens only once it has been.
        off.SetActive(library._clearStage >= 1);
        on.SetActive(library._clearStage < 1);
    }
    return slot;
}

void PopupLibraryEntrance_Stage::AddStageEmpty() {
    // A fresh slot, left unnamed: it holds no page, and the searches by page pass over it.
    Node& slot = _grid->AddChild({});
    Node& form = _prefabLockStageList.Get(std::string(kLockTemplates[0]))->Instantiate(&slot);
    form.Add<LibraryStage>().AddStageEmpty();
    form.SetActive(true);
}

// Besides testing, this records the open page in _designLibraryStage, on which the moves and
// EndOpenEffect depend.
bool PopupLibraryEntrance_Stage::CheckOpenTile(const Shared<DesignLibraryStageData>& stage) {
    if (!stage) return false;
    const LibraryManager& library = LibraryManager::Instance();
    if (!IsOpenPage(stage->_stage, [&](int page) { return library.IsCleared(page); })) return false;
    _designLibraryStage = stage;
    return true;
}

Node* PopupLibraryEntrance_Stage::FindSlot(int stage) const {
    for (Node* slot : _grid->Children()) {
        if (TryParseInt(slot->Name()) == stage) return slot;
    }
    return nullptr;
}

void PopupLibraryEntrance_Stage::MoveOpen() {
    const int cleared = LibraryManager::Instance()._clearStage;
    if (_designLibraryStageClear) {
        Node* slot = FindSlot(cleared);
        if (!slot) return;
        // The pages wait to be drawn until the clear has played.
        Util::MoveScrollView(*_scrollView, *slot, cleared > 1, true);
        return;
    }
    if (!_designLibraryStage) return;
    if (Node* slot = FindSlot(_designLibraryStage->_stage))
        Util::MoveScrollView(*_scrollView, *slot, _designLibraryStage->_stage > 1, false);
    // From here on OnUpdate checks the pages, so those at the starting position are not drawn
    // before the move has been asked for.
    _isMoveOpen = true;
}

// While a clear is pending this only goes to its page; EndOpenEffect resets the clear first to get
// the slow move to the next one.
void PopupLibraryEntrance_Stage::MoveOpenSlow() {
    if (_designLibraryStageClear) {
        if (Node* slot = FindSlot(LibraryManager::Instance()._clearStage)) Util::MoveScrollView(*_scrollView, *slot);
        return;
    }
    if (!_designLibraryStage) return;
    if (Node* slot = FindSlot(_designLibraryStage->_stage)) Util::MoveScrollViewSlow(*_scrollView, *slot);
    LibraryManager::Instance()._showNextStage = false;
    _isMoveOpen = true;
}

// Does nothing without a pending clear or when its slot has no open form. The sequence hands over
// to EndOpenEffect, which switches the forms.
void PopupLibraryEntrance_Stage::ShowOpenEffect() {
    const int cleared = LibraryManager::Instance()._clearStage;
    Node* slot = cleared > 0 ? FindSlot(cleared) : nullptr;
    Node* open = slot ? slot->TryFind("on") : nullptr;
    if (!open) return;
    View(*open).Show("Clear");
    Node& effect = View(*open).Show("FX_BookOpen");
    effect.GetOrAdd<AnimationSequence>().PlaySequence("Ani_FX_RankingOpen",
                                                      [this](Node& animated) { EndOpenEffect(animated); });
}

// The order matters: the slot is found through _clearStage before that is set to 0, and
// _designLibraryStageClear is emptied before MoveOpenSlow, which would otherwise stop at its first
// branch. After a clear of page 2, its slot turns to the locked form, and the slot of page 3,
// built with its open form hidden, now shows it.
void PopupLibraryEntrance_Stage::EndOpenEffect(Node& animated) {
    animated.SetActive(false);
    LibraryManager& library = LibraryManager::Instance();
    if (Node* slot = FindSlot(library._clearStage)) {
        View(*slot).Hide("on");
        View(*slot).Show("off");
    }
    library._clearStage = 0;
    _designLibraryStageClear = nullptr;
    MoveOpenSlow();
    // After a clear of the last page no open page is recorded, and nothing more is opened.
    if (Node* slot = _designLibraryStage ? FindSlot(_designLibraryStage->_stage) : nullptr) {
        View(*slot).Show("on");
        View(*slot).Hide("off");
    }
    if (LibraryScene* scene = LibraryScene::Current()) scene->NextShowEffect();
}

void PopupLibraryEntrance_Stage::OnUpdate() {
    if (_isMoveOpen) UpdateStageTrigger();
}

void PopupLibraryEntrance_Stage::UpdateStageTrigger() {
    const Rect& visible = LibraryScene::_worldTriggerBounds;
    for (Node* slot : _grid->Children()) {
        for (Node* form : slot->Children()) {
            auto* page = form->IsActive() ? form->TryGet<LibraryStage>() : nullptr;
            // InitIntersects also hides the grids of a page out of view, so it has to run on the
            // active pages at each update and not just until they are drawn.
            if (page && page->InitIntersects(visible)) page->StageTrigger(true);
        }
    }
}

void PopupLibraryEntrance_Stage::Message(Button& button) {
    if (button.Name() == "Close") Close();
}
