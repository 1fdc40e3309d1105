/*
 * Plays the reveal of a pull as a chain of clips on one skeleton track. StartGatcha reads the
 * results from GameData, keeps them for the popup and lets ChooseEffect pick the sequence. From
 * there PlayOnce names the method that runs when its clip ends, and that method loops an idle clip
 * and records in `_step` which stage waits. A press of "Touch" makes NextStep play the opening
 * clip for that step and sequence, until CompleteAnimation shows the result popup. The clip names,
 * the steps and the handlers depend on one another, so a change to one sequence has to be followed
 * through all of them.
 */
#include "features/gacha/gatcha_scene.h"

#include "app/scene_director.h"
#include "app/sound/sound_manager.h"
#include "design/core/heroes/design_character_job.h"
#include "features/gacha/popup_item_gacha_reward.h"
#include "features/heroes/popup_character_10_gacha_result.h"
#include "model/character.h"
#include "model/item.h"
#include "net/content/res_manager.h"
#include "platform/animation/skeleton.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/rewards.h"
#include "ui/motion/animation_widgets.h"
#include "ui/popup/popup_manager.h"

REGISTER_SCENE("Gatcha", GatchaScene);
REGISTER_COMPONENT(CompCharacterGachaShaking);

Handle<Shaking> GatchaScene::_shaking;

namespace {

constexpr float kShakeTime = 0.2f;
constexpr float kShakeAmount = 20;
constexpr float kShakerLife = 1;
constexpr float kStartDelay = 0.1f;
constexpr float kSkipDelay = 1;
constexpr float kTouchDelay = 0.1f;
// The lowest job grade that counts as a master; higher grades count too.
constexpr int kMasterJobGrade = 4;
constexpr int kTrack = 0;

using EffectState = GatchaScene::EffectState;

}  // namespace

// One chance-up state decides for the whole pull, the first above 0: states 0, 3, 4 give ChanceUp,
// because 3 is found before 4. `isMaster` matters only when that state names no sequence of its
// own.
GatchaScene::EffectState GatchaScene::ChooseEffect(const List<int>& chanceUpStates, bool isMaster) {
    const int chanceUp = chanceUpStates.Find([](int state) { return state > 0; });
    switch (chanceUp) {
    case 1: return EffectState::PickUpFailed;
    case 2: return EffectState::PickUpNormalMaster;
    case 3: return EffectState::ChanceUp;
    case 4: return EffectState::PickUpMasterMaster;
    default: return isMaster ? EffectState::Master : EffectState::Normal;
    }
}

void GatchaScene::InitScene() {
    Node& root = Instantiate("Gatcha/Gatcha_Scene", &Root());
    root.SetName("GatchaScene");
    _gatchaRoot = root;
    Node& touch = Instantiate("Popup/Prefab_GatchaTouch", &Root());
    touch.SetActive(false);
    _touchText = touch;
    SceneDirector::BuildButtonMessage(root, this, &GatchaScene::Message);
}

void GatchaScene::EnterScene() {
    SoundManager::Instance().PauseSound();
    // Kept in the static handle so that CompCharacterGachaShaking can reach it without knowing the
    // scene.
    _shaking = Root().GetOrAdd<Shaking>();
    Node& animation = _gatchaRoot->Find("Animation");
    Skeleton& skeleton = animation.Get<Skeleton>();
    skeleton.Load(ResManager::GetSkeletonDataAsset("FxData/gatcha/", "Gatcha"));
    // The one completion handler hands each play's end to whoever that play named.
    skeleton.OnComplete(*this, [this](const std::string&) {
        // The handler is taken out before it runs, because it may call PlayOnce and set the next
        // one; clearing afterwards would wipe that out. With no handler set, as during an idle
        // loop, a completion does nothing.
        const auto handler = std::exchange(_onComplete, nullptr);
        if (handler) (this->*handler)();
    });
    animation.GetOrAdd<RigSoundAttach>();
    // Hidden until StartGatcha, which shows it again after the start delay.
    animation.SetActive(false);
    Delay(kStartDelay, &GatchaScene::StartGatcha);
}

Skeleton& GatchaScene::Animation() const { return _gatchaRoot->Find<Skeleton>("Animation"); }

void GatchaScene::PlayOnce(std::string_view animation, void (GatchaScene::*handler)()) {
    _onComplete = handler;
    Animation().SetAnimation(kTrack, animation, false);
}

