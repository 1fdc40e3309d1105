/*
 * Builds the cards of the library's books and keeps them in step with the statuses held by
 * LibraryManager. The popup sorts the books and makes the cards; each card takes its state from
 * LibraryBookState::Of and shows the parts that fit it. Later updates touch only progress and time
 * left, so a change of state needs InitCard again, through UpdateCardList(true) or at the end of
 * the opening effect. A press opens a book, takes or previews its treasure, or enters the library
 * scene.
 */
#include "features/modes/library/popup_library_entrance.h"

#include "app/scene_director.h"
#include "design/feature/modes/design_library.h"
#include "design/table_manager.h"
#include "features/modes/library/library_endpoints.h"
#include "features/modes/library/library_stage.h"
#include "features/modes/library/library_texts.h"
#include "features/modes/library/popup_library_rewards.h"
#include "features/modes/library_manager.h"
#include "features/world/map/world_manager.h"
#include "features/world/world_scene.h"
#include "foundation/util.h"
#include "platform/widgets/scroll_view.h"
#include "ui/messages/instance_msg.h"
#include "ui/motion/animation_sequence.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupLibraryEntrance);

namespace {

constexpr int kTextNeverOpens = 53793, kTextNeedsEarlierBook = 53789;
/// Fewer cards than this stand in the middle.
constexpr int kCentredCards = 4;
/// Each card draws this much above the one before it.
constexpr int kCardDepthStep = 23;

bool IsComplete(const LibraryStatusData& status) { return status._clearStageCount >= status._maxStageCount; }

}  // namespace

// A held status decides the state alone; the required book counts only without one. With 3 of 10
// pages cleared the book is Reading; at 10 of 10 it is Complete until its treasure is taken, then
// Cleared.
LibraryBookState LibraryBookState::Of(const DesignLibraryData& book) {
    const LibraryManager& library = LibraryManager::Instance();
    LibraryBookState state;
    if (const auto status = library.TryLibraryStatusData(book._libraryId)) {
        state.cleared = status->_clearStageCount;
        state.pages = status->_maxStageCount;
        if (!IsComplete(*status)) {
            state.kind = Kind::Reading;
        } else {
            state.kind = status->_isReward ? Kind::Cleared : Kind::Complete;
        }
        return state;
    }
    // Zero means that no earlier book is needed. A negative id matches neither branch and keeps
    // the default Locked.
    if (book._openLibraryId == 0) {
        state.kind = Kind::Openable;
    } else if (book._openLibraryId > 0) {
        const auto required = library.TryLibraryStatusData(book._openLibraryId);
        state.kind = required && IsComplete(*required) ? Kind::Openable : Kind::Locked;
    }
    return state;
}

// ---- The entrance.

List<Shared<DesignLibraryData>> PopupLibraryEntrance::SortLibraryList(const List<Shared<DesignLibraryData>>& books) {
    List<Shared<DesignLibraryData>> sorted;
    for (const auto& book : books) {
        // Orders 3, 1, 2, 1 end as 1, 1, 2, 3. The later of the two books of order 1 lands in
        // front of the earlier, while books sharing another order keep their incoming sequence.
        if (book->_order == 1) {
            sorted.insert(sorted.begin(), book);
            continue;
        }
        const auto later =
            std::ranges::find_if(sorted, [&](const auto& placed) { return placed->_order > book->_order; });
        sorted.insert(later, book);
    }
    return sorted;
}

