#pragma once

// The small popups that every dimension mode shares: the result of a battle, and what a stage asks of the party.

#include "design/feature/modes/start_condition.h"
#include "ui/popup/popup_base.h"

class Item;

/// The tower's battle brought nothing.
class PopupDimensionFail : public Popup<PopupType::DimensionFail> {
public:
    void InitPopup();
    void Message(Button& button) override;
};

/// The first reward of the last battle of the tower, the fragment or the library.
class PopupDimensionRewardGet : public Popup<PopupType::DimensionRewardGet> {
public:
    /// The tower's; `isFirst` when the battle cleared a floor for the first time, whose story then follows.
    void InitPopup(bool isFirst);
    void InitPopupFragment();
    void InitPopupLibrary();
    /// Every clear reward of a book at once; the library shows them in a popup of its own instead.
    void InitPopupLibraryClearReward();
    void Message(Button& button) override;

    bool _isFirst = false;

private:
    void ShowFirstOf(const List<Shared<Item>>& rewards);
    /// The card springs in.
    void PlayOpening();
};

/// Words one entry condition of a stage.
class PopupDimensionProhibitionToolTip : public Popup<PopupType::DimensionProhibitionToolTip> {
public:
    void InitPopup(StartConditionType startConditionType, int value);
    void InitPopup(StartConditionType startConditionType, int costItemId, int costValue);
    void Message(Button& button) override;
};

/// What a stage's entry takes, before its battle; "Ok" goes on with the start of the party popup that asked once all
/// of it is held. The items are taken by the battle's answer.
class PopupDimensionFragmentCost : public Popup<PopupType::DimensionFragmentCost> {
public:
    void InitPopup(const OrderedMap<int, int>& priceList);
    void Message(Button& button) override;

    OrderedMap<int, int> _priceList;

private:
    bool HoldsAll() const;
};
