#pragma once

#include "ui/popup/popup_base.h"

class ItemCardDropToolTip;
class ScrollView;
struct DesignPeriodEventData;

/// The guide to the period events: how much each grade of hero adds, what the running event applies to, and cards
/// for it and the next two, with the item they make and their bonus heroes.
class PopupGuideDimensionInfo : public Popup<PopupType::GuideDimensionInfo> {
public:
    void InitPopup();
    void InitBonusTable();
    void UpdatePreviewList();
    void Message(Button& button) override;

    static std::string GetCurrentEventDesc(const DesignPeriodEventData& event);
    /// The span's own days, hours and minutes, the largest that is not zero.
    static std::string RemainTimeToString(TimeSpan span);
    static std::string NextRemainTimeToString(TimeSpan span);
    static const OrderedMap<int, int>& GetBattleLanguageList();

private:
    void AddCard(const DesignPeriodEventData& event, const DesignPeriodEventData& current, DateTime now);
    void SelectCard(Button& button);
    void OnGotoGatcha();
    void OnShowBookCharacterDetail(int designId);

    Handle<Node> _BonusTable;
    Handle<ScrollView> _scrollView;
    Handle<Node> _grid;
    Handle<ItemCardDropToolTip> _itemDropToolTip;
};