// Can run again on the same popup: the old cards and their handles go first, and the scroll view
// is reset only on the first run.
void PopupLibraryEntrance::InitPopup() {
    _scrollView = Find<ScrollView>("ScrollView");
    _grid = Find("ScrollView/Grid");
    _grid->DestroyChildren();
    _cardList.clear();
    int place = 0;
    for (const auto& book : SortLibraryList(Tables().GetLibraryList())) {
        Node* object = AddCard(book->_libraryId);
        if (!object) continue;
        auto& card = object->Add<LibraryNormalCard>();
        card.InitCard(book->_libraryId);
        // Only cards that were made take a place, so the depths have no gaps: the first is raised
        // by 0, the second by 23, the third by 46.
        LibraryStage::AddChilldDepthAll(*object, kCardDepthStep * place++);
        _cardList.Add(card);
    }
    Grid& grid = _grid->Get<Grid>();
    if (_initScrollReset) {
        _initScrollReset = false;
        grid.Reposition();
        _scrollView->ResetPosition();
        // The start of the view is its left edge: a short row of cards moves on to its middle.
        if (_grid->ChildCount() < kCentredCards) {
            // A view 1000 wide with 600 of cards leaves 400 of room and moves by 200. Without room
            // the cards stay at the left edge.
            const float room = _scrollView->GetPanel().ViewSize().x - _scrollView->ContentBounds().Size().x;
            if (room > 0) _scrollView->MoveBy({room / 2, 0});
        }
    } else {
        grid.Reposition();
    }
    WorldScene::IfMap(&WorldManager::UpdateLibraryState);
}

Node* PopupLibraryEntrance::AddCard(int libraryId) {
    const auto layout = FindAsset<Layout>("Prefab/Object/Prefab_LibraryEnter");
    if (!layout) return nullptr;
    Node& card = layout->Instantiate(_grid.Get());
    card.SetName(std::to_string(libraryId));
    return &card;
}

// With isInit the cards derive their state again; without it only progress and time left are
// refreshed. The loop walks a copy of the handles, so a change to _cardList meanwhile cannot
// invalidate it.
void PopupLibraryEntrance::UpdateCardList(bool isInit) {
    for (const auto& card : List<Handle<LibraryCard>>(_cardList)) {
        auto* normal = dynamic_cast<LibraryNormalCard*>(card.Get());
        if (!normal) continue;
        isInit ? normal->InitCard(normal->GetLibraryID()) : normal->UpdateState();
    }
}

void PopupLibraryEntrance::UnlockLibrary(int libraryId) {
    for (const auto& card : _cardList) {
        if (card && card->GetLibraryID() == libraryId) return card->OpenLibrary();
    }
}

void PopupLibraryEntrance::OnUpdate() { UpdateCardList(false); }

void PopupLibraryEntrance::Message(Button& button) {
    if (button.Name() == "Close") Close();
}

// ---- A card.

void LibraryCard::InitBase(int libraryId, const DesignLibraryData& book) {
    _libraryId = libraryId;
    // Only the child named by _image stays active. The part handles point into that look, so they
    // have to be found again whenever it changes.
    Node* form = &Find(book._image);
    for (Node* look : GetNode().Children()) look->SetActive(look == form);
    _form = *form;
    _close = form->Find("Close");
    _progressGroup = form->Find("Progress_Group");
    _treasure = form->Find("Treasure");
    _dDay = form->Find("BookGroup/Dday");
}

// _lastUpdateTime holds the earliest time of the next refresh: one at 100 sets it to 105 with the
// delay of 5. It starts at 0, so the first update refreshes at once.
void LibraryCard::OnUpdate() {
    const double now = Time().sinceStart;
    if (now < _lastUpdateTime) return;
    _lastUpdateTime = now + _updateDelay;
    CheckEventTime() ? Reset() : UpdateState();
}

void LibraryCard::ReqOpenLibrary(int libraryId) {
    SendRequest<WWWOpenLibrary>([&](auto& input) { input._libraryId = libraryId; }, &_form->Find<Button>("BookGroup"));
}

void LibraryNormalCard::InitCard(int libraryId) {
    _designLibrary = Tables().GetLibrary(libraryId);
    if (!_designLibrary) return;
    InitBase(libraryId, *_designLibrary);
    // The card is made after the popup has wired its buttons, and set up again after each change of its book; the
    // director's wiring replaces what the buttons had, so each press still reports once.
    SceneDirector::BuildButtonMessage(GetNode(), this, &LibraryNormalCard::Select);
    const View form(*_form);
    form.Hide("Close");
    form.Hide("Fx_BookOpen_Root");
    // All treasure looks are hidden first, since the cases below only switch one on and a former
    // state may have left another showing.
    for (const char* part : {"Normal", "Complete", "Clear"}) View(*_treasure).Hide(part);
    form.SetText("BookGroup/Chapter_Label", Tables().String(_designLibrary->_bookName));
    using Kind = LibraryBookState::Kind;
    const LibraryBookState state = LibraryBookState::Of(*_designLibrary);
    switch (state.kind) {
    case Kind::Reading:
    case Kind::Cleared:
        _progressGroup->SetActive(true);
        View(*_treasure).Show(state.kind == Kind::Reading ? "Normal" : "Clear");
        break;
    case Kind::Complete: View(*_treasure).Show("Complete"); break;
    case Kind::Openable:
    case Kind::Locked:
        _close->SetActive(true);
        View(*_close).Show("ActiveLine", state.kind == Kind::Openable);
        _progressGroup->SetActive(false);
        break;
    }
    UpdateState();
}

