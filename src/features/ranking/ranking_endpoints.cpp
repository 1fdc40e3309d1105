#include "features/ranking/ranking_endpoints.h"

#include "features/ranking/popup_level_ranking.h"
#include "ui/popup/popup_manager.h"

void WWWGetHonorRanking::OnSuccess() {
    // Kept whether or not the popup is still open, so that a later opening need not fetch again.
    RankingMarks::Instance().SetRanking(_outputParam._ranking);
    Popups().IfOpen(static_cast<void (PopupLevelRanking::*)()>(&PopupLevelRanking::UpdateList));
}

bool WWWGetHonorRanking::OnFailure(STATE) {
    Popups().IfOpen(&PopupLevelRanking::ResetBlock);
    return false;
}
