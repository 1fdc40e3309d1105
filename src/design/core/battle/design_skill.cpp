/*
 * Loads skills, one row per skill and level, and answers questions about them. IndexRow files each
 * row under its skill and level while tracking the highest level, and CalcData then copies that
 * maximum to the rows. The row's own methods look up the next level, test battle types and
 * enemies, and build the description texts.
 */
#include "design/core/battle/design_skill.h"

#include "design/core/column_lists.h"
#include "design/table_manager.h"

REGISTER_TABLE(DesignSkill);

namespace {

// Listed in a skill's battle types, this value admits any battle type.
constexpr std::uint8_t kEveryBattleType = 0;
constexpr int kFirstEnemyCondition = 14;
constexpr int kLastEnemyCondition = 17;

void ReadConditions(const RowReader& node, std::string_view codeColumn, std::string_view valueColumn,
                    List<std::int16_t>& codes, List<std::string>& values) {
    // Codes and values are paired by position. When the counts differ, neither list is written, so
    // a new row keeps both empty.
    if (node.Texts(codeColumn).size() != node.Texts(valueColumn).size()) return;
    codes = ParseEach(node, codeColumn, ParseInteger<std::int16_t>);
    values = node.Texts(valueColumn);
}

// Codes outside 14 to 17 are passed over, and their values are not parsed, so those may be any
// text. With codes 3 and 15 and values "x" and "200", the monsters 100 and 200 pass, but 100 alone
// fails. No codes at all gives true.
bool NamesOnly(const List<int>& monsterIds, const List<std::int16_t>& codes, const List<std::string>& values) {
    for (int i = 0; i < codes.Count(); ++i) {
        const bool namesEnemy = kFirstEnemyCondition <= codes[i] && codes[i] <= kLastEnemyCondition;
        if (namesEnemy && !monsterIds.Contains(ParseInt(values[i]))) return false;
    }
    return true;
}

}  // namespace

void DesignSkill::ReadRow(const RowReader& node, Data& row) {
    row._index = node.Int("id");
    row._level = node.Byte("level");
    row._name = node.TextId("name");
    row._folder = node.Text("folder");
    row._atlas = node.Text("atlas");
    row._image = node.Text("image");
    row._backFolder = node.Text("backgroundFolder");
    row._backAtlas = node.Text("backgroundAtlas");
    row._backImage = node.Text("backgroundImage");
    row._attackSpeedOn = node.Bool("attackSpeedOn");
    row._attackCountUp = node.Int("attackCountUp");
    row._hitCount = node.Int("hitCount");
    row._functionList =
        ReadSkillFunctions(node, "characterFunctionType", "characterFunctionCondition", "characterFunctionValue");
    row._fightFunctionList = node.Refs("fightFunctionId", "DesignFightFunction");
    row._fightFunctionDescription = node.TextId("fightFunctionDescription");
    row._fightFunctionDescriptionValueList = ParseEach(node, "fightFunctionDescriptionValue", ParseFloat);
    row._actionAnimation = node.Text("actionAnimation");
    row._hitShaking = node.Enum<Data::HitShaking>("hitShaking");
    row._resetAttackSpeed = node.Bool("resetAttackSpeed");
    row._coolTime = node.Float("coolTime");
    row._delay = node.Float("delay");
    row._activeCount = node.Short("activeCount");
    ReadConditions(node, "condition", "conditionValue", row._conditionList, row._conditionValueList);
    row._resetTargetList = node.Refs("resetTarget", "DesignSkill");
    ReadConditions(node, "activeCondition", "activeConditionValue", row._activeConditionList,
                   row._activeConditionValueList);
    std::tie(row._needItemTypeList, row._needItemValueList) =
        PairedInts(node, "needItemType", "needItemValue", "DesignItem");
    row._battleTypeList = ParseEach(node, "battleType", ParseInteger<std::uint8_t>);
    row._changeFeature = node.Text("changeFeature");
    row._changeFeatureAnimation = node.Text("changeAnimation");
    row._changeTomb = node.Enum<Data::TombType>("changeTomb");
}

