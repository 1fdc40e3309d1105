/*
 * Loads computer opponents, building each line-up from three parallel columns, and indexes them
 * both by id and by type.
 */
#include "design/core/battle/design_match_ai.h"

REGISTER_TABLE(DesignMatchAi);

namespace {

List<DesignMatchAiData::AIData> ReadLineUp(const RowReader& node) {
    const List<int> ids = node.Refs("characterId", "DesignCharacter");
    const List<std::string> grades = node.Texts("characterGrade");
    const List<std::string> levels = node.Texts("characterLevel");
    // Checked before indexing by hero position. Surplus grades or levels are ignored: three heroes
    // with four grades give three entries.
    if (grades.Count() < ids.Count() || levels.Count() < ids.Count())
        throw Error("Every hero of a line-up needs a grade and a level");

    List<DesignMatchAiData::AIData> lineUp;
    // The braces fill AIData by position, so the order must stay id, grade, level.
    for (int i = 0; i < ids.Count(); ++i) lineUp.push_back({ids[i], ParseInt(grades[i]), ParseInt(levels[i])});
    return lineUp;
}

}  // namespace

void DesignMatchAi::ReadRow(const RowReader& node, Data& row) {
    row._id = node.Int("id");
    row._matchAiType = node.Int("type");
    row._name = node.TextId("name");
    row._rankPoint = node.Int("rankPoint");
    row._honorPoint = node.Int("honorPoint");
    row._aiData = ReadLineUp(node);
}

void DesignMatchAi::IndexRow(const Row& row) {
    _dicDesignMatchAi.Add(row->_id, row);
    // Opponents of one type share a list, in the order they are indexed.
    _dicDesignMatchAiTypeList.GetOrAdd(row->_matchAiType).push_back(row);
}
