// The hub's boss tab: the boss by its state, its countdowns, the player's action points and the event banner.
#include "battle/flow/popup_battle.h"
#include "design/core/monsters/design_monster.h"
#include "design/feature/guild/design_guild_boss_event.h"
#include "design/feature/guild/design_guild_boss_schedule.h"
#include "design/table_manager.h"
#include "features/events/event_buff_manager.h"
#include "features/events/popup_event_rewards.h"
#include "features/guild/guild_boss_endpoints.h"
#include "features/guild/guild_hub_endpoints.h"
#include "features/guild/popup_guild.h"
#include "features/guild/popup_guild_boss.h"
#include "foundation/texts.h"
#include "net/content/res_manager.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/sprite.h"
#include "state/game_data.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

namespace {

using State = GetGuildTabNewBossPramOutPutData::State;

constexpr int kTextStartAsk = 60267;
constexpr int kTextAutoStartHint = 60266;
constexpr int kTextNotOfficerOrRage = 60597;
constexpr int kTextNoBossAp = 60269;
constexpr int kTextRankingOnlyInBattle = 60360;
constexpr int kTextHpPercent = 60594;
constexpr int kTextBattleEnds = 60593;
constexpr int kTextSummonsItself = 60286;
constexpr int kTextMyRage = 60282;
constexpr int kTextRageGathering = 60236;
constexpr int kTextDaysHours = 60283;
constexpr int kTextHoursMinutes = 60566;
constexpr int kTextUnderAMinute = 60285;
constexpr int kTextRestLeft = 60284;
constexpr int kTextApFull = 60565;
constexpr int kTextEventDays = 60384, kTextEventHours = 60385, kTextEventMinutes = 60386, kTextEventSoon = 60387;
constexpr double kRewardAskSeconds = 10;
// The rage gauge runs from gold at its top to ember at its foot.
constexpr Color kRageTop = Color::Rgb(0xFFD143), kRageBottom = Color::Rgb(0xE9580C);

std::string BossText(int id) { return Tables().String(id); }

// The account's copy of the boss, which the clock and the buttons read, while the drawing uses the
// record it is given. It must be set before either of them runs.
const GetGuildTabNewBossPramOutPutData& Boss() { return *GameData::Instance()._newBossSchedule; }

/// Where the current state's countdown ends; none in a state without one.
std::optional<DateTime> AutoStartEnd(const GetGuildTabNewBossPramOutPutData& boss) {
    // Exploring is counted in minutes from _rageTime, a battle from _time, so the two ends need
    // different fields of the same record.
    if (boss._state == State::Explore) return boss._rageTime.AddMinutes(boss._rageTimeValue);
    if (boss._state == State::Battle) return boss._time.AddMinutes(boss._battleTimeValue);
    return std::nullopt;
}

}  // namespace

// Both amounts are capped at the rage needed for a summon, so rage above it earns no larger share.
// With 300 of the guild's 600 and a need of 1000 the share is 300 / 600, or 50; with 1500 of 4000
// it is 1000 / 1000, or 100. The shares of several members can thus add up to more than 100.
float PopupGuild::RageShare(int myRage, int guildRage, int minSummonRage) {
    if (myRage <= 0) return 0;
    return static_cast<float>(std::min(myRage, minSummonRage)) /
           static_cast<float>(std::min(guildRage, minSummonRage)) * 100;
}

// Picks the two largest useful units by whole seconds. 90000 seconds give 1 day and 3600 / 3600 =
// 1 hour; 3700 give 1 hour and 100 / 60 = 1 minute. The limits are strict: exactly 86400 reads as
// 24 hours and 0 minutes, and exactly 60 already takes the last text.
std::string PopupGuild::BossTimeLeft(TimeSpan left) {
    const std::int64_t seconds = ToInt64(left.TotalSeconds());
    if (seconds > 86400) return Format(BossText(kTextDaysHours), seconds / 86400, seconds % 86400 / 3600);
    if (seconds > 60) return Format(BossText(kTextHoursMinutes), seconds / 3600, seconds % 3600 / 60);
    return BossText(kTextUnderAMinute);
}

std::string PopupGuild::RestTimeLeft(TimeSpan left) {
    return Format(BossText(kTextRestLeft), left.Hours(), left.Minutes());
}

bool PopupGuild::IsOfficer(GuildPosition position) {
    return position == GuildPosition::sameOwner || position == GuildPosition::owner ||
           position == GuildPosition::senior;
}

