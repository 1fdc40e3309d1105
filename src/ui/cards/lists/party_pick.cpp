/*
 * Keeps one party list in step with the two strips its units are picked from. OnStrip takes a pick
 * or unpick from a strip into the list, and GiveBack goes the other way, from a party card to the
 * strip. A press on a party card first goes through UnitAt, which turns the pressed node into a
 * unit that GiveBack can take. The last functions change which strip is on screen and leave the
 * party alone.
 */
#include "ui/cards/lists/party_pick.h"

#include "foundation/texts.h"
#include "model/monster.h"
#include "ui/cards/lists/object_list_bottom.h"
#include "ui/messages/instance_msg.h"

namespace {

bool IsMonster(const Shared<BaseObject>& unit) { return unit.As<Monster>() != nullptr; }

// An owned unit is known by its kind and its server index, as its strip knows it, even where an answer has put a new
// object in its place; a friend's leader, whose index is 0, only by itself.
void Leave(List<Shared<BaseObject>>& party, const Shared<BaseObject>& unit) {
    party.RemoveIf([&](const Shared<BaseObject>& member) {
        // Heroes and monsters may carry the same index, so the kind is compared too: taking out
        // monster 7 leaves hero 7 in the party.
        return member == unit ||
               (unit->_idx > 0 && member && member->_idx == unit->_idx && IsMonster(member) == IsMonster(unit));
    });
}

}  // namespace

bool PartyPick::OnStrip(List<Shared<BaseObject>>& party, int most, ObjectListBottom& strip,
                        const Shared<BaseObject>& unit, bool isSelect) {
    if (!isSelect) {
        Leave(party, unit);
        return true;
    }
    // The limit is tested only for a pick; an unpick has returned above, so a full party can still
    // be made smaller.
    if (party.Count() >= most) {
        ToastCenter(Texts::kPartyFull);
        strip.UnSelect(unit->_idx);
        return false;
    }
    party.Add(unit);
    return true;
}

Shared<BaseObject> PartyPick::UnitAt(const List<Shared<BaseObject>>& party, const Node& pressed) {
    // The walk begins at the pressed node itself. A press on a picture inside the card named "2"
    // climbs to that card and gives the third unit.
    for (const Node* node = &pressed; node; node = node->Parent()) {
        if (const auto place = TryParseInt(node->Name())) return party.Get(*place);
    }
    return nullptr;
}

bool PartyPick::GiveBack(List<Shared<BaseObject>>& party, ObjectListBottom& strip, const Shared<BaseObject>& unit) {
    if (!unit || strip.IsCardAnimation()) return false;
    strip.UnSelect(unit->_idx);
    Leave(party, unit);
    return true;
}

Node& PartyPick::OfferSwitch(ObjectListBottom& strip, StripSwitch labels) {
    Node& buttons = View(strip.GetNode()).Show("Button");
    // Every label goes dark first, because the two calls below touch only their own names and the
    // button may hold others.
    for (Node* child : buttons.Children()) child->SetActive(false);
    View(buttons).Show("Character", labels.character);
    View(buttons).Show("Monster", labels.monster);
    return buttons;
}

bool PartyPick::SwitchStrips(ObjectListBottom& heroes, ObjectListBottom& monsters) {
    // Read before either strip is changed, since the next lines overwrite the state it rests on.
    // With both strips hidden, the monsters come up.
    const bool showsHeroes = monsters.GetNode().IsActive();
    heroes.SetActive(showsHeroes);
    monsters.SetActive(!showsHeroes);
    (showsHeroes ? heroes : monsters).StartCardAnimation();
    return showsHeroes;
}

void PartyPick::SwitchStrips(Node& switches, ObjectListBottom& heroes, ObjectListBottom& monsters) {
    const bool showsHeroes = SwitchStrips(heroes, monsters);
    View(switches).Show("Monster", showsHeroes);
    View(switches).Show("Character", !showsHeroes);
}