void GatchaScene::Loop(std::string_view animation) { Animation().SetAnimation(kTrack, animation, true); }

void GatchaScene::StartGatcha() {
    _gatchaRoot->Find("Animation").SetActive(true);
    Animation().ClearTrack(kTrack);
    const GameData& account = GameData::Instance();
    List<int> chanceUp;
    bool isMaster = false;
    if (account._isItemGacha) {
        for (const auto& row : account._gachaResultListForItem) {
            auto item = MakeShared<Item>();
            item->_designId = row->_itemId;
            item->_count = row->_itemCount;
            // The display items are built from the answer's rows, not looked up in the inventory
            // as the heroes are.
            item->_isCondition = true;
            _resultListForItem.Add(item);
            chanceUp.Add(row->_chanceUpState);
        }
    } else {
        for (const auto& [idx, row] : account._gachaResultList) {
            // The pull's answer added every hero to the roster before it entered this scene.
            const auto hero = Inventory::Instance().GetCharacterData(idx);
            _resultList.Add(hero);
            chanceUp.Add(row->_chanceUpState);
            const auto job = hero->getDesignCharacterJob();
            // One hero of master grade is enough for the whole pull.
            if (job && job->_jobGrade >= kMasterJobGrade) isMaster = true;
        }
    }
    // An item pull without a chance-up plays the master's sequence.
    if (account._isItemGacha) isMaster = !chanceUp.Any([](int state) { return state > 0; });
    _effectState = ChooseEffect(chanceUp, isMaster);
    // The opening clip and its handler fix how many touches follow. Normal, Master and
    // PickUpFailed go through WaitTouchAnimation and need one. ChanceUp and PickUpMasterMaster
    // need two, PickUpNormalMaster three: start, idle, open, rewind2, idle2, open2, rewind3,
    // idle3, open3.
    switch (_effectState) {
    case EffectState::PickUpFailed: PlayOnce("start3", &GatchaScene::WaitTouchAnimation); break;
    case EffectState::PickUpNormalMaster:
    case EffectState::ChanceUp: PlayOnce("start", &GatchaScene::ChanceUpWaitTouchAnimation); break;
    case EffectState::PickUpMasterMaster: PlayOnce("start2", &GatchaScene::ChanceUpWaitTouchAnimation); break;
    case EffectState::Master: PlayOnce("start2", &GatchaScene::WaitTouchAnimation); break;
    default: PlayOnce("start", &GatchaScene::WaitTouchAnimation); break;
    }
    Delay(kSkipDelay, &GatchaScene::ShowSkip);
}

void GatchaScene::ShowSkip() { View(*_gatchaRoot).Show("Skip", true); }
void GatchaScene::HideSkip() { View(*_gatchaRoot).Hide("Skip"); }

void GatchaScene::ShowTouch() {
    // Skip gives way to the touch, since an idle loop has no end to hurry to.
    HideSkip();
    _touchText->SetActive(true);
    View(*_gatchaRoot).Show("Touch", true);
}

void GatchaScene::HideTouch() {
    _touchText->SetActive(false);
    View(*_gatchaRoot).Hide("Touch");
}

// `_step` is set before the button appears, so a press finds the right stage.
void GatchaScene::WaitForTouch(int step) {
    _step = step;
    Delay(kTouchDelay, &GatchaScene::ShowTouch);
}

// Step 1, for the sequences with a single opening. The idle clip has the same number as the start
// clip before it: "start3" leads to "idle3".
void GatchaScene::WaitTouchAnimation() {
    Animation().ClearTrack(kTrack);
    Loop(_effectState == EffectState::Master ? "idle2" : _effectState == EffectState::PickUpFailed ? "idle3" : "idle");
    WaitForTouch(1);
}

void GatchaScene::ChanceUpWaitTouchAnimation() {
    Animation().ClearTrack(kTrack);
    Loop(_effectState == EffectState::PickUpMasterMaster ? "idle2" : "idle");
    WaitForTouch(2);
}

// The first opening of a chance-up is taken back, and the animation rises one level: from "open"
// to "rewind2", or from "open2" to "rewind3" for PickUpMasterMaster.
void GatchaScene::ChanceUpWaitTouchAnimation2PrevRewind() {
    Animation().ClearTrack(kTrack);
    PlayOnce(_effectState == EffectState::PickUpMasterMaster ? "rewind3" : "rewind2",
             &GatchaScene::ChanceUpWaitTouchAnimation2);
}

