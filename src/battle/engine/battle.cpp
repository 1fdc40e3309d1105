#include "battle/engine/battle.h"

#include "battle/engine/damage/battle_tuning.h"
#include "design/core/monsters/design_monster.h"
#include "design/table_manager.h"
#include "foundation/util.h"
#include "model/millionths.h"

namespace {

constexpr Decimal kUsualTimeLimit = 90.0_m;
constexpr int kUsualTickCount = 900;
constexpr int kSeedColumnsPerSide = 5;
/// How often the triggered skills are asked in a tick, which is how long a chain of them can grow.
constexpr int kTriggerPasses = 5;
const ClockStep kTick(Battle::_timeTerm);

/// The tenths of a second up to `time`, rounded up: the row of the random table that a moment reads.
int TenthsUpTo(Decimal time) {
    // In whole millionths where the time is one, which gives the same number without multiplying decimals.
    static constexpr std::int64_t kPerTenth = kMillionth / 10;
    if (const auto millionths = InMillionths(time)) {
        const std::int64_t tenths = *millionths / kPerTenth + (*millionths > 0 && *millionths % kPerTenth != 0);
        if (tenths >= std::numeric_limits<int>::min() && tenths <= std::numeric_limits<int>::max())
            return static_cast<int>(tenths);
    }
    return ToInt32(Ceiling(time * 10));
}

}  // namespace

Battle::Battle(BattleType type) : _battleType(type) {
    _player1->_battle = _player2->_battle = this;
    _player1->_enemyPlayer = _player2.Get();
    _player2->_enemyPlayer = _player1.Get();
}

Battle::~Battle() {
    KeepStats(false);
    _player1->Disband();
    _player2->Disband();
}

bool Battle::Initialize(const BattleContext& context) {
    if (!_player1->initialize(1, context._playerContext1) || !_player2->initialize(2, context._playerContext2))
        return false;
    InitializeData();
    return true;
}

bool Battle::Initialize(const BattleOwner& player1, const BattleOwner& player2, const BattleParams& params) {
    if (!_player1->initialize(1, player1) || !_player2->initialize(2, player2)) return false;
    InitializeData();
    SetUpBoss(params);
    return true;
}

void Battle::SetUpBoss(const BattleParams& params) {
    if (!_initPlayer2ObjectList.empty()) AdjustBoss(*_initPlayer2ObjectList[0], params);
}

void Battle::InitializeData() {
    _initPlayer1ObjectList = _player1->_battleObjectList;
    _initPlayer2ObjectList = _player2->_battleObjectList;
    getStartFightRandomSeed(_startFightRandomSeed);
}

void Battle::loadConfigValue() {
    _timeLimit = kUsualTimeLimit;
    if (_battleType == BattleType::Battle_Raid_Boss) BattleTuning::Read("raidBattleTime", _timeLimit);
    BattleTuning::Instance() = BattleTuning::FromConfig();
}

bool Battle::Start() const {
    using enum BattleType;
    switch (_battleType) {
    case Battle_PVP:
    case Battle_PVP_FriendShip:
    case Battle_PVP_TEST:
    case Battle_Other_TEST:
    case Battle_Occupy_Essence:
    case Battle_Expedition:
    case Battle_CampBase: return true;
    default: return !_listData.empty();
    }
}

void Battle::getStartFightRandomSeed(int& seed) {
    if (seed < 0) seed = Util::Next(std::max(0, Tables().GetFightRandomSeedTotalCount() - kUsualTickCount));
}

int Battle::getBattleRand(bool isPlayer1, Decimal time, std::uint8_t slot, int startRandom) {
    const int tick = TenthsUpTo(time);
    return Tables().GetFightRandomSeed(startRandom + tick, isPlayer1 ? slot : slot + kSeedColumnsPerSide);
}

bool Battle::isCritical(Decimal time, const BattleObject& obj) {
    return getBattleRand(obj._isPlayer1, time, obj._slot, obj.GetBattle()._startFightRandomSeed) <
           obj.Unit().getCriticalChance();
}

/// The sides take turns by position. The lists are read afresh at each step, because summons join them on the way.
template <class Action>
void Battle::ForEachFighter(int count, Action action) {
    const auto& side1 = _player1->_battleObjectList;
    const auto& side2 = _player2->_battleObjectList;
    for (int i = 0; i < count; ++i) {
        // The position has just been checked against the list as it stands.
        if (side1.HasIndex(i)) action(*side1.begin()[i]);
        if (side2.HasIndex(i)) action(*side2.begin()[i]);
    }
}

template <class Action>
void Battle::ForEachStanding(int count, Action action) {
    ForEachFighter(count, [&](BattleObject& fighter) {
        if (!fighter.isDeath(_time)) action(fighter);
    });
}

/// A pass in which no skill fired or came into force and no buff was stirred leaves every answer as it found it, so the
/// passes after it would only do the same again.
template <class Action>
void Battle::TriggerPasses(int count, Action action) {
    for (int pass = 0; pass < kTriggerPasses; ++pass) {
        const auto before = std::pair(_skillChanges, BuffStirs());
        ForEachStanding(count, action);
        if (std::pair(_skillChanges, BuffStirs()) == before) return;
    }
}

