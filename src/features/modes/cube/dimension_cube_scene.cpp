/*
 * Runs two cube scenes: a carousel of five weekday cubes, and a single event cube with levels. In
 * the weekday scene the rigs drive the selection: a turn plays "out" and "in", their timeline
 * events return through callBackCubeAnimationEnd, and SelectCube rebuilds the panel from the row
 * that _selectCubeInfo holds at _level. Button clicks arrive in Message and are told apart by
 * name. InitScene has to come before EnterScene, because it creates the root node and fills the
 * place tables the rigs read. Starting a weekday battle checks the day's completion, the level's
 * condition and the tickets before the party popup opens.
 */
#include "features/modes/cube/dimension_cube_scene.h"

#include "app/scene_director.h"
#include "app/sound/sound_manager.h"
#include "design/core/heroes/lord/design_honor.h"
#include "design/core/monsters/design_monster.h"
#include "design/feature/modes/design_cube.h"
#include "design/feature/modes/design_event_cube.h"
#include "design/table_manager.h"
#include "features/celebrations/popup_rank_up.h"
#include "features/modes/cube/cube_party.h"
#include "features/modes/mode_endpoints.h"
#include "features/shop/popup_quick_shop_list.h"
#include "features/tutorial/scenario.h"
#include "features/tutorial/tutorial.h"
#include "features/world/honor_gate.h"
#include "foundation/option.h"
#include "foundation/texts.h"
#include "platform/animation/skeleton.h"
#include "platform/animation/tween.h"
#include "state/currency.h"
#include "state/game_data.h"
#include "ui/cards/cards.h"
#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/common/popup_buy_sell.h"
#include "ui/controls/gauges.h"
#include "ui/controls/slide_touch_input.h"
#include "ui/hud/auto_currency.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/motion/animation_sequence.h"
#include "ui/popup/popup_manager.h"
#include "ui/rigs/object_rig.h"

REGISTER_SCENE("DimensionCube", DimensionCubeScene);
REGISTER_SCENE("DimensionEventCube", DimensionEventCubeScene);
REGISTER_COMPONENT(CompDimensionCubeRig);

