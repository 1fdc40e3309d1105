#pragma once

#include "ui/popup/popup_base.h"

enum class MailTab;

class PopupMail : public Popup<PopupType::Mail> {
public:
    void updateMail(MailTab tab) { NotBuilt(); }
    void nextStorageEnd(MailTab tab, int rowCount) { NotBuilt(); }
};
