// The fights of the other world, its fortresses, its lords and its registration buildings. A battle fights the
// registered heroes that are rested and the city's own lord; the fallen rest for as long as the building's level says.
#include "design/core/battle/design_skill.h"
#include "design/core/heroes/design_character.h"
#include "design/core/heroes/lord/design_lord_level.h"
#include "design/core/monsters/design_monster.h"
#include "design/feature/other_world/design_fort.h"
#include "design/feature/other_world/design_other_world_tile.h"
#include "design/feature/town/design_facility_level.h"
#include "design/table_manager.h"
#include "foundation/util.h"
#include "protocol/battle/world_battle_records.h"
#include "protocol/other_world/fortress_records.h"
#include "protocol/other_world/lord_records.h"
#include "standin/accounts.h"
#include "standin/handler.h"
#include "standin/handlers/battle_parts.h"
#include "standin/handlers/city_parts.h"
#include "standin/handlers/hero_parts.h"

namespace {

constexpr std::uint8_t kTileRevealed = 1;
constexpr std::uint8_t kTileDefended = 2;
constexpr int kPartyMost = 4;
constexpr int kHonorPerStage = 20;

/// The founded city of a world, as the requests that name only the world find it.
City& CityOfWorld(Account& account, int worldId) {
    for (auto& [cityId, info] : account.Part<Cities>()._byId) {
        if (info->_worldId == worldId) return Founded(account, worldId, cityId);
    }
    throw Refusal(WWWState::STATE_ERROR, "No city in that world");
}

double NowMs() { return MillisecondsAt(Util::GetCurrentTime()); }

bool IsResting(const City& city, std::int64_t heroIdx) {
    return city._waits.Any([&](const WaitBattleTimeData& wait) {
        return wait._characterIdx == heroIdx && wait._limitTimeDouble > NowMs();
    });
}

/// How long a fallen hero rests, by the registration building's level: its second supply, in minutes.
double RestMinutes(const City& city) {
    const auto row = Tables().GetFacilityLevel(city._registration._registrationId, city._registration._level);
    return row && row->_supply.Count() >= 2 ? row->_supply[1] : 0;
}

/// Refuses a party that holds a hero who is not registered, owned and rested, or a lord who is not the city's.
void CheckParty(Account& account, const City& city, const BattleSimulationParamInput& in) {
    Require(in._charIdxList.Count() >= 1 && in._charIdxList.Count() <= kPartyMost && in._monIdxList.empty(),
            "A party of one to four heroes");
    for (int k = 0; k < in._charIdxList.Count(); ++k) {
        const std::int64_t idx = in._charIdxList[k];
        Require(in._charIdxList.IndexOf(idx) == k, "A hero named twice");
        Require(city._registration._characterList.Contains(idx), "The hero is not registered here");
        account.GetHero(idx);
        Require(!IsResting(city, idx), "The hero still rests");
    }
    Require(in._lordIdx == city._lord._lordIdx && in._lordIdx > 0, "Not the city's lord");
}

Foe WithLord(Foe foe, const City& city) {
    foe.allies.Add(city._lord.ToFighter(city._lord._lordId));
    return foe;
}

/// The heroes whose fighters ended the battle without hit points, or all of them after a loss, start to rest.
void RestFallen(City& city, const BattleSimulationParamInput& in, const BattleSimulationParamOutput& out, bool isWon) {
    const double minutes = RestMinutes(city);
    const auto& fighters = out._player1Obj->_battleObjectList;
    for (int k = 0; k < in._charIdxList.Count(); ++k) {
        const bool hasFallen = !isWon || (k < fighters.Count() && fighters[k]->_curHp < 1);
        if (!hasFallen || minutes <= 0) continue;
        const std::int64_t idx = in._charIdxList[k];
        city._waits.RemoveIf([&](const WaitBattleTimeData& wait) { return wait._characterIdx == idx; });
        WaitBattleTimeData& wait = city._waits.emplace_back();
        wait._characterIdx = idx;
        wait._limitTimeDouble = MillisecondsAt(Util::GetCurrentTime().AddSeconds(minutes * 60));
    }
}

List<Shared<WaitBattleTimeData>> RunningWaits(City& city) {
    city._waits.RemoveIf([now = NowMs()](const WaitBattleTimeData& wait) { return wait._limitTimeDouble <= now; });
    return city._waits.Map([](const WaitBattleTimeData& wait) { return MakeShared<WaitBattleTimeData>(wait); });
}

FortressData& HeldFortress(City& city, std::int64_t fortIdx) {
    Expire(city);
    for (FortressData& fort : city._forts) {
        if (fort._fortIdx == fortIdx && IsHeld(fort)) return fort;
    }
    throw Refusal(WWWState::STATE_ERROR, "No such fortress");
}

const DesignFortData& FortRow(const FortressData& fort) {
    const auto row = Tables().getFort(fort._fortId);
    Require(row != nullptr, "No such fortress row");
    return *row;
}

/// The fortress leaves its tile, which is answered as it now stands.
TilePramOutPutData EndFortress(City& city, FortressData& fort, FortressState state) {
    fort._state = state;
    TilePramOutPutData* tile = TileOf(city, fort._tileId);
    if (!tile) return {};
    tile->_fortIdx = 0;
    tile->_fortId = 0;
    tile->_fortLimitDouble = 0;
    return *tile;
}

void DropEnded(City& city) {
    city._forts.RemoveIf([](const FortressData& fort) { return !IsHeld(fort); });
}

List<FortressMonsterData> Defenders(const List<int>& ids) {
    List<FortressMonsterData> defenders;
    for (const int id : ids) {
        if (!TableManager::Get<DesignMonster>().GetMonster(id)) continue;
        FortressMonsterData& defender = defenders.emplace_back();
        defender._monsterId = id;
        defender._monsterHp = Monster::Create(id)->getBattleHp();
    }
    return defenders;
}

Shared<BattleOpenRegionMonsterPramOutPutData> Catch(Account& account, int monsterId) {
    auto caught = MakeShared<BattleOpenRegionMonsterPramOutPutData>();
    const Account::Beast& monster = account.AddMonster(monsterId);
    caught->_idx = monster._idx;
    caught->_conditionId = monster._conditionId;
    caught->_monsterId = monsterId;
    caught->_firstmetTimeDouble = NowMs();
    return caught;
}

template <class Input, class Answer>
void NameTile(const Input& in, Answer& out) {
    out._worldIdx = in._worldIdx;
    out._worldId = in._worldId;
    out._cityId = in._cityId;
    out._tileIdx = in._tileIdx;
    out._tileId = in._tileId;
}

const Handler kOtherOpenRegion("content/otherbattle/battleOtherOpenRegion/",
                               [](Account& account, const BattleOtherOpenRegionParamInput& in,
                                  BattleOtherOpenRegionParamOutput& out) {
                                   City& city = FoundedAt(account, in._worldId, in._cityId, in._cityIdx);
                                   Require(in._worldIdx == in._cityIdx, "Not that city's index");
                                   TilePramOutPutData* tile = TileOf(city, in._tileId);
                                   Require(tile && tile->_idx == in._tileIdx && tile->_state == kTileDefended,
                                           "The tile is not held by defenders");
                                   const auto row = Tables().getOtherWorldTile(in._tileId);
                                   Require(row != nullptr, "No such tile");
                                   CheckParty(account, city, in);
                                   Foe defenders{in._tileId};
                                   defenders.type = BattleType::Battle_Other_Open_Region;
                                   const bool isWon = FightStage(account, in, out, WithLord(defenders, city));
                                   RestFallen(city, in, out, isWon);
                                   if (isWon) {
                                       tile->_state = kTileRevealed;
                                       out._tileResultParam = *tile;
                                   }
                                   out._waitBattleTimeList = RunningWaits(city);
                                   NameTile(in, out);
                                   Settle(account, out);
                               });

/// One stage, or the boss. A won stage pays the first reward and, under a siege, catches a defender; the won boss
/// ends the fortress. A boss keeps the hit points that it has left.
const Handler kFortress("content/otherbattle/battleFortress/", [](Account& account, const BattleFortressParamInput& in,
                                                                  BattleFortressParamOutput& out) {
    City& city = FoundedAt(account, in._worldId, in._cityId, in._cityIdx);
    FortressData& fort = HeldFortress(city, in._fortressIdx);
    Require(fort._fortId == in._fortressId && fort._tileIdx == in._tileIdx && fort._tileId == in._tileId,
            "Not that fortress");
    const bool isBoss = in._battleType == BattleType::Battle_Other_Fortress_Boss;
    Require(in._isboss == isBoss && fort._isBoss == isBoss, "Not the fortress's next battle");
    CheckParty(account, city, in);
    const DesignFortData& row = FortRow(fort);
    if (fort._fortressMonsterList.empty())
        fort._fortressMonsterList = Defenders(isBoss ? List<int>{row._boss} : row._monster);
    List<Shared<Monster>> defenders;
    for (const FortressMonsterData& entry : fort._fortressMonsterList) defenders.Add(Monster::Create(entry._monsterId));
    Foe foe{0, defenders};
    if (isBoss && !defenders.empty()) foe.params.param1 = fort._fortressMonsterList[0]._monsterHp;
    const bool isWon = FightStage(account, in, out, WithLord(foe, city));
    RestFallen(city, in, out, isWon);
    if (isWon) {
        const auto& rewards = isBoss ? List<DesignFortData::RewardItemData>{} : row._rewardItemList;
        if (!rewards.empty()) {
            account.Give(rewards[0]._rewardItemType, rewards[0]._rewardItemValue);
            auto& line = *out._rewardList.emplace_back(MakeShared<FortressReward>());
            line._itemId = rewards[0]._rewardItemType;
            line._itemCount = rewards[0]._rewardItemValue;
        }
        for (const auto& prize : isBoss ? row._bossRewardList : List<DesignFortData::BossRewardData>{}) {
            account.Give(prize._bossRewardType, prize._bossRewardValue);
            auto& line = *out._rewardList.emplace_back(MakeShared<FortressReward>());
            line._itemId = prize._bossRewardType;
            line._itemCount = prize._bossRewardValue;
        }
        if (fort._isSiege && !row._monster.empty()) out._listMonData.Add(Catch(account, row._monster[0]));
        if (isBoss) {
            out._tileData = EndFortress(city, fort, FortressState::COMPLETE);
        } else if (++fort._stageLevel > row._stage) {
            fort._isBoss = true;
            fort._fortressMonsterList = Defenders({row._boss});
        } else {
            fort._fortressMonsterList = Defenders(row._monster);
        }
    } else if (isBoss && !fort._fortressMonsterList.empty()) {
        const auto& fighters = out._player2Obj->_battleObjectList;
        fort._fortressMonsterList[0]._monsterHp = fighters.empty() ? 0 : std::max<std::int64_t>(1, fighters[0]->_curHp);
    }
    *out._fortressData = fort;
    DropEnded(city);
    out._waitBattleTimeList = RunningWaits(city);
    NameTile(in, out);
    out._fortressIdx = in._fortressIdx;
    out._fortressId = in._fortressId;
    Settle(account, out);
});

const Handler kCancelFortress("content/otherworld/cancelFortress/",
                              [](Account& account, const CancelFortressParamInput& in, CancelFortressParamOutput& out) {
                                  City& city = Founded(account, in._worldId, in._cityId);
                                  FortressData& fort = HeldFortress(city, in._fortressIdx);
                                  Require(fort._fortId == in._fortressId && fort._tileIdx == in._tileIdx &&
                                              fort._tileId == in._tileId,
                                          "Not that fortress");
                                  out._tileData = EndFortress(city, fort, FortressState::CANCEL);
                                  DropEnded(city);
                                  out._fortressIdx = in._fortressIdx;
                                  out._fortressId = in._fortressId;
                                  out._worldId = in._worldId;
                              });

const Handler kCancelFortressMulti("content/otherworld/cancelFortressMulti/",
                                   [](Account& account, const CancelFortressMultiParamInput& in,
                                      CancelFortressMultiParamOutput& out) {
                                       City& city = CityOfWorld(account, in._worldId);
                                       Require(!in._fortressIdxList.empty() &&
                                                   in._fortressIdxList.Count() == in._tileIdxList.Count(),
                                               "A tile for each fortress");
                                       for (int k = 0; k < in._fortressIdxList.Count(); ++k) {
                                           FortressData& fort = HeldFortress(city, in._fortressIdxList[k]);
                                           Require(fort._tileIdx == in._tileIdxList[k], "Not that fortress's tile");
                                           out._tileDataList.Add(EndFortress(city, fort, FortressState::CANCEL));
                                           out._fortressIdxList.Add(fort._fortIdx);
                                       }
                                       DropEnded(city);
                                       out._worldId = in._worldId;
                                   });

const Handler kSiege("content/otherworld/setFortressSiegeState/", [](Account& account,
                                                                     const SetFortressSiegeStateParamInput& in,
                                                                     SetFortressSiegeStateParamOutput& out) {
    City& city = Founded(account, in._worldId, in._cityId);
    FortressData& fort = HeldFortress(city, in._fortressIdx);
    Require(fort._fortId == in._fortressId && !fort._isSiege, "Not a fortress to besiege");
    const std::int64_t price =
        BuffedPrice(account, EventBuff::type::down_otherworld_siege_price, FortRow(fort)._helpPrice, in._isEventBuff);
    account.Take(CurrencyId::kEventCash, price);
    fort._isSiege = true;
    *out._fortressData = fort;
    out._itemList = account.Changes();
});

/// Clears the fortresses: by the lord's level, refusing all when one needs more, or for their tickets together.
void Sweep(Account& account, City& city, const List<std::int64_t>& fortIdxList, std::int64_t lordIdx, bool useTicket,
           SweepResultParamOutput& out, List<FortressData>& ended, List<TilePramOutPutData>& tiles) {
    Require(!fortIdxList.empty(), "No fortress");
    Require(lordIdx == city._lord._lordIdx && lordIdx > 0, "Not the city's lord");
    int tickets = 0;
    for (const std::int64_t fortIdx : fortIdxList) {
        const DesignFortData& row = FortRow(HeldFortress(city, fortIdx));
        Require(useTicket || city._lord._level >= row._clearNeedLv, "The lord is too weak");
        tickets += row._clearItemValue;
    }
    if (useTicket) account.Take(Tables().GameConfigInt("OTHER_FORTCLEARTICKET"), tickets);
    int honour = 0;
    for (const std::int64_t fortIdx : fortIdxList) {
        FortressData& fort = HeldFortress(city, fortIdx);
        const DesignFortData& row = FortRow(fort);
        for (const auto& reward : row._rewardItemList) {
            account.Give(reward._rewardItemType, reward._rewardItemValue);
            auto& line = *out._rewardList.emplace_back(MakeShared<FortressReward>());
            line._itemId = reward._rewardItemType;
            line._itemCount = reward._rewardItemValue;
        }
        if (fort._isSiege && !row._monster.empty()) out._listMonData.Add(Catch(account, row._monster[0]));
        honour += kHonorPerStage * row._stage;
        tiles.Add(EndFortress(city, fort, FortressState::COMPLETE));
        ended.Add(fort);
    }
    DropEnded(city);
    auto& profile = account._profile;
    out._getHonorPoint = honour;
    out._curHonorPoint = profile._honorPoint += honour;
    out._maxHonorPoint = profile._maxHonorPoint = std::max(profile._maxHonorPoint, profile._honorPoint);
    out._curIndustryPoint = profile._industryPoint;
    out._maxIndustryPoint = profile._maxIndustryPoint;
    out._gold = account.Count(CurrencyId::kGold);
    out._cash = profile._cash;
    out._eventCash = profile._eventCash;
    out._actionPoint = profile._actionPoint;
    out._itemList = account.Changes();
}

const Handler kSweep("content/otherworld/SweepFortress/",
                     [](Account& account, const SweepFortressParamInput& in, SweepFortressParamOutput& out) {
                         City& city = CityOfWorld(account, in._worldId);
                         List<FortressData> ended;
                         List<TilePramOutPutData> tiles;
                         Sweep(account, city, {in._fortressIdx}, in._lordIdx, in._useTicket, out, ended, tiles);
                         *out._fortressData = ended[0];
                         out._tileData = tiles[0];
                     });

const Handler kSweepMulti("content/otherworld/SweepFortressMulti/", [](Account& account,
                                                                       const SweepFortressMultiParamInput& in,
                                                                       SweepFortressMultiParamOutput& out) {
    City& city = CityOfWorld(account, in._worldId);
    List<FortressData> ended;
    Sweep(account, city, in._fortressIdxList, in._lordIdx, in._useTicket, out, ended, out._tileDataList);
    for (const FortressData& fort : ended) out._fortressData.Add(MakeShared<FortressData>(fort));
});

// ---- The lord.

LordData& LordOf(Account& account, int worldId, int cityId, std::int64_t lordIdx, int lordId) {
    City& city = Founded(account, worldId, cityId);
    Require(city._lord._lordIdx == lordIdx && city._lord._lordId == lordId, "Not the city's lord");
    return city._lord;
}

template <class Input, class Answer>
void AnswerLord(Account& account, const Input& in, const LordData& lord, Answer& out) {
    out._worldId = in._worldId;
    out._cityId = in._cityId;
    out._lordIdx = lord._lordIdx;
    out._lordId = lord._lordId;
    *out._data = lord;
    if constexpr (requires { out._itemList; }) out._itemList = account.Changes();
}

const Handler kLordLevel("content/otherworld/upgradeLordLevel/",
                         [](Account& account, const UpgradeLordLevelParamInput& in, UpgradeLordLevelParamOutput& out) {
                             LordData& lord = LordOf(account, in._worldId, in._cityId, in._lordIdx, in._lordId);
                             Require(in._lordLevel == lord._level, "Not the lord's level");
                             const auto next = Tables().getDesignLordLevel(lord._lordId, lord._level + 1);
                             Require(next != nullptr, "The lord is at the top level");
                             Require(Founded(account, in._worldId, in._cityId)._posts.Count() >= next->_needGuardPost,
                                     "Too few watch houses");
                             for (const auto& [itemId, amount] : next->_needItemList) {
                                 if (itemId > 0 && amount > 0) account.Take(itemId, amount);
                             }
                             ++lord._level;
                             AnswerLord(account, in, lord, out);
                         });

std::int16_t& StoredLevel(LordData& lord, int slot) {
    std::int16_t* const levels[] = {&lord._skillLevel1, &lord._skillLevel2, &lord._skillLevel3, &lord._skillLevel4,
                                    &lord._skillLevel5, &lord._skillLevel6, &lord._skillLevel7, &lord._skillLevel8,
                                    &lord._skillLevel9, &lord._skillLevel10};
    Require(slot >= 1 && slot <= 10, "No such skill place");
    return *levels[slot - 1];
}

const Handler kLordSkill("content/otherworld/upgradeLordSkill/",
                         [](Account& account, const UpgradeLordSkillParamInput& in, UpgradeLordSkillParamOutput& out) {
                             LordData& lord = LordOf(account, in._worldId, in._cityId, in._lordIdx, in._lordId);
                             std::int16_t& level = StoredLevel(lord, in._skillSlot);
                             Require(in._skillLevel == level + 1, "Not the skill's level");
                             const auto design = Tables().GetDesignCharacter(lord._lordId);
                             const int skillId = design ? design->_skillList.Get(in._skillSlot, 0) : 0;
                             const auto next = Tables().GetSkill(skillId, in._skillLevel + 1);
                             Require(next != nullptr, "The skill is at its top level");
                             TakeListedItems(account, *next);
                             ++level;
                             AnswerLord(account, in, lord, out);
                         });

const Handler kLordActive("content/otherworld/changeActiveSkillLord/", [](Account& account,
                                                                          const ChangeActiveSkillParamInput& in,
                                                                          ChangeActiveSkillParamOutput& out) {
    LordData& lord = LordOf(account, in._worldId, in._cityId, in._lordIdx, in._lordId);
    Require(in._skillList.Count() == 5, "Five active skills");
    const auto design = Tables().GetDesignCharacter(lord._lordId);
    Require(design != nullptr, "No such lord");
    int* const slots[] = {&lord._activeSkillId1, &lord._activeSkillId2, &lord._activeSkillId3, &lord._activeSkillId4,
                          &lord._activeSkillId5};
    for (int k = 1; k <= 5; ++k) {
        const int id = in._skillList[k - 1];
        Require(id == 0 || id == design->_skillList.Get(k, -1) || id == design->_skillList.Get(k + 5, -1),
                "Not a skill of that pair");
    }
    for (int k = 0; k < 5; ++k) *slots[k] = in._skillList[k];
    AnswerLord(account, in, lord, out);
});

// ---- Rest and registration.

const Handler kGetWaits("content/otherworld/getWaitBattleTIme/",
                        [](Account& account, const GetWaitBattleTimeParamInput& in, GetWaitBattleTimeParamOutput& out) {
                            out._worldId = in._worldId;
                            out._cityId = in._cityId;
                            out._waitBattleTimeList = RunningWaits(Founded(account, in._worldId, in._cityId));
                        });

const Handler kReviveAll("content/otherworld/InitWaitBattleTIme/", [](Account& account,
                                                                      const InitWaitBattleTimeParamInput& in,
                                                                      InitWaitBattleTimeParamOutput& out) {
    City& city = Founded(account, in._worldId, in._cityId);
    Require(city._registration._registrationIdx == in._registrationIdx, "Not the city's registration");
    Require(!RunningWaits(city).empty(), "Nobody rests");
    const std::int64_t price =
        BuffedPrice(account, EventBuff::type::down_otherworld_resurrection_price,
                    TryParseLong(Tables().GameConfig("RESURRECTION_PRICE")).value_or(0), in._isEventBuff);
    account.Take(CurrencyId::kEventCash, price);
    city._waits.clear();
    out._worldId = in._worldId;
    out._cityId = in._cityId;
    out._registrationIdx = in._registrationIdx;
    out._itemList = account.Changes();
});

CharacterRegistrationData& RegistrationOf(Account& account, int worldId, int cityId, std::int64_t idx, int id) {
    CharacterRegistrationData& registration = Founded(account, worldId, cityId)._registration;
    Require(registration._registrationIdx == idx && registration._registrationId == id, "Not the city's registration");
    return registration;
}

const Handler kDeployRegistration("content/otherworld/deployRegistration/", [](Account& account,
                                                                               const DeployRegistrationParamInput& in,
                                                                               DeployRegistrationParamOutput& out) {
    CharacterRegistrationData& registration =
        RegistrationOf(account, in._worldId, in._cityId, in._registrationIdx, in._registrationId);
    const auto row = Tables().GetFacilityLevel(registration._registrationId, registration._level);
    const int places = row && !row->_supply.empty() ? row->_supply[0] : 0;
    Require(in._characterList.Count() <= places, "More heroes than places");
    for (int k = 0; k < in._characterList.Count(); ++k) {
        Require(in._characterList.IndexOf(in._characterList[k]) == k, "A hero named twice");
        account.GetHero(in._characterList[k]);
    }
    registration._characterList = in._characterList;
    out._worldId = in._worldId;
    out._cityId = in._cityId;
    out._registrationIdx = in._registrationIdx;
    out._registrationId = in._registrationId;
    out._characterList = registration._characterList;
});

const Handler kUpgradeRegistration("content/otherworld/upgradeRegistration/",
                                   [](Account& account, const UpgradeRegistrationParamInput& in,
                                      UpgradeRegistrationParamOutput& out) {
                                       CharacterRegistrationData& registration = RegistrationOf(
                                           account, in._worldId, in._cityId, in._registrationIdx, in._registrationId);
                                       Require(in._level == registration._level, "Not the building's level");
                                       const auto next = Tables().GetFacilityLevel(registration._registrationId,
                                                                                   registration._level + 1);
                                       Require(next != nullptr, "The building is at its top level");
                                       for (const auto& [itemId, amount] : next->_needItemList) {
                                           if (itemId > 0 && amount > 0) account.Take(itemId, amount);
                                       }
                                       ++registration._level;
                                       out._worldId = in._worldId;
                                       out._cityId = in._cityId;
                                       out._level = registration._level;
                                       out._registrationIdx = in._registrationIdx;
                                       out._registrationId = in._registrationId;
                                       out._itemList = account.Changes();
                                   });

// ---- Commands, for the account that connected last.

City& CityByCommand(const StandInCommand::Words& words, std::size_t at, Account*& account) {
    account = &Accounts::Instance().Latest();
    const int cityId = ParseInt(words.Get(at, "1"));
    const auto info = account->Part<Cities>()._byId.Get(cityId);
    Require(info != nullptr, "No such city");
    return Founded(*account, info->_worldId, cityId);
}

/// `city-wait PLACE MINUTES [CITY]`: the registered hero at that place, from 1, rests so long, as after a lost battle.
const StandInCommand kRest("city-wait", [](const StandInCommand::Words& words) {
    Account* account = nullptr;
    City& city = CityByCommand(words, 2, account);
    const int place = ParseInt(words[0]);
    Require(place >= 1 && place <= city._registration._characterList.Count(), "No hero registered there");
    const std::int64_t idx = city._registration._characterList[place - 1];
    city._waits.RemoveIf([&](const WaitBattleTimeData& wait) { return wait._characterIdx == idx; });
    WaitBattleTimeData& wait = city._waits.emplace_back();
    wait._characterIdx = idx;
    wait._limitTimeDouble = MillisecondsAt(Util::GetCurrentTime().AddSeconds(ParseDouble(words[1]) * 60));
    return std::string();
});

/// `city-fortress-stage TILE STAGE [boss] [CITY]`: the tile's fortress is at that stage, or at its boss.
const StandInCommand kFortressStage("city-fortress-stage", [](const StandInCommand::Words& words) {
    Account* account = nullptr;
    City& city = CityByCommand(words, 3, account);
    const TilePramOutPutData* tile = TileOf(city, ParseInt(words[0]));
    for (FortressData& fort : city._forts) {
        if (!tile || fort._fortIdx != tile->_fortIdx || !IsHeld(fort)) continue;
        const DesignFortData& row = FortRow(fort);
        fort._stageLevel = ParseInt(words[1]);
        fort._isBoss = words.Get(2, "") == "boss";
        fort._fortressMonsterList = Defenders(fort._isBoss ? List<int>{row._boss} : row._monster);
        return std::string();
    }
    throw Refusal(WWWState::STATE_ERROR, "No fortress on that tile");
});

}  // namespace