namespace {

using Loading = SceneDirector::LoadingType;
using MoveEvent = CompDimensionCubeRig::MoveEvent;
/// The reward cards' tool tip draws above the scene's screens.
constexpr int kCubeRewardToolTipRaise = 2000;

// Indexed with Sunday as 0, so kMonday is 1 and kFriday is 5. The names are also part of the
// stored option keys, such as "DimensionCube_Play_Monday"; changing one would lose what was saved
// under it.
constexpr std::array kDayNames{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr int kMonday = 1;
constexpr int kFriday = 5;
// Both the number of weekdays from Monday to Friday and the number of places on the carousel. The
// position arithmetic relies on the two being equal.
constexpr int kCubes = 5;
// Ids into the text table. Several of the texts are patterns, so their arguments must keep the
// order used at the call: kTextTickets takes the tickets held, then the daily number.
constexpr int kTextLevel = 64509;
constexpr int kTextTickets = 64510;
constexpr int kTextNeedsHonour = 64519;
constexpr int kTextHoursToReset = 64502;
constexpr int kTextMinutesToReset = 64503;
constexpr int kTextFinished = 64524;
constexpr int kTextLowHonour = 53794;
constexpr int kTextNoTicket = 64565;
constexpr int kTextRevive = 64527;
constexpr int kTextTooLate = 64528;
constexpr int kTextEventLowHonour = 53615;
constexpr int kTextNoEventTicket = 53757;
constexpr int kTextNoHonourNeeded = 64631;
constexpr int kTextLocked = 64672;
// A revive is refused when less than this is left before midnight.
constexpr int kRevivesCutMinutes = 10;
// Used twice in both scenes: as the wait between entering and CheckEffect, and as the delay
// CheckEffect gives the queue for its first effect.
constexpr float kCheckEffectDelay = 0.2f;
// ShowMonster scales the form by this for a guardian finished today, and by kGuardianScale for one
// that can still be fought.
constexpr Vec3 kTombScale{3, 3, 1};
constexpr Vec3 kGuardianScale{0.5f, 0.5f, 1};
constexpr Color kConditionColour = Color::Rgb(0x64BB15);
constexpr int kCubeTrack = 0;
// Sort offsets against the rig's own "Disc" widget: the cube that opens is drawn one step above
// those that rest closed or are closing.
constexpr int kBackSort = 1;
constexpr int kFrontSort = 2;

/// Place, position and scale on the carousel; the first is the front.
constexpr std::array<std::pair<Vec3, Vec3>, kCubes> kCarousel{{
    {{0, 0, 0}, {1, 1, 1}},
    {{270, 134, 0}, {1, 1, 1}},
    {{127, 255, 0}, {0.8f, 0.8f, 1}},
    {{-101, 255, 0}, {0.8f, 0.8f, 1}},
    {{-270, 134, 0}, {1, 1, 1}},
}};

/// A stored number that is no number reads as none.
int StoredInt(std::string_view key, int fallback) { return TryParseInt(Option::GetOption(key, "")).value_or(fallback); }

// The honour row is looked up from the points, so it follows honorPoint without a stored rank. It
// can be null, which HonourReaches counts as not reaching any known honour.
Shared<DesignHonorData> PlayerHonor() { return Tables().GetDesignHonorByPoint(GameData::Instance().honorPoint); }

// Compares the _index of the two rows, not their ids. A needHonor without a row counts as reached,
// so a level with no honour condition passes; a player without a row fails against any honour that
// does exist.
bool HonourReaches(int needHonor) {
    const auto held = PlayerHonor();
    const auto needed = Tables().GetDesignHonor(needHonor);
    return !needed || (held && held->_index >= needed->_index);
}

// An honour without a row gives an empty name, so the condition label is still formatted, just
// with nothing in the name's place.
std::string HonourName(int needHonor) {
    const auto needed = Tables().GetDesignHonor(needHonor);
    return needed ? HonorGate::NameOf(*needed) : "";
}

/// The text `textId` with the name and the sub-name of the honour needed, apart.
std::string LowHonourText(int textId, int needHonor) {
    const auto needed = Tables().GetDesignHonor(needHonor);
    return needed ? Format(Tables().String(textId), Tables().String(needed->_name), Tables().String(needed->_subName))
                  : "";
}

// Empties the form before the lookup, so an unknown monster leaves no figure from the previous
// selection behind. Null tells the caller that nothing was made; otherwise the rig belongs to the
// form and goes with its next DestroyChildren.
ObjectRig* ShowGuardian(Node& form, Widget& target, int monsterId) {
    form.DestroyChildren();
    const auto row = TableManager::Get<DesignMonster>().GetMonster().Get(monsterId);
    if (!row) return nullptr;
    ObjectRig& rig = ObjectRig::Create(form);
    rig.Init(row->_rigFolder, row->_rigData, row->GetRigSkinName(), ObjectRig::Animation::victory, target);
    return &rig;
}

/// Cards for each reward, and two hidden ones that lead to the random drops.
template <class Rewards>
void FillRewards(Node& grid, const Rewards& rewards, bool withHidden, BaseCardToolTip* toolTip,
                 std::function<void()> onHidden) {
    // The old cards go first, because the grid is filled again on each selection and would
    // otherwise grow.
    grid.DestroyChildren();
    for (const auto& [itemId, count] : rewards)
        ShowItemCard(grid.AddChild("Reward"), DisplayItem(itemId, count), CardType::Item_Normal, toolTip);
    // The flag sits in the loop condition, so without hidden cards the loop ends at once. The
    // hidden cards get item 0 and no tool tip; a click on them runs onHidden instead.
    for (int i = 0; withHidden && i < 2; ++i) {
        ItemCard& card = ShowItemCard(grid.AddChild("Hidden"), DisplayItem(0), CardType::Item_Normal);
        card.setHiddonItem();
        // onHidden is captured by value, because the card outlives this call and the reference to
        // the argument would not.
        card.GetNode().Get<Button>().onClick.Add(&card, [onHidden](Button&) { onHidden(); });
    }
    // Laid out once at the end, when all the cards are children of the grid.
    grid.Get<Grid>().Reposition();
}

/// The selection effect of the panel, drawn over the panel's "BG" by the given offset.
void AttachChoose(Node& panel, int sortOffset) {
    Node& choose = panel.Find("FxChoose");
    // Clearing first keeps a single effect on the panel however often a cube or level is selected.
    choose.DestroyChildren();
    Node& effect = Instantiate("DimensionCube/Prefab_DimensionCubeChoose", &choose);
    // Without a "BG" sprite, or without a sprite on the effect itself, the effect keeps the
    // sorting of its prefab.
    if (auto* background = panel.TryFind<Sprite>("BG"); background && effect.TryGet<Sprite>())
        effect.Get<Sprite>().SortAt(*background, sortOffset);
    effect.Add<AnimationSequence>().PlaySequence("Ani_DimensionCube_Choose");
}

/// Both cubes, coming back from a climb: the rank up, then the climb's rewards.
template <class Effect>
void QueueCubeEffects(EffectQueue<Effect>& effects) {
    GameData& account = GameData::Instance();
    // The order of adding matters: a rank up is queued before the climb's rewards. With both
    // pending, the queue holds HonorChange and then ShowResult.
    if (account._isHonorChange) effects.Add(Effect::HonorChange);
    if (account._playDimensionCubeID > 0) {
        effects.Add(Effect::ShowResult);
        // Cleared as soon as the result is queued, so coming into a cube scene again without a new
        // climb does not queue the same rewards twice.
        account._playDimensionCubeID = 0;
    }
}

// Shared by both scenes, whose ShowEffect enums are separate types with the same two names.
// Whatever is not ShowResult is played as the rank up, so a third effect would need its own branch
// here.
template <class Effect>
void PlayCubeEffect(Effect effect) {
    if (effect == Effect::ShowResult) {
        Popups().Show<PopupDimensionCubeReward>(PopupAnimation::None).InitPopup();
    } else {
        PopupRankUp::ShowPendingHonorChange();
    }
}

}  // namespace

// Positions run from 1 to 5 and wrap round. To the left 3 becomes 2 and 1 becomes 5; to the right
// 5 becomes 1. Since all the rigs take the same step, no two ever share a place.
int CompDimensionCubeRig::NextPosition(int position, bool isLeft) {
    if (isLeft) return position == 1 ? kCubes : position - 1;
    return position == kCubes ? 1 : position + 1;
}

// Can be called again on the same rig: skin, callback and position are replaced, while the
// listeners stay. The callback has to be stored before SetPosition, which may start the "in"
// animation whose events it receives.
void CompDimensionCubeRig::InitDimensionCube(int position, int dayOfWeek, CubeAnimationDelegate callback) {
    _dayOfWeek = dayOfWeek;
    _callback = std::move(callback);
    Skeleton& cube = Cube();
    // The skins are named by weekday in two digits, so Wednesday's cube wears "03".
    cube.SetSkin(Format("{0:00}", dayOfWeek));
    // The exchange marks the rig as listening and tells whether it already was, so a second call
    // does not subscribe twice and report each event double.
    if (!std::exchange(_isListening, true)) {
        cube.OnComplete(*this, [this](const std::string& animation) { CompleteAnimation(animation); });
        cube.OnEvent(*this, [this](const TimelineEvent& event) { EventCallBack(event); });
    }
    SetPosition(position);
}

Skeleton& CompDimensionCubeRig::Cube() const { return Find<Skeleton>("Rig"); }

// Puts the cube in its place at once, without a tween; MovePosition is the animated way. Place and
// scale come from the current scene's tables, so that scene must be the DimensionCubeScene with
// its tables filled.
void CompDimensionCubeRig::SetPosition(int position) {
    _curPos = position;
    GetNode().SetPosition(DimensionCubeScene::GetCubePos(position));
    GetNode().SetScale(DimensionCubeScene::GetCubeScale(position));
    Skeleton& cube = Cube();
    // Drops whatever the track was playing, so a rig that is set up again starts its "in" or "out"
    // from a clean track.
    cube.ClearTrack(kCubeTrack);
    // The front cube opens, which selects it; the others rest closed, past the end of their "out".
    if (position == 1) return Play("in", kFrontSort);
    Play("out", kBackSort);
    cube.SetTrackTime(kCubeTrack, cube.GetRig()->GetModel().animations.At("out")->length);
}

// Moves the cube one place and plays an animation only if it leaves or reaches the front; a step
// from 3 to 2 is just a tween. The selection is not touched here: it follows from the timeline
// events of "out" and "in".
void CompDimensionCubeRig::MovePosition(bool isLeft) {
    const int target = NextPosition(_curPos, isLeft);
    const bool leaves = _curPos == 1;
    // The tween starts from the table's place for _curPos, not from where the node is now. A turn
    // begun during another therefore starts from the place the earlier one was heading for.
    TweenPosition::Begin(GetNode(), kTurnSeconds, DimensionCubeScene::GetCubePos(_curPos),
                         DimensionCubeScene::GetCubePos(target))
        .Eased(Easing::EaseInOut);
    TweenScale::Begin(GetNode(), kTurnSeconds, DimensionCubeScene::GetCubeScale(_curPos),
                      DimensionCubeScene::GetCubeScale(target))
        .Eased(Easing::EaseInOut);
    // Set at once rather than when the tween ends, so a quick second turn counts on from the new
    // place.
    _curPos = target;
    // An "in" that has just ended may have ChangeIdle waiting. Left alone, it would replace the
    // "out" started below with the looping "idle" while the cube moves away.
    CancelDelayed(&CompDimensionCubeRig::ChangeIdle);
    if (leaves) Play("out", kBackSort);
    if (target == 1) Play("in", kFrontSort);
}

void CompDimensionCubeRig::Play(std::string_view animation, int sortOffset) {
    Skeleton& cube = Cube();
    cube.SortAt(Find<Widget>("Disc"), sortOffset);
    cube.SetAnimation(kCubeTrack, animation, false);
}

void CompDimensionCubeRig::CompleteAnimation(const std::string& animation) {
    // Only "in" leads to "idle"; after "out" the cube stays closed on its last frame. The change
    // goes through Delay so that MovePosition can still cancel it.
    if (animation == "in") Delay(0, &CompDimensionCubeRig::ChangeIdle);
}

void CompDimensionCubeRig::ChangeIdle() { Cube().SetAnimation(kCubeTrack, "idle", true); }

// Passes on the two events placed inside the animations, together with this cube's weekday. The
// scene therefore reacts at the moment marked on the timeline, not when the animation ends.
void CompDimensionCubeRig::EventCallBack(const TimelineEvent& event) {
    if (!_callback) return;
    if (event.name == "block_in") _callback(MoveEvent::Block_In, _dayOfWeek);
    if (event.name == "block_out") _callback(MoveEvent::Block_Out, _dayOfWeek);
}

// Static, so that a rig needs no pointer to its scene. When another scene is current the place is
// zero, and GetCubeScale likewise answers with a scale of one.
Vec3 DimensionCubeScene::GetCubePos(int position) {
    auto* scene = SceneDirector::GetCurScene<DimensionCubeScene>();
    return scene ? scene->_cubePosTable.Get(position) : Vec3{};
}

Vec3 DimensionCubeScene::GetCubeScale(int position) {
    auto* scene = SceneDirector::GetCurScene<DimensionCubeScene>();
    return scene ? scene->_cubeScaleTable.Get(position, {1, 1, 1}) : Vec3{1, 1, 1};
}

void DimensionCubeScene::InitScene() {
    _effects.Bind(*this, &PlayCubeEffect<ShowEffect>);
    Node& root = Instantiate("DimensionCube/Prefab_DimensionCubeScene", &Root());
    root.SetName("DimensionCubeScene");
    _dimensionCubeRoot = root;
    Button::RouteAll(root, this, &DimensionCubeScene::Message);
    // The array counts from 0 and the places from 1, so entry 0 becomes place 1, the front.
    for (int i = 0; i < kCubes; ++i) {
        _cubePosTable.Set(i + 1, kCarousel[i].first);
        _cubeScaleTable.Set(i + 1, kCarousel[i].second);
    }
}

// The order counts. The time labels and the tool tip are fetched before MakeCube, which already
// writes the reset time and hands the tool tip to the reward cards. _firstIn is cleared last, so
// the selection inside MakeCube shows no figure; it comes when the front cube's "block_in" selects
// the cube again.
void DimensionCubeScene::EnterScene() {
    SoundManager::Instance().PlayBGM(Sound::BGM___BG_Barren_Boss_LOOP_Cube);
    _resetTime = _dimensionCubeRoot->Find<Label>("RightInfo/RightTopInfo/Title/TimeLabel/Time");
    _resetTimeDesc = _dimensionCubeRoot->Find<Label>("RightInfo/RightTopInfo/Title/TimeLabel/Desc");
    // A slide to the left passes true, which brings the cube on the right, place 2, to the front.
    GetNode().Add<SlideTouchInput>().SetDelegate(
        [this](SlideTouchInput::Direction direction) { MoveCube(direction == SlideTouchInput::Direction::Left); });
    _itemToolTip = BaseCardToolTip::AddRaised<ItemCardToolTip>(*_dimensionCubeRoot, kCubeRewardToolTipRaise);
    UpdateMoneyInfo();
    MakeCube();
    Delay(kCheckEffectDelay, &DimensionCubeScene::CheckEffect);
    Tutorial::CheckTutorial(TutorialGroup::DimensionCube_First);
    _firstIn = false;
}

void DimensionCubeScene::UpdateMoneyInfo() {
    View(*_dimensionCubeRoot).SetText("TopInfo/Gold/Count", Format("{0:N0}", GameData::Instance()._gold()));
}

void DimensionCubeScene::LoadPlayData() {
    // Stored values that are no weekday fall back to Monday and no cube.
    _lastPlayWeek = std::clamp(StoredInt("DimensionCube_Play_Week", kMonday), kMonday, kFriday);
    for (int day = kMonday; day <= kFriday; ++day)
        _lastPlayData.Set(day, StoredInt(Format("DimensionCube_Play_{0}", kDayNames[day]), 0));
}

Shared<DesignCubeData> DimensionCubeScene::LastPlayedCube(int dayOfWeek) const {
    // 0 stands for no cube, as LoadPlayData stores it for a weekday with no readable value.
    const int cubeId = _lastPlayData.Get(dayOfWeek);
    return cubeId != 0 ? Tables().GetCube(cubeId) : nullptr;
}

// Brings the cube last played to the front and starts at its level. Without a usable row the
// stored weekday is still the front, at level 1.
void DimensionCubeScene::MakeCube() {
    LoadPlayData();
    int front = _lastPlayWeek;
    _level = 1;
    // The row's own weekday wins over the stored one, and a row for a day outside Monday to Friday
    // is ignored because the carousel has no cube for it.
    if (const auto row = LastPlayedCube(front); row && row->_dayOfWeek >= kMonday && row->_dayOfWeek <= kFriday) {
        front = row->_dayOfWeek;
        _level = row->_level;
    }
    for (int day = kMonday; day <= kFriday; ++day) {
        // Adding kCubes keeps the remainder from going negative. With Wednesday (3) in front, day
        // 3 gets place 1, day 4 place 2, day 5 place 3, day 1 place 4 and day 2 place 5.
        const int position = (day - front + kCubes) % kCubes + 1;
        Node& holder = _dimensionCubeRoot->Find(Format("LeftInfo/CubePosition{0}", day));
        auto& rig = holder.GetOrAdd<CompDimensionCubeRig>();
        rig.InitDimensionCube(position, day, WhileAlive([this](MoveEvent moveEvent, int dayOfWeek) {
                                  callBackCubeAnimationEnd(moveEvent, dayOfWeek);
                              }));
        _cubeRigList.Set(day, rig);
    }
    // Has to be set before SelectCube, because UpdateResetTime returns early without it. It also
    // lets turns, level changes and the start button through.
    _isMakeCube = true;
    SelectCube(front);
}

// Closed by "block_out" and opened again by SelectCube, so the start and revive buttons stay
// disabled between one cube's closing and the next one's opening.
void DimensionCubeScene::SetPanelOpen(bool isOpen) {
    View(*_dimensionCubeRoot).Show("LeftInfo/SelectInfo", isOpen);
    View(*_dimensionCubeRoot).SetButtonEnabled("RightInfo/StartBtn", isOpen);
    View(*_dimensionCubeRoot).SetButtonEnabled("RightInfo/ResetBtn", isOpen);
}

// Fills the whole panel for the weekday at the current _level, so callers set _level first. If the
// weekday has no row at that level, the method stops after changing the day and the list, and the
// panel keeps what it showed.
void DimensionCubeScene::SelectCube(int dayOfWeek) {
    _dayOfWeek = dayOfWeek;
    _selectCubeInfo = Tables().GetCubeList(dayOfWeek);
    const auto found = _selectCubeInfo.Get(_level);
    if (!found) return;
    const DesignCubeData& row = *found;
    const std::string title = "RightInfo/RightTopInfo/Title/";
    View(*_dimensionCubeRoot).SetSprite(title + "CubeMark", DesignCubeData::GetCubeMarkName(dayOfWeek));
    View(*_dimensionCubeRoot).SetText(title + "CubeLabel", Tables().String(row._name));
    // -1 matches no value UpdateResetTime can compute, so the call below writes both labels even
    // if the number is unchanged.
    _shownResetValue = -1;
    UpdateResetTime();
    View(*_dimensionCubeRoot).SetText("RightInfo/Desc", Tables().String(row._desc));
    const bool isCleared = GameData::Instance().IsCubeClear(row._id);
    ShowConditions(row, isCleared);
    ShowRewards(row, isCleared);
    SetPanelOpen(true);
    View(*_dimensionCubeRoot).SetSprite("LeftInfo/SelectInfo/CubeMark", DesignCubeData::GetCubeMarkName(dayOfWeek));
    View(*_dimensionCubeRoot).SetText("LeftInfo/SelectInfo/CubeName", Tables().String(row._name));
    AttachChooseEffect();
    const int daily = Tables().GameConfigInt("CUBE_DAILYTICKET");
    const int tickets = GameData::Instance()._dimensionCubeAP;
    const std::string condition = "RightInfo/RightTopInfo/Condition/";
    View(*_dimensionCubeRoot).SetText(condition + "CountLabel", Format(Tables().String(kTextTickets), tickets, daily));
    View(*_dimensionCubeRoot).SetText("RightInfo/StartBtn/Count", Format("{0}/{1}", tickets, daily));
    ShowMonster(row);
}

void DimensionCubeScene::AttachChooseEffect() { AttachChoose(_dimensionCubeRoot->Find("LeftInfo/SelectInfo"), 5); }

void DimensionCubeScene::ShowConditions(const DesignCubeData& row, bool isCleared) {
    const std::string condition = "RightInfo/RightTopInfo/Condition/";
    bool isOpen = isCleared;
    // Above level 1 there are two ways in: the level below is cleared, or the player's honour is
    // high enough. BattleStart tests the same pair and has to stay in step with this display.
    if (row._level > 1) {
        const auto below = _selectCubeInfo.Get(row._level - 1);
        isOpen = (below && GameData::Instance().IsCubeClear(below->_id)) || HonourReaches(row._needHonor);
    }
    View(*_dimensionCubeRoot).Show(condition + "Contition_Go", isOpen);
    View(*_dimensionCubeRoot).Show(condition + "Contition_Stop", !isOpen);
    View(*_dimensionCubeRoot).SetColor(condition + "Background", kConditionColour);
    for (const char* mark : {"Contition_Go", "Contition_Stop"})
        View(*_dimensionCubeRoot)
            .SetText(condition + mark + "/DifficultyLabel", Format(Tables().String(kTextLevel), row._level));
    View(*_dimensionCubeRoot)
        .SetText(condition + "Contition_Stop/ConditionLabel",
                 Format(Tables().String(kTextNeedsHonour), HonourName(row._needHonor)));
}

void DimensionCubeScene::ShowRewards(const DesignCubeData& row, bool isCleared) {
    Node& grid = _dimensionCubeRoot->Find("RightInfo/Reward/ItemCard");
    View(*_dimensionCubeRoot).Show("RightInfo/Reward/First", !isCleared);
    View(*_dimensionCubeRoot).Show("RightInfo/Reward/Repeat", isCleared);
    const auto onHidden = WhileAlive([this] { OpenDropInfo(); });
    // A cleared cube shows its repeat rewards and the two hidden cards for random drops; one not
    // yet cleared shows the first-clear rewards alone.
    if (isCleared) {
        FillRewards(grid, row._rewardList, true, _itemToolTip.Get(), onHidden);
    } else {
        FillRewards(grid, row._firstRewardList, false, _itemToolTip.Get(), onHidden);
    }
}

void DimensionCubeScene::ShowMonster(const DesignCubeData& row) {
    Node& form = _dimensionCubeRoot->Find("LeftInfo/RigForm");
    form.DestroyChildren();
    // The first selection, before the front cube has opened, shows no figure and leaves the buttons as they are;
    // so does a guardian that the monsters do not know.
    if (_firstIn) return;
    ObjectRig* rig = ShowGuardian(form, _dimensionCubeRoot->Find<Widget>("LeftInfo/RigTarget"), row._monsterID);
    if (!rig) return;
    // Completion is kept per weekday, not per level, so a finished day shows the fallen guardian
    // and the revive button at all its levels.
    const bool isFinished = GameData::Instance()._dimensionCompleteList.Contains(row._dayOfWeek);
    form.SetScale(isFinished ? kTombScale : kGuardianScale);
    if (isFinished) rig->SetDeath(false, false);
    View(*_dimensionCubeRoot).Show("RightInfo/StartBtn", !isFinished);
    View(*_dimensionCubeRoot).Show("RightInfo/ResetBtn", isFinished);
}

void DimensionCubeScene::OnUpdate() { UpdateResetTime(); }

// Counts down to the next midnight of Util's current time: whole hours while more than an hour is
// left, then whole minutes.
void DimensionCubeScene::UpdateResetTime() {
    if (!_isMakeCube || !_resetTime || !_resetTimeDesc) return;
    const DateTime now = Util::GetCurrentTime();
    const TimeSpan left = now.Date().AddDays(1) - now;
    const bool inHours = left.TotalSeconds() > 3600;
    // The casts cut off the fraction: 5 h 30 min shows 5, and 40 min shows 40. For the comparison
    // minutes are stored as -2 - value, so 40 becomes -42. Hours are thus positive, minutes -2 or
    // lower, and -1 stays free for "nothing shown yet".
    const std::int64_t value =
        inHours ? static_cast<std::int64_t>(left.TotalHours()) : static_cast<std::int64_t>(left.TotalMinutes());
    // Every frame asks; the labels change only with the number.
    const std::int64_t shown = inHours ? value : -2 - value;
    if (shown == _shownResetValue) return;
    _shownResetValue = shown;
    _resetTime->SetText(std::to_string(value));
    _resetTimeDesc->SetText(Tables().String(inHours ? kTextHoursToReset : kTextMinutesToReset));
}

void DimensionCubeScene::MoveCube(bool isLeft) {
    if (!_isMakeCube) return;
    for (const auto& [day, rig] : _cubeRigList) {
        if (rig) rig->MovePosition(isLeft);
    }
}

// Closing hides the panel; opening selects the cube that arrived. Each weekday comes back at its
// last played level, or at 1 when the stored row is missing or belongs to another day.
void DimensionCubeScene::callBackCubeAnimationEnd(MoveEvent moveEvent, int dayOfWeek) {
    if (moveEvent == MoveEvent::Block_Out) return SetPanelOpen(false);
    const auto last = LastPlayedCube(dayOfWeek);
    _level = last && last->_dayOfWeek == dayOfWeek ? last->_level : 1;
    SelectCube(dayOfWeek);
}

// Wraps at both ends: with 10 levels, one up from 10 gives 1 and one down from 1 gives 10. With a
// single level the result equals _level and nothing is rebuilt.
void DimensionCubeScene::ChangeLevel(int step) {
    if (!_isMakeCube) return;
    const int most = TableManager::Get<DesignCube>().cubeMaxLevel();
    int level = _level + step;
    if (level > most) level = 1;
    if (level < 1) level = most;
    if (level == _level) return;
    _level = static_cast<std::int16_t>(level);
    SelectCube(_dayOfWeek);
}

// Works on the button's node name, so renaming a node in the prefab cuts it off from its action;
// unknown names do nothing.
void DimensionCubeScene::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") return SceneDirector::ChangeScene("World", Loading::Fade);
    if (name == "StartBtn" && _isMakeCube) return BattleStart();
    // "Left" brings the cube from the last place to the front.
    if (name == "Left") return MoveCube(false);
    if (name == "Right") return MoveCube(true);
    if (name == "LevelUp") return ChangeLevel(1);
    if (name == "LevelDown") return ChangeLevel(-1);
    if (name == "DropInfoBtn") return OpenDropInfo();
    if (name == "ResetBtn") return AskRevive();
}

