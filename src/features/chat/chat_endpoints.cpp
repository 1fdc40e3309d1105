#include "features/chat/chat_endpoints.h"

#include "features/chat/chat_manager.h"
#include "features/chat/popup_block.h"
#include "features/chat/popup_chatting.h"
#include "features/chat/popup_user_info.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

namespace {

/// Whoever shows the block list or a user's lines.
void RefreshBlocks() {
    Popups().IfOpen(&PopupUserInfo::UpdateInfo);
    Popups().IfOpen(&PopupBlock::UpdateInfo);
    Popups().IfOpen(&PopupChatting::UpdateCurTab);
}

}  // namespace

void WWWGetChatBlock::OnSuccess() { ChatManager::Instance().AddBlockUserList(_outputParam._list); }

void WWWAddChatBlock::OnSuccess() {
    constexpr int kTextBlocked = 68116;
    // An answer that names nobody blocks nobody, though the screens are refreshed and the toast shown all the same.
    ChatManager::Instance().AddBlockUser(_outputParam._data);
    RefreshBlocks();
    ToastTop(kTextBlocked);
}

void WWWRemoveChatBlock::OnSuccess() {
    constexpr int kTextUnblocked = 68117;
    ChatManager::Instance().RemoveBlockUser(_inputParam._blockUserId);
    RefreshBlocks();
    ToastTop(kTextUnblocked);
}

void WWWGetUserInformation::OnSuccess() {
    Popups().Close(PopupType::UserInfo);
    Popups().Show<PopupUserInfo>().InitPopup(_outputParam._userInfo);
}
