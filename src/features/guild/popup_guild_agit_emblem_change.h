#pragma once

#include "ui/popup/popup_base.h"

/// Changes the guild hall's emblem, or chooses the first one of a guild being founded.
class PopupGuildAgitEmblemChange : public Popup<PopupType::GuildAgitEmblemChange> {
public:
    void OnChange() { NotBuilt(); }
    /// The founding step, after the name, rule and nation.
    void InitPopup(const std::string& guildName, std::uint8_t joinWay, int nationId) { NotBuilt(); }
};
