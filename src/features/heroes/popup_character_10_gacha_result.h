#pragma once

#include "ui/popup/popup_base.h"

/// Reveals a pull of ten heroes, card by card.
class PopupCharacter10GachaResult : public Popup<PopupType::Character10GachaResult> {
public:
    /// Deals the cards of the last pull.
    void InitPopup() { NotBuilt(); }
    /// Turns the next card while all of them are being turned.
    void LoopOpenGachaScroll() { NotBuilt::Quietly(); }
    /// Shows the result's buttons again, once the step rewards have been looked at.
    void OnBtnShow() { NotBuilt::Quietly(); }
};

class BaseObject;

/// Reveals the heroes recruited all at once in the tavern.
class PopupCharacter10GachaResultPub : public Popup<PopupType::Character10GachaResultPub> {
public:
    /// Shows every hero at once, with nothing to turn.
    void InitPopupPub(const List<Shared<BaseObject>>& resultList);
    void Message(Button& button) override;

private:
    bool _isPub = false;
};

/// Reveals a pull of one hero.
class PopupCharacterGachaResult : public Popup<PopupType::CharacterGachaResult> {
public:
    void InitPopup() { NotBuilt(); }
    void OnBtnShow() { NotBuilt::Quietly(); }
};
