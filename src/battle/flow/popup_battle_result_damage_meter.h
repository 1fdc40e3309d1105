#pragma once

#include "ui/popup/popup_base.h"

class BattleDamageMeter;
class BattleObject;
class BattleScene;
struct BattleDamageMeterData;

/// How much damage every fighter of a finished battle dealt and took, and how much it healed.
class PopupBattleResultDamageMeter : public Popup<PopupType::BattleResult_DamageMeter> {
public:
    /// A bar's share of its scale. An empty scale leaves the bar empty.
    static float Fill(std::int64_t amount, std::int64_t maxValue);

    /// Counts again from the records that the battle showed, each side on its own scale.
    void InitPopup(BattleScene& battleScene);
    /// Takes the figures as the battle gathered them, all on the scale of the player's side.
    void InitPopupFix(BattleScene& battleScene);
    void Message(Button& button) override;

private:
    /// The columns and scales of one way of showing the meter, and the widget that its rows' figures sort against.
    struct Reading {
        std::int64_t BattleDamageMeterData::* heal = nullptr;
        std::int64_t userMax = 1;
        std::int64_t enemyMax = 1;
        Widget* target = nullptr;
    };

    void ShowPlayerSide(const BattleDamageMeter& meter, const Reading& reading);
    /// Views of the enemies up to the first one with figures, stacked in the boss's panel, and that one's bars.
    void ShowBoss(Node& boss, const BattleDamageMeter& meter, const Reading& reading);
    void ShowMultiWorld(const BattleDamageMeter& meter, const Reading& reading);
    void ShowEnemyRows(const BattleDamageMeter& meter, const Reading& reading, bool scalesMonsters);

    Node& AddRow(Grid& grid, bool isPlayer1, const BattleObject& fighter, Widget& target);
    /// The player's side is mirrored, to face the enemy across the popup.
    void AddFigure(Node& holder, const BattleObject& fighter, Widget& target, bool isMirrored) const;
    static void SetBars(Node& bars, const BattleDamageMeterData& data, const Reading& reading, std::int64_t maxValue);
    static float UiScale(const BattleObject& fighter);

    Handle<BattleScene> _battleScene;
};

/// The ways into the meter from a result popup.
namespace DamageMeterReport {

/// Steps of the simulation in one frame, so that the screen keeps drawing.
inline constexpr int kStepsPerFrame = 10;

void Open(BattleScene& battleScene, bool isFix);
/// Fights out the rest of a skipped battle in slices, behind the wait indicator once that takes long, and then opens
/// the meter. Run it on the result popup, so that it stops when the popup closes.
Routine SimulateThenOpen(Handle<BattleScene> battleScene);

}  // namespace DamageMeterReport