void DimensionCubeScene::OpenDropInfo() {
    if (const auto row = _selectCubeInfo.Get(_level))
        Popups().Show<PopupDimensionCubeDropInfo>().InitPopup(row->_randomRewardList);
}

// The checks run from the firmest to the softest. A finished day or an unmet condition ends the
// attempt, while a lack of tickets only asks and can still go on to OpenParty.
void DimensionCubeScene::BattleStart() {
    const auto row = _selectCubeInfo.Get(_level);
    if (!row) return;
    const GameData& account = GameData::Instance();
    if (account._dimensionCompleteList.Contains(row->_dayOfWeek)) return void(MsgBox::Tell(kTextFinished));
    if (row->_level > 1) {
        const auto below = _selectCubeInfo.Get(row->_level - 1);
        // Above level 1 the row below must exist, or nothing starts.
        if (!below) return;
        if (!account.IsCubeClear(below->_id) && !HonourReaches(row->_needHonor))
            return ToastTop(LowHonourText(kTextLowHonour, row->_needHonor));
    }
    if (account._dimensionCubeAP < 1) return void(MsgBox::Ask(kTextNoTicket, WhileAlive([this] { OpenParty(); })));
    OpenParty();
}

// Looks the row up again instead of taking it from BattleStart, because it may run later, as the
// answer to the ticket question.
void DimensionCubeScene::OpenParty() {
    const auto row = _selectCubeInfo.Get(_level);
    if (!row) return;
    Popups().Show<PopupDimensionCubeBattle>().InitPopup(_dayOfWeek, _level, row->_monsterID, false, nullptr);
}

