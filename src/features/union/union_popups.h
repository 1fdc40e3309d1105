#pragma once

#include "ui/popup/popup_base.h"

struct UnionDataParam;

class PopupUnionNew : public Popup<PopupType::Union_New> {
public:
    void UpdateUnionList() { NotBuilt(); }
};

class PopupUnionMake : public Popup<PopupType::UnionMake> {
public:
    void UpdatePopup() { NotBuilt(); }
};

class PopupUnionDetail : public Popup<PopupType::UnionDetail> {
public:
    void UpdateUnionDetail(const Shared<UnionDataParam>& data) { NotBuilt(); }
};

/// Chooses the union that an investment from the mailbox goes to.
class PopupUnion_MailboxUnion : public Popup<PopupType::Union_MailboxUnion> {
public:
    void InitPopup(const Shared<struct Storage>& storage, Button* button) { NotBuilt(); }
};
