// The hub's raid tab: the boss being sought and how the last raid ended, or the boss in battle with the guild's three
// siege weapons, each built, fired and fought in turn. It reads the raid cache and redraws itself once a second.
#include "battle/flow/popup_battle.h"
#include "design/core/monsters/design_monster.h"
#include "design/feature/guild/design_raid.h"
#include "design/table_manager.h"
#include "features/guild/popup_guild.h"
#include "features/guild/popup_guild_siege_weapon.h"
#include "features/raid/popup_raid_boss_ranking.h"
#include "features/raid/raid_endpoints.h"
#include "features/raid/raid_manager.h"
#include "features/tutorial/scenario.h"
#include "foundation/texts.h"
#include "platform/animation/skeleton.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "state/game_data.h"
#include "ui/cards/cards.h"
#include "ui/cards/tool_tips/skill_card_tool_tip.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"
#include "ui/rigs/object_rig.h"
#include "ui/rigs/rig_followers.h"

namespace {

using RaidBoss = RaidSchedule::eBossState;
using WeaponState = PopupGuild::eRaidBtnState;

constexpr int kRaidStory = 39;
constexpr int kTextLastKilled = 60692, kTextLastFled = 60693;
constexpr int kTextFleesIn = 60714;
constexpr int kTextHpBillions = 60390, kTextHpMillions = 60389, kTextHpThousands = 60388;
constexpr int kTextBossReels = 60694, kTextRaidHoursMinutes = 60712;
constexpr int kTextChallenge = 60645, kTextFire = 60667, kTextChallenging = 60646, kTextWait = 60644,
              kTextBuild = 60624;
constexpr int kTextFireAsk = 60669;
constexpr double kRankingAskSeconds = 60;
// The rage gauge stops here, so it does not read 100% while the boss is still being sought.
constexpr float kSpawnCap = 0.99f;
constexpr float kRaidMixSeconds = 0.3f;
// Sub group ids run from 1 to 3 and index this directly; the empty entry fills slot 0, which
// stands for no weapon.
const char* const kWeapons[] = {"", "Catapult", "Ballista", "Netgun"};
// Indexed by the number of an eRaidBtnState value, so the order here must follow that enum. The
// names are also those of the child nodes under a weapon button.
const char* const kStateNames[] = {"Build", "Wait", "Fire", "Challenge", "Challenging"};

std::string RaidText(int id) { return Tables().String(id); }

// Whole hours and the remaining whole minutes: 7,530 seconds give 2 and 5, and the last 30 seconds
// are dropped.
std::string HoursMinutes(std::int64_t seconds) {
    return Format(RaidText(kTextRaidHoursMinutes), seconds / 3600, seconds % 3600 / 60);
}

std::string MonsterName(int monsterId) {
    const auto monster = TableManager::Get<DesignMonster>().GetMonster(monsterId);
    return monster ? RaidText(monster->_name) : std::string();
}

// Turns a button name back into its sub group id. The search starts at 1 so that an empty name
// does not match slot 0, and 0 tells RaidMessage that the button is no weapon.
int SubGroupOf(const std::string& name) {
    for (int i = 1; i <= 3; ++i)
        if (name == kWeapons[i]) return i;
    return 0;
}

}  // namespace