void DimensionCubeScene::AskRevive() {
    const auto row = _selectCubeInfo.Get(_level);
    if (!row) return;
    // Price and count belong to the selected weekday, not to a level; the name shown comes from
    // the selected level's row.
    const int price = GameData::Instance().GetDimensionRevivePrice(_dayOfWeek);
    const int revives = GameData::Instance().GetDimensionReviveCount(_dayOfWeek);
    Popups()
        .Show<PopupBuySell>()
        .InitPopup(PopupBuySell::eType::DimensionCubeRevive, price, CurrencyId::kEventCash,
                   Format(Tables().String(kTextRevive), Tables().String(row->_name), revives))
        .OnConfirm(WhileAlive([this] { OnDimensionCubeRevive(); }));
}

// Runs on confirmation, so time and price are read afresh rather than taken from when the popup
// opened.
void DimensionCubeScene::OnDimensionCubeRevive() {
    const DateTime now = Util::GetCurrentTime();
    // At 23:51 nine minutes are left and the revive is refused; at exactly 23:50 the ten minutes
    // are not below the limit and it goes through.
    if (now.Date().AddDays(1) - now < TimeSpan::FromMinutes(kRevivesCutMinutes))
        return void(MsgBox::Tell(kTextTooLate));
    const GameData& account = GameData::Instance();
    const int price = account.GetDimensionRevivePrice(_dayOfWeek);
    // The two balances count together: 30 of one and 20 of the other cover a price of 50.
    if (account._cash() + account._eventCash() < price) {
        MsgBox::Ask(Texts::kGemsShort, [] { PopupQuickShopList::QuickShop(CurrencyId::kEventCash); });
        return;
    }
    // A local copy lets the request carry the day without capturing the scene.
    const int day = _dayOfWeek;
    SendRequest<WWWReviveDimensionCube>([day](auto& input) { input._dayOfWeek = day; });
}

