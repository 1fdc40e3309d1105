#pragma once

#include "app/scene_base.h"

class Character;
class Item;
class Shaking;
class Skeleton;

/// Where a pull is revealed: one skeletal animation whose stages depend on what was drawn, a touch between stages,
/// "Skip" to hurry the running one, and then the result popup of the pull.
class GatchaScene : public SceneBase {
public:
    enum class EffectState { None, Normal, Master, PickUpFailed, PickUpNormalMaster, ChanceUp, PickUpMasterMaster };

    void InitScene() override;
    void EnterScene() override;
    void Message(Button& button);

    /// The sequence that results of these chance-up states play; a value of 5 or more counts as none.
    static EffectState ChooseEffect(const List<int>& chanceUpStates, bool isMaster);
    EffectState GetEffectState() const { return _effectState; }
    int GetStep() const { return _step; }

    /// What shakes the view while the scene runs; empty elsewhere.
    static Handle<Shaking> _shaking;

private:
    void StartGatcha();
    void ShowSkip();
    void HideSkip();
    void ShowTouch();
    void HideTouch();
    void ShowResultPopup();
    void NextStep();

    void WaitTouchAnimation();
    void ChanceUpWaitTouchAnimation();
    void ChanceUpWaitTouchAnimation2PrevRewind();
    void ChanceUpWaitTouchAnimation2();
    void ChanceUpWaitTouchAnimation3PrevRewind();
    void ChanceUpWaitTouchAnimation3();
    void CompleteAnimation();

    Skeleton& Animation() const;
    /// Plays once, and hands the completion to `handler` alone, which is unhooked as it runs.
    void PlayOnce(std::string_view animation, void (GatchaScene::*handler)());
    void Loop(std::string_view animation);
    /// The stage waits for a touch, which a moment later it asks for.
    void WaitForTouch(int step);

    Handle<Node> _gatchaRoot;
    Handle<Node> _touchText;
    List<Shared<Character>> _resultList;
    List<Shared<Item>> _resultListForItem;
    EffectState _effectState = EffectState::None;
    int _step = 0;
    void (GatchaScene::*_onComplete)() = nullptr;
};

/// Shakes the view once as a hero of a high job grade is revealed, then goes.
class CompCharacterGachaShaking : public Component {
private:
    void OnStart() override;
    void DestorySelf() { Remove(); }
};
