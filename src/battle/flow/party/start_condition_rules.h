#pragma once

#include "design/feature/modes/start_condition.h"

class BaseObject;
class Character;
class Monster;
class Node;

/// The entry conditions of the side modes' stages, against a party.
namespace StartConditionRules {

/// The heroes and the monsters of a party.
std::pair<List<Shared<Character>>, List<Shared<Monster>>> SplitParty(const List<Shared<BaseObject>>& party);
/// Whether the party breaks one condition. The counts of monsters and friends break it when they fall short.
bool Breaks(StartConditionType condition, const List<int>& values, const List<Shared<Character>>& heroes,
            const List<Shared<Monster>>& monsters, int friends);
/// Marks the condition icons of `grid` with what the party brings: counters, and the heroes or monsters still
/// needed.
void DrawAgainstParty(Node& grid, const List<Shared<BaseObject>>& party);

}  // namespace StartConditionRules
