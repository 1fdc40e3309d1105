#pragma once

#include "ui/popup/popup_base.h"

/// Announces the boss that an exploration has found, and then shows it or goes on with the report.
class PopupBossEncounter : public Popup<PopupType::BossEncounter> {
public:
    /// `isSearchReport` when the report found it; otherwise the search result did.
    void InitPopup(int worldID, bool isSearchReport);
    void Message(Button& button) override;

private:
    void EndAni();

    int _worldID = 1;
    bool _isSearchReport = false;
};
