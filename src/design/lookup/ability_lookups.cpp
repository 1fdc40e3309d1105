/*
 * Builds the display text for the abilities of skills, items, item sets and a hero's whole
 * equipment. Every ability ends up in GetAbilityLanguage, which finds the rule of its function
 * type, brings the value into the rule's format and lets AbilityWording fill the description. A
 * single item or skill passes raw values, while a hero's equipment is first summed by type and
 * condition and passed on as finished numbers. Set texts are built last and call back into the
 * same path for their bonuses.
 */
#include "design/lookup/ability_lookups.h"

#include "design/core/battle/design_artifact.h"
#include "design/core/battle/design_artifact_type.h"
#include "design/core/battle/design_attribute.h"
#include "design/core/battle/design_battle_attribute.h"
#include "design/core/battle/design_battle_scene.h"
#include "design/core/battle/design_skill.h"
#include "design/core/heroes/design_character.h"
#include "design/core/heroes/design_character_function.h"
#include "design/core/items/design_item.h"
#include "design/core/items/design_item_enchant.h"
#include "design/core/items/design_item_plus_option_client.h"
#include "design/core/items/design_item_type.h"
#include "design/core/items/design_set_item.h"
#include "design/core/monsters/design_monster.h"
#include "design/core/monsters/design_monster_type.h"
#include "design/feature/essence/design_essence_production.h"
#include "design/feature/other_world/design_guard_post_type.h"
#include "design/feature/town/design_facility.h"
#include "design/feature/world/design_world_group.h"
#include "design/feature/world/design_world_type.h"
#include "design/table_manager.h"
#include "model/character.h"
#include "model/item.h"
#include "model/set_item_data.h"

namespace {

constexpr int kTextEquipLimit = 103431;
constexpr int kTextAnyHero = 103432;
constexpr int kTextAnyMonster = 103433;
constexpr int kTextSetTitle = 103434;
constexpr int kTextSetBonus = 103435;
/// Each is the first of three texts, one for each kind of new essence.
constexpr int kTextNewEssenceFirstWord = 106458;
constexpr int kTextNewEssenceSecondWord = 106461;

// Ends in a line break because the magic colouring splits the joined text there to colour each
// line by itself.
constexpr std::string_view kAbilitySeparator = " \n";

/// How a function's raw value, in ten-thousandths for all but `Plain`, becomes the number that is shown.
enum class AbilityFormat { Plain, PercentAboveWhole, PercentBelowWhole, Percent, NegativePercent, Unknown };

/// The first number of a link's payload.
enum class AbilityLink { Set, Item };

using AbilitySums = OrderedMap<int, OrderedMap<int, double>>;

// The table's number is cast straight to the enum, so the enumerators must keep their order. A
// type with no rule becomes `Unknown`, which adds 0 to a sum.
AbilityFormat AbilityFormatOf(int functionType) {
    const auto rule = Tables().GetDesignCharacterFunction(functionType);
    return rule ? static_cast<AbilityFormat>(rule->_formatType) : AbilityFormat::Unknown;
}

// Works on whole numbers until the last division. A raw 12500 is shown as 25 above the whole, a
// raw 8000 as 20 below it, and a plain share of 1500 as 15. No percent sign is added here.
std::string AbilityValueText(AbilityFormat format, int value) {
    const auto percent = [](int hundredths) { return ToString(static_cast<float>(hundredths) / 100.0f); };
    switch (format) {
    case AbilityFormat::Plain: return ToString(value);
    case AbilityFormat::PercentAboveWhole: return percent(value - 10000);
    case AbilityFormat::PercentBelowWhole: return percent(10000 - value);
    case AbilityFormat::Percent: return percent(value);
    case AbilityFormat::NegativePercent: return percent(-value);
    default: return {};
    }
}

/// What a function adds to the sum that a hero's equipment shows, in the format of its kind.
double WornValueIn(AbilityFormat format, const DesignSkillFunctionData& function) {
    switch (format) {
    case AbilityFormat::Plain: return function._value;
    // A value of 1.25 adds 25 here; in the next case 0.8 adds 20.
    case AbilityFormat::PercentAboveWhole: return ((function.getValue() - 1_m) * 100_m).ToDouble();
    case AbilityFormat::PercentBelowWhole: return ((1_m - function.getValue()) * 100_m).ToDouble();
    case AbilityFormat::Percent: return (function.getValue() / 100_m).ToDouble();
    case AbilityFormat::NegativePercent: return (-function.getValue() / 100_m).ToDouble();
    default: return 0;
    }
}

/// What an item's own function adds.
double WornAbilityValue(const DesignSkillFunctionData& function) {
    return WornValueIn(AbilityFormatOf(function._type), function);
}

/// The same for a magic option, whose shares are worked out in single precision. The kind's row is looked up once.
double WornMagicValue(const DesignSkillFunctionData& function) {
    const AbilityFormat format = AbilityFormatOf(function._type);
    switch (format) {
    case AbilityFormat::PercentAboveWhole: return static_cast<float>(function._value - 10000) * 0.01f;
    case AbilityFormat::PercentBelowWhole: return static_cast<float>(10000 - function._value) * 0.01f;
    // Passes on the format already found instead of going through WornAbilityValue, which would
    // look it up again.
    default: return WornValueIn(format, function);
    }
}

// Adds up functions that agree in both type and condition: 5 and 3 from two items become one entry
// of 8, while the same type with another condition stays a separate entry. `valueOf` lets own and
// magic functions be converted differently.
void AddToAbilitySums(AbilitySums& sums, const SkillFunctions& functions,
                      double (*valueOf)(const DesignSkillFunctionData&)) {
    for (const auto& function : functions)
        sums.GetOrAdd(function->_type).GetOrAdd(function->_condition) += valueOf(*function);
}

/// Fills a function's description with its value and the name of whatever its condition stands for.
class AbilityWording {
public:
    // The description must have its placeholders in the order that the chosen helper supplies,
    // since value and name are passed by position.
    AbilityWording(std::string description, FormatArgument value)
        : _description(std::move(description)), _value(std::move(value)) {}

