/*
 * Breaks a fighter's battle stats down into result, base, bonus and balance, and fills the table
 * of attack and defence by attribute. StatLines gathers the figures in the order of the panel's
 * rows, and BattleStatToolTip::Fill formats them with a text chosen per line. SetAttribute serves
 * both tool tips. Each takes its fighter from _data, but they part ways over an object of the
 * wrong kind: the battle stats report success, the monster's attributes report failure.
 */
#include "ui/cards/tool_tips/stat_tool_tips.h"

#include "battle/engine/battle.h"
#include "design/core/battle/design_battle_attribute.h"
#include "design/core/heroes/design_character.h"
#include "design/core/monsters/design_monster.h"
#include "design/table_manager.h"
#include "model/character.h"
#include "model/monster.h"
#include "ui/design_icons.h"

namespace {

constexpr int kTextBattleHp = 52782;
constexpr int kTextBattlePhysical = 52783;
constexpr int kTextBattleMagic = 52793;
constexpr int kTextBattleDefense = 52784;
constexpr int kTextMoveSpeed = 52785;
constexpr int kTextAttackSpeed = 52786;
constexpr int kTextRange = 52787;
constexpr int kTextCriticalChance = 52788;
constexpr int kTextCriticalDamage = 52789;
constexpr int kTextPhysicalNote = 68421;
constexpr int kTextMagicNote = 68423;
constexpr int kTextDefenseNote = 68424;
// These take the result, the base, the bonus and the balance.
constexpr int kFormatHp = 68437;
constexpr int kFormatMagic = 68438;
constexpr int kFormatWhole = 68439;
constexpr int kFormatFraction = 68440;
constexpr int kFormatPercent = 68441;
// Critical rates come as whole numbers out of this: 2500 becomes 0.25.
constexpr int kWholeRate = 10000;

// The name and the format are text ids. The bonus is not stored, since Fill derives it as raised
// minus base.
struct StatLine {
    int name;
    int format;
    Decimal result;
    Decimal base;
    /// The base with its bonuses, before the balance.
    Decimal raised;
    Decimal balance{};
};

// For a stat that no balance touches, so the result is also the raised value. A value of 120 on a
// base of 100 shows a bonus of 20 and a balance of 0.
StatLine Unbalanced(int name, int format, Decimal value, Decimal base) { return {name, format, value, base, value}; }

// The unit has to be a hero or a monster, as whatever is not a Character is read as a Monster.
Decimal HpBalance(const Shared<AliveObject>& unit) {
    if (const auto hero = unit.As<Character>()) return hero->getDesignData()->GetBattleHPBalance();
    return unit.As<Monster>()->getDesignData()->GetBattleHPBalance();
}

// Physical fighters have no balance on their attack. For the others it comes from the game
// configuration, and a text that is no number counts as 0.
Decimal AttackBalance(const AliveObject& unit) {
    return unit.IsPhysical() ? 0 : Decimal::TryParse(Tables().GameConfig("ATTACKM_BALANCE")).value_or(0);
}

// The order matters: Fill numbers the rows from 1 as it goes, and its notes under rows 2 and 3
// count on attack being second and defence third.
List<StatLine> StatLines(const AliveObject& unit, Decimal hpBalance) {
    const bool isPhysical = unit.IsPhysical();
    // The value turns into a Decimal before the division, which keeps the fraction that whole
    // numbers would lose.
    const auto rate = [](std::int64_t value) { return Decimal(value) / kWholeRate; };
    return {
        {kTextBattleHp, kFormatHp, unit.getBattleHp(), unit.getHpBase(), unit.getHp(), hpBalance},
        {isPhysical ? kTextBattlePhysical : kTextBattleMagic, isPhysical ? kFormatWhole : kFormatMagic,
         unit.getBattleAttack(), unit.getAttackBase(), unit.getAttack(), AttackBalance(unit)},
        Unbalanced(kTextBattleDefense, kFormatWhole, unit.getDefense(), unit.getDefenseBase()),
        Unbalanced(kTextMoveSpeed, kFormatWhole, unit.getMoveSpeed(), unit.getMoveSpeedBase()),
        Unbalanced(kTextAttackSpeed, kFormatFraction, unit.getAttackSpeed2(), unit.getAttackSpeedBase()),
        Unbalanced(kTextRange, kFormatWhole, unit.getAttackDistance(), unit.getAttackDistanceBase()),
        Unbalanced(kTextCriticalChance, kFormatPercent, rate(unit.getCriticalChance()),
                   rate(unit.getCriticalChanceBase())),
        Unbalanced(kTextCriticalDamage, kFormatPercent, rate(unit.getCriticalDamage()),
                   rate(unit.getCriticalDamageBase())),
    };
}

/// A value of 0 reads "-" and keeps the colour that the label has.
void ShowSigned(Label& label, int value, const std::string& text) {
    label.SetText(value == 0 ? "-" : text);
    if (value != 0) label.SetColor(value > 0 ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1});
}

void SetAttribute(View panel, const AliveObject& unit) {
    for (const auto& attribute : Tables().GetBattleAttributeList()) {
        const Node* row =
            panel.GetNode().TryFind(Format("AttributeStat/Attribute/Info/Attribute{0}", attribute->_index));
        // A panel need not have a row for each attribute in the table.
        if (!row) continue;
        SetIcon(*attribute, row->Find<Sprite>("Icon"));
        const int attack = unit.getAttributeAttk(attribute->_index);
        const int defense = unit.getAttributeDef(attribute->_index);
        ShowSigned(row->Find<Label>("AtkLabel"), attack, std::to_string(attack));
        // The number is divided by 100 and loses its remainder, so 1250 reads 12%. The colour goes
        // by the undivided value.
        ShowSigned(row->Find<Label>("DefLabel"), defense, Format("{0}%", defense / 100));
    }
}

}  // namespace

bool BattleStatToolTip::Fill(View panel) {
    const auto unit = _data.As<AliveObject>();
    // Anything but a hero or a monster opens the panel as it stands.
    if (!unit) return true;
    for (int row = 1; const StatLine& line : StatLines(*unit, HpBalance(unit))) {
        const std::string figures =
            Format(Tables().String(line.format), line.result, line.base, line.raised - line.base, line.balance);
        const View name(panel.SetText(Format("Info/Stat/StatName{0}", row), Tables().String(line.name)));
        // The figures' label is looked up beneath the name's node. The counter moves on here,
        // after both lookups have used it.
        name.SetText(Format("Stat{0}", row++), figures);
    }
    // A balance above 0 can only belong to a magic fighter, because AttackBalance gives 0 for a
    // physical one.
    panel.SetText("Info/Stat/StatName2/Desc2",
                  Tables().String(AttackBalance(*unit) > 0 ? kTextMagicNote : kTextPhysicalNote));
    // The reduction is worked out from getBattleDefense, while the row itself shows getDefense.
    const Decimal reduction = Battle::getBattleDefaultDefenseLoadConfig(unit->getBattleDefense());
    panel.SetText("Info/Stat/StatName3/Desc3_1", Format(Tables().String(kTextDefenseNote), reduction));
    SetAttribute(panel, *unit);
    return true;
}

bool MonsterAttributeStatToolTip::Fill(View panel) {
    const auto monster = _data.As<Monster>();
    if (monster) SetAttribute(panel, *monster);
    return static_cast<bool>(monster);
}
