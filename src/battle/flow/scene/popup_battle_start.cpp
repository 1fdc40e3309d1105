/*
 * Fills the versus popup with both teams' emblems and names, then plays its animation, and the
 * callback given to that animation ends the popup. InitPopup must run first, because it sets the
 * scene handle that EndBattleStart dereferences.
 */
#include "battle/flow/scene/popup_battle_start.h"

#include "battle/flow/scene/battle_scene.h"
#include "platform/animation/skeleton.h"
#include "state/game_data.h"
#include "ui/popup/popup_manager.h"
#include "ui/rigs/rig_followers.h"

REGISTER_POPUP_WITH(PopupBattleStart, [](PopupBattleStart&, const auto&) {});

void PopupBattleStart::InitPopup(BattleScene& battleScene) {
    _battleScene = battleScene;
    const int honorBefore = GameData::Instance()._prevHonorPoint;
    battleScene.ShowEmblem(Find<Sprite>("MyTeam/Emblem"), true, honorBefore);
    battleScene.ShowEmblem(Find<Sprite>("EnemyTeam/Emblem"), false, honorBefore);
    SetText("MyTeam/Name", battleScene.GetBattleData()->_player1Name);
    SetText("EnemyTeam/Name", battleScene.GetBattleData()->_player2Name);

    Skeleton& versus = Find<Skeleton>("VS/Prefab_Battle_VS");
    // Subscribed before the sequence is played, so an "out" event raised during playback already
    // has its handler.
    versus.OnEvent(*this, [this](const TimelineEvent& event) {
        if (event.name != "out") return;
        Hide("MyTeam");
        Hide("EnemyTeam");
    });
    versus.GetNode().Add<RigAnimationSequence>().Play("in", WhileAlive([this](Node&) { EndBattleStart(); }));
}

void PopupBattleStart::EndBattleStart() {
    // The start is queued on the scene, not on this popup, which closes on the next line.
    _battleScene->Delay(0, &BattleScene::BattleStart);
    CloseNow();
}
