#pragma once

#include "protocol/chat/chat_records.h"
#include "ui/popup/popup_base.h"

/// Another player's profile: leader, honour, guild, and what can be done with him.
class PopupUserInfo : public Popup<PopupType::UserInfo> {
public:
    void InitPopup(const UserInformation& userInfo);
    void UpdateInfo();
    void Message(Button& button) override;

    const UserInformation& Shown() const { return _userInfo; }

private:
    bool HasSummary() const { return _userInfo._leaderInfo._userId >= 1; }
    void ShowGuild(View bottom);

    UserInformation _userInfo;
};
