/*
 * Switches the bar between the normal and the quick expedition, starts a series of quick runs and
 * plays the effect that accompanies it. The mode is a flag in GameData that changes only when the
 * change effect completes. A press passes PressQuickExpedition, perhaps a warning popup, and
 * OnExpeditionQuick, which checks and sends the request. The run effect then goes from "in"
 * through "loop" to "out", where the report opens, and its end closes the waiting popup.
 */
#include "app/sound/sound_manager.h"
#include "design/table_manager.h"
#include "features/tutorial/tutorial.h"
#include "features/world/honor_gate.h"
#include "features/world/menu/global_menu.h"
#include "features/world/world_links.h"
#include "foundation/option.h"
#include "foundation/texts.h"
#include "platform/animation/skeleton.h"
#include "state/game_data.h"
#include "ui/common/popup_interaction_wait.h"
#include "ui/controls/one_shot_effect.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

void GlobalMenu::UpdateExpeditionQuick() {
    const bool isVisit = GameData::Instance().IsExpedition();
    Show("Background/ExpeditionChange", !isVisit && HonorGate::IsOpen("MENUOPEN_QUICKVISIT"));
    // On a visit only the change button is hidden; the two expedition buttons stay as they are.
    if (isVisit) return;
    Show("Background/ExpeditionChange/Tutorial", !Tutorial::IsTutorialComplete(TutorialGroup::ExpeditionQuick));
    ShowExpeditionMode();
}

// Shows one of the two buttons according to the account's mode. The repeat count is written only
// where it is visible.
void GlobalMenu::ShowExpeditionMode() {
    constexpr int kTextQuickTimes = 66544;
    const bool isQuick = GameData::Instance()._isQuickExpedition;
    Show("Background/Expedition", !isQuick);
    Show("Background/QuickExpedition", isQuick);
    if (isQuick) {
        SetText("Background/QuickExpedition",
                Format(Tables().String(kTextQuickTimes), Option::LoadExpeditionQuickRepeat()));
    }
}

void GlobalMenu::ChangeExpeditionMode() {
    if (_showFxExpeditionChange) return;
    // Until its tutorial has been done, the button only offers the tutorial, even when another one runs.
    if (!Tutorial::IsTutorialComplete(TutorialGroup::ExpeditionQuick))
        return StartTutorial(TutorialGroup::ExpeditionQuick, "Background/ExpeditionChange/Tutorial");
    ShowFxExpeditionChange(!GameData::Instance()._isQuickExpedition);
}

void GlobalMenu::ShowFxExpeditionChange(bool isQuick) {
    constexpr int kAboveTheBar = 2;
    // While this is set, ChangeExpeditionMode, PressQuickExpedition and the normal "Expedition"
    // press all do nothing. Both buttons stay hidden until the effect completes.
    _showFxExpeditionChange = true;
    Hide("Background/Expedition");
    Hide("Background/QuickExpedition");
    auto& bar = Find<Widget>("Background/Background");
    Node& effect = Instantiate("World/FX_QuickExpedition_Change", &Find("Background"));
    effect.SetPosition(Find("Background/Expedition").Position());
    auto& skeleton = effect.Get<Skeleton>();
    skeleton.SortAt(bar, kAboveTheBar);
    ShowFxExpeditionChangeSpark(bar, effect.Position());
    skeleton.SetAnimation(0, isQuick ? "In" : "Out", false);
    skeleton.OnComplete(*this, [this, &effect](const std::string& animation) {
        // The first completion destroys the effect and clears the flag, so a further one must not
        // touch `effect` again.
        if (!_showFxExpeditionChange) return;
        bool& isQuick = GameData::Instance()._isQuickExpedition;
        // This reference to the account's field hides the parameter of the same name. "In" sets
        // the quick mode, "Out" the normal one, and ShowExpeditionMode below reads the result, so
        // the order matters.
        if (animation == "In" || animation == "Out") isQuick = animation == "In";
        effect.DestroyNow();
        _showFxExpeditionChange = false;
        ShowExpeditionMode();
    });
}

/// The flash that goes with the change, above the change itself. It goes away by itself.
void GlobalMenu::ShowFxExpeditionChangeSpark(Widget& bar, Vec3 position) {
    constexpr int kAboveTheChange = 3;
    // The root is made at the first change and used again for later ones.
    if (!_fxExpeditionChange1Root)
        _fxExpeditionChange1Root = Find("Background").AddChild("Root_FX_QuickExpedition_Change1");
    Node& spark = PlayOneShotEffect(*FindAsset<Layout>("World/FX_QuickExpedition_Change1"), *_fxExpeditionChange1Root,
                                    "FxDestroy", EffectClip::OwnOnly);
    spark.SetName("FX_QuickExpedition_Change1");
    spark.SetPosition(position);
    for (Drawable* drawable : spark.GetAllInChildren<Drawable>()) drawable->SortAt(bar, kAboveTheChange);
}

