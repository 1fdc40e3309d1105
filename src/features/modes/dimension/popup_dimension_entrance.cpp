/*
 * Builds the list of cards that lead into the dimension modes, and gives each card its lock, its
 * countdown and its way in. The popup makes a node from a template, adds the component for its
 * kind and lets InitCard decide the lock before InitKind loads the design row. A press on a card
 * whose tutorial is still open goes back to the popup, which plays the unlock on the cards of that
 * kind; the end of the effect asks for the tutorial, and the end of the tutorial rebuilds the
 * list. Once the tutorial is done, a press stores the choice in GameData where the mode needs one,
 * and changes the scene.
 */
#include "features/modes/dimension/popup_dimension_entrance.h"

#include "app/scene_director.h"
#include "design/core/heroes/lord/design_honor.h"
#include "design/feature/modes/design_dimension_event.h"
#include "design/feature/modes/design_dimension_season.h"
#include "design/feature/modes/design_event_cube.h"
#include "design/feature/modes/design_fragment_event.h"
#include "design/table_manager.h"
#include "features/modes/dimension/dimension_times.h"
#include "features/tutorial/tutorial.h"
#include "features/world/honor_gate.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/scroll_view.h"
#include "state/expedition_info.h"
#include "state/game_data.h"
#include "ui/design_icons.h"
#include "ui/motion/animation_sequence.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupDimensionEntrance);
REGISTER_COMPONENT(DimensionTowerCard);
REGISTER_COMPONENT(DimensionFragmentCard);
REGISTER_COMPONENT(DimensionCubeCard);
REGISTER_COMPONENT(DimensionCorridorCard);

namespace {

using EntranceType = PopupDimensionEntrance::EntranceType;
using EventType = DesignDimensionEventData::EventType;
using Loading = SceneDirector::LoadingType;

constexpr RemainTexts kSeasonTexts{52261, 52262, 52263, 59106};
constexpr RemainTexts kEventTexts{59103, 59104, 59105, 59106};
constexpr float kRebuildDelay = 0.1f;
/// Fewer cards than this stand in the middle.
constexpr int kCentredCards = 4;

// Types without a case become None, and UpdateDimensionList gives those rows no card. A new kind
// of tower needs a case here and a place in IsTower, or its card is missing, is not counted for
// the tutorial and does not react to a press.
EntranceType EntranceOf(EventType type) {
    switch (type) {
    case EventType::Season: return EntranceType::SeasonDimensionTower;
    case EventType::Event: return EntranceType::EventDimensionTower;
    case EventType::FallenEvent: return EntranceType::FallenEventDimensionTower;
    default: return EntranceType::None;
    }
}

bool IsTower(EntranceType type) {
    return type == EntranceType::SeasonDimensionTower || type == EntranceType::EventDimensionTower ||
           type == EntranceType::FallenEventDimensionTower;
}

/// During an expedition the visit's honour counts.
Shared<DesignHonorData> PlayerHonor() {
    const GameData& account = GameData::Instance();
    const auto& visit = account._expeditionInfo;
    // Without a visit, or with one that is no expedition, the account's own points decide.
    // IsUnlocked allows for a null row.
    return Tables().GetDesignHonorByPoint(visit && visit->_isExpedition ? visit->_honorPoint : account.honorPoint);
}

// Looked up afresh at each use, since an effect or a tutorial can end after the popup has closed.
// Callers test the result for null.
PopupDimensionEntrance* OpenEntrance() { return Popups().GetPopupScript<PopupDimensionEntrance>(); }

}  // namespace

// Both handles must be set before the first build, which fills the grid and resets the scroll
// view.
void PopupDimensionEntrance::InitPopup() {
    _scrollView = Find<ScrollView>("ScrollView");
    _grid = Find("ScrollView/Grid");
    UpdateDimensionList();
}