bool Battle::Play() {
    if (_isEnd) return true;
    const int count = std::max(_player1->_battleObjectList.Count(), _player2->_battleObjectList.Count());
    KeepStats(true);

    // The kills of the last tick are still on record here.
    TriggerPasses(count, [](BattleObject& fighter) { fighter.checkKilled(); });
    initRefData(*_player1);
    initRefData(*_player2);
    if (isBattleEnd()) {
        Finish(count);
        return true;
    }

    ForEachStanding(count, [this](BattleObject& fighter) {
        if (!fighter.IsHeld() && !setSkillFormat(fighter)) setAttackFormat(fighter);
    });
    ForEachStanding(count, [this](BattleObject& fighter) { setMoveFormat(fighter); });
    ForEachStanding(count, [this](BattleObject& fighter) {
        fighter.checkDotDamage(*this);
        fighter.checkDotHeal(*this);
    });
    TriggerPasses(count, [](BattleObject& fighter) { fighter.checkEtcAttack(); });
    ForEachFighter(count, [this](BattleObject& fighter) {
        setJumpFormat(fighter);
        setBuffStartFormat(fighter);
        setBuffEndFormat(fighter);
        fighter.decreaseDelay(kTick);
    });

    if (_time > _timeLimit) throw Error("_time > _timeLimit");
    _time += _timeTerm;
    return false;
}

void Battle::PlayToEnd() {
    loadConfigValue();
    while (!Play()) continue;
}

/// From the first tick on, only the battle writes its fighters; summons join in the tick after they come. What the
/// units kept before that, in another battle perhaps, is forgotten.
void Battle::KeepStats(bool keep) {
    const bool first = keep && !std::exchange(_keepsStats, true);
    for (BattlePlayer* side : {_player1.Get(), _player2.Get()}) {
        for (const auto& fighter : side->_battleObjectList) {
            AliveObject& unit = fighter->Unit();
            if (first) unit.ForgetStats();
            if (unit.KeepsStats() != keep) unit.KeepStats(keep);
        }
    }
}

void Battle::initRefData(BattlePlayer& player) {
    for (const auto& fighter : player._battleObjectList) fighter->ClearTickData();
    player._usingSkillIdList.clear();
    player._usingFightFunctionTypeList.clear();
}

/// Against a boss only its death counts: it wins even for a side that falls with it, and nothing less does.
bool Battle::MustSlayBoss() const {
    using enum BattleType;
    if (_battleType == Battle_Catch_Monster) {
        const auto first = _player2->_battleObjectList.Get(0);
        return first && first->Unit().getBossType() == MonsterBossType::FieldBoss;
    }
    return _battleType == Battle_Other_Fortress || _battleType == Battle_Other_Fortress_Boss ||
           _battleType == Battle_NewBossMonster;
}

std::optional<std::uint8_t> Battle::ResultOfSide1() const {
    const Decimal own = _player1->getTotalHp();
    const Decimal enemy = _player2->getTotalHp();
    if (_time >= _timeLimit) {
        if (_battleType == BattleType::Battle_PVP && own == enemy) return BattlePlayer::kDraw;
        const bool needsKill = MustSlayBoss() || _battleType == BattleType::Battle_Occupy_EventEssence;
        return own > enemy && !(needsKill && enemy > 0) ? BattlePlayer::kWin : BattlePlayer::kLoss;
    }
    if (enemy.IsZero()) return own > 0 || MustSlayBoss() ? BattlePlayer::kWin : BattlePlayer::kDraw;
    if (own.IsZero()) return BattlePlayer::kLoss;
    return std::nullopt;
}

bool Battle::isBattleEnd() {
    const auto result = ResultOfSide1();
    if (!result) return false;
    _player1->_win = *result;
    _player2->_win = *result == BattlePlayer::kWin    ? BattlePlayer::kLoss
                     : *result == BattlePlayer::kLoss ? BattlePlayer::kWin
                                                      : BattlePlayer::kDraw;
    return true;
}

void Battle::Finish(int count) {
    ForEachFighter(count, [this](BattleObject& fighter) {
        const MoveType last = fighter._prevMoveType;
        if (last != ActionTypes::ACTION_TYPE_1_MOVE_TYPE_2_GO && last != ActionTypes::ACTION_TYPE_1_MOVE_TYPE_2_JUMP)
            return;
        fighter._moveEndTime = fighter.isDeath(_time) ? fighter._deathTime : _time;
        BattleActionFormat& record =
            *AddRecord(ActionTypes::ACTION_TYPE_1_MOVE, ActionTypes::ACTION_TYPE_1_MOVE_TYPE_2_STOP);
        record._time = fighter._moveEndTime;
        record._actionObject = BattleObject::Copy(fighter);
    });
    KeepStats(false);
    _player1->RemoveAdditionObject();
    _player2->RemoveAdditionObject();
    CalcBattleReward();
    _isEnd = true;
    _battleDamageMeter->InitData(_battleType, _initPlayer1ObjectList, _initPlayer2ObjectList, _listData);
}
