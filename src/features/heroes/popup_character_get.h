#pragma once

#include "ui/popup/popup_base.h"

class BaseObject;
class Node;

/// Presents heroes and monsters that have just arrived, one to a popup, each after the other.
class PopupCharacterGet : public Popup<PopupType::CharacterGet> {
public:
    /// Queues the arrivals and shows the first that waits. With the effect, each comes in with a flourish.
    void InitPopup(const List<Shared<BaseObject>>& resultList, bool isEffectShow);
    void InitPopup(const Shared<BaseObject>& data, bool isEffectShow);
    /// Starts the result animation a moment later.
    void ShowResult();
    void Message(Button& button) override;

    /// The arrivals that wait, the one shown first. They outlive the popups and the scene; each leaves by its "Close".
    static List<Shared<BaseObject>>& Queue();

private:
    void playAni();
    void playAniMonster();
    void AnimationEnd();

    Shared<BaseObject> _curBaseObject;
    int _jobGrade = -1;
};

/// The flourish before an arrival.
class PopupCharacterGetFx : public Popup<PopupType::CharacterGetFx> {
public:
    void InitPopup(PopupCharacterGet& popupCharacterGet);
    void Message(Button&) override {}

private:
    void CompleteRig(const std::string& track);

    Handle<PopupCharacterGet> _popupCharacterGet;
};