// Throws away the cards and makes them again, so that every lock is decided anew from the current
// honour and tutorial state. The nodes and the handles in _cardList go together. The order of the
// calls below is the order of the cards on screen.
void PopupDimensionEntrance::UpdateDimensionList() {
    _grid->DestroyChildren();
    _cardList.clear();
    for (const auto& tower : Tables().GetDimensionEventList()) {
        const EntranceType type = EntranceOf(tower->_eventType);
        if (tower->_eventType == EventType::Normal || type == EntranceType::None) continue;
        AddCardOf<DimensionTowerCard>(type, tower->_eventID);
    }
    for (const auto& fragment : Tables().GetFragmentEventList())
        AddCardOf<DimensionFragmentCard>(EntranceType::DimensionFragment, fragment->_eventID);
    // The plain cube and the corridor have no event row, so they pass 0 as their event ID.
    AddCardOf<DimensionCubeCard>(EntranceType::Cube, 0);
    if (Tables().CheckEventCube()) {
        // The row of level 1 stands for the whole event here: its ID gives the card its end date.
        // Without that row the ID is 0, and the card shows neither the event mark nor a time.
        const auto first = Tables().GetEventCubeLevel(1);
        AddCardOf<DimensionCubeCard>(EntranceType::EventCube, first ? first->_id : 0);
    }
    AddCardOf<DimensionCorridorCard>(EntranceType::Corridor, 0);
    _grid->Get<Grid>().Reposition();
    // Only the first build centres the grid and resets the scroll. A rebuild after a tutorial
    // leaves the player's scroll position alone.
    if (!_initScrollReset) return;
    _initScrollReset = false;
    _grid->Get<Grid>().SetCentered(_grid->ChildCount() < kCentredCards);
    // Centring depends on the number of cards, so it is set after they exist, and the grid has to
    // be laid out a second time.
    _grid->Get<Grid>().Reposition();
    _scrollView->ResetPosition();
}

// Picks the template's name: fixed for the cubes and the corridor, from the design row for
// fragments and towers. The default case treats any other type as a tower and looks its ID up
// among the dimension events. A missing row leaves the name empty, which ends in null like a
// missing template.
Node* PopupDimensionEntrance::AddCard(EntranceType type, int eventId) {
    std::string name;
    switch (type) {
    case EntranceType::DimensionFragment: {
        const auto row = Tables().GetFragmentEvent(eventId);
        if (row) name = row->_entrancePrefabName;
        break;
    }
    case EntranceType::Cube: name = "Prefab_DimensionCubeEnter"; break;
    case EntranceType::EventCube: name = "Prefab_SpecialCubeEnter"; break;
    case EntranceType::Corridor: name = "Prefab_DimensionCorridorEnter"; break;
    default: {
        const auto row = Tables().GetDimensionEvent(eventId);
        if (row) name = row->_entrancePrefabName;
        break;
    }
    }
    // The name comes from a row, so it only ever selects among the templates.
    const auto layout = name.empty() ? nullptr : FindAsset<Layout>("Prefab/Object/" + name);
    // A missing template is no card at all.
    if (!layout) return nullptr;
    Node& card = layout->Instantiate(_grid.Get());
    // Cards of one type share this name, so two running fragments can only be told apart by
    // GetEventID.
    card.SetName(EnumName(type));
    return &card;
}

// Card must derive from DimensionCard. A null from AddCard leaves no entry in _cardList, so a mode
// without a template is not counted in EndOpenDimensionTower either.
template <class Card>
void PopupDimensionEntrance::AddCardOf(EntranceType type, int eventId) {
    Node* object = AddCard(type, eventId);
    if (!object) return;
    Card& card = object->Add<Card>();
    card.InitCard(eventId, type);
    _cardList.Add(card);
}

void PopupDimensionEntrance::Message(Button& button) {
    if (button.Name() == "Close") Close();
}

// Plays the unlock on the cards of one kind and skips the rest through the failed cast. It walks a
// list of its own, so a rebuild of _cardList cannot disturb the loop. The branches are chosen at
// compile time because EndOpenDimensionCube and EndOpen each exist on one card class only. The
// callbacks hold a plain pointer to the card, and the effect that runs them is a child of that
// card.
template <class Card>
void PopupDimensionEntrance::UnlockAll() {
    for (const auto& card : List<Handle<DimensionCard>>(_cardList)) {
        if (auto* kind = dynamic_cast<Card*>(card.Get())) {
            if constexpr (std::is_same_v<Card, DimensionCubeCard>) {
                kind->PlayOpen([kind] { kind->EndOpenDimensionCube(); });
            } else if constexpr (std::is_same_v<Card, DimensionCorridorCard>) {
                kind->PlayOpen([kind] { kind->EndOpen(); });
            } else {
                kind->PlayOpen([kind] { kind->EndOpenDimensionTower(); });
            }
        }
    }
}