void GatchaScene::ChanceUpWaitTouchAnimation2() {
    Animation().ClearTrack(kTrack);
    Loop(_effectState == EffectState::PickUpMasterMaster ? "idle3" : "idle2");
    WaitForTouch(3);
}

// Step 3 leads here for PickUpNormalMaster alone, as the other two chance-up sequences finish
// there. With another state the track would be cleared and no clip would follow.
void GatchaScene::ChanceUpWaitTouchAnimation3PrevRewind() {
    Animation().ClearTrack(kTrack);
    if (_effectState == EffectState::PickUpNormalMaster) PlayOnce("rewind3", &GatchaScene::ChanceUpWaitTouchAnimation3);
}

void GatchaScene::ChanceUpWaitTouchAnimation3() {
    Animation().ClearTrack(kTrack);
    if (_effectState == EffectState::PickUpNormalMaster) Loop("idle3");
    WaitForTouch(4);
}

void GatchaScene::CompleteAnimation() {
    Animation().ClearTrack(kTrack);
    ShowResultPopup();
}

// Chooses by the waiting step first and by the sequence second. A step of 0, before any stage
// waits, does nothing beyond clearing the track.
void GatchaScene::NextStep() {
    Animation().ClearTrack(kTrack);
    const EffectState state = _effectState;
    switch (_step) {
    case 1:
        return PlayOnce(state == EffectState::Master         ? "open2"
                        : state == EffectState::PickUpFailed ? "open3"
                                                             : "open",
                        &GatchaScene::CompleteAnimation);
    case 2:
        return PlayOnce(state == EffectState::PickUpMasterMaster ? "open2" : "open",
                        &GatchaScene::ChanceUpWaitTouchAnimation2PrevRewind);
    case 3:
        if (state == EffectState::PickUpMasterMaster) return PlayOnce("open3", &GatchaScene::CompleteAnimation);
        if (state == EffectState::ChanceUp) return PlayOnce("open2", &GatchaScene::CompleteAnimation);
        // PickUpNormalMaster is what remains here, the one sequence with a fourth step.
        return PlayOnce("open2", &GatchaScene::ChanceUpWaitTouchAnimation3PrevRewind);
    case 4: return PlayOnce("open3", &GatchaScene::CompleteAnimation);
    default: return;
    }
}

void GatchaScene::ShowResultPopup() {
    HideSkip();
    HideTouch();
    if (GameData::Instance()._isItemGacha)
        return Popups().Show<PopupItemGachaResult>(PopupAnimation::None, false).InitPopup(_resultListForItem);
    // One hero and several heroes have popups of their own. An empty hero list opens none.
    if (_resultList.Count() == 1)
        return Popups().Show<PopupCharacterGachaResult>(PopupAnimation::None, false).InitPopup(_resultList.front());
    if (_resultList.Count() > 1)
        return Popups().Show<PopupCharacter10GachaResult>(PopupAnimation::None, false).InitPopup(_resultList);
}

void GatchaScene::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Touch") {
        NextStep();
        // Hiding the button at once keeps a second press from restarting the same step, since
        // `_step` does not change until the next wait.
        HideTouch();
    } else if (name == "Skip") {
        Skeleton& skeleton = Animation();
        const std::string& playing = skeleton.AnimationName(kTrack);
        // A cleared track has no clip name, and the length below can only be read from a clip that
        // the skeleton has.
        if (playing.empty() || !skeleton.HasAnimation(playing)) return;
        // Just short of its end, so that the next frame completes it and the stage that follows begins.
        const float length = skeleton.GetRig()->GetModel().animations.Get(playing)->length;
        skeleton.SetTrackTime(kTrack, std::nextafter(length, 0.0f));
    }
}

void CompCharacterGachaShaking::OnStart() {
    // Without a scene that has set the handle there is nothing to shake.
    if (!GatchaScene::_shaking) return;
    GatchaScene::_shaking->StartShaking(kShakeTime, kShakeAmount);
    // The component outlives the shake, 1 against 0.2, before it removes itself.
    Delay(kShakerLife, &CompCharacterGachaShaking::DestorySelf);
}
