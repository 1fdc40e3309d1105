/*
 * Edits two groups of option bits, one bit to a button, for either a hero list or the skin shop.
 * Opening copies the owner's bits, each button press toggles the copy, and "OK" writes it back and
 * has the owner filter again; "Close" drops it. Which `InitPopup` ran decides where "OK" writes.
 */
#include "features/heroes/popup_character_filter.h"

#include "features/skins/popup_skin_shop.h"
#include "ui/cards/lists/character_list.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupCharacterFilter);

namespace {

const char* GroupNode(PopupCharacterFilter::ShowFilter group) {
    return group == PopupCharacterFilter::ShowFilter::Battle ? "CombatOption/Filter" : "TierOption/Filter";
}

}  // namespace

// Bit 0 is kept in step with the others. With a count of 4, all is 15: pressing option 2 clears
// bits 0 and 2 and leaves 10, and pressing it again gives 14, which is raised to 15 because each
// single option is on. Option 0 turns 15 into 0, and a value without bit 0 into 15.
int PopupCharacterFilter::EnableFilter(int bits, int count, int type) {
    const int last = count - 1;
    const int all = (1 << count) - 1;
    // A number outside the group leaves the bits alone.
    if (type < 0 || type > last) return bits;
    if (type == 0) return (bits & 1) ? 0 : all;
    bits = (bits & ~1) ^ (1 << type);
    if ((bits | 1) == all) bits |= 1;
    return bits;
}

void PopupCharacterFilter::InitPopup(CharacterList& list) {
    _characterList = list;
    TakeFilter(list.GetSort()._showFilter);
}

void PopupCharacterFilter::InitPopup(PopupSkinShop& popupSkinShop) {
    _popupSkinShop = popupSkinShop;
    TakeFilter(popupSkinShop._showFilter);
}

void PopupCharacterFilter::TakeFilter(const OrderedMap<ShowFilter, int>& owner) {
    for (const ShowFilter group : {ShowFilter::Battle, ShowFilter::JobGrade}) {
        int bits = owner.Get(group);
        // An owner with 0 for a group opens with all options lit: five buttons give 31.
        if (bits == 0) bits = (1 << Find(GroupNode(group)).Children().Count()) - 1;
        _showFilter.Set(group, bits);
        UpdateFilterButtons(group);
    }
}

void PopupCharacterFilter::UpdateFilterButtons(ShowFilter group) {
    const auto buttons = Find(GroupNode(group)).Children();
    // Bounded by both the group's option count and the buttons in the layout, which may differ.
    for (int k = 0; k < CharacterListSort::ShowFilterCount(group) && k < buttons.Count(); ++k) {
        const bool isOn = (_showFilter.Get(group) >> k) & 1;
        buttons[k]->Get<Button>().SetNormalSprite(isOn ? "bigbt01-blue" : "bigbt01-gray");
    }
}

void PopupCharacterFilter::Message(Button& button) {
    const std::string& name = button.Name();
    if (name.find("Button") != std::string::npos) {
        const Node* grandparent = button.GetNode().Parent() ? button.GetNode().Parent()->Parent() : nullptr;
        if (!grandparent) return;
        const ShowFilter group = grandparent->Name() == "CombatOption" ? ShowFilter::Battle : ShowFilter::JobGrade;
        // The number follows the six letters of "Button" and counts from 1, so "Button3" is option
        // 2 and "Button1" is the option for all.
        const int type = ParseInt(name.substr(6)) - 1;
        _showFilter.Set(group, EnableFilter(_showFilter.Get(group), CharacterListSort::ShowFilterCount(group), type));
        return UpdateFilterButtons(group);
    }
    if (name == "Close") return Close();
    if (name != "OK") return;
    if (_popupSkinShop) {
        PopupSkinShop& shop = *_popupSkinShop;
        // The bits must be in the shop before it filters and redraws its current tab.
        for (const auto& [group, bits] : _showFilter) shop._showFilter.Set(group, bits);
        shop.UpdateFilter();
        shop.ChangeTab(shop._curTabIndex);
        return Close();
    }
    if (!_characterList) return;
    CharacterList& list = *_characterList;
    for (const auto& [group, bits] : _showFilter) list.GetSort()._showFilter.Set(group, bits);
    list.GetSort().changeShowFilterUI();
    list.onSortAndFilter(CharacterFilter::max, true, true);
    const CardType type = list.GetCardType();
    // In the combine list a selected card becomes a material, so there, as in the sell list, no
    // hero is picked unasked.
    if (type != CardType::Character_Sell_SelectItem && type != CardType::Character_Combine_SelectItem)
        list.FirstCardSelect();
    Close();
}