// Towers and fragments share one tutorial group, so a press on either kind unlocks both.
void PopupDimensionEntrance::OpenDimensionTower() {
    UnlockAll<DimensionTowerCard>();
    UnlockAll<DimensionFragmentCard>();
}

void PopupDimensionEntrance::OpenDimensionCube() { UnlockAll<DimensionCubeCard>(); }

void PopupDimensionEntrance::OpenDimensionCorridor() { UnlockAll<DimensionCorridorCard>(); }

// Called once for each tower or fragment card whose effect has ended; the tutorial waits for the
// last. With two towers and one fragment, towers is 3: the first two calls raise the count to 1
// and 2 and return, the third reaches 3, sets the count back to 0 and asks for the tutorial.
void PopupDimensionEntrance::EndOpenDimensionTower() {
    const int towers = _cardList.CountIf([](const Handle<DimensionCard>& card) {
        return card && (IsTower(card->GetEntranceType()) || card->GetEntranceType() == EntranceType::DimensionFragment);
    });
    if (tutorialCount < towers) ++tutorialCount;
    if (tutorialCount < towers) return;
    tutorialCount = 0;
    Tutorial::CheckTutorial(TutorialGroup::DimensionTower, &PopupDimensionEntrance::EndTutorial, false);
}

// The group is ignored, because the whole list is rebuilt whichever mode was opened.
void PopupDimensionEntrance::EndTutorial(TutorialGroup) {
    // The card whose unlock started the tutorial is among those that the rebuild destroys, so it waits a moment.
    if (auto* entrance = OpenEntrance()) entrance->Delay(kRebuildDelay, &PopupDimensionEntrance::UpdateDimensionList);
}

// The time nodes are optional and tested before use. The Close cover is used without a test, so
// each card template must have one.
void DimensionCard::InitBase(int eventId, EntranceType entranceType) {
    _eventId = eventId;
    _entranceType = entranceType;
    _time = TryFind("TimeLabel");
    _timeLabel = TryFind<Label>("TimeLabel/Label");
    _close = Find("Close");
}

// An honour index equal to the configured one is enough. Without an honour row the card stays
// locked.
bool DimensionCard::IsUnlocked() const {
    const auto honor = PlayerHonor();
    return honor && honor->_index >= Tables().GameConfigInt(LockKey());
}

// Leaves the card in one of three states. Below the needed honour the cover is on and presses do
// nothing. With the honour but an unfinished tutorial the cover stays on, the hint shows and a
// press plays the unlock. With both, the cover is off and a press enters the mode.
void DimensionCard::InitCard(int eventId, EntranceType entranceType) {
    InitBase(eventId, entranceType);
    if (Node* hint = TryFind("Tutorial")) hint->SetActive(false);
    const std::string lockText = HonorGate::LockText(LockKey());
    if (!IsUnlocked()) {
        _close->SetActive(true);
        SetText("Close/Label", lockText);
    } else if (!Tutorial::IsTutorialComplete(Group())) {
        if (Node* hint = TryFind("Tutorial")) hint->SetActive(true);
        SetText("Close/Label", lockText);
        _close->SetActive(true);
    } else {
        _close->SetActive(false);
    }
    GetNode().Get<Button>().onClick.Set(this, &DimensionCard::Select);
    // Comes last because the kinds read the event ID and the time nodes that InitBase has set.
    InitKind();
}

// Despite its name, _lastUpdateTime holds the moment of the next refresh. It starts at 0, so the
// first update refreshes at once; with the default delay of 5, a refresh at 12 seconds sets it to
// 17 and the updates before that return early.
void DimensionCard::OnUpdate() {
    const double now = Time().sinceStart;
    if (_lastUpdateTime > now) return;
    _lastUpdateTime = now + _updateDelay;
    if (CheckEventTime()) {
        Reset();
    } else {
        UpdateTime();
    }
}

