#include "ui/design_icons.h"

void SetDungeonIcon(const DesignDungeonData&, Node*, Node*) { NotBuilt(); }

void AddDungeonIconGrade(const DesignDungeonData&, Node&, int) { NotBuilt(); }

void AddFallenEvent(const DesignDungeonData&, Node*) { NotBuilt(); }

Node* UpdateIcon(const DesignEssenceProductionData&, Node&) { return NotBuilt(); }

void SetConditionIcon(const StartConditions&, Node&) { NotBuilt(); }

void UpdateGuildAgitEmblem(Node*) { NotBuilt(); }

void UpdateGuildAgitEmblem(Node*, int, int, int) { NotBuilt(); }
