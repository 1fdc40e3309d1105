#pragma once

#include "ui/popup/popup_base.h"

struct Essence;

/// Chooses the battle skill that an essence's defenders fight with, among those its design offers.
class PopupSupplierBuff : public Popup<PopupType::SupplierBuff> {
public:
    void InitPopup(Shared<Essence> essence);
    void UpdateInformation(int skillId);
    void Message(Button& button) override;

private:
    void Save(Button& button);

    Shared<Essence> _essence;
    OrderedMap<int, Handle<Node>> _list;
    int _curId = 0;
};

/// Sells shield time, during which nobody can attack the essence.
class PopupSupplierShieldShop : public Popup<PopupType::SupplierShieldShop> {
public:
    /// The durations in minutes and the prices in gems that the configuration lists, no more than five of each: fewer
    /// when either list is shorter.
    static std::pair<List<std::string>, List<std::string>> OfferLists();

    void InitPopup(Shared<Essence> essence);
    void UpdateInformation(Shared<Essence> essence);
    void Message(Button& button) override;
    void Buy(const std::string& buttonName);

private:
    void PressOffer(int slot);

    Shared<Essence> _essence;
    List<std::string> _strTimeList;
    List<std::string> _strCostList;
    int _slot = -1;
};