void PopupGuild::UpdateBoss(const GetGuildTabListParamOutput& response) {
    UpdateBoss(response._isNewBossReward, response._newBossSchedule, response._newBossUser,
               response._newBossBattleMemCnt, response._newBossMemCnt);
}

// Takes over the server's answer, then draws it. The numbers copied here are what BossMessage
// later hands to the reward popup, and DrawRage reads the rage from them, so they are set before
// the panel is drawn. Negative ones are raised to 0.
void PopupGuild::UpdateBoss(bool isNewBossReward, const GetGuildTabNewBossPramOutPutData& boss,
                            const GetGuildTabNewBossUserPramOutPutData& user, std::uint8_t newBossBattleMemCnt,
                            std::uint8_t newBossMemCnt) {
    // Both clocks are dropped first, because UpdateTime writes to whichever label is set; one kept
    // from the last state would go on counting for a state that is over. The drawing below sets
    // the one that fits.
    _autoStartTime = nullptr;
    _runawayTime = nullptr;
    _newBossScheduleId = boss._schedule;
    // One below the boss's current level, but not under 0: level 5 is kept as 4, and levels 1 and
    // 0 both as 0.
    _newBossScheduleLv = std::max(0, boss._lv - 1);
    _newBossUserMyRage = std::max(0, user._rage);
    _newBossScheduleRage = std::max(0, boss._rage);
    _newBossUserMyAttack = std::max<std::int64_t>(0, user._attack);
    _newBossBattleMemCnt = newBossBattleMemCnt;
    _newBossMemCnt = newBossMemCnt;
    _newBossState = boss._state;
    ChangeTab(Tab::boss);
    DrawBossPanel(boss);
    const DateTime now = Util::GetCurrentTime();
    if (isNewBossReward && (now - _requestRewardTime).TotalSeconds() > kRewardAskSeconds) {
        // The time is noted before the request goes out, so an update that follows within ten
        // seconds sends no second one.
        _requestRewardTime = now;
        SendRequest<WWWGetGuildNewBossReward>();
    }
}

// At most one of three views is left showing: no boss, a resting boss, or a present one, which in
// turn shows hit points in battle and rage otherwise. If the schedule or the monster has no design
// row, all three are hidden.
void PopupGuild::DrawBossPanel(const GetGuildTabNewBossPramOutPutData& boss) {
    if (boss._state == State::None) {
        Show("Boss/NoBoss", true);
        Show("Boss/IsBoss", false);
        Show("Boss/BossRunaway", false);
        return;
    }
    Show("Boss/NoBoss", false);
    const auto schedule = Tables().GetGuildBossSchedule(boss._schedule);
    const auto monster = TableManager::Get<DesignMonster>().GetMonster(boss._bossId);
    if (!schedule || !monster) {
        Show("Boss/IsBoss", false);
        Show("Boss/BossRunaway", false);
        return;
    }
    Show("Boss/IsBoss/ApInfo", boss._state == State::Battle);
    if (boss._state == State::Rest) {
        Show("Boss/IsBoss", false);
        Show("Boss/BossRunaway", true);
        _runawayTime = &Find<Label>("Boss/BossRunaway/TimeLabel");
        return UpdateTime();
    }
    Show("Boss/IsBoss", true);
    Show("Boss/BossRunaway", false);
    Show("Boss/IsBoss/BossRankingBtn", true);
    ResManager::SetAtlas(Find<Sprite>("Boss/IsBoss/BannerImage"), schedule->_folder, schedule->_atlas,
                         schedule->_image);
    SetText("Boss/IsBoss/BossName", BossText(monster->_name));
    const bool isBattle = boss._state == State::Battle;
    Show("Boss/IsBoss/RageInfo", !isBattle);
    Show("Boss/IsBoss/BossHpInfo", isBattle);
    if (isBattle) return DrawBossHp(boss, *monster);
    DrawRage(boss, *schedule);
}

