#pragma once

#include "ui/popup/popup_base.h"

class BaseObject;
class Character;
class CharacterCard;
class CharacterList;
struct GachaCombine;

/// Turns several heroes of one job grade into a new one: the materials are picked from a list into up to eight
/// slots, as many as the job grade's combination takes.
class PopupCharacterCombine : public Popup<PopupType::CharacterCombine> {
public:
    void InitPopup();
    void Message(Button& button) override;
    /// The roster changed: the popup starts again, empty.
    void OnCharacterChanged(std::int64_t characterIdx) override;
    /// After a combination: the slots and the selection empty; the slots that the entry hid stay hidden.
    void ClearMaterialList();
    /// A combination has succeeded: the list loses its materials and starts again.
    void OnCombined();

    CharacterList& getCharacterList() const;
    int getMaterialJobGrade() const;
    int getMaterialCount() const;
    Shared<GachaCombine> getMaterial_DesignCharacterCombine() const;
    /// The heroes in the slots, in slot order.
    List<Shared<Character>> Materials() const;

private:
    void setMaterialCard(Node& grid);
    void SelectCharacter(Button* button, const Shared<BaseObject>& data);
    void UpdateSelectCharacter();
    void UpdateMaterialInfo();
    void ShowSlots(int count);
    void DataEmpty();
    bool combineCheck();
    void AskCombine();
    void OnCombine(Node& box, Button& button);
    void OnSellConfirm(bool result);

    Handle<CharacterList> _listScript;
    List<Handle<CharacterCard>> _listMaterialCard;
};
