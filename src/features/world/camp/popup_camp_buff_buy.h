#pragma once

#include "state/records/world_camp.h"
#include "ui/popup/popup_base.h"

struct DesignWorldCampBuffData;

/// Sells battle skills to a camp base.
class PopupCampBuffBuy : public Popup<PopupType::CampBuffBuy> {
public:
    void InitPopup(int worldID);
    void UpdateState();
    void Message(Button& button) override;

private:
    void AddRow(const DesignWorldCampBuffData& buff);
    void SelectBuff(Button& button);
    int PriceOf(const DesignWorldCampBuffData& buff) const;

    Shared<WorldCamp> _worldCamp;
    OrderedMap<int, Handle<Node>> _objList;
    /// Every price is that of the moment when the popup opened.
    DateTime _checkTime;
};
