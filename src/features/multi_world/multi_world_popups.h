#pragma once

#include "ui/popup/popup_base.h"

class CompMultiWorldGroup;
class Item;
class ItemCardDropToolTip;
class ItemCardToolTip;
struct DesignMultiWorldGroupData;
struct DesignMultiWorldResurrectionData;

/// Heals every wounded and fallen hero of a group, free a few times a day and then at a rising price.
class PopupMultiWorldHeal : public Popup<PopupType::MultiWorldHeal> {
public:
    void InitPopup(int groupId);
    void Message(Button& button) override;

private:
    int _groupId = 0;
    Shared<DesignMultiWorldGroupData> _designMultiWorldGroup;
    Shared<DesignMultiWorldResurrectionData> _designMultiWorldResurrection;
    std::int64_t _curCount = 0;
    std::int64_t _cost = 0;
    int _resurrectionCount = 0;
};

/// The group's buff, a skill that rises a level with each purchase.
class PopupMultiWorldBuff : public Popup<PopupType::MultiWorldBuff> {
public:
    void InitPopup(const Shared<DesignMultiWorldGroupData>& group);
    void UpdateState();
    void Message(Button& button) override;

private:
    Shared<DesignMultiWorldGroupData> _designMultiWorldGroup;
    std::int64_t _money = 0;
    std::int64_t _cost = 0;
    bool _isMax = false;
};

/// The map of the multi world's groups, from which the player enters one, goes shopping or leaves.
class PopupMultiWorldMap : public Popup<PopupType::MultiWorldMap> {
public:
    void InitPopup();
    void UpdateState();
    /// Shows that group's panel, or folds it, and folds every other; -1 folds them all.
    void ShowPopup(int groupId);
    void Message(Button& button) override;

private:
    OrderedMap<int, Handle<CompMultiWorldGroup>> _compList;
    Handle<ItemCardDropToolTip> _itemDropToolTip;
};

/// The day's reward for enough battles in a group, with the event's bonus.
class PopupMultiWorldReward : public Popup<PopupType::MultiWorldReward> {
public:
    void InitPopup(int groupId);

private:
    Handle<ItemCardToolTip> _itemToolTip;
};

/// What the day's reward brought.
class PopupMultiWorldGetReward : public Popup<PopupType::MultiWorldGetReward> {
public:
    void InitPopup(const List<Shared<Item>>& items);

private:
    Handle<ItemCardToolTip> _itemToolTip;
};

/// The reward of a stage's first clear.
class PopupMultiWorldGetClearReward : public Popup<PopupType::MultiWorldGetClearReward> {
public:
    void InitPopup(const Shared<Item>& item);
    void Message(Button& button) override;
};
