#pragma once

#include "design/core/collections/design_collection_group.h"
#include "ui/popup/popup_base.h"

class ItemCardToolTip;

/// The collection book: one group of collections to a tab, with their conditions, rewards and claims, and a gauge of
/// stage rewards for a group that has them.
class PopupCollection : public Popup<PopupType::Collection> {
public:
    using eType = DesignCollectionGroupData::eType;

    void InitPopup(eType tab);
    void UpdateTab(eType tab);
    /// Rebuilds the list, its counts and the gauge; without `initPos` the rows keep their place.
    void UpdateList(bool initPos);
    void Message(Button& button) override;

    /// The tab that a book opened at `wanted` starts on, falling back through the tabs that have collections.
    static eType StartingTab(eType wanted, const std::function<int(eType)>& countOf);
    /// Where a stage marker sits on a gauge of 600 whose last stage is `top`.
    static float MarkerX(int condition, int top, bool isLast);
    /// The collections taken from every group of a type.
    static int TakenOfType(eType type);

    eType CurrentTab() const { return _tab; }
    const DesignCollection::Rows& Listed() const { return _viewList; }

private:
    ScrollView& GetCurScrollView();
    void UpdateGauge(int curCount);
    void UpdateItem(Node& row, int realIndex);
    void ShowConditions(Node& grid, const DesignCollectionData& collection);
    void OnCompleteReward(Button& button);
    void Claim(Button& button);

    eType _tab = eType::eNone;
    DesignCollectionGroup::Row _designCollectionGroup;
    DesignCollection::Rows _viewList;
    List<Handle<Node>> objCompleteRewards;
    Handle<ItemCardToolTip> _itemToolTip;
};
