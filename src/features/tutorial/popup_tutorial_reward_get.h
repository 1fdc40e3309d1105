#pragma once

#include "ui/popup/popup_base.h"

class Item;

/// Shows the reward of a tutorial or a story.
class PopupTutorialRewardGet : public Popup<PopupType::TutorialRewardGet> {
public:
    /// The first currency with an amount is shown in place of the item.
    void InitPopup(const Shared<Item>& item, std::int64_t gold = 0, int cash = 0, int ap = 0, int pvpAp = 0);
    void Message(Button& button) override;
};
