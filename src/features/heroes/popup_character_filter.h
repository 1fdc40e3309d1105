#pragma once

#include "ui/cards/lists/character_list_sort.h"
#include "ui/popup/popup_base.h"

class CharacterList;

/// Edits the show filter of a hero list: the battle types and the job grades, each with an option for all.
class PopupCharacterFilter : public Popup<PopupType::CharacterFilter> {
public:
    using ShowFilter = CharacterListSort::ShowFilter;

    void InitPopup(CharacterList& list);
    void Message(Button& button) override;
    /// Toggles one option of a group's bits: option 0 stands for all of them.
    static int EnableFilter(int bits, int count, int type);

private:
    void UpdateFilterButtons(ShowFilter group);

    Handle<CharacterList> _characterList;
    OrderedMap<ShowFilter, int> _showFilter;
};
