#pragma once

#include "features/town/town_economy.h"
#include "ui/popup/popup_base.h"

/// The town's economy on two tabs: supply against demand of each facility kind with the income of a turn, and the
/// kinds of visitors with the facilities that they want.
class PopupTownStatInfo : public Popup<PopupType::TownStatInfo>, public TownEconomy {
public:
    enum class eTab { none, facility, adventurer };
    /// Across the graph, one kind of facility.
    static constexpr int kKindWidth = 120;
    static constexpr int kKindsInView = 9;

    void InitPopup();
    void UpdateFacility();
    void UpdateAdventurer();
    void UpdateTab(eTab tab);
    void SelectFacility(Button& button);
    void Message(Button& button) override;

    int MaxDemandPoint() const { return _maxDemandPoint; }
    eTab Tab() const { return _tab; }

private:
    void OnUpdate() override { UpdateArrow(); }
    void UpdateArrow();

    eTab _tab = eTab::none;
    std::string _profitFormat;
    int _maxDemandPoint = 10;
    float _pointPixel = 0;
    int _basePos = 6;
    int _width = 0;
    Handle<ScrollView> _background;
    Handle<ScrollView> _advScrollView;
};
