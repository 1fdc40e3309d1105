/*
 * Turns an essence record into what its screens display: time wordings, heading, skill card and
 * the row of defenders. Time left passes through a wording function that picks a text id and a
 * number, and the text is formatted from that pair, which lets a ticking label compare pairs
 * instead of strings. ApplyDesignDefence prepares the owner record that ShowAttackerDefence can
 * then draw. Functions that depend on the essence's design do nothing when there is none.
 */
#include "features/essence/essence_views.h"

#include "design/feature/essence/design_essence_production.h"
#include "design/table_manager.h"
#include "features/essence/essence_texts.h"
#include "features/essence/popup_supplier.h"
#include "foundation/texts.h"
#include "model/character.h"
#include "model/monster.h"
#include "state/inventory.h"
#include "state/records/essence.h"
#include "ui/cards/cards.h"
#include "ui/cards/tool_tips/skill_card_tool_tip.h"
#include "ui/design_icons.h"

std::string EssenceTexts::Of(int id) { return Tables().String(id); }

// Picks the largest unit that fits at least once and drops the rest: 36 hours give 1 day, 90
// minutes give 1 hour. Under a minute, and for a time already past, the ending text is used with
// 0.
TimeWording EssenceLifeWording(TimeSpan left) {
    constexpr int kTextDaysLeft = 102106, kTextHoursLeft = 102107, kTextMinutesLeft = 102108, kTextEnding = 102109;
    if (left.TotalDays() >= 1) return {kTextDaysLeft, static_cast<int>(left.TotalDays())};
    if (left.TotalHours() >= 1) return {kTextHoursLeft, static_cast<int>(left.TotalHours())};
    if (left.TotalMinutes() >= 1) return {kTextMinutesLeft, static_cast<int>(left.TotalMinutes())};
    return {kTextEnding, 0};
}

// Hours come from the total, so 25 hours read as 25 and not as 1 past a day. Exactly zero still
// counts as a shield, with 0 seconds; the text for no shield starts below zero.
TimeWording EssenceShieldWording(TimeSpan left) {
    if (left.TotalMilliseconds() < 0) return {EssenceTexts::kNoShield, 0};
    if (left.TotalHours() >= 1) return {EssenceTexts::kShieldHours, static_cast<int>(left.TotalHours())};
    if (left.TotalMinutes() >= 1) return {EssenceTexts::kShieldMinutes, left.Minutes()};
    return {EssenceTexts::kShieldSeconds, left.Seconds()};
}

std::string EssenceShieldText(TimeSpan left) {
    const TimeWording wording = EssenceShieldWording(left);
    return Format(EssenceTexts::Of(wording.textId), wording.value);
}

void TickingLabel::Show(const View& view, std::string_view path, TimeWording wording) {
    // The remembered wording starts at -1 and -1, so the first real one is written. View and path
    // are not compared, so each label needs a TickingLabel of its own.
    if (wording == _shown) return;
    _shown = wording;
    view.SetText(path, Format(EssenceTexts::Of(wording.textId), wording.value));
}

void ApplyDesignDefence(Essence& essence) {
    const auto design = essence.GetDesignEssenceProduction();
    if (!design) return;
    EssenceOwner& owner = essence._owner;
    owner._defSkill = design->_buffSkillList.Get(0);
    for (int slot = 0; slot < EssenceOwner::kDefencerCount; ++slot) {
        EssenceDefencer& defender = owner._defencer[slot];
        defender._charId = design->_defenseMonsterList.Get(slot);
        // Grade 0 together with a monster id is what makes ShowAttackerDefence draw a monster
        // card, so clearing the holder's values here is part of switching to the design's guards.
        defender._defSlot = 0;
        defender._isBlind = false;
        defender._charGrade = 0;
        defender._charLv = 0;
        defender._charEnchantLv = 0;
    }
}

void ShowEssenceHeading(const View& view, const Essence& essence) {
    const auto design = essence.GetDesignEssenceProduction();
    if (!design) return;
    UpdateIcon(*design, view.GetNode().Find("IconPosition"));
    view.SetText("Level", Format(EssenceTexts::Of(Texts::kLevelShort), design->_level));
    view.SetText("Name", EssenceTexts::Of(design->_name));
    const std::int64_t left = essence._maxEssence - essence._essence;
    // The gauge shows what remains: a maximum of 1000 with _essence at 250 gives 0.75. The cast
    // keeps the division from truncating to 0, and a maximum of 0 gives an empty gauge instead of
    // a division by zero.
    const float share = essence._maxEssence > 0 ? static_cast<float>(left) / essence._maxEssence : 0.0f;
    view.SetText("Deposit", EssenceDepositText(essence));
    view.SetValue("Gauge", share);
    view.SetText("Gauge/Label", EssenceGaugeText(essence));
}

void ShowAttackerDefence(Node& grid, const EssenceOwner& owner) {
    grid.DestroyChildren();
    for (const EssenceDefencer& defender : owner._defencer) {
        Node& holder = grid.AddChild("Defender");
        Button* button = nullptr;
        // The order of the tests matters: an id below 1 means an empty slot whatever the grade
        // says; after that a grade other than 0 means a hero and 0 a monster.
        if (defender._charId < 1) {
            button = ShowHeroCard(holder, nullptr, CardType::Character_Normal)._btn.Get();
        } else if (defender._charGrade != 0) {
            Shared<Character> hero;
            // A hidden defender leaves this null, so the card is given nothing about who stands
            // there, besides being covered.
            if (!defender._isBlind) {
                hero = defender.ToHero(EssenceDefencer::Titles::Copied);
            }
            CharacterCard& card = ShowHeroCard(holder, hero, CardType::Character_Essence_Occupy_Selected);
            card.Hide(defender._isBlind);
            button = card._btn.Get();
        } else {
            Shared<Monster> monster;
            if (!defender._isBlind) {
                monster = Monster::Create(defender._charId);
                monster->_enchantLevel = defender._charEnchantLv;
                monster->_isCondition = true;
            }
            MonsterCard& card = ShowMonsterCard(holder, monster, CardType::Monster_Essence_Occupy_Selected);
            card.Hide(defender._isBlind);
            button = card._btn.Get();
        }
        if (button) button->ClearHandlers();
    }
    if (Grid* layout = grid.TryGet<Grid>()) layout->Reposition();
}

void ShowEssenceSkill(Node& holder, int skillId, SkillCardToolTip* toolTip) {
    // Cleared before the lookup, so an unknown skill leaves the holder empty rather than showing
    // the previous card.
    holder.DestroyChildren();
    if (const auto skill = Tables().GetLevel1Skill(skillId))
        ShowSkillCard(holder, skill, CardType::Skill_Normal, toolTip);
}

Shared<Essence> EssenceOnArea(const List<std::string>& words) {
    const Inventory& inventory = Inventory::Instance();
    // A missing first word is read as area 0, and an area that isn't found gives null, which
    // callers have to check.
    const auto area = inventory.GetWorld(ParseInt(words.Get(0, "0")));
    return area ? inventory.GetEssence(area->_findEssenceIdx) : nullptr;
}
