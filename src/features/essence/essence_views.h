#pragma once

#include "platform/runtime/date_time.h"
#include "platform/widgets/widgets.h"
#include "state/records/essence.h"

class SkillCardToolTip;

/// For scripts that open an essence's screens: the essence on the area whose id is the first word, or none.
Shared<Essence> EssenceOnArea(const List<std::string>& words);

/// A time left as a label words it: the text and the whole number that fills it.
struct TimeWording {
    int textId = -1;
    int value = -1;
    bool operator==(const TimeWording&) const = default;
};
/// "3 days left", "5 hours left" and so on, in whole units truncated.
TimeWording EssenceLifeWording(TimeSpan left);
/// "Shield 3 h", "Shield 40 min" and so on, or "No shield" once it has ended.
TimeWording EssenceShieldWording(TimeSpan left);
std::string EssenceShieldText(TimeSpan left);

/// A label redrawn every second that writes its text only when what it says has changed, so that a tick that changes
/// nothing costs no text.
class TickingLabel {
public:
    void Show(const View& view, std::string_view path, TimeWording wording);

private:
    TimeWording _shown;
};

/// Writes the defence that the essence's design prescribes into its owner record: its first battle skill and its
/// guards, in place of the holder's party.
void ApplyDesignDefence(Essence& essence);

/// Writes the level, name, deposit and its gauge that every essence screen shows, and places the essence's icon.
void ShowEssenceHeading(const View& view, const Essence& essence);

/// The defence as an attacker sees it: hidden defenders are covered cards, empty slots empty hero cards. The cards do
/// not react to presses.
void ShowAttackerDefence(Node& grid, const EssenceOwner& owner);

/// The battle skill's card under `holder`, when the skill exists.
void ShowEssenceSkill(Node& holder, int skillId, SkillCardToolTip* toolTip);
