#pragma once

#include "ui/cards/hero_tool_tip.h"
#include "ui/cards/tool_tips/base_card_tool_tip.h"

class Character;
class SkillCard;

/// What the tool tips of fighters share: a row of skills of which one is described, and the button to all the stats.
class UnitToolTip : public BaseCardToolTip {
protected:
    void Message(Button& button) override;
    List<SkillCard*> SkillCards() const;
    /// Chooses the first skill, once the cards have been set.
    void ShowFirstSkill();
    virtual bool SelectsEmptySkill() const { return false; }
    /// Whether a press on a skill card also moves a tutorial on: a monster's do, while a hero's and the lord's only
    /// choose the skill that is described.
    virtual bool ReportsSkillPress() const { return false; }

private:
    bool IsRoutedAlone(const Button& button) const override;
    void SkillSlot(SkillCard& card);
};

/// A hero's stats, equipment and skills, with buttons to the screens that improve them.
class CharacterCardToolTip : public UnitToolTip, public HeroToolTip {
public:
    /// Redraws it if it is open.
    void updateInfo() override;
    bool IsItemToolTip() const { return _itemToolTip && _itemToolTip->_isActive; }

private:
    std::string_view LayoutPath() const override { return "Prefab/Prefab_CharacterToolTip"; }
    bool Fill(View panel) override;
    void Message(Button& button) override;
    bool IsHeldOpen() const override { return IsItemToolTip(); }
    /// The equipment answers presses once the tool tip has shown an own hero, and from then on.
    bool IsWiredByFill(const Button& button) const override;
    bool SelectsEmptySkill() const override { return true; }
    void setEquipSlot(const Character& hero);
    void setSkillSlot(const Character& hero);
    void OnSkillEnchant(int slot);
    /// Empty for a friend's hero.
    Shared<Character> OwnHero() const;

    /// The equipment cards' own, added at the first fill.
    Handle<BaseCardToolTip> _itemToolTip;
    /// The panel whose skill cards have been filled once.
    Handle<Node> _skillCardsOf;
};

/// A monster's stats, features and skills.
class MonsterCardToolTip : public UnitToolTip {
    std::string_view LayoutPath() const override { return "Prefab/Prefab_MonsterToolTip"; }
    bool ReportsSkillPress() const override { return true; }
    bool Fill(View panel) override;
};

/// The lord's stats and ten skills.
class LordCardToolTip : public UnitToolTip {
    std::string_view LayoutPath() const override { return "OtherWorld/Prefab/Prefab_LordToolTip"; }
    bool Fill(View panel) override;
    void Message(Button& button) override;
    void setSkillSlot(const Character& lord);
};

// These open the popup for a hero, or say that the hero can go no further.
void OfferPromotion(const Shared<Character>& hero);
void OfferUpgrade(const Shared<Character>& hero);
