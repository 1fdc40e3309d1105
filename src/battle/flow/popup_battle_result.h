#pragma once

#include "ui/popup/popup_base.h"

class BattleObject;
class BattleScene;
struct BattleReward;

/// Shows how a battle ended and what it earned, and leads back to where it began.
class PopupBattleResult : public Popup<PopupType::BattleResult> {
public:
    void InitPopup(BattleScene& battleScene, std::uint8_t result);
    void Message(Button& button) override;

private:
    void ShowTeam(std::string_view path, bool isPlayer1);
    void ShowRewards(const BattleReward& reward);
    void ShowHonor(const BattleReward& reward);
    void SetExpGaugeEffect(Slider& slider, int prevPoint, int getPoint);
    void ShowClose();
    void EndBattleResult();

    Handle<BattleScene> _battleScene;
};
