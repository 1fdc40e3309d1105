#pragma once

#include "ui/popup/popup_base.h"

/// Changes the guild hall's emblem.
class PopupGuildAgitEmblemChange : public Popup<PopupType::GuildAgitEmblemChange> {
public:
    void OnChange() { NotBuilt(); }
};