void PopupGuild::DrawBossHp(const GetGuildTabNewBossPramOutPutData& boss, const DesignMonsterData& monster) {
    View hp(Find("Boss/IsBoss/BossHpInfo"));
    hp.SetText("LevelLabel", ToString(boss._lv));
    const std::int64_t full =
        ToInt64(Decimal(Tables().GetGuildBossHp(boss._schedule, boss._lv)) * monster.GetBattleHPBalance());
    // The server keeps large hit points in single precision, and so does the ratio.
    const float ratio = static_cast<float>(boss._hp) / static_cast<float>(full);
    // Below 1 hit point the boss counts as dead, and percentage and gauge are both forced to 0.
    // With 250 of 1000 left the ratio is 0.25, which gives 25 in the text and a quarter of the
    // gauge.
    const bool isAlive = boss._hp >= 1;
    hp.SetText("HpLabel", Format(BossText(kTextHpPercent), isAlive ? ToInt32(ratio * 100) : 0));
    hp.SetValue("Gauge", isAlive ? ratio : 0);
    Label& hpText = hp.LabelAt("HpText");
    // The label's first text is its format. It is saved before it is overwritten, since on the
    // next drawing the label holds finished numbers and no places to fill.
    if (formatHpText.empty()) formatHpText = hpText.Text();
    hpText.SetText(Format(formatHpText, boss._hp, full));
    View start(Find("Boss/IsBoss/AutoStartInfo"));
    start.GetNode().SetActive(true);
    start.SetText("StaticLabel", BossText(kTextBattleEnds));
    _autoStartTime = &start.LabelAt("TimeLabel");
    UpdateTime();
    Find<Button>("Boss/IsBoss/TryBtn").SetEnabled(true);
}

// Two thresholds are at work. The texts and the gauge measure against the schedule's
// _minSummonRage, while the countdown appears from the record's _rageMin, the same limit that
// BossMessage sets for a start by hand.
void PopupGuild::DrawRage(const GetGuildTabNewBossPramOutPutData& boss, const DesignGuildBossScheduleData& schedule) {
    View rage(Find("Boss/IsBoss/RageInfo"));
    const int need = schedule._minSummonRage;
    rage.SetText("MyPoint", Format(BossText(kTextMyRage), _newBossUserMyRage,
                                   RageShare(_newBossUserMyRage, _newBossScheduleRage, need)));
    const bool isReached = _newBossScheduleRage >= need;
    rage.SetText("SumPoint",
                 Format(BossText(isReached ? Texts::kMax : kTextRageGathering), _newBossScheduleRage, need));
    // The gauge runs from 0 to 1 and stops there: 300 of 1200 fills 0.25, 1500 of 1200 fills 1. No
    // rage at all is answered without a division.
    const float filled = _newBossScheduleRage == 0 ? 0.0f : float(std::min(_newBossScheduleRage, need)) / float(need);
    rage.SetValue("Gauge", filled);
    rage.GetNode().Find<Sprite>("Gauge/Foreground").SetGradient(kRageTop, kRageBottom);
    rage.Show("Gauge/MiniSummonMarker", false);
    rage.Show("Gauge/RageMarker", false);
    const bool canStart = _newBossScheduleRage >= boss._rageMin;
    View start(Find("Boss/IsBoss/AutoStartInfo"));
    start.GetNode().SetActive(canStart);
    if (!canStart) return;
    start.SetText("StaticLabel", BossText(kTextSummonsItself));
    _autoStartTime = &start.LabelAt("TimeLabel");
    UpdateTime();
}

// Writes the time left to whichever of the two labels is set. It reads the account's boss, not the
// drawn record, so the two must describe the same boss.
void PopupGuild::UpdateTime() {
    const GetGuildTabNewBossPramOutPutData& boss = Boss();
    const DateTime now = Util::GetCurrentTime();
    if (_autoStartTime) {
        if (const auto end = AutoStartEnd(boss)) {
            const TimeSpan left = *end - now;
            if (left.TotalMilliseconds() > 0) {
                _autoStartTime->SetText(BossTimeLeft(left));
            } else {
                // Cleared before the tab is requested, so that later calls do not ask again while
                // the answer is on its way.
                _autoStartTime = nullptr;
                RequestTab(Tab::boss);
            }
        }
    }
    if (_runawayTime) {
        const TimeSpan left = boss._time.AddMinutes(boss._restTimeValue) - now;
        if (left.TotalMilliseconds() > 0) {
            _runawayTime->SetText(RestTimeLeft(left));
        } else {
            _runawayTime = nullptr;
            RequestTab(Tab::boss);
        }
    }
}

// Does nothing until both labels are known. Below the configured limit it shows the remaining
// time, whose minutes and seconds go into the two places that BossTimeLeft fills with hours and
// minutes; at the limit or above it shows a fixed text.
void PopupGuild::UpdateBossAP() {
    if (!_ap || !_apTime) return;
    const GameData& account = GameData::Instance();
    const int points = account._newBossAP();
    _ap->SetText(ToString(points));
    if (points < Tables().GameConfigInt("tryPointLimit")) {
        const TimeSpan left = account._newBossAPRemainTime();
        _apTime->SetText(Format(BossText(kTextHoursMinutes), left.Minutes(), left.Seconds()));
    } else {
        _apTime->SetText(BossText(kTextApFull));
    }
}

