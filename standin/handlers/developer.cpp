/*
 * Answers the developers' requests by changing the account directly: items, currency, heroes,
 * monsters, areas, stability, unions, turns and the battle pass. Handlers that change something
 * check the typed values against the design tables and then answer with the new state. Requests
 * for things that are not kept here, such as raids or arena points, only check their input or give
 * a fixed answer. Shared helpers carry the common work: RequireUnitLevels and RequireHeroLevels
 * guard what WithLevels and AddTestHero write, SetStability serves four handlers, and PlaceSanctum
 * serves two.
 */
#include "design/core/heroes/design_character.h"
#include "design/core/heroes/lord/design_honor.h"
#include "design/core/items/design_item.h"
#include "design/core/monsters/design_monster.h"
#include "design/feature/multi_world/design_multi_world_group.h"
#include "design/feature/multi_world/design_multi_world_road.h"
#include "design/feature/multi_world/design_multi_world_stage.h"
#include "design/feature/other_world/design_other_world.h"
#include "design/feature/other_world/design_other_world_tile.h"
#include "design/feature/world/design_world.h"
#include "design/table_manager.h"
#include "protocol/devtools/developer_records.h"
#include "standin/accounts.h"
#include "standin/calendar.h"
#include "standin/handler.h"
#include "standin/handlers/account_parts.h"
#include "standin/handlers/dungeon_parts.h"
#include "standin/handlers/hero_parts.h"
#include "standin/handlers/multi_world_parts.h"
#include "standin/handlers/progress_parts.h"
#include "standin/handlers/social_parts.h"
#include "state/currency.h"

// The developers' requests. The server refuses the whole "test/" family unless it runs in developer mode.

