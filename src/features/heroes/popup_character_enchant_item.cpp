/*
 * Lets the player pick the one hero on whom an enchant item is spent. The item's design row
 * decides which heroes the list offers, each pick redraws the card and the stat gain, and
 * "Enchant" asks before it claims the item for that hero.
 */
#include "features/heroes/popup_character_enchant_item.h"

#include "design/core/heroes/design_character.h"
#include "design/core/items/design_item.h"
#include "design/table_manager.h"
#include "foundation/texts.h"
#include "model/character.h"
#include "ui/cards/cards.h"
#include "ui/cards/lists/character_list.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupCharacterEnchantItem);

namespace {

constexpr int kTextAskEnchant = 53707;

}  // namespace

void PopupCharacterEnchantItem::InitPopup(const Shared<Storage>& storage, Button* button) {
    Keep(storage, button);
    CharacterList& list = AddHeroList();
    _listScript = list;
    list.initEnchantItemList(_designItem->_useFunctionValue, _designItem->_useFunctionCondition(),
                             CardType::Character_Inventory_SelectItem, 5, 1,
                             [this](Button*, const Shared<BaseObject>& object) {
                                 // Stored before the redraw, which reads it.
                                 _selectCharacter = object.As<Character>();
                                 UpdateCharacterInfo();
                             });
    // With no hero to offer, the notice replaces the info panel and no first card is selected.
    const bool none = list.GetViewListCount() == 0;
    Show("Info", !none);
    Show("NoCharacter", none);
    if (none) return;
    Delay(0.21F, [this] {
        // The list may be gone by the time the delay ends.
        if (_listScript) _listScript->FirstCardSelect();
    });
}

void PopupCharacterEnchantItem::UpdateCharacterInfo() {
    ShowHeroCard(Find("Info/PositionCharacterCard"), _selectCharacter, CardType::Character_Enchant_Selected);
    // The card above is redrawn for no hero as well, but a gain needs one. The hero must have a
    // next enchant level, as the result is dereferenced.
    if (!_selectCharacter) return;
    ShowStatGain(Find("Info/MiddleInfo"), *_selectCharacter, *_selectCharacter->getNextEnchantCharacter());
}

void PopupCharacterEnchantItem::Message(Button& button) {
    if (button.Name() == "Close") return Close();
    if (button.Name() != "Enchant") return;
    if (!_selectCharacter) return ToastTop(Texts::kChooseHero);
    // Fixed when the question is asked, so a later pick cannot change who receives the item.
    const std::int64_t idx = _selectCharacter->_idx;
    MsgBox::Ask(kTextAskEnchant, WhileAlive([this, idx] { ClaimTarget(idx); }));
}
