#include "app/scene_director.h"
#include "battle/flow/scene/battle_scene.h"
#include "tests/support/game/staged_battle.h"
#include "tools/drive/script.h"

namespace {

List<int> Ids(std::string_view words) {
    if (words == "-") return {};
    return Split(words, ',').Map([](const std::string& id) { return ParseInt(id); });
}

/// A battle of any type between sample fighters, on the stage and without a server:
/// `battle 102 live 1,2,3 - 118` is a raid on the boss of monster row 118; addition skills may follow for each side.
/// The result leads back to a scene that may not open without one.
const DriveCommand kStageBattle("battle TYPENUMBER live|replay HEROES MONSTERS [STAGE] [SKILLS1] [SKILLS2]",
                                [](Driver& driver, const DriveArguments& arguments) {
                                    StagedBattle staged;
                                    staged.type = static_cast<BattleType>(ParseInt(arguments[0]));
                                    staged.version = arguments[1] == "live" ? 2 : 1;
                                    staged.heroes = Ids(arguments[2]);
                                    staged.monsters = Ids(arguments[3]);
                                    staged.stageId = ParseInt(arguments.Get(4, "0"));
                                    staged.heroSkills = Ids(arguments.Get(5, "-"));
                                    staged.monsterSkills = Ids(arguments.Get(6, "-"));
                                    staged.Stage();
                                    Engine::Instance().LoadScene("Battle");
                                    driver.Step();
                                    driver.WaitUntil([] {
                                        return SceneDirector::GetCurScene<BattleScene>()
                                                   ? ""
                                                   : "the battle scene has not opened";
                                    });
                                    SceneDirector::GetCurScene<BattleScene>()->EnterScene();
                                    driver.Step();
                                });

}  // namespace
