#pragma once

#include "ui/popup/popup_base.h"

class BaseObject;
class Character;
struct GachaGroup;

/// What the reveals of a shop pull share: the offer of one more pull of the same gacha, the pull's bonus and the way
/// back to the shop.
class GachaRevealBase : public PopupBase {
public:
    /// Shows the closing buttons: one more pull and the way back, or the way back alone.
    void ShowEndButtons();
    /// Whether one more pull may be asked for: neither sold out nor moved on, and paid for.
    static bool gachaCheck(const GachaGroup& group, int needItemId, int needItemCount);
    /// Whether the end of a reveal offers one more pull of the group.
    static bool IsOneMoreOffered(const GachaGroup& group);

    /// A request for one more pull has been sent: further presses do nothing.
    bool _isOneMore = false;

protected:
    /// Takes the group of the last pull and the price of the next; hides the closing buttons.
    void TakeGroup();
    /// The end of the reveal: the bonus first, when the group gives one.
    void EndOfReveal();
    /// The buttons that both reveals have; true when the press was one of them.
    bool RevealMessage(Button& button, bool isGotoGatchaOnClose);

    Shared<GachaGroup> _gachaGroup;
    int _needItemId = 0;
    int _needItemCount = 987654321;
};

/// Reveals a pull of several heroes: face-down cards dealt one by one, turned by a tap or all together, with an
/// arrival for each hero not owned before.
class PopupCharacter10GachaResult : public Popup<PopupType::Character10GachaResult, GachaRevealBase> {
public:
    /// Deals the cards of the last pull.
    void InitPopup();
    void InitPopup(const List<Shared<Character>>& resultList);
    /// Turns the next card while all of them are being turned.
    void LoopOpenGachaScroll();
    /// Shows the closing buttons, once the bonus has been looked at.
    void OnBtnShow() { ShowEndButtons(); }
    void Message(Button& button) override;

    bool IsDealing() const;
    bool IsLoopingOpen() const { return _isLoopingOpen; }
    int FaceDownCount() const { return _gachaObjList.Count(); }

private:
    void LoopGachaScroll();
    void ShowGachaBtn(Button& button);
    void TurnCard(Node& card);
    void ShowGacha(Node& root, std::int64_t characterIdx);
    void ShowNewCharacter();
    void OnGachaEnd();
    void PlayResult();
    void PlayResult2();

    List<Handle<Node>> _gachaObjList;
    List<Shared<Character>> _resultCharacterList;
    bool _isLoopingOpen = false;
    int _index = 0;
    /// The new hero whose arrival is due; 0 for none.
    std::int64_t _resultIdx = 0;
};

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
class PopupCharacterGachaResult : public Popup<PopupType::CharacterGachaResult, GachaRevealBase> {
public:
    /// Reveals the hero of the last pull.
    void InitPopup();
    void InitPopup(const Shared<Character>& hero);
    void OnBtnShow() { ShowEndButtons(); }
    void Message(Button& button) override;

private:
    void AnimationEnd();
};

/// The name of a revealed hero in its grade's colour, with its enchantment.
std::string RevealName(const Character& hero, int enchantLevel);