// Selecting again swaps the revive button for the start button once the day is off the completed
// list. The popup takes its guardian from level 1, whichever level is selected.
void DimensionCubeScene::OnRevived(int dayOfWeek) {
    SelectCube(dayOfWeek);
    if (const auto first = Tables().GetCubeList(dayOfWeek).Get(1))
        Popups().Show<PopupDimensionCubeRivive>().InitPopup(first->_monsterID);
}

bool DimensionCubeScene::AndroidBackButton() {
    // Goes through the close button itself, so the back key and a click share one path.
    Message(_dimensionCubeRoot->Find<Button>("TopInfo/Close"));
    return true;
}

bool DimensionCubeScene::BackKeyFadesIntoChain() const {
    // Names the same target and loading type as the "Close" branch of Message; the two have to
    // change together.
    return SceneDirector::FadesIntoChain("World", SceneDirector::LoadingType::Fade);
}

void DimensionCubeScene::CheckEffect() {
    QueueCubeEffects(_effects);
    _effects.PlayNextIn(kCheckEffectDelay);
}

void DimensionCubeScene::NextShowEffect() { _effects.AfterPopup(); }

// Needs no place tables, as this scene has no carousel. Its root takes the same node name as the
// weekday scene's, although the prefab is another.
void DimensionEventCubeScene::InitScene() {
    _effects.Bind(*this, &PlayCubeEffect<ShowEffect>);
    Node& root = Instantiate("DimensionCube/Prefab_DimensionEventCubeScene", &Root());
    root.SetName("DimensionCubeScene");
    _dimensionCubeRoot = root;
    Button::RouteAll(root, this, &DimensionEventCubeScene::Message);
}

