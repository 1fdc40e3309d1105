#include "features/ranking/ranking_endpoints.h"

#include "features/ranking/popup_level_ranking.h"
#include "ui/popup/popup_manager.h"

void WWWGetHonorRanking::OnSuccess() {
    // Kept also when the popup has closed meanwhile: its opening took the fetch mark, so rows dropped here would leave
    // every later opening empty until a battle calls for a new fetch.
    RankingMarks::Instance().SetRanking(_outputParam._ranking);
    Popups().IfOpen(static_cast<void (PopupLevelRanking::*)()>(&PopupLevelRanking::UpdateList));
}

bool WWWGetHonorRanking::OnFailure(STATE) {
    Popups().IfOpen(&PopupLevelRanking::ResetBlock);
    return false;
}
