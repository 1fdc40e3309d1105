#pragma once

#include "state/records/storage.h"
#include "ui/popup/popup_base.h"

class CheckConsumeUnionLevelUp;
struct DesignUnionLevelData;
struct UnionDataParam;

/// What the lists of established unions share: the purse, a card per union and the chosen one.
class UnionList : public PopupBase {
public:
    void UpdateUnionList();
    void SelectUnionCard(Node& card);
    void UnSelectUnionCard();
    Node* GetSelectUnionCard() const;

    /// True when the player holds every item that the level asks for.
    static bool CanUpgrade(const DesignUnionLevelData& design, int level);
    /// The name of a world type, or "" when there is none.
    static std::string GetWorldTypeName(int groupId);
    /// The bonus at a level, in percent, with what it applies to: for every kind that names something when
    /// `isAllForms`, else only for catching and exploring. A catch names its world type on the next level's line only.
    static std::string GetBenefitLine(const Shared<DesignUnionLevelData>& design, int level, bool isAllForms,
                                      bool isNext);

protected:
    /// Which parts of the list a popup has.
    struct Parts {
        bool hasMake = false;
        bool hasDetail = false;
        bool hasCost = false;
    };

    void InitList(Parts parts);
    virtual void UpdateUnionDetail(const UnionDataParam& data);
    /// Opens the detail of the pressed card's union, where the list has no detail area.
    virtual void OnCardPressed(int unionId);
    /// Sends the investment in the chosen union, when the player holds its cost.
    void InvestSelected(Button& button);

    Parts _parts;
    int _selectUnionId = -1;
    Handle<CheckConsumeUnionLevelUp> _checkConsume;
};

/// The established unions, the chosen one's level, bonus and cost, and the way to the unions that can be established.
class PopupUnion_New : public Popup<PopupType::Union_New, UnionList> {
public:
    void InitPopup();
    /// For the answers, which find the popup by this class.
    void UpdateUnionList() { UnionList::UpdateUnionList(); }
    void Message(Button& button) override;
};

/// The established unions, each card leading to its detail.
class PopupUnion : public Popup<PopupType::Union, UnionList> {
public:
    void InitPopup();
    void Message(Button& button) override;

private:
    void OnCardPressed(int unionId) override;
};

/// Chooses the union that an investment from the mailbox goes to.
class PopupUnion_MailboxUnion : public Popup<PopupType::Union_MailboxUnion, UnionList> {
public:
    void InitPopup(const Shared<Storage>& storage, Button* button);
    void Message(Button& button) override;

private:
    Shared<Storage> _storage;
    Handle<Button> _btn;
};

/// The unions that have shown, their conditions and progress, and the establishment of those whose condition is met.
class PopupUnionMake : public Popup<PopupType::UnionMake> {
public:
    void InitPopup();
    void UpdatePopup();
    void Message(Button& button) override;

private:
    void AddItem(const UnionDataParam& data);
    void SelectDetailInfo(Button& button);
    void SelectEstablish(Button& button);

    Handle<Node> _grid;
};

/// One union: its condition and bonus before it is established, its level, bonus and cost after.
class PopupUnionDetail : public Popup<PopupType::UnionDetail> {
public:
    void InitPopup(const Shared<UnionDataParam>& data);
    void UpdateUnionDetail(const Shared<UnionDataParam>& data);
    void Message(Button& button) override;

private:
    Shared<UnionDataParam> _union;
    Handle<CheckConsumeUnionLevelUp> _checkConsume;
};
