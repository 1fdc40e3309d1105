/*
 * Loads artifact types and answers which heroes may work an artifact and which earn its bonus. An
 * empty list means opposite things in the two checks: everyone is able, but nobody has the bonus.
 */
#include "design/core/battle/design_artifact_type.h"

#include "design/core/heroes/design_character.h"
#include "design/core/heroes/design_character_job.h"
#include "design/table_manager.h"

REGISTER_TABLE(DesignArtifactType);

void DesignArtifactType::ReadRow(const RowReader& node, Data& row) {
    row._id = node.Int("id");
    row._name = node.TextId("name");
    // The text "0" stands for no restriction; skipping it leaves the list empty, which
    // CheckAbleCharacter accepts for any hero.
    if (node.Text("ableCharacter") != "0") row._ableCharacter = node.Refs("ableCharacter", "DesignCharacter");
    row._bonusCharacterJobGroup = node.Refs("bonusCharacterJobGroup", "DesignCharacterJob.group");
    row._icon = node.Text("icon");
}

void DesignArtifactType::IndexRow(const Row& row) { _dicArtifactType.Add(row->_id, row); }

bool DesignArtifactTypeData::CheckAbleCharacter(int characterId) const {
    return _ableCharacter.empty() || _ableCharacter.Contains(characterId);
}

bool DesignArtifactTypeData::CheckBonusCharacter(int characterId) const {
    if (_bonusCharacterJobGroup.empty()) return false;
    const auto character = Tables().GetDesignCharacter(characterId);
    if (!character) return false;
    const auto job = character->GetDesignCharacterJob();
    // The match is on the job's group, not its id: a hero whose job is in group 3 passes a list of
    // 3 and 4.
    return job && _bonusCharacterJobGroup.Contains(job->_group);
}