// Picks the largest unit the value reaches and passes the scaled number to that unit's text:
// 1,500,000 becomes 1.5 in millions, 999,999 stays 999.999 in thousands, and 999 or less is
// written out in full.
std::string PopupGuild::RaidHpText(std::int64_t hp) {
    const auto part = [hp](int text, double unit) {
        return Format(RaidText(text), static_cast<float>(static_cast<double>(hp) / unit));
    };
    if (hp > 999'999'999) return part(kTextHpBillions, 1e9);
    if (hp > 999'999) return part(kTextHpMillions, 1e6);
    if (hp > 999) return part(kTextHpThousands, 1e3);
    return Format("{0:N0}", hp);
}

// Chooses what a weapon's button offers, and the order of the tests matters. The weapon in battle
// comes first, then a finished one, then the player's own waiting time, and building is what
// remains. With weapon 1 in battle and weapon 2 finished, weapon 2 gets Challenging; with none in
// battle it would get Fire. Nothing is returned when building is left but the weapon has no design
// row to name it.
std::optional<std::pair<WeaponState, std::string>> PopupGuild::RaidWeaponState(const RaidGuild& weapon,
                                                                               const RaidUser* part,
                                                                               int ingBattleSubGroup) {
    if (weapon._raidSubGroupId == ingBattleSubGroup) {
        // Both counts are filled in by the call. With 1 try used of 3, the label gets 2 and 3; the
        // clamp keeps it from going below zero.
        int tries = 0, most = 0;
        weapon.IsValidBattleCount(tries, most);
        return std::pair{WeaponState::Challenge, Format(RaidText(kTextChallenge), std::max(0, most - tries), most)};
    }
    const auto schedule = weapon.GetRaidSchedule();
    // The ratio is a percentage, so 100 means the weapon is finished.
    if (schedule && weapon.GetCurConstructPointRatio(*schedule) >= 100) {
        if (ingBattleSubGroup == 0) return std::pair{WeaponState::Fire, RaidText(kTextFire)};
        return std::pair{WeaponState::Challenging, RaidText(kTextChallenging)};
    }
    // A player without a record for this weapon has no waiting time and goes straight on to Build.
    if (part) {
        const std::int64_t seconds = ToInt64((part->NextConstructTime() - Util::GetCurrentTime()).TotalSeconds());
        if (seconds > 0) return std::pair{WeaponState::Wait, Format(RaidText(kTextWait), HoursMinutes(seconds))};
    }
    const auto row = weapon.GetDesignRaid();
    if (!row) return std::nullopt;
    return std::pair{WeaponState::Build, Format(RaidText(kTextBuild), RaidText(row->_name))};
}

void PopupGuild::UpdateRaidBossTab() {
    // OpenRaidBoss switches to the raid tab, so refreshing without this test would pull the player
    // away from another tab.
    if (_tab == Tab::raid) OpenRaidBoss();
}

// Opens the tab and also serves as its refresh. The schedules are remembered by index, with 0 for
// none, and later presses look them up again in the raid cache. Without a current schedule the hub
// falls back to the chat tab.
void PopupGuild::OpenRaidBoss() {
    ChangeTab(Tab::raid);
    RaidManager& raids = RaidManager::Instance();
    const auto current = raids.GetCurRaidSchedule(0);
    const auto previous = raids.GetPrevRaidSchedule();
    _curRaidScheduleIdx = current ? current->_idx : 0;
    _prevRaidScheduleIdx = previous ? previous->_idx : 0;
    if (!current) return RequestTab(Tab::chat);
    Scenario::CheckScenario(kRaidStory, 0);
    const bool isBattle = current->GetBossState() == RaidBoss::Battle;
    if (isBattle)
        UpdateRaidBossPreparation(*current);
    else
        UpdateRaidBossExploration(*current, previous.Get());
    Show("RaidBoss/Exploration", !isBattle);
    Show("RaidBoss/Preparation", isBattle);
    // This comes after the panels are filled and shown: it reads the fighting sub group they set,
    // and it attaches the aiming lines only when the Preparation panel is active.
    UpdateRaidBossAnimation();
    UpdateRaidBossRewardPrevSchedule(_prevRaidScheduleIdx);
}

void PopupGuild::UpdateRaidBossExploration(const RaidSchedule& current, const RaidSchedule* previous) {
    // No weapon fights while the boss is being sought; clearing this sends the boss back to its
    // idle animation and home position.
    _ingBattleRaidSubGroup = 0;
    View panel(Find("RaidBoss/Exploration"));
    // The condition is scaled so that 255 fills the bar; 51 fills a fifth of it.
    panel.SetValue("BossCondition/Progress", std::max(0.0f, current._configBossCondition / 255.0f));
    panel.Show("DefeatLabel", previous != nullptr);
    if (previous) {
        const bool isDead = previous->GetBossState() == RaidBoss::Dead;
        panel.SetText("DefeatLabel",
                      isDead ? Format(RaidText(kTextLastKilled), previous->_killedGuildName, previous->_killedTime())
                             : Format(RaidText(kTextLastFled), previous->_endTime()));
    }
    const RaidBoss state = current.GetBossState();
    // A boss that has fled or died shows an empty gauge whatever its points. Otherwise a ratio of
    // 0.4 reads 40%, and 1.2 is capped and reads 99%.
    double ratio = state == RaidBoss::Fled || state == RaidBoss::Dead ? 0 : current.GetSpawnPointRatio();
    ratio = std::min<double>(ratio, kSpawnCap);
    panel.SetValue("RageInfo/Gauge", std::max(0.0f, static_cast<float>(ratio)));
    panel.SetText("RageInfo/PointPercent", ToString(ToInt32(ratio * 100)) + "%");
}

void PopupGuild::UpdateRaidBossPreparation(const RaidSchedule& current) {
    View panel(Find("RaidBoss/Preparation"));
    const DateTime now = Util::GetCurrentTime();
    const std::int64_t untilEnd = std::max<std::int64_t>(0, ToInt64((current._endTime() - now).TotalSeconds()));
    panel.SetText("TimeLeftLabel", Format(RaidText(kTextFleesIn), untilEnd / 3600, untilEnd % 3600 / 60));
    panel.SetValue("BossCondition/Progress", std::max(0.0f, current._configBossCondition / 255.0f));
    panel.SetText("HPInfo/HP", RaidHpText(current._curHp));
    // Large hit points are kept in single precision.
    panel.SetValue("HPInfo/Gauge", static_cast<float>(current._curHp) / static_cast<float>(current._maxHp));
    const auto weapons = RaidManager::Instance().GetRaidGuild(current._idx);
    // Cleared on each redraw, so a battle that has ended does not keep its weapon marked as
    // fighting.
    _ingBattleRaidSubGroup = 0;
    int enemySkill = 0;
    Shared<RaidGuild> fighting;
    for (const auto& weapon : weapons) {
        if (weapon->GetRaidState() != RaidGuild::eGuildState::Battle) continue;
        _ingBattleRaidSubGroup = weapon->_raidSubGroupId;
        enemySkill = weapon->_enemyBuffSkillId;
        fighting = weapon;
    }
    // A second pass is needed because every button depends on which weapon is fighting, and that
    // is known only once the first pass has seen them all.
    for (const auto& weapon : weapons)
        UpdateBossPreparationSubGroup(current, *weapon, weapon->GetRaidUser().Get(), _ingBattleRaidSubGroup);
    panel.Show("Message", fighting != nullptr);
    Node& buffPosition = panel.GetNode().Find("Buff_Positon");
    const auto skill = enemySkill >= 1 ? Tables().GetLevel1Skill(enemySkill) : nullptr;
    // The skill card's place is shown only when a weapon is in battle and the enemy skill id leads
    // to a known skill.
    buffPosition.SetActive(fighting && skill);
    if (!fighting) return;
    const std::int64_t seconds =
        std::max<std::int64_t>(0, ToInt64((fighting->_battleRoundTime() - now).TotalSeconds()));
    const auto row = fighting->GetDesignRaid();
    panel.SetText("Message",
                  Format(RaidText(kTextBossReels), MonsterName(row ? row->_battleMonster : 0), HoursMinutes(seconds)));
    if (!skill) return;
    auto& toolTip = BaseCardToolTip::AddAbove<SkillCardToolTip>(GetNode());
    ShowSkillCard(buffPosition, skill, CardType::Skill_Normal, &toolTip);
}

void PopupGuild::UpdateBossPreparationSubGroup(const RaidSchedule&, const RaidGuild& weapon, const RaidUser* part,
                                               int ingBattleSubGroup) {
    // Keeps the id within kWeapons, which has names for 1 to 3 only.
    if (weapon._raidSubGroupId < 1 || weapon._raidSubGroupId > 3) return;
    View button(Find(std::string("RaidBoss/Preparation/") + kWeapons[weapon._raidSubGroupId]));
    const bool isInBattle = weapon._raidSubGroupId == ingBattleSubGroup;
    button.Show("Progress", !isInBattle);
    if (const auto schedule = weapon.GetRaidSchedule())
        button.SetValue("Progress", static_cast<float>(weapon.GetCurConstructPointRatio(*schedule) / 100));
    const auto state = RaidWeaponState(weapon, part, ingBattleSubGroup);
    if (!state) return;
    for (int i = 0; i < ToInt(WeaponState::Size); ++i) {
        // One state node is switched on and the others off. PressWeapon later reads which one is
        // active, so this choice also decides what a press does.
        const bool isShown = i == ToInt(state->first);
        button.Show(kStateNames[i], isShown);
        if (isShown && !state->second.empty()) button.SetText(std::string(kStateNames[i]) + "/Label", state->second);
    }
}

void PopupGuild::UpdateRaidBossAnimation() {
    if (_isPopupClose) return;
    Node& anchor = Find("RaidBoss/Position");
    _raidRigPosition = &anchor;
    anchor.SetActive(true);
    // The home position is taken once, before any offset is applied. Reading it again later would
    // take the shifted place for home, and the boss would drift with each redraw.
    if (!_checkRigPos) {
        _checkRigPos = true;
        _rigPosXFirst = anchor.Position().x;
        _rigPosYFirst = anchor.Position().y;
    }
    // The rig is created only while the anchor is empty, so the redraws each second reuse it
    // instead of stacking new ones.
    if (anchor.ChildCount() == 0) {
        const auto weapon = RaidManager::Instance().GetRaidGuild(_curRaidScheduleIdx, 1);
        // The boss's look comes from the design row of the first weapon, or from row 1 when that
        // weapon has no record.
        const auto row = Tables().GetDesignRaid(weapon ? weapon->_raidSubGroupId : 1);
        const auto monster = row ? TableManager::Get<DesignMonster>().GetMonster(row->_battleMonster) : nullptr;
        if (monster) {
            ObjectRig& rig = ObjectRig::Create(anchor);
            rig.Init(monster->_rigFolder, monster->_rigData, monster->GetRigSkinName(), ObjectRig::Animation::idle,
                     &Find<Widget>("RaidBoss/Backdrop"));
            // Looking left as it is drawn, the boss turns its head to the catapult and its tail to the net, so the
            // aims never cross.
        }
    }
    if (Find("RaidBoss/Preparation").IsActive()) FollowRaidBoss();
    ChangeRaidHitAnimation();
}

void PopupGuild::FollowRaidBoss() {
    Node& anchor = Find("RaidBoss/Position");
    ObjectRig* rig = anchor.ChildCount() > 0 ? anchor.Children()[0]->TryGet<ObjectRig>() : nullptr;
    if (!rig) return;
    Node& panel = Find("RaidBoss/Preparation");
    // The three followers are added together below, so finding one on the catapult means all are
    // in place.
    if (panel.Find("Catapult/Mark").TryGet<RaidRigFollower>()) return;
    // Each weapon aims at its own part of the boss.
    const char* const bones[] = {"", "Point_Head", "Point_Arm", "Point_Tail"};
    for (int subGroup = 1; subGroup <= 3; ++subGroup) {
        Node& weapon = panel.Find(kWeapons[subGroup]);
        Node& mark = weapon.Find("Mark");
        RaidRigFollower::Add(mark).Init(&rig->GetSkeleton(), bones[subGroup], &mark.Find<Widget>("TargetLine"),
                                        &weapon.Find("Line"));
    }
}

// Moves the boss and picks its animation to suit the weapon in battle. The offset is added to the
// stored home position, not to the current one: with home at 100 and an offset of 20 it stays at
// 120 however often this runs. Without a fighting weapon it returns home and idles.
void PopupGuild::ChangeRaidHitAnimation() {
    Node& anchor = Find("RaidBoss/Position");
    const auto fighting = RaidManager::Instance().GetRaidGuild(_curRaidScheduleIdx, _ingBattleRaidSubGroup);
    const auto row = fighting ? fighting->GetDesignRaid() : nullptr;
    const Vec2 offset = row && _ingBattleRaidSubGroup > 0 ? Vec2{row->_rigPosAdjustX, row->_rigPosAdjustY} : Vec2{};
    const Vec3 at = anchor.Position();
    anchor.SetPosition({_rigPosXFirst + offset.x, _rigPosYFirst + offset.y, at.z});
    ObjectRig* rig = anchor.ChildCount() > 0 ? anchor.Children()[0]->TryGet<ObjectRig>() : nullptr;
    if (!rig) return;
    const std::string animation = row && _ingBattleRaidSubGroup > 0 ? row->_hittedAnimation : "idle";
    Skeleton& skeleton = rig->GetSkeleton();
    // Setting the same animation again would restart its loop at every redraw, and a name the
    // skeleton lacks is skipped.
    if (skeleton.AnimationName(0) != animation && skeleton.HasAnimation(animation))
        skeleton.SetAnimation(0, animation, true, kRaidMixSeconds);
}

void PopupGuild::UpdateRaidBossRewardPrevSchedule(int scheduleIdx) {
    const auto schedule = RaidManager::Instance().GetRaidSchedule(scheduleIdx);
    // The badge uses the same test as the reward button in RaidMessage, so it is lit exactly when
    // a press would claim a reward.
    Show("RaidBoss/RewarddBtn/New", schedule && schedule->IsUserReward());
}

// Opens the battle against the weapon's boss. It relies on _preRaidSubGroup, which PressWeapon
// sets beforehand, and looks the weapon up again because a ranking request may have come in
// between. If the schedule, weapon or design row is gone, nothing opens.
void PopupGuild::OpenRaidBattlePopup() {
    const auto current = RaidManager::Instance().GetRaidSchedule(_curRaidScheduleIdx);
    if (!current || _preRaidSubGroup <= 0) return;
    const auto weapon = RaidManager::Instance().GetRaidGuild(current->_idx, _preRaidSubGroup);
    const auto row = weapon ? weapon->GetDesignRaid() : nullptr;
    if (!weapon || !row) return;
    PopupBattle& battle = Popups().Show<PopupBattle>();
    battle.SetRaid(weapon->_raidScheduleIdx, weapon->_raidSubGroupId);
    // A skill id of 0 or less means no buff and gives an empty list.
    const List<int> ours = weapon->_buffSkillId > 0 ? List<int>{weapon->_buffSkillId} : List<int>{};
    const List<int> theirs = weapon->_enemyBuffSkillId > 0 ? List<int>{weapon->_enemyBuffSkillId} : List<int>{};
    battle.InitPopup(0, List<int>{row->_battleMonster}, BattleType::Battle_Raid_Boss, 0, row->_battleMonster, ours,
                     theirs);
}

void PopupGuild::callBackConstructRaid(bool isYes) {
    if (!isYes) return;
    // The answer comes some time after the question, so the weapon is found again from the ids
    // stored when it was asked.
    const auto weapon = RaidManager::Instance().GetRaidGuild(_fireWeapon.first, _fireWeapon.second);
    if (!weapon) return;
    SendRequest<WWWCompleteConstruct>([&](auto& input) {
        input._raidScheduleIdx = weapon->_raidScheduleIdx;
        input._raidGroupId = weapon->_raidGroupId;
        input._raidSubGroupId = weapon->_raidSubGroupId;
        input._guildId = weapon->_guildId;
    });
}

// Acts on the state node that is visible, so a press does what the button showed even if the
// cached raid has changed since. Build opens the siege weapon popup, Fire asks an officer to
// confirm, and Challenge leads to the battle. Wait and Challenging match no branch, so pressing
// them does nothing.
void PopupGuild::PressWeapon(int subGroupId) {
    const auto current = RaidManager::Instance().GetRaidSchedule(_curRaidScheduleIdx);
    const auto weapon = current ? RaidManager::Instance().GetRaidGuild(current->_idx, subGroupId) : nullptr;
    if (!weapon) return;
    const Node& button = Find(std::string("RaidBoss/Preparation/") + kWeapons[subGroupId]);
    const auto isActive = [&](WeaponState state) {
        return button.Find(kStateNames[ToInt(state)]).IsActiveInHierarchy();
    };
    if (isActive(WeaponState::Build)) {
        return Popups().Show<PopupGuildSiegeWeapon>().InitPopup(weapon->_raidScheduleIdx, weapon->_raidSubGroupId);
    }
    if (isActive(WeaponState::Fire)) {
        if (!IsOfficer(_position)) return ToastTop(Texts::kNotOfficer);
        _fireWeapon = {weapon->_raidScheduleIdx, weapon->_raidSubGroupId};
        const auto row = weapon->GetDesignRaid();
        MsgBox::Ask(Format(RaidText(kTextFireAsk), row ? RaidText(row->_name) : std::string(),
                           MonsterName(row ? row->_battleMonster : 0)),
                    WhileAlive([this] { callBackConstructRaid(true); }));
        return;
    }
    if (isActive(WeaponState::Challenge)) {
        int tries = 0, most = 0;
        if (!weapon->IsValidBattleCount(tries, most)) return ToastTop(Texts::kNoRaidBattleLeft);
        // Set before either way into the battle, since OpenRaidBattlePopup reads it.
        _preRaidSubGroup = subGroupId;
        // A reference to the time kept by the ranking popup, so the write below counts there too.
        // A press 45 seconds after the last request opens the battle at once; after 61 seconds the
        // ranking is requested first, flagged as coming from the battle popup. The time is stamped
        // on sending, not on the reply.
        DateTime& asked = PopupRaidBossRanking::GetRankTime(PopupRaidBossRanking::eTab::currentScheduleRank);
        const DateTime now = Util::GetCurrentTime();
        if ((now - asked).TotalSeconds() <= kRankingAskSeconds) return OpenRaidBattlePopup();
        asked = now;
        SendRequest<WWWGetRaidBossRanking>([&](auto& input) {
            input._raidScheduleIdx = weapon->_raidScheduleIdx;
            input._guildId = GameData::Instance()._guildId;
            input._isBattlePopup = true;
        });
    }
}

void PopupGuild::RaidMessage(Button& button) {
    const std::string& name = button.Name();
    if (const int subGroup = SubGroupOf(name)) return PressWeapon(subGroup);
    if (name == "RewarddBtn") {
        const auto previous = RaidManager::Instance().GetRaidSchedule(_prevRaidScheduleIdx);
        // An unclaimed reward from the previous raid is requested first; with none to claim, the
        // button opens the reward popup instead.
        if (previous && previous->IsUserReward()) {
            SendRequest<WWWGetRaidUserReward>([&](auto& input) { input._raidScheduleIdx = previous->_idx; }, &button);
            return;
        }
        return Popups().Show<PopupRaidBossReward>().InitPopup();
    }
    if (name == "RaidRankingBtn" && RaidManager::Instance().GetRaidSchedule(_curRaidScheduleIdx))
        return Popups().Show<PopupRaidBossRanking>().InitPopup(_curRaidScheduleIdx);
}
