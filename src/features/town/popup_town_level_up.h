#pragma once

#include "ui/popup/popup_base.h"

class CheckConsumeTownLevelUp;
struct DesignTownData;

/// Raises the town to its next level: what it opens, what it costs and what it asks.
class PopupTownLevelUp : public Popup<PopupType::TownLevelUp> {
public:
    void InitPopup();
    void UpdateInformation();
    void UpdateMoneyInfo() override;
    void Message(Button& button) override;

    /// The honour and industry that the step asks, a line each, in red where the player falls short.
    static std::string ConditionText(const DesignTownData& next);

private:
    void LevelUp(Button& button);

    Handle<CheckConsumeTownLevelUp> _checkConsumeScript;
    std::string _landFormat;
    std::string _characterFormat;
};