void GlobalMenu::PressQuickExpedition(Button& button) {
    if (_showFxExpeditionChange || !GameData::Instance()._isQuickExpedition) return;
    // The stored option 1 skips the warning; with nothing stored the popup comes first.
    if (Option::GetOption(Option::OptionType::ExpeditionQuickWarning, 0) == 1) return OnExpeditionQuick(&button);
    Popups().Show(PopupType::ExpeditionQuickWarning);
}

// Only full storage is answered with a toast here. A run in progress, a pending request or an open
// waiting popup refuses silently.
bool GlobalMenu::CheckExpeditionQuick() const {
    const GameData& account = GameData::Instance();
    if (!account.CheckExpeditionQuickTicket()) return false;
    if (account.isItemFull()) {
        ToastTop(Texts::kItemsFull);
        return false;
    }
    return !account._isExpeditionQuick && !WorldLinks::IsQuickExpeditionPending() &&
           !Popups().IsOpenPopup(PopupType::InteractionWait);
}

void GlobalMenu::OnExpeditionQuick(Button* button) {
    // The started flag is tested first, so a repeated press gives no toast, and it is set before
    // the request goes out. The waiting popup may open only after the check, which would otherwise
    // refuse because of it.
    if (WorldLinks::IsQuickExpeditionStarted() || !CheckExpeditionQuick()) return;
    WorldLinks::IsQuickExpeditionStarted() = true;
    GameData::Instance()._expeditionQuickRepeat = Option::LoadExpeditionQuickRepeat();
    Popups().Show<PopupInteractionWait>(PopupAnimation::None, false);
    WorldLinks::RequestQuickExpedition(GameData::Instance()._expeditionQuickRepeat, button);
}

Skeleton* GlobalMenu::GetFxExpedition() const { return _fxExpedition.Get(); }

void GlobalMenu::ShowFxExpedition(int /*addTurn*/, int remainRepeatCount, Handle<Widget> target) {
    constexpr int kTextProgress = 66543;
    _isQuickExpeditionSound = false;
    if (Popups().IsOpenPopup(PopupType::ExpeditionReport)) return;
    // Later calls keep the effect that is playing and only change its message, so `target` matters
    // only when the effect is created.
    if (!_fxExpedition) {
        StartFxExpedition();
        if (target) _fxExpedition->SortAt(*target, 10);
    }
    // The message counts by the setting as it is stored, where the run itself counts at least 1.
    const int total = Option::GetOption(Option::OptionType::ExpeditionQuickRepeat, 1);
    // With a stored setting of 5 and 3 runs remaining, the message gets 2 and 5.
    View(*_fxExpedition)
        .SetText("Expedition_Message/Msg", Format(Tables().String(kTextProgress), total - remainRepeatCount, total));
}

void GlobalMenu::StartFxExpedition() {
    using enum FxExpeditionState;
    _fxExpedition = Instantiate("World/FX_QuickExpedition", GetNode().Parent()).Get<Skeleton>();
    _fxExpedition->SetAnimation(0, "in", false);
    // The step is put off until the skeleton's callback has returned, because the last step
    // destroys the skeleton that is calling.
    const auto goOn = [this](FxExpeditionState state) { Delay(0, [this, state] { NextFxExpedition(state); }); };
    _fxExpedition->OnComplete(*this, [goOn](const std::string& name) {
        if (name == "in") goOn(In);
        if (name == "loop") goOn(Loop);
        if (name == "out") goOn(Out);
    });
    _fxExpedition->OnEvent(*this, [this, goOn](const TimelineEvent& event) {
        if (event.name == "effect" && _fxExpedition && _fxExpedition->AnimationName() == "out") goOn(Out_ShowReport);
        // The exchange lets the sound play once until the flag is cleared, which ShowFxExpedition
        // and the report step do.
        if (event.name == "Sound_Key" && !std::exchange(_isQuickExpeditionSound, true)) {
            SoundManager::Instance().PlaySE(Sound::SE___QuickExpedition);
        }
    });
}

void GlobalMenu::NextFxExpedition(FxExpeditionState state) {
    // The step was delayed, so the effect may have gone in the meantime.
    if (!_fxExpedition) return;
    const GameData& account = GameData::Instance();
    switch (state) {
    case FxExpeditionState::In: return _fxExpedition->SetAnimation(0, "loop", false);
    case FxExpeditionState::Loop: {
        // Both must hold: with 0 repeats left but a run still in progress, the loop plays once
        // more.
        const bool isOver = account._expeditionQuickRepeat < 1 && !account._isExpeditionQuick;
        View(*_fxExpedition).Show("Expedition_Message", !isOver);
        return _fxExpedition->SetAnimation(0, isOver ? "out" : "loop", false);
    }
    case FxExpeditionState::Out_ShowReport:
        _isQuickExpeditionSound = false;
        // Hands the turns gathered by AddTurn to the report and sets them to 0 in one step, so the
        // next series starts afresh.
        return WorldLinks::OpenExpeditionReport(std::exchange(_expeditionQuickAddTurn, 0));
    case FxExpeditionState::Out:
        Popups().Close(PopupType::InteractionWait);
        Popups().Close(PopupType::ExpeditionQuickWarning);
        return _fxExpedition->GetNode().DestroyNow();
    }
}
