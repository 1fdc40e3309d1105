/*
 * Stores the server's answers about titles in GameData and TitleManager, then refreshes the
 * screens that show them. The state is written first because the refresh calls are handed no data.
 * A progress report is also completed here, in Correction, before it is sent.
 */
#include "features/titles/title_endpoints.h"

#include "design/table_manager.h"
#include "features/mail/mailbox_endpoints.h"
#include "features/other_world/other_world_menu.h"
#include "features/other_world/other_world_scene.h"
#include "features/titles/popup_title_name_setting.h"
#include "features/titles/title_manager.h"
#include "features/world/menu/global_top.h"
#include "features/world/world_scene.h"
#include "state/game_data.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

void WWWGetTitle::OnSuccess() {
    GameData::Instance()._titleId = _outputParam._titleId;
    TitleManager::Instance().SetRewardList(_outputParam._titleRewardList);
    TitleManager::Instance().SetTitleProgressList(_outputParam._titleProgressList);
}

// Turns the raw event into the request's fields. The count is read here and not when the event was
// queued, so it includes the answers stored in between. Returns false when CheckProgressType finds
// no title to work towards.
bool WWWTitleProgress::Correction() {
    const TitleCorrectionData& event = _inputParam._data;
    _inputParam._curValue = TitleManager::Instance().GetCount(event._eType, event._condition);
    _inputParam._titleId = TitleManager::CheckProgressType(event._eType, event._condition, _inputParam._curValue);
    _inputParam._addValue = event._addValue;
    return _inputParam._titleId > 0;
}

void WWWTitleProgress::OnSuccess() {
    if (_outputParam._isUpdated) TitleManager::Instance().UpdateProgressData(_outputParam._titleProgressData);
}

void WWWGetTitleReward::OnSuccess() {
    if (_outputParam._isData || !_outputParam._isReceived) return;
    TitleManager::Instance().AddReward(_outputParam._titleId);
    if (const auto title = Tables().GetTitle(_outputParam._titleId)) {
        Popups().Show<PopupTitleGetReward>().InitPopup(title->_rewardItemType, title->_rewardItemValue);
    }
    // Redraws the list after AddReward, so that the row no longer offers the reward.
    Popups().IfOpen(&PopupTitleNameSetting::UpdateInfo);
    SendRequest<WWWGetStorageCount>();
}

void WWWTitleChange::OnSuccess() {
    constexpr int kTextTitleChanged = 50352;
    GameData::Instance()._titleId = _outputParam._titleId;
    ToastTop(kTextTitleChanged);
    Popups().IfOpen(&PopupTitleNameSetting::UpdateInfo);
    WorldScene::IfTop(&GlobalTop::UpdateTitle);
    if (OtherWorldScene* scene = OtherWorldScene::Current(); scene && scene->GetTop()) scene->GetTop()->UpdateTitle();
}
