#pragma once

#include "ui/popup/popup_base.h"

struct Essence;

/// Every essence that the account knows of: the player's own and those found on the player's areas.
class PopupSupplierManage : public Popup<PopupType::SupplierManage> {
public:
    void InitPopup();
    void UpdateList();
    void UpdateInformation(std::int64_t idx);
    void UpdateInformation() { UpdateInformation(_curIdx); }
    void Message(Button& button) override;

private:
    void OnUpdateEssence();
    void PressDefender();
    /// The selected record, when it is still the player's; otherwise the box that says it has changed.
    Shared<Essence> OwnSelection();

    OrderedMap<std::int64_t, Handle<Node>> _list;
    std::int64_t _curIdx = 0;
};