void DimensionCard::ShowTime(bool isShown) {
    if (_time) _time->SetActive(isShown);
}

// The label is written only when the text differs, as most refreshes may bring the same text.
void DimensionCard::SetTime(const std::string& text) {
    if (!_timeLabel) return;
    ShowTime(true);
    if (_timeLabel->Text() != text) _timeLabel->SetText(text);
}

// Tests the honour only. Whether the tutorial is done is left to Enter, which then plays the
// unlock instead of changing the scene.
void DimensionCard::Select(Button&) {
    if (!IsUnlocked()) return;
    Enter();
}

// Finds the effect by the name that PlayOpen gave it, and accepts that it may already be gone.
void DimensionCard::ClearOpenEffect() {
    if (Node* effect = TryFind("OpenEffect")) effect->Destroy();
    _close->SetActive(false);
}

void DimensionCard::EndOpenDimensionTower() {
    ClearOpenEffect();
    if (auto* entrance = OpenEntrance()) entrance->EndOpenDimensionTower();
}

// The callback runs once the sequence is over and the effect node has been told to go. The cover
// stays on until then, while the tutorial hint is hidden as soon as the effect starts.
void DimensionCard::PlayOpen(std::function<void()> ended) {
    Node& effect = Instantiate("World/Prefab_FX_LockOpen", &GetNode());
    effect.SetName("OpenEffect");
    if (auto* background = TryFind<Sprite>("Background")) effect.Get<Sprite>().SortAt(*background, 50);
    effect.Add<AnimationSequence>().PlaySequence("Ani_FX_RankingOpen", [ended = std::move(ended)](Node& node) {
        node.Destroy();
        ended();
    });
    if (Node* hint = TryFind("Tutorial")) hint->SetActive(false);
}

// Without a row only the event mark is hidden here; the next UpdateTime hides the time.
void DimensionTowerCard::InitKind() {
    _designDimensionEvent = Tables().GetDimensionEvent(_eventId);
    const auto& row = _designDimensionEvent;
    Show("EventMrk", row && row->IsEvent());
    if (!row) return;
    // A name of 0 or less keeps the template's own text.
    if (auto* label = TryFind<Label>("StaticLabel"); label && row->_name > 0)
        label->SetText(Tables().String(row->_name));
    if (auto* name = TryFind<Label>("Name")) name->SetText(Tables().String(row->_subName));
    if (Node* icons = TryFind("IconPosition")) SetConditionIcon(row->_startCondition, *icons);
    // Fills the time now, without waiting for the first OnUpdate.
    UpdateTime();
}

void DimensionTowerCard::UpdateTime() {
    if (!_designDimensionEvent) {
        ShowTime(false);
        return;
    }
    const DateTime now = Util::GetCurrentTime();
    // Event and fallen towers count down to the end date of their row. The season has no such date
    // here: its time left comes from the configured term and the account's last update time.
    if (_designDimensionEvent->_eventType != EventType::Season) {
        return SetTime(DimensionTimes::EventText(_designDimensionEvent->GetEndDate() - now, kEventTexts));
    }
    const GameData& account = GameData::Instance();
    // Without a season row for the account's last level the label keeps its present text.
    if (!Tables().GetDimensionSeason(account._dimensionLastLevel)) return;
    const TimeSpan left = DimensionTimes::SeasonLeft(SeasonTerm::FromConfig(), account._dimensionUpdateTime, now);
    SetTime(DimensionTimes::SeasonText(left, kSeasonTexts));
}

// While the tutorial is open, a press only starts the unlock; the player enters with a later press
// on the rebuilt card.
void DimensionTowerCard::Enter() {
    if (!IsTower(_entranceType)) return;
    if (!Tutorial::IsTutorialComplete(TutorialGroup::DimensionTower)) {
        if (auto* entrance = OpenEntrance()) entrance->OpenDimensionTower();
        return;
    }
    // Both values are set before the scene changes, so that nothing from an earlier tower is
    // carried into this one.
    GameData::Instance()._lastDimensionFloor = 0;
    GameData::Instance()._curDimensionEventID = _eventId;
    SceneDirector::ChangeScene("DimensionTower", Loading::Fade);
}