    std::string For(SkillKind kind, int condition) const;

private:
    /// Without the named row there is no text.
    template <class Data>
    std::string ValueThenName(const Shared<Data>& row, int Data::* name = &Data::_name) const {
        // The value fills placeholder 0 and the name placeholder 1. `name` picks which text id of
        // the row is used.
        return row ? Format(_description, _value, Tables().String((*row).*name)) : std::string();
    }
    template <class Data>
    std::string NameThenValue(const Shared<Data>& row, int Data::* name = &Data::_name) const {
        // Here the name comes first, for descriptions written the other way round.
        return row ? Format(_description, Tables().String((*row).*name), _value) : std::string();
    }
    std::string ForNewEssence(int condition) const;
    std::string ForRunOfKinds(SkillKind kind, int condition) const;

    std::string _description;
    FormatArgument _value;
};

// The condition is an id whose table depends on the kind: a battle type, a terrain, a region, a
// facility, a monster and so on. A kind with no case of its own goes to ForRunOfKinds, which in
// the end shows the value alone.
std::string AbilityWording::For(SkillKind kind, int condition) const {
    using enum SkillKind;
    switch (kind) {
    case increase_calculated_damage_by_battleType:
    case decrease_calculatedDamage_by_battleType:
        return ValueThenName(Tables().GetDesignBattleScene(static_cast<BattleType>(condition)));
    case pierce_attributeValue: return ValueThenName(Tables().GetBattleAttribute(condition));
    case explore_time_condition:
    case explore_monster_condition_worldtype:
    case explore_dungeon_condition_worldtype:
    case explore_essence_condition_worldtype: return ValueThenName(Tables().GetWorldType(condition));
    case explore_time_condition_worldgroup:
    case explore_monster_condition_worldgroup:
    case explore_dungeon_condition_worldgroup:
    case explore_essence_condition_worldgroup: return ValueThenName(Tables().GetWorldGroup(condition));
    case explore_essence_condition_essencetype:
    case deploy_essence_production_count_condition:
    case deploy_essence_production_time_condition:
    case deploy_essence_production_accum_condition:
        return ValueThenName(Tables().getEssenceproductionByType(condition));
    case deploy_facility_condition:
    case deploy_facility_profit_condition: return ValueThenName(Tables().GetFacility(condition));
    // The text names the item's subtype, so the name is taken from `_subLanguageId` instead of
    // `_name`.
    case deploy_dungeon_item_condition_itemdetailtype:
        return ValueThenName(Tables().GetDesignItemTypeOnlyUniqueSubType(condition),
                             &DesignItemTypeData::_subLanguageId);
    case deploy_dungeon_count_condition_attribute:
    case deploy_dungeon_reservesRemain_decrease: return ValueThenName(Tables().GetAttribute(condition));
    case deploy_guardpost_explorepost_condition: return ValueThenName(Tables().getGuardPostType(condition));
    case deploy_newessence_stat_condition: return ForNewEssence(condition);
    case battle_increase_damage_monsterType: return NameThenValue(Tables().GetMonsterType(condition));
    case special_facility_explore_monster_seed_condition:
    case special_facility_newboss_rage_condition: return NameThenValue(TableOf<DesignMonster>().GetMonster(condition));
    case special_facility_explore_item_condition:
    case special_facility_boss_item_seed_condition: return NameThenValue(Tables().GetDesignItem(condition));
    case npc_dungeon_item_seed_condition:
        return NameThenValue(Tables().GetDesignItemTypeOnlyUniqueSubType(condition),
                             &DesignItemTypeData::_subLanguageId);
    default: return ForRunOfKinds(kind, condition);
    }
}

std::string AbilityWording::ForNewEssence(int condition) const {
    // Three kinds have words, so other conditions give no text. Condition 2 picks texts 106459 and
    // 106462, which fill placeholders 1 and 2 after the value.
    if (condition < 1 || condition > 3) return {};
    return Format(_description, _value, Tables().String(kTextNewEssenceFirstWord + condition - 1),
                  Tables().String(kTextNewEssenceSecondWord + condition - 1));
}

std::string AbilityWording::ForRunOfKinds(SkillKind kind, int condition) const {
    using enum SkillKind;
    // Both range checks rely on the order of the enumerators in `SkillKind`: a kind inserted
    // between the ends is treated like its neighbours. Condition 0 names nothing and falls through
    // to the value alone.
    if (condition != 0 && attribute1_sum_attk <= kind && kind <= attribute10_sum_def)
        return ValueThenName(Tables().GetBattleAttribute(condition));
    if (condition != 0 && artifact_production_count_profit <= kind &&
        kind <= artifact_special_max_accumulate_condition) {
        // The condition is an artifact, but the text names its type, hence the two steps.
        const auto artifact = Tables().GetArtifact(condition);
        return artifact ? NameThenValue(artifact->GetArtifactType()) : std::string();
    }
    // Reached by kinds outside both ranges and by those whose condition is 0.
    return Format(_description, _value);
}

// The limit comes with a blank line after it, so the abilities can be appended directly. An id
// without a row is worded as any hero or any monster.
std::string EquipLimitLines(const DesignItemData& item) {
    const auto line = [](const auto& wearer, int textForAny) {
        return Format(Tables().String(kTextEquipLimit), Tables().String(wearer ? wearer->_name : textForAny)) + "\n\n";
    };
    using Limit = DesignItemData::EquipLimitType;
    switch (item._equipLimitType) {
    case Limit::None: return {};
    case Limit::Character: return line(Tables().GetDesignCharacter(item._equipLimitId), kTextAnyHero);
    case Limit::Monster: return line(TableOf<DesignMonster>().GetMonster(item._equipLimitId), kTextAnyMonster);
    }
    // Reached just by a number that matches no enumerator, as the cases above all return.
    return "\n\n";
}

struct ItemAbilities {
    SkillFunctions functions;
    List<int> skills;
};

/// What an item gives at its enchant level; nothing when the row of that level is missing.
std::optional<ItemAbilities> AbilitiesOf(const Item& item) {
    // Generic because item rows and enchant rows are different types that both have the two lists.
    const auto from = [](const auto& row) -> std::optional<ItemAbilities> {
        if (!row) return std::nullopt;
        return ItemAbilities{row->_functionList, row->_skillList};
    };
    // The row of an enchant level stands in for the item's own row and is not added to it, so it
    // has to list everything the item gives at that level.
    if (item._enchantLevel == 0) return from(Tables().GetDesignItem(item._designId));
    return from(Tables().GetItemEnchant(item._designId, static_cast<std::uint8_t>(item._enchantLevel)));
}

Shared<DesignItemPlusOptionClientData> MagicOptionOf(const Item& item) {
    // `_magicId` tells whether there is an option at all; the row is then found by
    // `_magicClientId`.
    return item._magicId >= 1 ? Tables().GetItemMagic(item._magicClientId) : nullptr;
}

// True for a line that is nothing but an opening colour tag: a bracket, six hex digits in upper
// case and the closing bracket, which must be the first character after the start that is not such
// a digit.
bool IsBareColorTag(std::string_view line) {
    return line.size() == 8 && line.front() == '[' && line.back() == ']' &&
           line.find_first_not_of("0123456789ABCDEF", 1) == 7;
}

std::string SetLine(DesignItem::SetItemColorType color, std::string_view text) {
    // The colour is the second argument but comes first in the line. The line break is part of the
    // result, so callers simply string lines together.
    return Format("[{1}]{0}[-]\n", text, TableOf<DesignItem>().FindSetItemColor(color));
}

std::string SetLink(AbilityLink kind, int id, std::string_view text) {
    // The payload is the link kind and the id, so item 501 gives 1,501 and set 7 gives 0,7.
    // Reordering `AbilityLink` would change what existing links mean.
    return Format("[u][url={0},{1}]{2}[/url][/u]", kind, id, text);
}

// Lists the pieces of a set. Off a hero they are all shown as disabled and without links; on a
// hero the worn ones are enabled and the others carry a link to the item.
std::string SetMemberLines(const SetItemData& set, bool isCharacterEquip) {
    using enum DesignItem::SetItemColorType;
    std::string lines;
    OrderedMap<int, int> shown;
    for (const int itemId : set._designSetItem->_includeItems) {
        const std::string name = Tables().String(Tables().GetDesignItem(itemId)->_name);
        if (!isCharacterEquip) {
            lines += SetLine(Disable, " - " + name);
        } else if (++shown.GetOrAdd(itemId) <= set._itemCount.Get(itemId)) {
            lines += SetLine(Enable, " - " + name);
        } else {
            lines += SetLine(Disable, " - " + SetLink(AbilityLink::Item, itemId, name));
        }
    }
    return lines;
}

std::string SetBonusLines(const SetItemData& set) {
    using enum DesignItem::SetItemColorType;
    int pieces = 0;
    // Counts pieces and not different items, so two of the same ring count as 2.
    for (const auto& [itemId, worn] : set._itemCount) pieces += worn;

    std::string lines;
    const SkillFunctions& bonuses = set._designSetItem->_functionList;
    for (int i = 0; i < bonuses.Count(); ++i) {
        // Skipped without renumbering: with places 0 and 2 filled, the bonuses are still labelled
        // 1 and 3.
        if (bonuses[i]->_type < 1) continue;
        const std::string bonus = AbilityLookups::GetEquipAbilityLanguage(SkillFunctions{bonuses[i]}, List<int>());
        // The bonus at place i needs i + 1 pieces, so with 3 pieces the places 0, 1 and 2 are
        // enabled.
        lines += SetLine(i < pieces ? Enable : Disable, Format(Tables().String(kTextSetBonus), i + 1, bonus));
    }
    return lines;
}

}  // namespace

