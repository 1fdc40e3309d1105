#pragma once

#include "platform/widgets/widgets.h"

/// A card of the quick-notice column: it slides in, stays three seconds or until "Close", and slides out.
class QuickNoticeCard : public ViewComponent, public ButtonHandler {
public:
    /// Who hears a press on the card's buttons. A notice wired by the director also reports each press to it, after the
    /// card's own answer, so a tutorial step waiting on a press goes on; any other notice answers its buttons alone and
    /// leaves such a step waiting.
    enum class Wiring { Own, ByDirector };

    void InitInfo(Wiring wiring = Wiring::Own);
    void Message(Button& button) override;
    void ClosePopup();

private:
    bool _isClose = false;
};
