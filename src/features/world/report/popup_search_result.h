#pragma once

#include "features/world/report/search_outcome.h"
#include "ui/popup/popup_base.h"

/// What one exploration has brought. Closing it leads on to what was found.
class PopupSearchResult : public Popup<PopupType::SearchResult> {
public:
    void InitPopup(const SearchOutcome& outcome);
    void Message(Button& button) override;

private:
    void ShowFirstReward();
    void ShowItems();
    void ShowStorageWarning();

    void ClosePopup(bool retry);
    void FollowUpFind();
    void FollowUpDungeon();
    void FollowUpMonster();
    /// False when the popup has to stay open.
    bool Retry();

    SearchOutcome _outcome;
    Shared<World> _world;
};
