/*
 * Loads artifacts by id, with the type and item columns read as references into their own tables;
 * an artifact's type is looked up by id on each call.
 */
#include "design/core/battle/design_artifact.h"

#include "design/table_manager.h"

REGISTER_TABLE(DesignArtifact);

void DesignArtifact::ReadRow(const RowReader& node, Data& row) {
    row._id = node.Int("id");
    row._type = node.Ref("type", "DesignArtifactType");
    row._level = node.Int("level");
    row._itemType = node.Ref("itemType", "DesignItem");
    row._lifeTime = node.Int("lifeTime");
}

void DesignArtifact::IndexRow(const Row& row) { _dicArtifact.Add(row->_id, row); }

Shared<DesignArtifactTypeData> DesignArtifactData::GetArtifactType() const { return Tables().GetArtifactType(_type); }