// `useDouble` chooses between two inputs: the raw `functionValue`, which is formatted here, and
// `functonDValue`, which must already be in display form and is used unchanged. A type without a
// rule gives an empty text.
std::string AbilityLookups::GetAbilityLanguage(int functionType, int functionCondition, int functionValue,
                                               double functonDValue, bool useDouble) {
    const auto rule = Tables().GetDesignCharacterFunction(functionType);
    if (!rule) return {};
    const auto format = static_cast<AbilityFormat>(rule->_formatType);
    const FormatArgument value =
        useDouble ? FormatArgument(functonDValue) : FormatArgument(AbilityValueText(format, functionValue));
    // Function types and `SkillKind` share their numbers, so the type can be cast to pick the
    // wording.
    return AbilityWording(Tables().String(rule->_description), value)
        .For(static_cast<SkillKind>(functionType), functionCondition);
}

std::string AbilityLookups::GetEquipAbilityLanguage(const SkillFunctions& skillFunctionList,
                                                    const List<int>& skillList) {
    std::string text = Join(skillFunctionList.Map([](const auto& function) {
        return GetAbilityLanguage(function->_type, function->_condition, function->_value, 0, false);
    }),
                            kAbilitySeparator);
    // With no functions before it, the first skill starts the text without a separator.
    bool needsSeparator = !skillFunctionList.empty();
    for (const int skillId : skillList) {
        if (needsSeparator) text += kAbilitySeparator;
        // Skills are described by their level 1 row, whatever gives them.
        if (const auto skill = Tables().GetLevel1Skill(skillId)) {
            text += skill->getFightFunctionDescription();
            needsSeparator = true;
        }
    }
    return text;
}

