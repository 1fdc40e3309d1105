#pragma once

#include "ui/popup/popup_base.h"

class BattleScene;

/// How a battle of the multi world ended: both sides with the health they have left in the group, and the damage
/// meter, whose records a skipped battle first fights out in slices.
class PopupBattleResultMultiWorld : public Popup<PopupType::BattleResultMultiWorld> {
public:
    void InitPopup(BattleScene& battleScene, std::uint8_t result, bool isDamageMeter);
    void Message(Button& button) override;
    void ShowClose();

private:
    void callbackAniComplete();
    void ShowTeams();
    void EndBattleResult();

    Handle<BattleScene> _battleScene;
    std::uint8_t _result = 0;
    bool _isDamageMeter = true;
    bool _isBattle = false;
};
