#pragma once

#include "features/other_world/fortress_views.h"
#include "protocol/other_world/fortress_records.h"
#include "ui/popup/popup_base.h"

/// What clearing several fortresses at once has won: the rewards merged by item, the caught monsters, the honour.
class PopupOtherFortAllSkipReward : public Popup<PopupType::OtherFortAllSkipReward> {
public:
    void InitPopup(const SweepFortressMultiParamOutput& out);
    void OnSell();
    void Message(Button& button) override;

private:
    void Finish();

    CaughtMonsters _caught;
};
