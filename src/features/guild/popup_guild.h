#pragma once

#include "state/records/agit.h"
#include "ui/popup/popup_base.h"

/// The guild's hall, with a tab for each of its activities.
class PopupGuild : public Popup<PopupType::Guild> {
public:
    enum class Tab { boss = 2, raid = 3 };

    /// Asks the server for what the tab shows.
    void RequestTab(Tab tab) { NotBuilt::Quietly(); }
    /// Shows the hub of a guild, on its raid tab or its first.
    void InitPopup(int guildId, bool isOpenRailTab) { NotBuilt::Quietly(); }
    void UpdateAgitInfo(const AgitPramOutPutData& hall) { NotBuilt::Quietly(); }
};
