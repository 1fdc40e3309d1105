#pragma once

#include "design/feature/town/town_kinds.h"
#include "ui/popup/popup_base.h"

class CheckConsumeFacilityShop;
struct DesignFacilityData;

/// Chooses a facility to build, for a slot or for the slot that the player picks next.
class PopupFacilityShop : public Popup<PopupType::FacilityShop> {
public:
    using BuildType = FacilityBuildType;

    void InitPopup(int slot);
    void UpdateMoneyInfo() override;
    void UpdateTab(BuildType tab);
    void UpdateList();
    void OnFirstSelect();
    void OnSelect(int index);
    void UpdateInformation();
    void Message(Button& button) override;

    /// The profit of a visitor served, in gold, as the shop shows it: cut to hundredths.
    static double ShownProfit(int getMoney, const std::string& goldBalance);
    /// A condition line after the lines so far, in red when it is not met.
    static std::string ConditionLine(const std::string& before, const std::string& caption, const std::string& value,
                                     bool isMet);

private:
    void Construct();
    std::string Conditions(const DesignFacilityData& facility) const;

    BuildType _tab = BuildType::Profit;
    std::int16_t _slot = -1;
    int _selectedId = 0;
    OrderedMap<int, Handle<Node>> _list;
    std::string _costFormat;
    std::string _profitFormat;
    Handle<CheckConsumeFacilityShop> _checkConsume;
};
