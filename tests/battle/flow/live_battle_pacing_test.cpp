#include <gtest/gtest.h>

#include "app/scene_director.h"
#include "battle/engine/damage/battle_damage_meter.h"
#include "battle/flow/scene/battle_scene.h"
#include "foundation/object_copy.h"
#include "support/game/screens.h"
#include "support/game/staged_battle.h"
#include "ui/popup/popup_manager.h"

namespace {

using Records = List<Shared<BattleActionFormat>>;

std::string Describe(const BattleObject& fighter) {
    return Format("{0}/{1} hp {2}/{3} change {4},{5},{6} x {7} #{8}", fighter._isPlayer1 ? 1 : 2, fighter._slot,
                  fighter._curHp, fighter._maxHp, fighter._changeHpAmount, fighter._changeHpAmountOver,
                  fighter._changeHpAmountNotOver, fighter._pos.x, fighter._refCount);
}

/// Every record as text, in one order whatever order they were shown in.
List<std::string> Describe(const Records& records) {
    List<std::string> lines;
    for (const auto& record : records) {
        std::string line = Format("{0} {1}.{2} [{3} {4} {5} {6} {7}]", record->_time, record->_type1, record->_type2,
                                  record->_value1, record->_value2, record->_value3, record->_value4, record->_value5);
        if (record->_actionObject) line += " by " + Describe(*record->_actionObject);
        for (const auto& target : record->_objectList) line += " on " + Describe(*target);
        lines.Add(std::move(line));
    }
    lines.Sort();
    return lines;
}

/// What the damage meter shows for these records, fighter by fighter.
List<std::string> Totals(const Battle& battle, const Records& records) {
    BattleDamageMeter meter;
    meter.InitData2(battle._battleType, battle._initPlayer1ObjectList, battle._initPlayer2ObjectList, records);
    List<std::string> totals;
    for (const bool isPlayer1 : {true, false}) {
        const auto& fighters = isPlayer1 ? battle._initPlayer1ObjectList : battle._initPlayer2ObjectList;
        for (const auto& fighter : fighters) {
            const auto data = meter.GetData(isPlayer1, fighter->_slot);
            if (!data) continue;
            totals.Add(Format("{0}/{1}: {2} {3} {4}", isPlayer1 ? 1 : 2, fighter->_slot, data->_attack, data->_damage,
                              data->_heal));
        }
    }
    return totals;
}

/// The frame times of a slow device: mostly even, with a long frame now and then.
float FrameSeconds(int frame) {
    static constexpr std::array kPattern{1.0f / 60, 1.0f / 60, 1.0f / 45, 0.13f, 1.0f / 60, 0.07f, 1.0f / 30, 0.011f};
    return kPattern[static_cast<std::size_t>(frame) % kPattern.size()];
}

class LiveBattlePacingTest : public ScreenTest {};

/// A way of watching: called before every frame with the scene, the frame's number and the battle's time.
struct Pacing {
    std::string_view name;
    std::function<void(BattleScene&, int, Decimal)> act;
};

/// The back key, as the next frame takes it: to the pause popup when it is open, else to the scene.
void PressBack() { InputState::Instance().Post({.kind = InputEvent::Kind::KeyDown, .key = Key::Back}); }

/// While the battle is within a tick past the mark.
bool Crosses(Decimal battleTime, Decimal mark) { return battleTime >= mark && battleTime < mark + 0.1_m; }

TEST_F(LiveBattlePacingTest, ALiveBattleIsTheOneFoughtAtOnceWhateverThePausesSpeedsAndFrameTimes) {
    StagedBattle plain;
    StagedBattle skilled;
    skilled.heroes = {1, 7, 9, 12};
    skilled.heroSkills = {28, 4};
    // The monsters' addition skill poisons, and a poison comes due at intervals.
    skilled.monsters = {106, 111, 108};
    skilled.monsterSkills = {20};
    for (const StagedBattle& staged : {plain, skilled}) {
        const Pacing pacings[] = {
            {"even", [](BattleScene&, int, Decimal) {}},
            {"paused and boosted",
             [paused = -1](BattleScene& scene, int frame, Decimal time) mutable {
                 if (paused < 0 && Crosses(time, 1.5_m)) {
                     PressBack();
                     paused = frame;
                 }
                 if (paused >= 0 && frame == paused + 45) {
                     PressBack();
                     scene.Boost();
                 }
                 if (Crosses(time, 3.5_m)) scene.Boost();
             }},
            {"slowed, stopped and sped up",
             [](BattleScene&, int frame, Decimal time) {
                 if (Crosses(time, 0.5_m)) Time().scale = 0.1f;
                 if (Crosses(time, 1.2_m)) Time().scale = 2;
                 if (frame % 97 == 0) Time().scale = 0;
                 if (frame % 97 == 5) Time().scale = frame % 2 == 0 ? 2.0f : 0.3f;
             }},
        };
        for (const Pacing& pacing : pacings) {
            SCOPED_TRACE(Format("{0} heroes, {1}", staged.heroes.Count(), pacing.name));
            const Battle& live = staged.Stage();
            // The same answer, played to the end at once.
            const auto answer = Global::Instance()._battleData;
            const auto played = RebuildBattle(ObjectCopy::SerializableDeepClone(*answer));
            played->_version = live._version;
            played->PlayToEnd();
            const Records& fought = played->_listData;
            ASSERT_GT(fought.Count(), 50);

            Engine::Instance().LoadScene("Battle");
            RunFrames(3);
            auto* scene = SceneDirector::GetCurScene<BattleScene>();
            ASSERT_TRUE(scene);
            scene->EnterScene();
            for (int frame = 0; frame < 20000 && !Popups().IsOpenPopup(PopupType::BattleResult); ++frame) {
                pacing.act(*scene, frame, live._time);
                Engine::Instance().RunFrame(FrameSeconds(frame));
            }
            ASSERT_TRUE(Popups().IsOpenPopup(PopupType::BattleResult));
            Time().scale = 1;

            const Records& shown = scene->DamageMeterDataList();
            EXPECT_EQ(shown.Count(), fought.Count());
            EXPECT_EQ(Describe(shown), Describe(fought));
            EXPECT_EQ(Totals(live, shown), Totals(*played, fought));
            EXPECT_EQ(live._time, played->_time);
            EXPECT_EQ(live._player1->_win, played->_player1->_win);
        }
    }
}

}  // namespace