// Describes the item as designed, without enchantment, magic option or set.
std::string AbilityLookups::GetEquipAbilityLanguage(const Shared<DesignItemData>& item) {
    return GetEquipAbilityLanguage(item->_functionList, item->_skillList);
}

std::string AbilityLookups::GetEquipAbilityLanguage(const Shared<DesignSkillData>& skill) {
    return GetEquipAbilityLanguage(skill->_functionList, {});
}

// Puts the text together in a fixed order: wearer limit, abilities at the enchant level, magic
// option in its colour, then the set. An item whose enchant row is missing still shows the other
// parts.
std::string AbilityLookups::GetEquipAbilityLanguage(const Shared<Item>& item, bool skipMagic) {
    const auto design = Tables().GetDesignItem(item->_designId);
    std::string text = EquipLimitLines(*design);
    if (const auto abilities = AbilitiesOf(*item))
        text += GetEquipAbilityLanguage(abilities->functions, abilities->skills);
    if (const auto option = skipMagic ? nullptr : MagicOptionOf(*item)) {
        const std::string magic = GetEquipAbilityLanguage(option->_functionList, {});
        // Separates the two only when both have text, so neither a leading nor a trailing
        // separator appears.
        if (!text.empty() && !magic.empty()) text += kAbilitySeparator;
        text += ToAbilityLanguageColorMagic(magic);
    }
    if (const auto set = TableOf<DesignSetItem>().GetData(design->_setGroup); set && design->_setGroup >= 1) {
        text += kAbilitySeparator;
        // The item is described by itself, so its set is not shown as worn; the final 0 means no
        // filter by set.
        text += AddSetItemLanguage(set->MakeSetItemData(), false, true, 0);
    }
    return text;
}

