#pragma once

#include "ui/messages/quick_notice_card.h"

/// The quick notice of a union that has shown or whose condition is met, with the way to the union list.
class UnionQuickNoticeInfo : public QuickNoticeCard {
public:
    void InitInfo(int type, int unionId);
    void Message(Button& button) override;
};