void DimensionEventCubeScene::EnterScene() {
    SoundManager::Instance().PlayBGM(Sound::BGM___BG_Barren_Boss_LOOP_Cube);
    MakeCube();
    Delay(kCheckEffectDelay, &DimensionEventCubeScene::CheckEffect);
    Tutorial::CheckTutorial(TutorialGroup::DimensionCube_First);
}

// A last played level of 0 means none yet and starts at 1. The list is fetched once here, since
// there is no weekday to change it; later selections change only _level.
void DimensionEventCubeScene::MakeCube() {
    const std::int16_t last = GameData::Instance()._dimensionEventCubeLastPlayLevel;
    _level = last == 0 ? 1 : last;
    _selectCubeInfo = Tables().GetEventCubeList();
    SelectCube();
}

// Redraws the panel for _level, for locked levels too, so the player can look at one before it
// opens. Without a row at that level everything stays as it was.
void DimensionEventCubeScene::SelectCube() {
    const auto found = _selectCubeInfo.Get(_level);
    if (!found) return;
    const DesignEventCubeData& row = *found;
    const std::string root;
    Node& ticket = _dimensionCubeRoot->Find(root + "TopInfo/TicketPosition");
    // One counter, shown again for each level: a buy button reports to the first counter on the node, so a counter
    // added beside it would never be heard.
    ticket.DestroyChildren();
    ticket.GetOrAdd<AutoCurrency>().init(AutoCurrency::eAnchors::AnchorsOff, AutoCurrency::eTime::TimeOff,
                                         AutoCurrency::eBuy::BuyOn, AutoCurrency::eTicket::cube, row._needItemType);
    View(*_dimensionCubeRoot).SetText(root + "RightInfo/RightTopInfo/Title/CubeLabel", Tables().String(row._name));
    View(*_dimensionCubeRoot).SetText(root + "RightInfo/Desc", Tables().String(row._desc));
    FillRewards(_dimensionCubeRoot->Find(root + "RightInfo/Reward/ItemCard"), row._rewardList, true, nullptr,
                WhileAlive([this] {
                    if (const auto cube = _selectCubeInfo.Get(_level))
                        Popups().Show<PopupDimensionCubeDropInfo>().InitPopup(cube->_randomRewardList);
                }));
    AttachChoose(_dimensionCubeRoot->Find(root + "LeftInfo/SelectInfo"), 3);
    // The event's dates are read from level 1 whichever level is selected, so the countdown stays
    // the same while browsing.
    const auto first = Tables().GetEventCubeLevel(1);
    if (Node* dday = _dimensionCubeRoot->TryFind(root + "TopInfo/EventDday")) {
        const bool isEvent = first && first->IsEvent();
        dday->SetActive(isEvent);
        if (isEvent)
            UpdateRemainTimeLabel::Add(dday->Find("Image_Event/Day"), first->_endDate,
                                       UpdateRemainTimeLabel::LanguageType::Days);
    }
    // One level past the last is open: with 3 as the last level, 4 can be played and 5 is locked.
    // With 0, level 1 is open.
    const bool isLocked = GameData::Instance()._dimensionEventCubeLastLevel + 1 < _level;
    View(*_dimensionCubeRoot).SetText(root + "LeftInfo/SelectInfo/CubeName", Tables().String(row._name));
    View(*_dimensionCubeRoot).Show(root + "LeftInfo/Close", isLocked);
    View(*_dimensionCubeRoot).SetColor(root + "RightInfo/RightTopInfo/Condition/Background", row._levelColor);
    View(*_dimensionCubeRoot)
        .SetText(root + "RightInfo/RightTopInfo/Condition/DifficultyLabel", Tables().String(row._levelName));
    View(*_dimensionCubeRoot)
        .SetText(root + "RightInfo/RightTopInfo/Condition/ConditionLabel",
                 row._needHonor != 0 ? Format(Tables().String(kTextNeedsHonour), HonourName(row._needHonor))
                                     : Tables().String(kTextNoHonourNeeded));
    View(*_dimensionCubeRoot).Show(root + "RightInfo/StartBtn", !isLocked);
    View(*_dimensionCubeRoot).Show(root + "RightInfo/CloseLabel", isLocked);
    if (isLocked) {
        // The label names this level's guardian and the level below. A missing row leaves its part
        // of the text empty.
        const auto monster = TableManager::Get<DesignMonster>().GetMonster().Get(row._monsterID);
        const auto below = Tables().GetEventCubeLevel(_level - 1);
        View(*_dimensionCubeRoot)
            .SetText(root + "RightInfo/CloseLabel",
                     Format(Tables().String(kTextLocked), monster ? Tables().String(monster->_name) : "",
                            below ? Tables().String(below->_levelName) : ""));
    }
    Node& form = _dimensionCubeRoot->Find(root + "LeftInfo/RigForm");
    ShowGuardian(form, _dimensionCubeRoot->Find<Widget>(root + "LeftInfo/RigTarget"), row._monsterID);
    if (const auto monster = TableManager::Get<DesignMonster>().GetMonster().Get(row._monsterID)) {
        // A negative _uiScale means the monster sets none and takes the configured default; zero
        // and above are used as they stand.
        const float scale =
            monster->_uiScale < 0 ? TableManager::GameConfig<double>("monster_defaultUIscale") : monster->_uiScale;
        form.SetScale({scale, scale, 1});
    }
}

