/*
 * Builds battles from bare design ids. LoadSkirmishTables fills the tables first; Begin then
 * musters both sides into one context, hands that to a new battle and loads the config values once
 * the battle has initialized.
 */
#include "support/rules/skirmish.h"

#include <filesystem>
#include <random>

#include "support/rules/unit_tables.h"

namespace {

constexpr int kSkirmishSeedRows = 1000;
constexpr int kFirstMonsterId = 100;

std::string RandomSeedRows() {
    std::minstd_rand numbers;  // Its sequence is the same everywhere.
    std::string rows;
    for (int id = 0; id < kSkirmishSeedRows; ++id) {
        rows += Format("<row id='{0}'", id);
        for (int column = 1; column <= 10; ++column)
            rows += Format(" character{0}='{1}'", column, static_cast<int>(numbers() % 10000));
        rows += "/>";
    }
    return rows;
}

// Ids from 100 up become monsters and lower ones heroes of grade 9 whose level equals their id, so
// hero 3 fights at level 3.
void Muster(const Skirmish::Side& side, BattlePlayerContext& context) {
    for (const int id : side.units) {
        id >= kFirstMonsterId ? context.Add(Monster::Create(id)) : context.Add(Character::Create(id, 9, id));
    }
    context._additionSkillList = side.skills;
    // Runs parallel to the skill list: three skills get the levels 1, 1, 1.
    context._additionSkillLevelList = List<int>(side.skills.size(), 1);
}

}  // namespace

void LoadSkirmishTables() {
    LoadHeroTables();
    LoadTable("DesignFightRandomSeed", RandomSeedRows());
    for (const auto& file : std::filesystem::directory_iterator(SourcePath("tests/battle/engine/recorded/tables"))) {
        const std::string rows = ReadFile(file.path().string());
        // LoadTable puts its own Root around the rows, so the file's pair comes off first.
        LoadDatedTable(file.path().stem().string(), Replace(Replace(rows, "<Root>", ""), "</Root>", ""));
    }
}

Shared<Battle> Skirmish::Begin() const {
    BattleContext context;
    Muster(side1, context._playerContext1);
    Muster(side2, context._playerContext2);
    context._playerContext1._userId = 1;
    auto battle = Battle::Create(type);
    battle->_startFightRandomSeed = seed;
    battle->_version = version;
    if (!battle->Initialize(context)) throw Error("A side of the skirmish cannot fight");
    battle->loadConfigValue();
    return battle;
}
