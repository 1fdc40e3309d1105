#pragma once

#include "model/base_object.h"

class Node;
class ObjectListBottom;

/// A party put together from the strips of owned heroes and monsters (`ObjectListBottom`). The strip limits each kind
/// to its own count; these limit the whole party, which the screen keeps in its own list and draws again after each
/// call. The party's cards are named after their places in that list.
namespace PartyPick {

/// A card picked or unpicked on a strip. A pick into a party that holds `most` units already is refused with a toast
/// in the centre, and the strip shows the card unpicked again. Returns false when the pick was refused.
bool OnStrip(List<Shared<BaseObject>>& party, int most, ObjectListBottom& strip, const Shared<BaseObject>& unit,
             bool isSelect);

/// The unit of the party card that holds the pressed node: the first node above it with a number for a name gives
/// its place. Empty when that is no place of the party.
Shared<BaseObject> UnitAt(const List<Shared<BaseObject>>& party, const Node& pressed);

/// A press on a party card: the unit goes back to its strip and leaves the party. Nothing while the strip flies its
/// cards in, for a card pressed then could still be the one flying. Returns whether the unit left.
bool GiveBack(List<Shared<BaseObject>>& party, ObjectListBottom& strip, const Shared<BaseObject>& unit);

/// Which of a strip's own switch labels show: "Character" leads to the heroes, "Monster" to the monsters.
struct StripSwitch {
    bool character = false;
    bool monster = false;
};
/// Shows the strip's "Button" with those labels alone, and returns it for its owner to hear its presses.
Node& OfferSwitch(ObjectListBottom& strip, StripSwitch labels);

/// Shows the other of the two strips and flies its cards in. Returns whether the heroes' strip now shows.
bool SwitchStrips(ObjectListBottom& heroes, ObjectListBottom& monsters);
/// The same, and under `switches` "Monster" shows while the heroes do, and "Character" while the monsters do.
void SwitchStrips(Node& switches, ObjectListBottom& heroes, ObjectListBottom& monsters);

}  // namespace PartyPick