void PopupGuild::UpdateEventBossUI() {
    _bossEvent = Tables().GetGuildBossEvent();
    const bool isEvent = _bossEvent != nullptr;
    // The event's marks and buttons sit in each of the tab's views, so all of them are switched
    // here whatever the boss's state.
    for (const char* path :
         {"Buttons/ChattingBoss/Boss/On/EventMatk", "Buttons/ChattingBoss/Boss/Off/EventMatk",
          "Boss/IsBoss/EventRewardBtn", "Boss/BossRunaway/EventRewardBtn", "Boss/NoBoss/EventRewardBtn"})
        Show(path, isEvent);
    EventBuffUserValue query;
    query._isCondition = false;
    int raise = EventBuffs().GetBuffValue(EventBuff::type::up_boss_rage_explore, query);
    if (raise < 1) raise = EventBuffs().GetBuffValue(EventBuff::type::up_boss_rage_catch, query);
    Show("Boss/IsBoss/RageInfo/HotTime", raise > 0);
    Show("Boss/TimeLabal", isEvent);
    if (!isEvent) return;
    const TimeSpan left = _bossEvent->_endTime - Util::GetCurrentTime();
    // The limits are strict, and the amount is passed with its fraction: 30 hours left choose days
    // and pass 1.25, exactly 24 hours choose hours and pass 24. The last text is given the minutes
    // too.
    const int text = left.TotalHours() > 24     ? kTextEventDays
                     : left.TotalMinutes() > 60 ? kTextEventHours
                     : left.TotalSeconds() > 60 ? kTextEventMinutes
                                                : kTextEventSoon;
    const double amount = text == kTextEventDays    ? left.TotalDays()
                          : text == kTextEventHours ? left.TotalHours()
                                                    : left.TotalMinutes();
    SetText("Boss/TimeLabal", Format(BossText(text), amount));
}

void PopupGuild::callBackStartGuildNewBossBattle(Node& box, Button& button) {
    if (button.Name() == "Yes") SendRequest<WWWStartGuildNewBossBattle>(&button);
    MsgBox::Instance().Close(box);
}

// The same button does different work by state: TryBtn asks to summon while the guild explores and
// opens the battle while one runs. In other states it falls through and does nothing.
void PopupGuild::BossMessage(Button& button) {
    const std::string& name = button.Name();
    const State state = Boss()._state;
    if (name == "TryBtn" && state == State::Explore) {
        if (IsOfficer(_position) && _newBossScheduleRage >= Boss()._rageMin) {
            MsgBox::Instance().Show(
                MsgBox::MSGBOXTYPE::MsgBox_Two, kTextStartAsk,
                WhileAlive([this](Node& box, Button& yes) { callBackStartGuildNewBossBattle(box, yes); }));
            return;
        }
        MsgBox::Tell(kTextNotOfficerOrRage);
        return;
    }
    if (name == "TryBtn" && state == State::Battle) {
        if (GameData::Instance()._newBossAP() < 1) return ToastTop(kTextNoBossAp);
        const int bossId = Boss()._bossId;
        Popups().Show<PopupBattle>().InitPopup(0, List<int>{bossId}, BattleType::Battle_NewBossMonster, 0, bossId, {},
                                               {});
        return;
    }
    if (name == "AutoStartInfo" && state == State::Explore) return void(MsgBox::Tell(kTextAutoStartHint));
    if (name == "BossRankingBtn") {
        if (_newBossState != State::Battle) return ToastTop(kTextRankingOnlyInBattle);
        SendRequest<WWWGetGuildNewBossRanking>(
            [&](auto& input) {
                input.schedule = Boss()._schedule;
                input.cycle = Boss()._cycle;
            },
            &button);
        return;
    }
    if (name == "RewardBtn") {
        Popups().Show<PopupGuildBossCurrentReward>().InitPopup(
            _newBossScheduleId, _newBossScheduleLv, _newBossUserMyRage, _newBossScheduleRage, _newBossUserMyAttack,
            _newBossBattleMemCnt, _newBossMemCnt);
        return;
    }
    if (name == "EventRewardBtn") return Popups().Show<PopupEventGuildBossReward>().InitPopup();
    if (name == "HistoryBtn") return SendRequest<WWWGetGuildNewBossRecord>(&button);
    if (name == "BattleRecordBtn") return SendRequest<WWWGetGuildNewBossBattleRecord>(&button);
}
