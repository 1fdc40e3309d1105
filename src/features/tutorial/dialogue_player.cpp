/*
 * Plays a numbered list of dialogue steps on an overlay, for a subclass that supplies the style
 * and the ending. Begin builds the overlay and calls Next, which takes the step after _curStep,
 * renews what is shown and sets the lock and the touch guard. From there OnUpdate calls Next when
 * the overlay is touched, while a locked step waits for a call from outside. When there is no
 * further step, or the player confirms Skip, End runs after a short delay.
 */
#include "features/tutorial/dialogue_player.h"

#include "app/scene_director.h"
#include "design/table_manager.h"
#include "features/tutorial/tutorial_action.h"
#include "net/content/res_manager.h"
#include "platform/animation/clip.h"
#include "ui/messages/msg_box.h"
#include "ui/rigs/render_queue.h"

namespace {

/// Above the popups and below the message boxes.
constexpr int kOverlayDepth = 15000;
constexpr int kSpeakerDepthOffset = 3;
constexpr float kEndDelay = 0.01f;
constexpr float kTouchGuardSeconds = 0.2f;
constexpr std::string_view kIdle = "idle";

/// The overlay's children that a step uses; "" for none.
struct Side {
    std::string_view textBox;
    std::string_view portrait;
};

// A position not listed gives two empty names, and the step then shows neither text nor portrait.
// An empty portrait also means no animated speaker: Next clears it even if the step names a rig.
Side SideOf(const DialogueStep& step) {
    using enum DialogueStep::CharacterPosition;
    switch (step._characterPosition) {
    case Left:
    case MonsterLeft: return {"Left", "LeftCharacter"};
    case Right:
    case BossRight:
    case MonsterRight: return {"Right", "RightCharacter"};
    case Nothing: return {"Nothing", ""};
    default: return {};
    }
}

struct Heights {
    float portrait;
    float textBox;
    float speaker;
};

std::optional<Heights> HeightsOf(const DialogueStep& step) {
    using enum DialogueStep::DescLocation;
    switch (step._descLocation) {
    case Top: return Heights{100, 231, -158};
    case Center: return Heights{0, 0, -258};
    case Bottom: return Heights{-172, -231, -430};
    default: return std::nullopt;
    }
}

// Destroys at once, because order matters: a template's TutorialAction disarms in OnDestroy, and
// that has to happen before the next template arms its own, or the old one would switch off the
// button tracking the new one has just turned on.
void DestroyChildrenNow(const Node& parent) {
    for (Node* child : parent.Children()) child->DestroyNow();
}

}  // namespace

bool DialoguePlayer::IsTestScene() { return SceneDirector::IsScene("Test"); }

void DialoguePlayer::Begin() {
    // An End still pending from the group before would otherwise cut the new one short.
    CancelAllDelayed();
    DestroyChildrenNow(GetNode());
    _curRigData.clear();
    _curSkinData.clear();
    _curStep = 0;
    _isLock = true;
    if (_steps.Count() > 0) {
        _overlay = Instantiate(Format("{0}Overlay", _style.folder), &GetNode());
        _overlay->SetName(std::string(_style.overlayName));
        Panel::Raise(*_overlay, kOverlayDepth);
        SceneDirector::BuildButtonMessage(*_overlay, this, &DialoguePlayer::Message);
    }
    Next();
}

void DialoguePlayer::Next() {
    // A template's action disarms itself as it goes.
    if (_overlay) DestroyChildrenNow(_overlay->Find("TemplateRoot"));
    // Steps are looked up by number, from 1 and without gaps: with steps 1, 2 and 4, the lookup of
    // 3 finds nothing and the dialogue ends after 2.
    const Shared<DialogueStep> step = _steps.Get(_curStep + 1);
    if (!step) return Delay(kEndDelay, &DialoguePlayer::End);
    ++_curStep;

    const View overlay(*_overlay);
    for (const char* name : {"Left", "Right", "Nothing", "LeftCharacter", "RightCharacter"}) overlay.Hide(name);
    const Node* stepTemplate = ShowTemplate(*step);
    const std::string_view portrait = SideOf(*step).portrait;
    if (!portrait.empty()) ShowPortrait(*step, _overlay->Find<Sprite>(portrait));
    if (portrait.empty() || step->_rigData.empty()) {
        ClearSpeaker();
    } else {
        ShowSpeaker(*step, stepTemplate);
        PlaceSpeaker(*step);
    }
    ShowText(*step);

    // Skip is moved out of view, not hidden. Scenario also names it as speakerAbove, the widget
    // its speakers are drawn over, so it stays active for that.
    _overlay->Find("Skip").SetPosition(step->_isSkip ? Vec3{582, 326, 0} : Vec3{2000, 2000, 0});
    overlay.Show("TouchScreen", step->_isTouchScreen);
    overlay.Show("Background", step->_isBackground);
    // A template with a TutorialAction waits for a real button below. The lock keeps OnUpdate from
    // advancing, and the disabled touch box lets the press through to that button.
    _isLock = stepTemplate && stepTemplate->TryGet<TutorialAction>();
    _overlay->Get<TouchBox>().SetEnabled(!_isLock);
    if (!step->_animation.empty()) _overlay->Get<ClipPlayer>().Play(step->_animation);
    _touchTime = kTouchGuardSeconds;
}

Node* DialoguePlayer::ShowTemplate(const DialogueStep& step) {
    if (step._prefab.empty()) return nullptr;
    Node& built = Instantiate(Format("{0}{1}", _style.folder, step._prefab), &_overlay->Find("TemplateRoot"));
    if (auto* action = built.TryGet<TutorialAction>()) action->Action(true);
    return &built;
}

