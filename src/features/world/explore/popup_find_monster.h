#pragma once

#include "ui/popup/popup_base.h"

struct DesignMonsterData;
struct World;

/// A monster or a world boss that an exploration has found.
class PopupFindMonster : public Popup<PopupType::FindMonster> {
public:
    void InitPopup(Shared<World> world);
    void Message(Button& button) override;
    /// The price of giving a boss up has been confirmed. No request follows from it.
    void OnGiveUp() {}

private:
    void ShowMonster();
    void ShowBoss();
    void ShowChoices();
    void Fight();
    void OfferGiveUp();
    void Leave();

    Shared<World> _world;
    Shared<DesignMonsterData> _designMonster;
};