void DimensionFragmentCard::InitKind() {
    _designFragmentEvent = Tables().GetFragmentEvent(_eventId);
    const auto& row = _designFragmentEvent;
    Show("EventMrk", row && row->IsEvent());
    if (!row) return;
    if (auto* name = TryFind<Label>("Name")) name->SetText(Tables().String(row->_name));
    UpdateTime();
}

void DimensionFragmentCard::UpdateTime() {
    if (!_designFragmentEvent) {
        ShowTime(false);
        return;
    }
    using FragmentType = DesignFragmentEventData::EventType;
    const auto type = _designFragmentEvent->_eventType;
    // Other kinds keep whatever the label says.
    if (type != FragmentType::Normal && type != FragmentType::Event) return ShowTime(true);
    SetTime(DimensionTimes::EventText(_designFragmentEvent->GetEndDate() - Util::GetCurrentTime(), kEventTexts));
}

// Fragments wait for the tower's tutorial, so this press can unlock the tower cards too.
void DimensionFragmentCard::Enter() {
    if (_entranceType != EntranceType::DimensionFragment) return;
    if (!Tutorial::IsTutorialComplete(TutorialGroup::DimensionTower)) {
        if (auto* entrance = OpenEntrance()) entrance->OpenDimensionTower();
        return;
    }
    GameData::Instance()._dimensionFragmentEventID = _eventId;
    SceneDirector::ChangeScene("DimensionFragment", Loading::Fade);
}

// An ID below 1 means the plain cube, or an event cube without a row. The null row then hides the
// event mark here and the time in UpdateTime.
void DimensionCubeCard::InitKind() {
    _designEventCube = _eventId >= 1 ? Tables().GetEventCube(_eventId) : nullptr;
    Show("EventMrk", _designEventCube && _designEventCube->IsEvent());
}

void DimensionCubeCard::UpdateTime() {
    if (!_designEventCube) {
        ShowTime(false);
        return;
    }
    SetTime(DimensionTimes::EventText(_designEventCube->_endDate - Util::GetCurrentTime(), kEventTexts));
}

// Both cubes share one tutorial, but each has its own scene.
void DimensionCubeCard::Enter() {
    if (_entranceType != EntranceType::Cube && _entranceType != EntranceType::EventCube) return;
    if (!Tutorial::IsTutorialComplete(TutorialGroup::DimensionCube)) {
        if (auto* entrance = OpenEntrance()) entrance->OpenDimensionCube();
        return;
    }
    if (_entranceType == EntranceType::Cube) {
        // Written on both ways in, so that the value left by the other cube does not remain.
        GameData::Instance()._isDimensionEventCube = false;
        // The event is checked again on the press, because it may have ended since the cards were
        // built; the press then does nothing.
        SceneDirector::ChangeScene("DimensionCube", Loading::Fade);
    } else if (Tables().CheckEventCube()) {
        GameData::Instance()._isDimensionEventCube = true;
        SceneDirector::ChangeScene("DimensionEventCube", Loading::Fade);
    }
}

// Asks for the tutorial directly, without the count that the popup keeps for towers and fragments.
void DimensionCubeCard::EndOpenDimensionCube() {
    ClearOpenEffect();
    Tutorial::CheckTutorial(TutorialGroup::DimensionCube, &DimensionCard::EndTutorial);
}

void DimensionCorridorCard::Enter() {
    if (_entranceType != EntranceType::Corridor) return;
    if (!Tutorial::IsTutorialComplete(TutorialGroup::DimensionCorridor)) {
        if (auto* entrance = OpenEntrance()) entrance->OpenDimensionCorridor();
        return;
    }
    SceneDirector::ChangeScene("DimensionCorridor", Loading::Fade);
}

// There is a single corridor card, so its tutorial has no other effects to wait for.
void DimensionCorridorCard::EndOpen() {
    ClearOpenEffect();
    Tutorial::CheckTutorial(TutorialGroup::DimensionCorridor, &DimensionCard::EndTutorial);
}