void DialoguePlayer::ShowText(const DialogueStep& step) {
    const Side side = SideOf(step);
    if (side.textBox.empty() || step._descLocation == DialogueStep::DescLocation::None) return;
    Node& box = View(*_overlay).Show(side.textBox);
    View(box).SetText("Message", Tables().String(step._languageID));
    if (!side.portrait.empty()) View(box).SetText("Name", Tables().String(step._name));
    if (const auto heights = HeightsOf(step)) box.SetPosition({0, heights->textBox, 0});
}

void DialoguePlayer::ShowPortrait(const DialogueStep& step, Sprite& slot) {
    if (step._characterImage.empty()) return;
    slot.SetActive(true);
    slot.SetSprite(step._characterImage);
    slot.SetEnabled(step._rigData.empty());
    if (const auto heights = HeightsOf(step)) slot.GetNode().SetY(heights->portrait);
}

void DialoguePlayer::ShowSpeaker(const DialogueStep& step, const Node* stepTemplate) {
    // A step with a template of its own speaks through the template's figure and leaves the anchor's speaker as it is.
    Skeleton* speaker = nullptr;
    if (stepTemplate) {
        speaker = stepTemplate->TryGetInChildren<Skeleton>();
        if (!speaker) return;
    } else {
        if (_curRigData == step._rigData) speaker = _overlay->Find("RigRoot").TryGetInChildren<Skeleton>();
        if (!speaker) speaker = &BuildSpeaker(step);
    }

    const bool isNew = speaker != _curRig.Get();
    const bool hasNewSkin = std::exchange(_curSkinData, step._characterSkin) != step._characterSkin;
    _curRig = *speaker;
    speaker->SetSkin(step._characterSkin.empty() ? "normal" : step._characterSkin);
    speaker->GetNode().GetOrAdd<TargetRenderQChanger>().SetTarget(_overlay->Find<Widget>(_style.speakerAbove),
                                                                  kSpeakerDepthOffset);
    if (isNew) speaker->OnComplete(*this, [this](const std::string& finished) { CompleteRig(finished); });

    // A return to idle left over from the step before would otherwise replace the animation set
    // below.
    CancelDelayed(&DialoguePlayer::ClearRigAnimation);
    const std::string_view animation = step._rigAnimation.empty() ? kIdle : step._rigAnimation;
    // The running animation is left alone when speaker, skin and name are unchanged, so an idle
    // loop does not restart with each line of text. An animation other than idle plays once, and
    // CompleteRig then leads back to idle.
    if (isNew || hasNewSkin || speaker->AnimationName() != animation) {
        speaker->SetAnimation(0, animation, animation == kIdle);
    }
}

Skeleton& DialoguePlayer::BuildSpeaker(const DialogueStep& step) {
    ClearSpeaker();
    Skeleton& speaker = Instantiate("NPC/Speaker", &_overlay->Find("RigRoot")).Get<Skeleton>();
    speaker.Load(ResManager::GetSkeletonDataAsset(step._rigFolder, step._rigData));
    _curRigData = step._rigData;
    OnNewSpeaker(step);
    return speaker;
}

void DialoguePlayer::PlaceSpeaker(const DialogueStep& step) {
    Node& anchor = _overlay->Find("RigRoot");
    // The reset holds for steps without a known height. Otherwise Right at Bottom with a scale of
    // 2 gives position (520, -430) and scale (-2, 2), the minus sign mirroring the figure. The
    // boss and monster positions use fixed heights.
    anchor.SetPosition({});
    anchor.SetScale(1);
    const auto heights = HeightsOf(step);
    if (!heights) return;

    const auto place = [&](float x, float y, bool isMirrored) {
        anchor.SetPosition({x, y, 0});
        anchor.SetScale({isMirrored ? -step._characterScale : step._characterScale, step._characterScale, 1});
    };
    using enum DialogueStep::CharacterPosition;
    switch (step._characterPosition) {
    case Left: return place(-520, heights->speaker, false);
    case Right: return place(520, heights->speaker, true);
    case BossRight: return place(490, -350, false);
    case MonsterRight: return place(498, -195, false);
    case MonsterLeft: return place(-498, -195, true);
    default: return;
    }
}

void DialoguePlayer::ClearSpeaker() {
    DestroyChildrenNow(_overlay->Find("RigRoot"));
    _curRig = {};
    _curRigData.clear();
    _curSkinData.clear();
}

void DialoguePlayer::CompleteRig(const std::string& animation) {
    if (animation != kIdle) Delay(_style.idleDelay, &DialoguePlayer::ClearRigAnimation);
}

void DialoguePlayer::ClearRigAnimation() {
    if (_curRig) _curRig->SetAnimation(0, kIdle, true);
}

void DialoguePlayer::OnUpdate() {
    if (_isLock) return;
    // With 0.2 seconds left and frames of 0.1, two updates are used up and the third is the first
    // to look at touches. A touch that ends in that time is lost, not kept for later.
    if (_touchTime > 0) {
        _touchTime = std::max(_touchTime - Time().delta, 0.0f);
        return;
    }
    const List<Touch>& touches = InputState::Instance().Touches();
    const bool hasTouchEnded = !touches.empty() && touches[0].phase == Touch::Phase::Ended;
    if (hasTouchEnded && Pointer::Instance().LastHit() == _overlay.Get()) Next();
}

void DialoguePlayer::Message(Button& button) {
    if (button.Name() != "Skip") return;
    // A confirmed skip leads to the same End as the last step, so a skipped dialogue is treated
    // like one played through. The answer comes later, when this player may be gone, hence
    // WhileAlive.
    MsgBox::Ask(_style.skipQuestion, WhileAlive([this] { Delay(_style.skipDelay, &DialoguePlayer::End); }));
}
