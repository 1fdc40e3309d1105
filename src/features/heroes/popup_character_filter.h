#pragma once

#include "ui/cards/lists/character_list_sort.h"
#include "ui/popup/popup_base.h"

class CharacterList;
class PopupSkinShop;

/// Edits the show filter of a hero list, or of the skin shop's heroes: the battle types and the job grades, each with
/// an option for all. It works on a copy, which only "OK" hands back.
class PopupCharacterFilter : public Popup<PopupType::CharacterFilter> {
public:
    using ShowFilter = CharacterListSort::ShowFilter;

    void InitPopup(CharacterList& list);
    void InitPopup(PopupSkinShop& popupSkinShop);
    void Message(Button& button) override;
    /// Toggles one option of a group's bits: option 0 stands for all of them.
    static int EnableFilter(int bits, int count, int type);

private:
    void UpdateFilterButtons(ShowFilter group);
    void TakeFilter(const OrderedMap<ShowFilter, int>& owner);

    Handle<CharacterList> _characterList;
    Handle<PopupSkinShop> _popupSkinShop;
    OrderedMap<ShowFilter, int> _showFilter;
};
