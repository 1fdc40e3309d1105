#pragma once

#include "platform/widgets/widgets.h"

/// A card of the quick-notice column: it slides in, stays three seconds or until "Close", and slides out.
class QuickNoticeCard : public ViewComponent, public ButtonHandler {
public:
    /// What the end of the three seconds does to a press still held on the card.
    enum class UnderPress {
        /// The card leaves all the same: a card whose only button is "Close" loses nothing with the press.
        Leave,
        /// The card stays until the press ends, for a card whose button acts: taken away under the press, it would
        /// swallow the click, and a "Claim" pressed as the time ran out would claim nothing.
        Wait,
    };

    void InitInfo(UnderPress underPress = UnderPress::Leave);
    void Message(Button& button) override;
    void ClosePopup();

private:
    /// The end of the card's three seconds for a card that waits while a press on it goes on.
    void CloseWhenLetGo();

    bool _isClose = false;
};
