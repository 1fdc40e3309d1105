#pragma once

#include "state/records/rewards.h"
#include "ui/popup/popup_base.h"

class Item;

/// Reveals a pull of items.
class PopupItemGachaResult : public Popup<PopupType::ItemGachaResult> {
public:
    void InitPopup(const List<Shared<Item>>& resultList) { NotBuilt(); }
};

/// What an opened box gave.
class PopupItemGachaReward : public Popup<PopupType::ItemGachaReward> {
public:
    void InitPopup(int boxId, const List<Shared<GachaItemParamOutputData>>& rewards) { NotBuilt(); }
    /// The fixed contents of a package.
    void InitPopupRewardPackage(int packageId) { NotBuilt(); }
};

/// The one reward of a box that turns like a wheel.
class PopupRandomReward : public Popup<PopupType::RandomReward> {
public:
    void InitPopup(int boxId, const Shared<GachaItemParamOutputData>& reward) { NotBuilt(); }
};