void DesignSkill::IndexRow(const Row& row) {
    _dicDesignSkill.GetOrAdd(row->_index).Add(row->_level, row);
    // A new entry begins at 0, so levels 1, 3, 2 leave 3 whatever their order.
    std::uint8_t& highest = _dicDesignSkillMaxLevel.GetOrAdd(row->_index);
    highest = std::max(highest, row->_level);
}

// Has to run after the rows are indexed, since a row read early cannot know of higher levels that
// follow.
void DesignSkill::CalcData() {
    Table::CalcData();
    for (const Row& row : _rows) row->_maxLevel = _dicDesignSkillMaxLevel.GetOrAdd(row->_index);
}

// Either lookup may come up empty, so callers must check the row. Levels are byte keys, and the
// argument has to lie within 0 to 255 to survive the cast.
const DesignSkill::Row& DesignSkill::Get(int skillId, int level) const {
    return FindOrNone(FindOrNone(_dicDesignSkill, skillId), static_cast<std::uint8_t>(level));
}

// The parentheses matter: three skills give 1, 1, 1, whereas braces would make a list of the two
// numbers 3 and 1.
List<int> DesignSkill::GetEmptySkillLevelList(const List<int>& skillIds) { return List<int>(skillIds.size(), 1); }

// At the highest level there is no row to find, so the result is empty.
Shared<DesignSkillData> DesignSkillData::GetNextLevel() const { return TableOf<DesignSkill>().Get(_index, _level + 1); }

// An empty list admits no battle type; a list of 2 and 3 admits just those two.
bool DesignSkillData::IsValidBattleType(std::uint8_t battleType) const {
    return _battleTypeList.Contains(kEveryBattleType) || _battleTypeList.Contains(battleType);
}

// With no monsters given, the skill is accepted without looking at its conditions. Otherwise both
// the one-time and the per-use conditions must pass.
bool DesignSkillData::CheckAdditionSkill(const List<int>& monsterIds) const {
    return monsterIds.empty() || (NamesOnly(monsterIds, _activeConditionList, _activeConditionValueList) &&
                                  NamesOnly(monsterIds, _conditionList, _conditionValueList));
}

List<Shared<DesignFightFunctionData>> DesignSkillData::getFightFunction() const {
    List<Shared<DesignFightFunctionData>> functions;
    for (const int id : _fightFunctionList) {
        // Ids without a row are skipped, so the result can be shorter than `_fightFunctionList`
        // and positions need not correspond.
        if (const auto function = Tables().GetDesignFightFunction(id)) functions.push_back(function);
    }
    return functions;
}

List<std::string> DesignSkillData::getFightFunctionValue() const {
    List<std::string> texts;
    for (const float value : _fightFunctionDescriptionValueList) texts.push_back(Format("{0}", value));
    return texts;
}

std::string DesignSkillData::getFightFunctionDescription() const {
    // An Error thrown while the values are put into the text gives an empty description instead of
    // reaching the caller.
    try {
        const List<std::string> values = getFightFunctionValue();
        const List<FormatArgument> arguments(values.begin(), values.end());
        return FormatList(Tables().String(_fightFunctionDescription), arguments);
    } catch (const Error&) {
        return {};
    }
}

std::string DesignSkillData::getFunctionDescription() const {
    return Tables().GetEquipAbilityLanguage(_functionList, {});
}

std::string DesignSkillData::FunctionDescription() const {
    std::string passive = getFunctionDescription();
    // A text id below 1 means there is no battle description.
    if (_fightFunctionDescription < 1) return passive;
    // The line break goes in only after a passive text, so a skill without one does not start with
    // a blank line.
    return passive + (passive.empty() ? "" : "\n ") + getFightFunctionDescription();
}