// Sums the whole equipment before wording it, so an ability found on several items takes one line.
// Own and magic sums stay apart because the magic lines are coloured and come after the skills.
std::string AbilityLookups::GetEquipAbilityLanguage(const Shared<Character>& character) {
    AbilitySums own;
    AbilitySums magic;
    List<int> skills;
    for (const auto& item : character->Equipment()) {
        const auto abilities = item && item->_designId >= 1 ? AbilitiesOf(*item) : std::nullopt;
        // Skips empty slots and items without a row for their level, and with them their magic
        // option.
        if (!abilities) continue;
        for (const int skillId : abilities->skills) {
            // A skill that several items give is listed once.
            if (!skills.Contains(skillId)) skills.push_back(skillId);
        }
        AddToAbilitySums(own, abilities->functions, WornAbilityValue);
        if (const auto option = MagicOptionOf(*item)) AddToAbilitySums(magic, option->_functionList, WornMagicValue);
    }

    std::string text = AddAbilityLanguage(own);
    if (!skills.empty()) text += "\n" + GetEquipAbilityLanguage(SkillFunctions(), skills);
    if (!magic.empty()) text += "\n" + ToAbilityLanguageColorMagic(AddAbilityLanguage(magic));
    if (const auto& sets = character->GetSetItemData(); !sets.empty())
        text += "\n" + AddSetItemLanguage(sets, true, true, 0);
    return text;
}

std::string AbilityLookups::ToAbilityLanguageColorMagic(std::string_view text) {
    // Keeps an empty text empty, so that no colour tags are put around nothing.
    if (text.empty()) return {};
    const auto colored = [](const std::string& line) {
        // A line that is just a colour tag passes unchanged; the others are wrapped one by one.
        return IsBareColorTag(line) ? line : Format("[5bcfff]{0}[-]", line);
    };
    return Join(Split(text, '\n').Map(colored), "\n");
}

std::string AbilityLookups::AddAbilityLanguage(const AbilitySums& functionList) {
    std::string text;
    for (const auto& [kind, sums] : functionList) {
        for (const auto& [condition, sum] : sums) {
            if (!text.empty()) text += kAbilitySeparator;
            // The sums were put into display form when they were added up, so the raw value is 0
            // and the double is used.
            text += GetAbilityLanguage(kind, condition, 0, sum, true);
        }
    }
    return text;
}

// Describes the given sets, or just the one whose id is `targetSetItemId` when that is not 0. Each
// block is the title, the pieces, an empty line and the bonuses.
std::string AbilityLookups::AddSetItemLanguage(const OrderedMap<int, Shared<SetItemData>>& setItemDatas,
                                               bool isCharacterEquip, bool isTitleLink, int targetSetItemId) {
    List<std::string> sets;
    for (const auto& [setId, set] : setItemDatas) {
        if (targetSetItemId != 0 && targetSetItemId != setId) continue;
        std::string title = Format(Tables().String(kTextSetTitle), Tables().String(set->_designSetItem->_name));
        // The link is made before SetLine runs, so it lies inside the colour tags.
        if (isTitleLink) title = SetLink(AbilityLink::Set, setId, title);
        sets.push_back(SetLine(DesignItem::SetItemColorType::Title, title) + SetMemberLines(*set, isCharacterEquip) +
                       "\n" + SetBonusLines(*set));
    }
    // Each block already ends in a line break, so joining with another leaves an empty line
    // between sets.
    return Join(sets, "\n");
}