namespace {

// Items of this design type are given piece by piece with their own enchantment; the others are
// given as a count.
constexpr int kTestEquipmentType = 1;
/// More pieces of equipment than any bag can hold is a typing error.
constexpr std::int64_t kTestMostPieces = 100;
// The amounts up to kTestCurrency are floors that kGoldCash raises a purse to, not sums that it
// adds.
constexpr std::int64_t kTestGold = 100'000'000;
constexpr int kTestEventCash = 1'000'000;
constexpr std::int64_t kTestCurrency = 100'000;
/// What the developers' item fill leaves of each item that stacks.
constexpr std::int64_t kTestStack = 100;
// The highest levels that the checks below accept; each limit is itself allowed, so enchantment 10
// passes and 11 is refused.
constexpr int kMostEnchant = 10;
constexpr int kMostSkillLevel = 4;
constexpr int kMostStabilityLevel = 5;
// The points that kTestSuppressorAll sets together with the highest stability level.
constexpr int kFullStability = 100;

// Lets kTestWorld tell a missing area from a held one before it asks for the area itself.
bool IsHeld(const Account& account, int worldId) {
    return account._areas.Any([&](const Account::Area& area) { return area._worldId == worldId; });
}

/// Refuses levels that no hero or monster can have.
template <class Input>
void RequireUnitLevels(const Input& in) {
    Require(in._enchant <= kMostEnchant, "No such enchantment");
    // One limit covers all five skills, and a single skill above it refuses the whole request.
    for (const int level : {in._skill1, in._skill2, in._skill3, in._skill4, in._skill5})
        Require(level <= kMostSkillLevel, "No such skill level");
}

template <class Input>
void RequireHeroLevels(const Input& in) {
    // The upper bounds come from the design tables, so they move with the data. The lower bound is
    // 1 for both.
    Require(in._grade >= 1 && in._grade <= Tables().GetDesignCharacterMaxGrade(), "No such grade");
    Require(in._level >= 1 && in._level <= Tables().GetDesignCharacterMaxLevel(), "No such level");
    // Skill id 0 means no attached skill and skips the lookup. Otherwise the skill must exist at
    // the typed level, and a level of 0 is looked up as level 1.
    Require(in._attachSkillId == 0 || Tables().GetSkill(in._attachSkillId, std::max<int>(in._attachSkillLevel, 1)),
            "No such skill");
    RequireUnitLevels(in);
}

/// The enchantment and skill levels of a hero or monster, as typed.
template <class Unit>
Unit& WithLevels(Unit& unit, const TestUnitParamInput& in) {
    // Copies the values unchecked, so callers run RequireUnitLevels first, directly or through
    // RequireHeroLevels. Heroes and monsters share these field names, which lets one template
    // serve both, and the same unit comes back so that the call can wrap AddHero or AddMonster.
    unit._enchantLevel = in._enchant;
    unit._skill1EnchantLevel = in._skill1;
    unit._skill2EnchantLevel = in._skill2;
    unit._skill3EnchantLevel = in._skill3;
    unit._skill4EnchantLevel = in._skill4;
    unit._skill5EnchantLevel = in._skill5;
    return unit;
}

template <class Input>
Account::Hero& AddTestHero(Account& account, int characterId, const Input& in) {
    // The new hero is changed in place through the reference that AddHero returns. Callers finish
    // with it before they add the next hero, so it need not outlive a change of the roster.
    Account::Hero& hero = WithLevels(account.AddHero(characterId, in._grade, in._level), in);
    hero._specialSkillId = in._attachSkillId;
    hero._specialSkillLevel = in._attachSkillLevel;
    return hero;
}

void AddTestMonster(Account& account, int monsterId, const TestUnitParamInput& in) {
    // The id is not checked here: kTestMon takes it from the design table and kTestAddMonster
    // looks it up beforehand.
    WithLevels(account.AddMonster(monsterId), in);
}

/// Sets the stability of the held areas that `matches` picks, and answers their rows.
template <class Matches>
List<TestSuppressorData> SetStability(Account& account, Matches matches, int level, int point, int material) {
    // Both checks come before the loop, so a refused level or material leaves every area as it
    // was.
    Require(level >= 0 && level <= kMostStabilityLevel && point >= 0, "No such stability");
    Require(material == 0 || Tables().GetDesignItem(material), "No such material");
    List<TestSuppressorData> rows;
    for (Account::Area& area : account._areas) {
        if (!matches(area)) continue;
        // Level and points replace the old values, even if those were higher.
        area._stabilityLevel = level;
        area._stabilityPoint = point;
        TestSuppressorData& row = rows.emplace_back();
        row._worldId = area._worldId;
        row._stabilityLevel = level;
        row._stabilityPoint = point;
        // The material is only echoed in the answer; it is neither stored in the area nor taken
        // from the bag.
        row._setMaterial = material;
    }
    // Without a match nothing has been changed yet, so refusing this late is still harmless to the
    // areas.
    Require(!rows.empty(), "No such area");
    return rows;
}

// Takes no words and only switches the mode on; running it again changes nothing.
const StandInCommand kDeveloperMode("developer-mode", [](const StandInCommand::Words&) {
    Handler::DeveloperMode() = true;
    return std::string();
});

const Handler kAddItem("test/testAddItem/",
                       [](Account& account, const TestAddItemParamInput& in, TestAddItemParamOutput& out) {
                           // The design decides how the request is read: its type picks between a
                           // count and single pieces, and enchantment and magic are used for
                           // pieces only.
                           const auto design = Tables().GetDesignItem(in._designItemId);
                           Require(design != nullptr, "No such item");
                           Require(in._count >= 1, "Nothing to give");
                           if (design->_type != kTestEquipmentType) {
                               account.Give(in._designItemId, in._count);
                           } else {
                               // The limit bounds the loop below, which makes one call for each
                               // piece; a count for the other branch needs no such bound.
                               Require(in._count <= kTestMostPieces, "Too many pieces");
                               Item piece;
                               piece._designId = in._designItemId;
                               // Each piece is a holding of its own. A request for 3 swords makes
                               // three calls with a count of 1, all with the same enchantment and
                               // magic, rather than one entry with a count of 3.
                               piece._count = 1;
                               piece._enchantLevel = in._enchant;
                               piece._magicId = in._magic;
                               for (std::int64_t given = 0; given < in._count; ++given) account.GivePiece(piece);
                           }
                           // Read after the giving in both branches, so that the answer can
                           // include it.
                           out._listData = account.Changes();
                       });

const Handler kGoldCash("test/testGoldCash/", [](Account& account, const WWWParamInput&, TestGoldCashParamOutput& out) {
    auto& profile = account._profile;
    // Taking the larger value means a richer account loses nothing and a second request adds
    // nothing: 5,000 gold becomes 100,000,000, while 300,000,000 stays.
    profile._gold = std::max(profile._gold, kTestGold);
    profile._eventCash = std::max(profile._eventCash, kTestEventCash);
    // Both ends of the id range count, hence the 1: ids 11 to 15 would need five places. The list
    // must have its full length before the next line, which raises only the places that exist.
    profile._currency.resize(CurrencyId::kLastExtra - CurrencyId::kFirstExtra + 1);
    for (std::int64_t& value : profile._currency) value = std::max(value, kTestCurrency);
    out._gold = profile._gold;
    out._eventCash = profile._eventCash;
    out._currency = profile._currency;
});

const Handler kScenarioReset("test/scenarioReset/",
                             [](Account& account, const ScenarioResetParamInput& in, ScenarioResetParamOutput& out) {
                                 // Drops what is noted for this one scenario group and leaves the
                                 // other groups alone.
                                 account.Part<Guidance>()._scenarios.Remove(in._group);
                                 out._group = in._group;
                             });

// The stand-in keeps no waits between battles, so there is nothing to end.
const Handler kClearBattleTime("test/testClearBattleTime/", [](Account&, const WWWParamInput&, WWWParamOutput&) {});

const Handler kResetCollection("test/testResetCollection/",
                               [](Account& account, const WWWParamInput&, WWWParamOutput&) {
                                   // Forgets only that rewards were taken. The heroes and monsters
                                   // stay, so a collection that is still complete can be claimed
                                   // again at once.
                                   account.Part<CollectionClaims>()._collectionIds.clear();
                               });

// Heroes and monsters: the answer is the whole roster.

/// A design that a player may hold: one with a job. The developers' test scene has a figure without one.
bool IsHeroToHold(int characterId) {
    // An unknown id has no design and is refused in the same way as a design without a job.
    const auto design = Tables().GetDesignCharacter(characterId);
    return design && design->_job > 0;
}

const Handler kTestChar("test/testChar/", [](Account& account, const TestCharParamInput& in, TestCharParamOutput& out) {
    // The id only has to be positive here; it does not choose a hero, since the loop adds every
    // design that can be held.
    Require(in._designCharacterId > 0, "Nothing asked for");
    // The typed levels are the same for all heroes, so one check before the loop is enough, and a
    // refusal comes before the first hero is added.
    RequireHeroLevels(in);
    for (const auto& [id, design] : Tables().GetDesignCharacter()) {
        if (!IsHeroToHold(id)) continue;
        // Heroes already held are not looked for, so each request asks for a further one of every
        // design.
        Account::Hero& hero = AddTestHero(account, id, in);
        // The request has one honour value, which goes into all six titles; kTestAddCharacter
        // takes them one by one instead.
        for (std::uint8_t* title : {&hero._honorVestiture0, &hero._honorVestiture1, &hero._honorVestiture2,
                                    &hero._honorVestiture3, &hero._honorVestiture4, &hero._honorVestiture5})
            *title = in._honor;
    }
    out._listData = account._heroes;
});

const Handler kTestAddCharacter("test/testAddCharacter/",
                                [](Account& account, const TestAddCharacterParamInput& in, TestCharParamOutput& out) {
                                    // All three checks come before the loop, so a bad request adds
                                    // no hero at all rather than a part of the count.
                                    Require(IsHeroToHold(in._designCharacterId), "No such hero");
                                    // The limit for pieces of equipment serves here as well, so
                                    // one request makes from 1 to 100 heroes.
                                    Require(in._count >= 1 && in._count <= kTestMostPieces, "No such count");
                                    RequireHeroLevels(in);
                                    for (int made = 0; made < in._count; ++made) {
                                        // Every copy gets the same levels and titles, but each is
                                        // a hero of its own.
                                        Account::Hero& hero = AddTestHero(account, in._designCharacterId, in);
                                        hero._honorVestiture0 = in._honorVestiture0;
                                        hero._honorVestiture1 = in._honorVestiture1;
                                        hero._honorVestiture2 = in._honorVestiture2;
                                        hero._honorVestiture3 = in._honorVestiture3;
                                        hero._honorVestiture4 = in._honorVestiture4;
                                        hero._honorVestiture5 = in._honorVestiture5;
                                    }
                                    out._listData = account._heroes;
                                });

const Handler kTestMon("test/testMon/", [](Account& account, const TestMonParamInput& in, TestMonParamOutput& out) {
    // As in kTestChar, a positive id is only the go-ahead; the whole monster table is added, with
    // no filter like IsHeroToHold.
    Require(in._designCharacterId > 0, "Nothing asked for");
    RequireUnitLevels(in);
    for (const auto& [id, design] : Tables().getDictionaryDesignMonster()) AddTestMonster(account, id, in);
    out._listData = account._monsters;
});

const Handler kTestAddMonster("test/testAddMonster/", [](Account& account, const TestAddMonsterParamInput& in,
                                                         TestMonParamOutput& out) {
    // Here the id does choose the monster, so it has to be in the design table.
    Require(Tables().getDictionaryDesignMonster().Contains(in._designCharacterId), "No such monster");
    Require(in._count >= 1 && in._count <= kTestMostPieces, "No such count");
    RequireUnitLevels(in);
    // The values were checked once above; the loop only repeats the same addition.
    for (int made = 0; made < in._count; ++made) AddTestMonster(account, in._designCharacterId, in);
    out._listData = account._monsters;
});

// Items, honour and mail.

const Handler kTestItem("test/testItem/", [](Account& account, const WWWParamInput&, TestAddItemParamOutput& out) {
    for (const auto& [id, design] : Tables().GetDesignItem()) {
        // Equipment is left out because it is held piece by piece, and a design whose stack size
        // is below 1 has no stack to fill.
        if (design->_type == kTestEquipmentType || design->_stackCount < 1) continue;
        // Fills up to 100 or to the stack size, whichever is less, counting what is held. With a
        // stack size of 20 and 5 held, 15 are given; with a size of 999 and 130 held the result is
        // -30 and nothing is given or taken.
        const std::int64_t wanted = std::min(kTestStack, design->_stackCount) - account.Count(id);
        if (wanted > 0) account.Give(id, wanted);
    }
    out._listData = account.Changes();
});

const Handler kTestHonorChange("test/testHonorChange/", [](Account& account, const TestHonorChangeParamInput& in,
                                                           TestHonorChangeParamOutput& out) {
    // The points must lead to an honour design, so that the profile does not end up with points
    // that have no rank.
    Require(in._honorPoint >= 0 && Tables().GetDesignHonorByPoint(in._honorPoint), "No such honour");
    auto& profile = account._profile;
    profile._honorPoint = in._honorPoint;
    // The record only rises. From 500 points with a record of 500, a change to 200 leaves the
    // record at 500, and a change to 800 lifts both to 800.
    profile._maxHonorPoint = std::max(profile._maxHonorPoint, in._honorPoint);
    out._honorPoint = profile._honorPoint;
    out._maxHonorPoint = profile._maxHonorPoint;
    // The industry points are not touched; they are sent along as they stand because the answer
    // has fields for them.
    out._industryPoint = profile._industryPoint;
    out._maxIndustryPoint = profile._maxIndustryPoint;
});

const Handler kTestAddStorage("test/testAddStorage/", [](Account& account, const TestAddStorageParamInput& in,
                                                         WWWParamOutput&) {
    Require(Tables().GetDesignItem(in._itemId) != nullptr, "No such item");
    Require(in._itemCount >= 1, "Nothing to mail");
    // The range is checked before the casts below. An hour count of 40,000 does not fit 16 bits
    // and would turn into -25,536, so it is refused here.
    Require(in._remainHour >= 0 && in._remainHour <= std::numeric_limits<std::int16_t>::max(), "No such time");
    // The range test stands before the lookup and the cast, so the id that is looked up is also
    // the id that is posted.
    Require(in._mailBoxId >= 0 && in._mailBoxId <= std::numeric_limits<std::int16_t>::max() &&
                Tables().getDesignMailBox(in._mailBoxId),
            "No such mail");
    // Post returns the stored mail, and its remaining hours are then overwritten with the typed
    // ones. Zero hours are accepted.
    Storage& mail = Mailbox::Post(account, in._itemId, in._itemCount, static_cast<std::int16_t>(in._mailBoxId));
    mail._remainHour = static_cast<std::int16_t>(in._remainHour);
});

// Areas and their stability.

const Handler kTestWorld("test/testWorld/", [](Account& account, const WWWParamInput&, TestWorldParamOutput& out) {
    using State = World::eExploreState;
    for (const auto& [id, design] : Tables().GetWorld()) {
        // Missing areas are added open, held ones in the states `close` or `monster` are opened,
        // and areas in other states keep them. GetArea is reached only for areas known to be held.
        if (!IsHeld(account, id)) {
            account.AddArea(id, State::open);
        } else if (Account::Area& area = account.GetArea(id);
                   area._state == State::close || area._state == State::monster) {
            area._state = State::open;
        }
    }
    out._listData = account._areas;
});

const Handler kTestCloseWorld("test/testCloseWorld/", [](Account& account, const TestCloseWorldParamInput& in,
                                                         TestCloseWorldParamOutput& out) {
    const Account::Area& area = account.GetArea(in._worldId);
    // The start area can never be closed by this request, whatever its state.
    Require(in._worldId != World::kStartWorldId, "The first area stays open");
    // Index 0 means that no hero is assigned. An assigned hero blocks the request only while
    // IsAtWork holds for it; an idle one does not.
    Require(area._charIdx == 0 || !IsAtWork(account, area._charIdx), "A hero explores it");
    out._worldId = in._worldId;
    // The dungeon's index is copied into the answer before anything is removed, because both the
    // removal below and the client need it once the area has gone.
    out._dungeonIdx = area._dungeonIdx;
    if (area._dungeonIdx > 0) {
        // The dungeon goes before its area, so no owned dungeon is left that belongs to an area no
        // longer held.
        account.Part<OwnedDungeons>()._list.RemoveIf(
            [&](const GetDungeonPramOutPutData& dungeon) { return dungeon._idx == out._dungeonIdx; });
    }
    // Has to come last: `area` refers to an entry of this very list and must not be used after the
    // removal. The test therefore compares with the request's id and not with `area`.
    account._areas.RemoveIf([&](const Account::Area& held) { return held._worldId == in._worldId; });
});

const Handler kTestIntimacy("test/testIntimacy/",
                            [](Account& account, const WWWParamInput&, TestWorldParamOutput& out) {
                                for (Account::Area& area : account._areas) {
                                    // Raises the area to the fourth threshold of its design and
                                    // never lowers it: with a threshold of 900, an intimacy of 400
                                    // becomes 900 and 1,200 stays. Areas without a design are
                                    // passed over.
                                    if (const auto design = Tables().GetWorld(area._worldId))
                                        area._intimacy = std::max(area._intimacy, design->_needIntimacyPoint4);
                                }
                                out._listData = account._areas;
                            });

const Handler kTestAddDungeon("test/testAddDungeon/",
                              [](Account& account, const TestAddDungeonParamInput& in, TestAddDungeonParamOutput& out) {
                                  // An area has room for one dungeon, and index 0 marks it as
                                  // free. An existing dungeon is not replaced.
                                  Require(account.GetArea(in._worldId)._dungeonIdx == 0, "The area holds a dungeon");
                                  Require(Tables().GetDungeon(in._dungeonId) != nullptr, "No such dungeon");
                                  account.Part<OwnedDungeons>().Add(account, in._worldId, in._dungeonId);
                                  // The area is fetched again after the dungeon was added, so the
                                  // answer shows it as it stands then.
                                  out._data = account.GetArea(in._worldId);
                              });

const Handler kTestSuppressor("test/testSuppressor/",
                              [](Account& account, const TestSuppressorParamInput& in, TestSuppressorParamOutput& out) {
                                  // The result is not used; the area is looked up before any level
                                  // or material is judged.
                                  account.GetArea(in._worldId);
                                  SetStability(
                                      account, [&](const Account::Area& area) { return area._worldId == in._worldId; },
                                      in._stabilityLevel, in._stabilityPoint, in._setMaterial);
                                  // The rows that SetStability returns are dropped, since this
                                  // answer has plain fields for a single area. They repeat the
                                  // request, which by now has passed all checks.
                                  out._worldId = in._worldId;
                                  out._stabilityLevel = in._stabilityLevel;
                                  out._stabilityPoint = in._stabilityPoint;
                                  out._setMaterial = in._setMaterial;
                              });

const Handler kTestSuppressorGroup("test/testSuppressorGroup/", [](Account& account,
                                                                   const TestSuppressorGroupParamInput& in,
                                                                   TestSuppressorListParamOutput& out) {
    // The group is a property of the design, not of the held area, so each area is looked up. One
    // without a design belongs to no group and is left alone.
    const auto inGroup = [&](const Account::Area& area) {
        const auto design = Tables().GetWorld(area._worldId);
        return design && design->_group == in._groupId;
    };
    out._datas = SetStability(account, inGroup, in._stabilityLevel, in._stabilityPoint, in._setMaterial);
});

const Handler kTestSuppressorAll("test/testSuppressorAll/", [](Account& account, const WWWParamInput&,
                                                               TestSuppressorListParamOutput& out) {
    // Applies to held areas only; it opens none. Material 0 means that none is named and skips the
    // item check.
    out._datas =
        SetStability(account, [](const Account::Area&) { return true; }, kMostStabilityLevel, kFullStability, 0);
});

const Handler kTestSuppressorReset("test/testSuppressorReset/", [](Account& account, const WWWParamInput&,
                                                                   TestSuppressorListParamOutput& out) {
    // Level 0 with 0 points is the lowest state that SetStability accepts. The areas themselves
    // stay held.
    out._datas = SetStability(account, [](const Account::Area&) { return true; }, 0, 0, 0);
});

// Unions and the calendar.

const Handler kTestUnion("test/testUnion/",
                         [](Account& account, const TestUnionParamInput& in, TestUnionParamOutput& out) {
                             auto& unions = account.Part<Unions>()._byId;
                             // Done before the loop, because the loop visits only the unions that
                             // are in the map. Target 0 stands for all of them.
                             if (in._targetId != 0) Unions::Of(account, in._targetId);
                             for (const auto& [id, entry] : unions) {
                                 if (in._targetId != 0 && id != in._targetId) continue;
                                 if (in._isReset) {
                                     // A reset clears the current value and leaves `_lastValue`
                                     // alone. It takes precedence over a value sent along with it.
                                     entry->_curValue = 0;
                                 } else if (in._curValue >= 0) {
                                     // A negative value without a reset changes nothing, so such a
                                     // request simply lists the unions.
                                     entry->_curValue = in._curValue;
                                     // Only ever rises: with a last value of 50, setting 40 gives
                                     // 40 and 50, and setting 70 gives 70 and 70.
                                     entry->_lastValue = std::max(entry->_lastValue, in._curValue);
                                 }
                                 // Reached in all three cases, so the answer lists every union
                                 // that was picked, changed or not.
                                 out._listData.Add(entry);
                             }
                         });

const Handler kTestTurn("test/testTurn/", [](Account& account, const TestTurnParamInput& in, WWWParamOutput&) {
    Calendar& calendar = Calendar::Of(account);
    // The current turn is accepted and changes nothing; an earlier one is refused, so the calendar
    // never runs backwards through this request.
    Require(in._turn >= calendar._totalTurn, "Turns only pass");
    calendar._totalTurn = in._turn;
});

// Raids: the developers' changes of a raid are not kept; each answers that the raid is not active.

template <class Input>
void NoRaid(Account&, const Input&, TestRaidParamOutput& out) {
    // The input is never read. The template exists because some requests carry raid fields and
    // others have none, while the answer is the same.
    out._IsActive = false;
}

// These three send raid fields, the next three send no fields of their own; all six share the one
// body.
const Handler kTestRaidApReset("test/testRaidApReset/", &NoRaid<TestRaidParamInput>);
const Handler kTestRaidPoint("test/testRaidPoint/", &NoRaid<TestRaidParamInput>);
const Handler kTestRaidUserRemainSpawnClear("test/testRaidUserRemainSpawnClear/", &NoRaid<TestRaidParamInput>);
const Handler kTestRaidEndTime("test/testRaidEndTime/", &NoRaid<WWWParamInput>);
const Handler kTestRaidHp("test/testRaidHp/", &NoRaid<WWWParamInput>);
const Handler kTestRaidSpawn("test/testRaidSpawn/", &NoRaid<WWWParamInput>);

// Whole holdings, after which the client logs in again.

const Handler kTestResetItem("test/testResetItem/", [](Account& account, const WWWParamInput&, WWWParamOutput&) {
    // What heroes wear goes with them; only the bag is emptied.
    account._items.clear();
});

// Removes the idle heroes only, so the roster may not be empty afterwards.
const Handler kTestResetChar("test/testResetChar/", [](Account& account, const WWWParamInput&, WWWParamOutput&) {
    // A hero at work stays, or its dungeon, camp or exploration would lose it halfway.
    const List<std::int64_t> idle =
        account._heroes.Where([&](const Account::Hero& hero) { return !IsAtWork(account, hero._idx); })
            .Map([](const Account::Hero& hero) { return hero._idx; });
    // The indices were gathered beforehand, so the loop does not walk the roster while heroes are
    // being taken out of it. Removal goes through RemoveHero rather than through the list itself.
    for (const std::int64_t idx : idle) RemoveHero(account, idx);
});

// Monsters have no check like IsAtWork here; the whole list is emptied at once.
const Handler kTestResetMon("test/testResetMon/",
                            [](Account& account, const WWWParamInput&, WWWParamOutput&) { account._monsters.clear(); });

const Handler kTestInvenMax("test/testInvenMax/", [](Account& account, const WWWParamInput&, WWWParamOutput&) {
    auto& profile = account._profile;
    // Sets all three limits to 32,767, the largest value that the 16-bit fields can hold. Nothing
    // here brings them back to their earlier size.
    for (std::int16_t* limit : {&profile._characterStorageMax, &profile._monsterStorageMax, &profile._itemStorageMax})
        *limit = std::numeric_limits<std::int16_t>::max();
});

const Handler kTestPopularMonster("test/testPopularMonster/", [](Account&, const TestPopularMonsterParamInput& in,
                                                                 WWWParamOutput&) {
    // Checks the ten places and keeps none of them. An id of 0 is an empty place; one unknown id
    // refuses the request.
    for (const int id : {in._id1, in._id2, in._id3, in._id4, in._id5, in._id6, in._id7, in._id8, in._id9, in._id10}) {
        Require(id == 0 || Tables().getDictionaryDesignMonster().Contains(id), "No such monster");
    }
});

// Sanctums, the other world and the modes. The stand-in keeps no progress of the modes, so it checks the stages and
// answers as the test server would.

/// A sanctum of the companions, or the treasury to which others are invited, placed in a held area without one.
template <class Design>
void PlaceSanctum(Account& account, const TestAddEventEssenceParamInput& in, TestAddEventEssenceParamOutput& out,
                  Design design) {
    // A reference into the account, so the index set below is kept. All checks stand before the
    // first change.
    Account::Area& area = account.GetArea(in._worldId);
    // The design is tested only for being there, which is why any pointer type will do; the two
    // callers look in different tables.
    Require(design != nullptr, "No such sanctum");
    Require(area._eventEssenceIdx == 0, "The area holds a sanctum");
    // The index is drawn once and written to both the area and the answer, so that the client can
    // match the two. Index 0 means that an area has no sanctum.
    area._eventEssenceIdx = account.NewIndex();
    out._data->_idx = area._eventEssenceIdx;
    out._data->_essenceId = in._eventEssenceId;
    out._data->_essenceState = NewEssenceData::kStateOwn;
    // Assigned last, so that the area in the answer already carries its new sanctum.
    out._world = area;
}

const Handler kTestAddEventEssence("test/testAddEventEssence/", [](Account& account,
                                                                   const TestAddEventEssenceParamInput& in,
                                                                   TestAddEventEssenceParamOutput& out) {
    // Looks the id up among the producing sanctums; an id known only to the table of invitations
    // is refused.
    PlaceSanctum(account, in, out, Tables().getEventEssenceProduction(in._eventEssenceId));
});

const Handler kTestAddEventEssenceInvite("test/testAddEventEssenceInvite/", [](Account& account,
                                                                               const TestAddEventEssenceParamInput& in,
                                                                               TestAddEventEssenceParamOutput& out) {
    // The same steps with the table of invitations; the two requests differ in nothing else.
    PlaceSanctum(account, in, out, Tables().getEventEssenceInvite(in._eventEssenceId));
});

const Handler kTestAttachSanctum("test/testAttachSanctumChange/", [](Account& account,
                                                                     const TestAttachSanctumParamInput& in,
                                                                     TestAttachSanctumParamOutput&) {
    // Only the account's own key is known here; nobody else holds sanctums to hand over.
    Require(in._userkey.empty() || in._userkey == std::to_string(account.UserId()), "No such player");
    // Having passed both checks, the request is answered without any change to the account.
    Require(Tables().getOtherWorld(in._worldId) != nullptr, "No such area");
});

const Handler kTestTile("test/testTile/", [](Account& account, const TestTileParamInput& in, TestTileParamOutput& out) {
    constexpr std::uint8_t kOpenTile = 1;
    const auto area = Tables().getOtherWorld(in._worldId);
    // World and city have to belong together, so a valid world with another city's id is refused.
    Require(area != nullptr && area->_cityID == in._cityId, "No such city");
    // Builds one open tile for every tile design of the world. The rows exist only in the answer:
    // the account's own cities are not changed.
    for (const auto& design : Tables().getOtherWorldTileList(in._worldId)) {
        TilePramOutPutData& tile = out._list.emplace_back();
        // Every row draws a fresh index, so two identical requests answer with different ones.
        tile._idx = account.NewIndex();
        tile._userId = account.UserId();
        tile._worldId = in._worldId;
        tile._cityId = in._cityId;
        tile._tileId = design->_id;
        tile._state = kOpenTile;
    }
});

const Handler kTestResetDimensionCube("test/testResetDimensionCube/", [](Account& account, const WWWParamInput&,
                                                                         TestResetDimensionCubeParamOutput& out) {
    const std::int64_t full = Tables().GameConfigInt("CUBE_DAILYTICKET");
    // Tops up to the daily number and never takes any away. With 3 configured, an account with 1
    // receives 2, and one with 5 keeps its 5.
    if (const std::int64_t missing = full - account.Count(CurrencyId::kDimensionCubeAP); missing > 0)
        account.Give(CurrencyId::kDimensionCubeAP, missing);
    // Counted again after the gift, so the answer is the real holding, even where it lies above
    // the daily number.
    out._dimensionCubeAP = ToInt32(account.Count(CurrencyId::kDimensionCubeAP));
});

const Handler kResetLibrary("test/resetLibrary/", [](Account&, const ResetLibraryParamInput& in, WWWParamOutput&) {
    Require(Tables().GetLibrary(in._libraryID) != nullptr, "No such library");
    // Stage 0 names no single stage and skips the lookup. Nothing is reset; the request is only
    // judged.
    Require(in._stage == 0 || Tables().GetLibraryStage(in._libraryID, in._stage), "No such stage");
});

const Handler kTestDimensionSeason("test/TestDimensionSeason/", [](Account&, const TestDimensionSeasonParamInput& in,
                                                                   WWWParamOutput&) {
    // Dimension, level and floor have to exist as one combination. No season is changed.
    Require(Tables().GetDimension(in._dimensionId, in._level, in._floor) != nullptr, "No such floor");
});

const Handler kTestMultiWorld("test/testMultiWorld/", [](Account& account, const TestMultiWorldParamInput& in,
                                                         WWWParamOutput&) {
    Require(TableManager::Get<DesignMultiWorldGroup>().GetData(in._groupId) != nullptr, "No such group");
    // Road 0 is accepted only with a reset, where it names no single road; every other request
    // needs a road of this group.
    Require(
        (in._isReset && in._roadId == 0) || TableManager::Get<DesignMultiWorldRoad>().FindRoad(in._groupId, in._roadId),
        "No such road");
    // Only clearing needs a stage. A reset ignores the stage level, so a meaningless one does no
    // harm there.
    Require(in._isReset || TableManager::Get<DesignMultiWorldStage>().FindStageLevel(in._roadId, in._stageLevel),
            "No such stage");
    // Leaves the handler here, so a reset is never followed by the clearing below.
    if (in._isReset) return MultiWorldStore::Reset(account, in._groupId, in._roadId);
    MultiWorldStore::ClearUpTo(account, in._groupId, in._roadId, in._stageLevel);
});

const Handler kTestResetCube("test/testResetCube/", [](Account&, const WWWParamInput&, WWWParamOutput&) {
    // The corridor's floors are fought afresh on every visit here; there is no progress to forget.
});

const Handler kTestResetCharBook("test/testResetCharBook/",
                                 [](Account& account, const WWWParamInput&, WWWParamOutput&) {
                                     // The book counts the heroes met, and the stand-in reads them from the roster; the
                                     // collections go with it.
                                     account.Part<CollectionClaims>()._collectionIds.clear();
                                 });

const Handler kTestApYesterday("test/testApYesterday/", [](Account& account, const TestApYesterdayParamInput& in,
                                                           WWWParamOutput&) {
    constexpr int kHoursInADay = 24;
    // Action points of three kinds are known to this request; any other item is refused. The
    // checks are all it does, so no points change.
    Require(in._itemId == CurrencyId::kActionPoint || in._itemId == CurrencyId::kPvpActionPoint ||
                in._itemId == CurrencyId::kExploreActionPoint,
            "No such action points");
    // Both ends are allowed, so 0 and 24 pass.
    Require(in._hour >= 0 && in._hour <= kHoursInADay, "No such time");
});

// The player's standing: arena points, last logout, and the guild's attendance, boss and hall. The hall's level and
// points and the medals are changed where the guilds are kept (`guilds.cpp`).

const Handler kTestPvpPoint("test/testPvpPoint/", [](Account&, const TestNumberParamInput& in, WWWParamOutput&) {
    // A negative number is refused; any other is accepted and not kept.
    Require(in._input >= 0, "No such points");
});

const Handler kTestUpdateLastLogoutTime("test/testUpdateLastLogoutTime/",
                                        [](Account& account, const TestUpdateLastLogoutTimeParamInput& in,
                                           WWWParamOutput&) {
                                            constexpr double kMillisecondsPerDay = 24.0 * 60 * 60 * 1000;
                                            // Zero days would change nothing. Positive and
                                            // negative numbers are both allowed.
                                            Require(in._distDays != 0, "Nothing to move");
                                            if (in._otherUserId == account.UserId()) {
                                                // The stored time is in milliseconds and the days
                                                // are added with their sign: 2 days move it forward
                                                // by 172,800,000, and -1 moves it back by
                                                // 86,400,000.
                                                account._profile._lastLogoutTimeDouble +=
                                                    in._distDays * kMillisecondsPerDay;
                                            } else {
                                                // For another player only the id is checked. No
                                                // logout time is moved, though the request succeeds.
                                                Require(Neighbours::IsOne(in._otherUserId), "No such player");
                                            }
                                        });

/// The guild's requests need a guild.
template <class Input>
void RequireGuild(Account& account, const Input& in) {
    // Guild id 0 means that the account has no guild.
    Require(account.Part<GuildMembership>()._guildId != 0, "Not in a guild");
    // Decided at compile time: for an input type without `_input` the check is left out, so one
    // template serves requests with and without a number.
    if constexpr (requires { in._input; }) Require(in._input >= 0, "No such value");
}

template <class Input>
void GuildTest(Account& account, const Input& in, WWWParamOutput&) {
    // The checks are the whole effect; no attendance, boss or hall is changed here.
    RequireGuild(account, in);
}

const Handler kTestGuildAgitActive("test/testGuildAgitActive/", &GuildTest<WWWParamInput>);
// The inputs with a number also have it tested for being negative; those with WWWParamInput are
// asked only for the guild.
const Handler kTestGuildAttendCount("test/testGuildAttendCount/", &GuildTest<TestNumberParamInput>);
const Handler kTestGuildBossLevel("test/testGuildBossLevel/", &GuildTest<TestNumberParamInput>);
const Handler kTestGuildBossRage("test/testGuildBossRage/", &GuildTest<WWWParamInput>);
const Handler kTestGuildBossTime("test/testGuildBossTime/", &GuildTest<WWWParamInput>);

// The battle pass.

const Handler kTestBattlePassPoint("test/testBattlePassPoint/", [](Account& account,
                                                                   const TestBattlePassPointParamInput& in,
                                                                   TestBattlePassPointParamOutput& out) {
    // Tested before the mode is looked at, so points cannot be taken away by adding a negative
    // number.
    Require(in._point >= 0 && in._bonusPoint >= 0, "No such points");
    // A reference to the account's own pass, so the new points are kept and not just answered.
    BattlePassData& pass = account.Part<BattlePassSeason>()._data;
    // Adds or replaces: with 50 points held and 20 sent, adding gives 70 and replacing gives 20.
    // The bonus points follow the same switch, so a request that replaces with a bonus of 0 clears
    // them.
    pass._totalPoint = in._isAdd ? pass._totalPoint + in._point : in._point;
    pass._bonusPoint = in._isAdd ? pass._bonusPoint + in._bonusPoint : in._bonusPoint;
    out._battlePassData = pass;
});

}  // namespace
