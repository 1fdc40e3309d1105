#pragma once

#include "platform/widgets/widgets.h"

/// A card of the quick-notice column: it slides in, stays three seconds or until "Close", and slides out.
class QuickNoticeCard : public ViewComponent, public ButtonHandler {
public:
    void InitInfo();
    void Message(Button& button) override;
    void ClosePopup();

private:
    bool _isClose = false;
};