// Wraps like the weekday cubes' version, but over the event's own highest level. Locked levels are
// not skipped.
void DimensionEventCubeScene::ChangeLevel(int step) {
    const int most = TableManager::Get<DesignEventCube>().eventCubeMaxLevel();
    int level = _level + step;
    if (level > most) level = 1;
    if (level < 1) level = most;
    if (level == _level) return;
    _level = static_cast<std::int16_t>(level);
    SelectCube();
}

void DimensionEventCubeScene::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") return SceneDirector::ChangeScene("World", Loading::Fade);
    if (name == "StartBtn") return BattleStart();
    if (name == "LevelUp") return ChangeLevel(1);
    if (name == "LevelDown") return ChangeLevel(-1);
    if (name == "DropInfoBtn") {
        if (const auto cube = _selectCubeInfo.Get(_level))
            Popups().Show<PopupDimensionCubeDropInfo>().InitPopup(cube->_randomRewardList);
    }
}

// Tests honour first, then tickets. Unlike the weekday cubes, a missing ticket ends the attempt
// here: the player is offered the quick shop if it sells that ticket, or just told.
void DimensionEventCubeScene::BattleStart() {
    const auto row = _selectCubeInfo.Get(_level);
    if (!row) return;
    if (row->_needHonor > 0 && !HonourReaches(row->_needHonor))
        return ToastTop(LowHonourText(kTextEventLowHonour, row->_needHonor));
    const auto& points = GameData::Instance()._dimensionEventCubeAP;
    // No points record counts the same as an empty one.
    if (!points || points->_apCount < 1) {
        // Copied out of the row so that the lambda holds a plain number and depends on neither the
        // row nor the scene.
        const int ticket = row->_needItemType;
        if (PopupQuickShopList::isQuickShop(ticket)) {
            MsgBox::Ask(Texts::kBuyTicket, [ticket] { PopupQuickShopList::QuickShop(ticket); });
        } else {
            ToastTop(kTextNoEventTicket);
        }
        return;
    }
    // The event has no weekday, so Monday merely fills that argument. The weekday scene passes
    // false and null where this one passes true and its row.
    Popups().Show<PopupDimensionCubeBattle>().InitPopup(kMonday, _level, row->_monsterID, true, row);
}

bool DimensionEventCubeScene::AndroidBackButton() {
    Message(_dimensionCubeRoot->Find<Button>("TopInfo/Close"));
    return true;
}

bool DimensionEventCubeScene::BackKeyFadesIntoChain() const {
    return SceneDirector::FadesIntoChain("World", SceneDirector::LoadingType::Fade);
}

void DimensionEventCubeScene::CheckEffect() {
    QueueCubeEffects(_effects);
    _effects.PlayNextIn(kCheckEffectDelay);
}

// Moves the queue on first, then looks for a story. The row is that of the account's last level,
// not the one selected on the panel; a _scenarioAfter of 0 means the level has no story.
void DimensionEventCubeScene::NextShowEffect() {
    _effects.AfterPopup();
    const auto row = Tables().GetEventCubeLevel(GameData::Instance()._dimensionEventCubeLastLevel);
    if (row && row->_scenarioAfter > 0) Scenario::CheckScenario(row->_scenarioAfter, row->_monsterID);
}
