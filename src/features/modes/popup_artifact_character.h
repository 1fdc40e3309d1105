#pragma once

#include "ui/popup/popup_base.h"

struct DesignArtifactTypeData;

/// Picks the heroes who work an artifact.
class PopupArtifactCharacter : public Popup<PopupType::ArtifactCharacter> {
public:
    Shared<DesignArtifactTypeData> _designArtifactType;
};
