#pragma once

#include "ui/popup/popup_base.h"

class BaseObject;
class ObjectList;

/// Enchants or transcends a hero with another of its kind, or a monster with one or more of its kind.
class PopupEnchant : public Popup<PopupType::Enchant> {
public:
    enum class eType { character, monster };
    /// An amount of an item or a currency that one step costs.
    struct Cost {
        int itemId = 0;
        std::int64_t amount = 0;
    };
    /// What `levels` monster steps cost together: gold, and essences of the kind last named.
    struct MonsterTotals {
        std::int64_t gold = 0;
        std::int64_t essence = 0;
        int essenceKind = 0;
    };

    void InitPopup(const Shared<BaseObject>& baseObj);
    void Message(Button& button) override;
    /// A hero has changed: the list and the cards are drawn again where they stand.
    void RefreshList(std::int64_t selectIdx);
    void OnCharacterChanged(std::int64_t characterIdx) override { RefreshList(characterIdx); }
    /// The effect has used up one material.
    void PopMaterialCard();

    /// What one step of the object costs; `isDisplay` asks for the figures the requirement slots show.
    List<Cost> StepCosts(bool isDisplay = false) const;
    MonsterTotals MonsterCosts(int levels) const;
    /// The text id of an essence's name.
    static int getEseenseLangId(int itemId);

private:
    void setObjectList();
    void setRequireList();
    void setCurrency();
    void setEnchantResult();
    void updateBaseObject();
    void updateMaterialObject();
    void UpdateResetButton();
    void RefreshAll();
    void SelectObject(const Shared<BaseObject>& data);
    void SelectCardObject();
    void Enchant(Button& button);
    void OnSellConfirm(bool result);
    int NeededGrade() const;
    Shared<BaseObject> Material() const;
    View Form() const;

    eType _type = eType::character;
    Shared<BaseObject> _baseObj;
    Shared<BaseObject> _afterObject;
    Handle<ObjectList> _listScript;
    /// The hero spent, or the monsters in the order chosen.
    List<Shared<BaseObject>> _materialObjectList;
    bool _isEnchanting = false;
    bool _isTranscend = false;
};
