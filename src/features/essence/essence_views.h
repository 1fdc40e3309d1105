#pragma once

#include "platform/runtime/date_time.h"
#include "platform/widgets/widgets.h"
#include "state/records/essence.h"

class SkillCardToolTip;

/// "Shield 3 h", "Shield 40 min" and so on, or "No shield" once it has ended.
std::string EssenceShieldText(TimeSpan left);

/// The defence that the essence's design prescribes: its first battle skill and its guards, on a copy of the owner.
EssenceOwner DesignDefence(const Essence& essence);

/// Writes the level, name, deposit and its gauge that every essence screen shows, and places the essence's icon.
void ShowEssenceHeading(const View& view, const Essence& essence);

/// The defence as an attacker sees it: hidden defenders are covered cards, empty slots empty hero cards. The cards do
/// not react to presses.
void ShowAttackerDefence(Node& grid, const EssenceOwner& owner);

/// The battle skill's card under `holder`, when the skill exists.
void ShowEssenceSkill(Node& holder, int skillId, SkillCardToolTip* toolTip);