void LibraryNormalCard::UpdateState() {
    if (!_designLibrary || !_form) return;
    const auto status = LibraryManager::Instance().TryLibraryStatusData(_libraryId);
    // A book without a status gets neither progress nor time left.
    if (!status) return;
    ShowProgress(status->_clearStageCount, status->_maxStageCount);
    const std::string left = LibraryTexts::TimeLeft(_designLibrary->_endDate - Util::GetCurrentTime());
    if (left.empty()) return;
    Label& label = _dDay->Find<Label>("Label_Dday");
    if (label.Text() != left) label.SetText(left);
    _dDay->SetActive(true);
}

// Clearing 3 of 10 pages gives 3 / 10 and a bar at 0.3; without the cast to float the integer
// division would cut that to 0.
void LibraryNormalCard::ShowProgress(int cleared, int pages) {
    const std::string text = Format("{0} / {1}", cleared, pages);
    Label& label = _progressGroup->Find<Label>("ProgressLabel");
    if (label.Text() != text) label.SetText(text);
    // A book of no pages gives 0 / 0, which the bar shows as empty.
    _progressGroup->Find<Slider>("Progress").SetValue(static_cast<float>(cleared) / pages);
}

void LibraryNormalCard::Select(Button& button) {
    if (!_designLibrary) return;
    const auto status = LibraryManager::Instance().TryLibraryStatusData(_libraryId);
    // The treasure of a completed book is requested until it has been taken, after which a press
    // does nothing. Before completion the press shows the contents instead.
    if (button.Name() == "Treasure") {
        if (status && IsComplete(*status)) {
            if (status->_isReward) return;
            return SendRequest<WWWGetLibraryReward>([&](auto& input) { input._libraryId = _libraryId; }, &button);
        }
        return Popups().Show<PopupLibraryDropInfo>().InitPopup(*_designLibrary);
    }
    const int required = _designLibrary->_openLibraryId;
    if (required < 0) return ToastTop(kTextNeverOpens);
    if (!status) {
        // The same test as in LibraryBookState::Of: a book that needs book 1 is requested only
        // when book 1 has a status and is complete.
        const auto before = required > 0 ? LibraryManager::Instance().TryLibraryStatusData(required) : std::nullopt;
        if (required == 0 || (before && IsComplete(*before))) return ReqOpenLibrary(_libraryId);
        return ToastTop(kTextNeedsEarlierBook);
    }
    // ChangeScene is not told the book, so its id goes into the manager before the call.
    LibraryManager::Instance()._libraryId = _libraryId;
    SceneDirector::ChangeScene("Library", SceneDirector::LoadingType::Fade);
}

void LibraryNormalCard::OpenLibrary() {
    if (!_form) return;
    Node& root = _form->Find("Fx_BookOpen_Root");
    root.SetActive(true);
    root.Find("FX_BookOpen").GetOrAdd<AnimationSequence>().PlaySequence("Ani_FX_RankingOpen", [this](Node& animated) {
        EndOpenLibraryStage(animated);
    });
}

void LibraryNormalCard::EndOpenLibraryStage(Node& animated) {
    animated.Destroy();
    View(*_form).Hide("Close");
    View(*_form).Hide("Fx_BookOpen_Root");
    // Reads the status afresh, so the manager must hold that of the opened book by now, or the
    // card shows as closed again.
    InitCard(_libraryId);
}
