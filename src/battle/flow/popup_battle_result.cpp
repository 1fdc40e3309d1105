/*
 * Builds the result screen over a finished battle and leads the player back out of the battle
 * scene. `InitPopup` fills the panels from the battle record in one pass and starts the outcome
 * animation; when that reports back, `callbackAniComplete` sends off the character bonus effect
 * and schedules `ShowClose`. From there `EndBattleResult` runs, either at a press of "Close" or by
 * itself while an auto-play popup is open, to report achievements, add up the tower rewards and
 * schedule the scene's departure. Most methods read the battle through `Record()`, so the scene
 * has to be stored before anything is shown.
 */
#include "battle/flow/popup_battle_result.h"

#include "app/global.h"
#include "app/providers/game_services_manager.h"
#include "app/scene_director.h"
#include "app/sound/sound_manager.h"
#include "battle/flow/addition_skills.h"
#include "battle/flow/battle_result_bonus.h"
#include "battle/flow/fighter/battle_log.h"
#include "battle/flow/popup_battle_result_damage_meter.h"
#include "battle/flow/requests/battle_links.h"
#include "battle/flow/requests/world_battles.h"
#include "battle/flow/scene/battle_scene.h"
#include "design/core/heroes/lord/design_honor.h"
#include "design/core/heroes/lord/design_title.h"
#include "design/core/items/design_item.h"
#include "design/feature/world/design_world.h"
#include "design/table_manager.h"
#include "features/raid/popup_raid_boss_ranking.h"
#include "features/raid/raid_manager.h"
#include "features/shop/advert_rewards.h"
#include "foundation/texts.h"
#include "platform/animation/skeleton.h"
#include "state/agit.h"
#include "state/game_data.h"
#include "state/records/arena.h"
#include "ui/cards/cards.h"
#include "ui/cards/tool_tips/skill_card_tool_tip.h"
#include "ui/common/popup_interaction_wait.h"
#include "ui/design_icons.h"
#include "ui/popup/popup_manager.h"
#include "ui/rigs/rig_followers.h"
#include "ui/util_nodes.h"

// A script opens it over a battle scene, for the result that it names: 1 a win.
REGISTER_POPUP_WITH(PopupBattleResult, [](PopupBattleResult& popup, const auto& words) {
    // With another scene current, the popup opens unfilled. The final `false` marks the battle's
    // records as incomplete, so the first press of the damage meter button simulates the battle.
    if (auto* scene = SceneDirector::GetCurScene<BattleScene>())
        popup.InitPopup(*scene, static_cast<std::uint8_t>(ParseInt(words.Get(0, "1"))), false);
});

namespace {

constexpr int kTextIntimacyWith = 53202;
constexpr int kTextIntimacyChange = 53204;
constexpr int kTextRankPoints = 58023;
constexpr int kTextRankPointsUp = 58561;
constexpr int kTextRankPointsDown = 58562;
constexpr int kTextContribution = 60709;
constexpr int kTextGuildRank = 60710;
constexpr int kTextContributionLastHit = 60711;
constexpr int kTextExpeditionTickets = 62254;
constexpr int kExpeditionTicketId = 3;
// Stands for the previous rank of a guild that had none. It is so large that a first real rank
// counts as a climb: 99999999 - 12 is above zero.
constexpr int kNoRank = 99999999;
constexpr int kToolTipRaise = 20000;
constexpr float kTeamPadding = 40;
// Runs from the end of the outcome animation to the appearance of "Close".
constexpr float kCloseDelay = 1;
constexpr float kLeaveDelay = 0.2f;

// The achievements of the platform's game services.
constexpr int kAchievementOpenWorld = 1;
constexpr int kAchievementBattleWin = 5;
constexpr int kAchievementBattlePvp = 6;
constexpr int kAchievementBattleEssence = 10;

// Lists the exceptions, so a battle type that is not named here shows the honor block.
bool PaysHonor(BattleType type) {
    using enum BattleType;
    return !List<BattleType>{Battle_Occupy_Essence, Battle_PVP_FriendShip, Battle_PVP_TEST,
                             Battle_Other_TEST,     Battle_NewBossMonster, Battle_Raid_Boss}
                .Contains(type);
}

// The grade is looked up from the same points that are then measured in it, so the share belongs
// to the grade in which those points fall.
float ShareOfGrade(int points) { return Tables().GetDesignHonorByPoint(points)->GetExpValue(points); }

std::string AmountText(std::int64_t amount) { return Format(Tables().String(Texts::kAmount), amount); }

/// Shrinks a team's row of cards to the panel when the team is large.
void FitTeam(Grid& grid, float width) {
    // The new scale replaces the natural one and is not multiplied by it. With cells of 100, a
    // natural scale of 0.8 and a width of 600, seven cards take 560 and stay as they are; eight
    // would take 640, so the row is set to 600 / 800 = 0.75. Testing the count keeps an empty row
    // out of the division.
    const int count = grid.GetNode().ChildCount();
    const float natural = grid.GetNode().Scale().x;
    if (count > 0 && count * grid.Cell().x * natural > width) grid.GetNode().SetScale(width / (count * grid.Cell().x));
    grid.Reposition();
}

/// An amount of an item, with the item's icon where it has a row.
void ShowBonusRow(Node& row, int itemId, std::int64_t amount) {
    View(row).SetText("RewardCount", AmountText(amount));
    if (const auto item = Tables().GetDesignItem(itemId)) SetIcon(*item, row.Find<Sprite>("Icon"));
}

}  // namespace

// `guildTotal` already contains this battle's points, so they are taken off to get the standing
// before it. A total of 1000 with 250 gained by a last blow at a rate of 3 gives 750 before, 250
// gained and a bonus of 83. A total smaller than the points gives 0 before, not a negative number.
PopupBattleResult::RaidContribution PopupBattleResult::ContributionOf(std::int64_t guildTotal,
                                                                      std::int64_t getBattlePoint, bool isLastAttack,
                                                                      double lastHitBonusRate) {
    RaidContribution contribution{std::max<std::int64_t>(0, guildTotal - getBattlePoint), getBattlePoint, 0};
    if (isLastAttack) contribution.lastHitBonus = ToInt64(static_cast<double>(getBattlePoint) / lastHitBonusRate);
    return contribution;
}

// Dereferences the scene and its battle data without a test, so it may be called only after
// `InitPopup` has stored the scene and while the scene has a record.
const BattleSimulationParamOutput& PopupBattleResult::Record() const { return *_battleScene->GetBattleData(); }

// Battles of these types show the player's own team alone, on a separate panel; `ShowTeams` hides
// the two-sided layout for them.
bool PopupBattleResult::HasEventCubeTeam() const {
    using enum BattleType;
    return List<BattleType>{Battle_DimensionCube, Battle_DimensionCorridor, Battle_Raid_Boss}.Contains(
        Record()._battleType);
}

// `ShowTeams`, `UpdateAdditionSkill` and `ShowCharacterBonusReward` go through here, so that
// cards, skills and bonus effects land on the same panel.
Node& PopupBattleResult::OwnTeam() const { return Find(HasEventCubeTeam() ? "MyTeamEventCube" : "MyTeam"); }

// The order matters. The scene and the result are stored before the first `Record()`, and the tool
// tip exists before `UpdateAdditionSkill` hands it to the skill cards.
void PopupBattleResult::InitPopup(BattleScene& battleScene, std::uint8_t result, bool isDamageMeter) {
    _isDamageMeter = isDamageMeter;
    _battleScene = battleScene;
    _result = result;
    // Whatever time scale the battle was left at ends here.
    Time().scale = 1;
    // Raised by kToolTipRaise below, and drawn at that depth as it stands.
    _skillToolTip = BaseCardToolTip::AddRaised<SkillCardToolTip>(GetNode(), 0);

    const BattleSimulationParamOutput& record = Record();
    GameData& account = GameData::Instance();
    const bool isWin = result == BattlePlayer::kWin, isLoss = result == BattlePlayer::kLoss;
    // Called after a draw or a loss as well, with `false`.
    if (record._battleType == BattleType::Battle_PVP) UnionManager::Instance().CheckPvp_WinCombo(isWin);
    // Stays hidden until `ShowClose` brings it back after the outcome animation.
    Hide("Close");
    Hide("DamageMeter2");
    if (account._isAutoPVP) {
        ++account._autoPVPCount;
        // Each automatic battle raises the total and exactly one of the three tallies; a result
        // that is neither a win nor a loss counts as a draw.
        ++(isLoss ? account._autoPVPLoseCount : isWin ? account._autoPVPWinCount : account._autoPVPDrawCount);
    }

    ShowTeams();
    const auto catchRecord = Global::Instance()._battleData.As<BattleCatchMonsterParamOutput>();
    Show("Perfect", record._battleType == BattleType::Battle_Catch_Monster && catchRecord && catchRecord->_isPerfect);
    ShowRewards(*record._battleReward);
    ShowRaidBossReward();
    ShowOutcome();
    // A draw gets the losing sound too, while the tutorial flag below is set by a loss alone.
    if (!isWin) SoundManager::Instance().PlaySE(Sound::SE_BGOff___Battle_Lose);
    if (isLoss) account._isBattleLoseTutorial = true;
    UpdateAdditionSkill();
    ShowBonusRewards();
    _skillToolTip->_panelDepth += kToolTipRaise;
}

void PopupBattleResult::ShowTeams() {
    const BattleSimulationParamOutput& record = Record();
    const bool isEventCube = HasEventCubeTeam();
    Show("MyTeam", !isEventCube);
    Show("EnemyTeam", !isEventCube);
    Show("MyTeamEventCube", isEventCube);

    // The order is reversed for the cards only, so the work is done on a copy and the record keeps
    // its own order.
    auto own = record._initPlayer1ObjectList;
    std::ranges::reverse(own);
    Grid& ownGrid = OwnTeam().Find<Grid>("CharacterCard");
    ownGrid.GetNode().DestroyChildren();
    for (const auto& fighter : own) {
        // The holder is added before the kind of fighter is known, so a fighter with neither hero
        // nor monster data still takes up a cell and counts in `FitTeam`.
        Node& holder = ownGrid.GetNode().AddChild("Unit");
        if (fighter->_characterData) {
            ShowHeroCard(holder, fighter->_characterData, CardType::Character_BattleScene);
        } else if (fighter->_monsterData) {
            ShowMonsterCard(holder, fighter->_monsterData, CardType::Monster_BattleScene);
        }
    }
    FitTeam(ownGrid, OwnTeam().Get<Widget>().Width() - kTeamPadding);
    // The enemy panel is hidden in this layout, so its cards and both title lines are left
    // unfilled.
    if (isEventCube) return;

    ShowTeamTitle("MyTeam", true);
    ShowTeamTitle("EnemyTeam", false);
    // A fortress shows its defenders as they stand after the battle.
    const bool isFortress = record._battleType == BattleType::Battle_Other_Fortress;
    const auto& enemies = isFortress ? record._player2Obj->_battleObjectList : record._initPlayer2ObjectList;
    Grid& enemyGrid = Find<Grid>("EnemyTeam/CharacterCard");
    enemyGrid.GetNode().DestroyChildren();
    for (const auto& fighter : enemies) {
        Node& holder = enemyGrid.GetNode().AddChild("Unit");
        // An index of 0 marks the enemies whose data gets the condition flag below, or, in a
        // fortress, the monsters whose card shows their remaining hit points.
        const bool isLent = fighter->Unit()._idx == 0;
        if (const auto& hero = fighter->_characterData) {
            // The flag can only be turned on here: a hero that carries it already keeps it. It is
            // written to the fighter's own data, which the card is then built from.
            hero->_isCondition |= isLent;
            ShowHeroCard(holder, hero, CardType::Character_BattleScene);
        } else if (const auto& monster = fighter->_monsterData) {
            if (isLent && isFortress) {
                // The card is given the monster data and not the fighter, so the hit points left
                // after the battle are written there first. A fighter at -35 is shown with 0.
                monster->_hp = std::max<std::int64_t>(0, fighter->_curHp);
                ShowMonsterCard(holder, monster, CardType::Monster_Battle_HpMonster);
                continue;
            }
            monster->_isCondition |= isLent;
            ShowMonsterCard(holder, monster, CardType::Monster_BattleScene);
        }
    }
    FitTeam(enemyGrid, Find<Widget>("EnemyTeam").Width() - kTeamPadding);
}

// `path` picks the panel and `isPlayer1` the side of the record, so the two arguments have to
// agree. A title without a row clears the text, so nothing from the layout stays visible.
void PopupBattleResult::ShowTeamTitle(std::string_view path, bool isPlayer1) {
    const BattleSimulationParamOutput& record = Record();
    Node& team = Find(path);
    _battleScene->ShowEmblem(team.Find<Sprite>("Emblem"), isPlayer1, record._curHonorPoint);
    const auto title = Tables().GetTitle((isPlayer1 ? record._player1Obj : record._player2Obj)->_titleId);
    View(team).SetText("TitleName", title ? Tables().String(title->_name) : "");
    View(team).SetText("Name", isPlayer1 ? record._player1Name : record._player2Name);
}

void PopupBattleResult::ShowRewards(const BattleReward& reward) {
    const bool isEventArena = reward._IsEventPvpReward;
    // The event arena has its own set of rows, under a different parent but with the same child
    // names, so `addRow` serves both.
    Node& rows = Find(isEventArena ? "ItemReward_Ranking/Reward" : "Reward");
    int row = 1;
    // Rows are used up in order without gaps: if the intimacy did not change, the rank points move
    // up to row 1. The counter is raised at its last use, because the caption and the score of one
    // row must share a number.
    const auto addRow = [&](const std::string& caption, const std::string& value) -> Label& {
        View(rows).SetText(Format("RewardTxt{0}", row), caption);
        Label& score = rows.Find<Label>(Format("RewardScore{0}", row));
        score.SetText(value);
        rows.Find(Format("RewardTxt{0}", row++)).SetActive(true);
        score.GetNode().SetActive(true);
        return score;
    };
    // The advert is offered only against a loss of intimacy. `ArrangeFooter` reads whether "Ads"
    // is active, so it has to come after this.
    Show("Ads", reward._getIntimacy < 0);
    ArrangeFooter();
    if (reward._getIntimacy != 0) {
        const auto area = Tables().GetWorld(reward._intimacyWorldId);
        // The score label is kept so that `OnAdsIntimacy` can mark the loss as struck out later.
        _adsIntimacy = addRow(Format(Tables().String(kTextIntimacyWith), area ? Tables().String(area->_name) : ""),
                              Format(Tables().String(kTextIntimacyChange), reward._getIntimacy));
    }
    if (reward._getRankPoint != 0) {
        // Without arena information for the account the row shows 0 as the rank points.
        const int rankPoint = GameData::Instance()._curPvpInfo ? GameData::Instance()._curPvpInfo->_rankPoint : 0;
        addRow(Tables().String(kTextRankPoints),
               Format(Tables().String(reward._getRankPoint >= 1 ? kTextRankPointsUp : kTextRankPointsDown), rankPoint,
                      reward._getRankPoint));
    }
    Show("ItemReward_Ranking", isEventArena);
    Show("Exp", !isEventArena);
    // In the event arena the expedition tickets become an item card; elsewhere they take a text
    // row.
    if (isEventArena) {
        ShowEventArenaReward(reward);
    } else if (reward._getExpeditionTicket > 0) {
        addRow(Tables().String(kTextExpeditionTickets), Format("{0}", reward._getExpeditionTicket));
    }
    // `ShowEventArenaReward` has already chosen the arena's own block if there is one. `ShowHonor`
    // dereferences the handle, so it must be set by now.
    if (!_honorExp) _honorExp = Find("Exp");
    ShowHonor(reward);
}

// Builds two parallel lists, item ids and amounts, with the ticket first if one was earned, and
// then draws a card for each pair that has an item row.
void PopupBattleResult::ShowEventArenaReward(const BattleReward& reward) {
    _honorExp = Find("ItemReward_Ranking/Exp");
    List<int> ids;
    List<int> amounts;
    if (reward._getExpeditionTicket > 0) {
        ids.Add(kExpeditionTicketId);
        amounts.Add(reward._getExpeditionTicket);
    }
    if (const auto& event = GameData::Instance()._eventPvp) {
        const bool isWin = _result == BattlePlayer::kWin;
        // A draw is paid from the losing lists, since anything but a win takes that branch.
        ids.Append(isWin ? event->_winRewardTypeList : event->_loseRewardTypeList);
        amounts.Append(isWin ? event->_winRewardValueList : event->_loseRewardValueList);
    }
    Grid& grid = Find<Grid>("ItemReward_Ranking/Grid");
    grid.GetNode().DestroyChildren();
    const bool leadsWithTicket = reward._getExpeditionTicket > 0;
    // The lists of the event may differ in length, and stopping at the shorter one leaves out an
    // id without an amount or an amount without an id. The index counts list entries, not cards,
    // so entry 0 still means the ticket if another item is skipped.
    for (int i = 0; i < std::min(ids.Count(), amounts.Count()); ++i) {
        if (!Tables().GetDesignItem(ids[i])) continue;
        ItemCard& card = ShowItemCard(grid.GetNode().AddChild("Item"), DisplayItem(ids[i], amounts[i]));
        // The ticket is the arena's own; the rest is the event's.
        View(card.GetNode()).Show("On/Image_Event", !(leadsWithTicket && i == 0));
    }
    grid.Reposition();
}

// Writes the gain or loss as text, then sets the gauge to the standing before the battle and lets
// the effect carry it on from there.
void PopupBattleResult::ShowHonor(const BattleReward& reward) {
    Node& block = *_honorExp;
    View exp(block);
    const bool paysHonor = PaysHonor(Record()._battleType);
    block.SetActive(paysHonor);
    if (!paysHonor) return;
    exp.Hide("BonusExpTxt");
    const int gained = reward._getHonorPoint;
    const int bonus = reward._getEventBonusHonorPoint;
    if (gained < 0) {
        exp.SetText("ExpTxt", Tables().String(Texts::kHonourLost));
        exp.SetText("ExpScore", Format(Tables().String(Texts::kLoss), gained));
    } else {
        // The bonus is part of `gained`, so it is taken out of the main figure and given its own
        // line: 120 gained with a bonus of 20 reads as 100 and 20.
        const bool hasBonus = gained > 0 && bonus > 0;
        exp.SetText("ExpTxt", Tables().String(Texts::kHonourGained));
        exp.SetText("ExpScore", Format(Tables().String(Texts::kGain), hasBonus ? gained - bonus : gained));
        if (hasBonus) View(exp.Show("BonusExpTxt")).SetText("", Format(Tables().String(Texts::kEventBonus), bonus));
    }

    const GameData& account = GameData::Instance();
    const int points = account._honorPoint();
    // Points at the maximum have no next grade to fill towards, so the whole block disappears,
    // including the texts just written.
    if (Tables().IsMaxHonor(points)) return block.SetActive(false);
    int current = 0;
    int span = 0;
    Tables().GetDesignHonorByPoint(points)->GetExpValue(points, current, span);
    exp.FillText("ExpGuage/Label", current, span);
    Slider& slider = block.Find<Slider>("ExpGuage/Guage");
    // The label already shows the standing after the battle, while the slider starts from the
    // points held before it.
    slider.SetValue(ShareOfGrade(account._prevHonorPoint));
    SetExpGaugeEffect(slider, account._prevHonorPoint, gained);
}

void PopupBattleResult::SetExpGaugeEffect(Slider& slider, int prevPoint, int getPoint) {
    // The effect node is taken from the block that `_honorExp` names, so it belongs to the same
    // layout as the slider.
    SetHonorGaugeEffect(slider, prevPoint, getPoint, _honorExp->Find("ExpGuage/Effect"));
}

// Works with two sources: the record of this battle, and the ranking and schedule index that the
// raid request left in static fields.
void PopupBattleResult::ShowRaidBossReward() {
    const bool isRaid = Record()._battleType == BattleType::Battle_Raid_Boss;
    Show("RaidBossReward", isRaid);
    const auto raid = _battleScene->GetBattleData().As<BattleRaidBossParamOutput>();
    if (isRaid && raid) {
        Node& block = Find("RaidBossReward");
        // Everything in the block is hidden first, and each part is shown again only when there is
        // something for it.
        Util::ActiveChild(block, false);
        // Of the reward list, the first entry alone is displayed.
        if (!raid->_rewardList.empty()) ShowRaidItem(block, *raid->_rewardList.front());
        if (RaidManager::Instance().GetRaidSchedule(WWWBattleRaidBoss::_afterRaidScheduleIdx)) {
            View(block).Show("Contribution");
            View(block).Show("GuildRank");
            ShowRaidGuildRank(block, *raid);
        }
    }
    // The raid's screens ask for the ranking again, and find this battle's rank meanwhile.
    if (WWWBattleRaidBoss::_afterRaidRankData && WWWBattleRaidBoss::_afterRaidScheduleIdx > 0) {
        // `ShowRaidGuildRank` above compares the new rank with the one the manager holds, so the
        // new ranking is handed over only after that comparison.
        RaidManager::Instance().SetRaidRank(WWWBattleRaidBoss::_afterRaidScheduleIdx,
                                            *WWWBattleRaidBoss::_afterRaidRankData);
        // Both static fields are cleared so that the next result screen does not hand over the
        // same ranking again.
        WWWBattleRaidBoss::_afterRaidRankData = nullptr;
        WWWBattleRaidBoss::_afterRaidScheduleIdx = 0;
        PopupRaidBossRanking::ClearGetRankTime();
    }
}

void PopupBattleResult::ShowRaidItem(Node& block, const Item& reward) {
    Node& item = View(block).Show("Item");
    // An item without a row keeps the icon as it was, and its amount is still written.
    if (const auto row = Tables().GetDesignItem(reward._designId))
        SetIcon(*row, item.Find("Icon_Position").GetOrAdd<Sprite>());
    View(item).SetText("RewardCount", AmountText(reward._count));
}

void PopupBattleResult::ShowRaidGuildRank(Node& block, const BattleRaidBossParamOutput& raid) {
    const int newRank = raid._guildRank._rank;
    const auto held =
        RaidManager::Instance().GetRaidRank(WWWBattleRaidBoss::_afterRaidScheduleIdx, GameData::Instance()._guildId);
    const int prevRank = held ? held->_rank : kNoRank;
    // With neither a new rank nor a held one there is nothing to compare, and the texts are left
    // alone.
    if (newRank <= 0 && !held) return;
    if (raid._getBattlePoint > 0) {
        // The same setting is read twice, as text for the label and below as a number for the
        // division.
        const std::string rate = Tables().GameConfig("raidBossLastHitBonusRate");
        const auto share = ContributionOf(raid._guildRank._battlePoint, raid._getBattlePoint, raid._IsLastAttack,
                                          Tables().GameConfig<double>("raidBossLastHitBonusRate"));
        View(block.Find("Contribution"))
            .SetText("RewardCount",
                     raid._IsLastAttack
                         ? Format(Tables().String(kTextContributionLastHit), share.before, share.lastHitBonus, rate)
                         : Format(Tables().String(kTextContribution), share.before, share.gained));
    }
    const View rank(block.Find("GuildRank"));
    rank.SetText("RewardCount", Format(Tables().String(kTextGuildRank), newRank));
    // A smaller number is a better rank: going from 8 to 5 gives 3, which is above zero and shows
    // the plus icon.
    rank.Show("Plus_Icon", prevRank - newRank > 0);
    rank.Show("Minus_icon", prevRank - newRank < 0);
    rank.Show("Equal_icon", prevRank == newRank);
}

// Picks a holder, the effect inside it and the animation to play, starting from the names for a
// win. A raid ignores `_result` and knows only a slain boss or a battle that ended. A loss and a
// draw change the holder and the effect but keep the animation name "win".
void PopupBattleResult::ShowOutcome() {
    std::string_view holder = "WinFx", effect = "Prefab_Battle_Win", animation = "win";
    if (Record()._battleType == BattleType::Battle_Raid_Boss) {
        const auto raid = _battleScene->GetBattleData().As<BattleRaidBossParamOutput>();
        const bool isSlain = raid && raid->_IsLastAttack;
        holder = isSlain ? "BossSlayedFx" : "BattleEndFx";
        effect = isSlain ? "Prefab_Boss_Slayed" : "Prefab_Battle_End";
        animation = isSlain ? "boss_slayed" : "battle_end";
    } else if (_result == BattlePlayer::kLoss) {
        holder = "LoseFx";
        effect = "Prefab_Battle_Lose";
    } else if (_result != BattlePlayer::kWin) {
        holder = "DrawFx";
        effect = "Prefab_Battle_Draw";
    }
    Node& shown = Show(holder);
    // The rest of the screen hangs on this callback: without it neither the bonus effect nor
    // "Close" would appear.
    shown.Find(effect).Add<RigAnimationSequence>().Play(
        animation, WhileAlive([this](Node& played) { callbackAniComplete(played); }));
}

// Shows the skills that were added to each side. The player's active guild hall skills are
// gathered into a single entry with a count, and the remaining ones get a card each.
void PopupBattleResult::UpdateAdditionSkill() {
    const BattleSimulationParamOutput& record = Record();
    Node& own = OwnTeam().Find("DungeonBuff");
    Node& enemy = Find("EnemyTeam/DungeonBuff");
    _prefabAgitBuff = own.TryFind("SkillCardPosition/AgitBuff");
    own.Find("SkillCardPosition/Grid").DestroyChildren();
    enemy.Find("SkillCardPosition/Grid").DestroyChildren();
    // Collected before anything else uses it: the hall skills and the filter below depend on these
    // ids, and `Message` passes them on when the hall entry is pressed.
    _monsterIds.clear();
    for (const auto& fighter : record._initPlayer2ObjectList) {
        if (fighter->_monsterData) _monsterIds.Add(fighter->_monsterData->_designId);
    }

    List<int> hallSkillIds;
    // Without the template the list of hall ids stays empty, so the filter below holds nothing
    // back on their account.
    if (_prefabAgitBuff) {
        const auto hallSkills = GameData::Instance()._agit->GetActiveSkillList(record._battleType, _monsterIds);
        if (!hallSkills.empty()) {
            Node& entry = Instantiate(*_prefabAgitBuff, &own.Find("SkillCardPosition/Grid"));
            // `Message` tells buttons apart by name, so the copy has to carry the name of its
            // template.
            entry.SetName(_prefabAgitBuff->Name());
            View(entry).SetText("Count", hallSkills.Count());
            hallSkillIds = hallSkills.Map([](const auto& skill) { return skill->_index; });
        }
    }
    // Leaves out what the hall entry already counts and what does not apply to these monsters. It
    // is used for the player's side alone; the enemy's skills are listed unfiltered.
    const auto isShown = [&](const Shared<DesignSkillData>& skill) {
        return !hallSkillIds.Contains(skill->_index) && skill->CheckAdditionSkill(_monsterIds);
    };
    ShowAdditionSkillCards(
        own, AdditionSkillRows(record._player1AdditionSkillList, record._player1AdditionSkillLevelList).Where(isShown),
        *_skillToolTip);
    ShowAdditionSkillCards(enemy,
                           AdditionSkillRows(record._player2AdditionSkillList, record._player2AdditionSkillLevelList),
                           *_skillToolTip);
}

// Each bonus has a part of its own that is hidden until an amount above zero, or a filled
// character list, calls for it.
void PopupBattleResult::ShowBonusRewards() {
    const BattleSimulationParamOutput& record = Record();
    View bonus(Find("ItemReward"));
    Util::ActiveChild(bonus.GetNode(), false);
    if (record._bonusValue > 0) ShowBonusRow(bonus.Show("Bonus"), record._bonusType, record._bonusValue);
    if (!record._bonusCharacterValue.empty()) {
        // One row stands for the characters together: counts of 30 and 50 are shown as 80.
        // `ShowCharacterBonusReward` later plays the separate amounts.
        std::int64_t total = 0;
        for (const auto& entry : record._bonusCharacterValue) total += entry._count;
        ShowBonusRow(bonus.Show("BonusCharacter"), record._bonusType, total);
    }
    View attempt(Find("tryBonusReward"));
    Util::ActiveChild(attempt.GetNode(), false);
    attempt.GetNode().SetActive(record._tryBonusValue > 0);
    if (record._tryBonusValue > 0) ShowBonusRow(attempt.Show("Bonus"), record._tryBonusType, record._tryBonusValue);
}

void PopupBattleResult::callbackAniComplete(Node&) {
    // The delay and the bonus effect start together, so "Close" does not wait for the effect to
    // finish.
    Delay(kCloseDelay, &PopupBattleResult::ShowClose);
    ShowCharacterBonusReward();
}

void PopupBattleResult::ShowCharacterBonusReward() {
    const BattleSimulationParamOutput& record = Record();
    if (record._bonusCharacterValue.empty()) return;
    BattleResultBonus& effect = Find("CharacterBonusEffect").GetOrAdd<BattleResultBonus>();
    effect.InitEffect();
    // The effects end at the icon of the row that `ShowBonusRewards` showed for this same list.
    Node& finish = Find("ItemReward/BonusCharacter/Icon");
    for (CharacterCard* card : OwnTeam().Find("CharacterCard").GetAllInChildren<CharacterCard>()) {
        const auto& hero = card->GetCharacter();
        if (!hero) continue;
        // Both the index and the design id have to match. A hero without an entry gets no effect.
        const int entry = record._bonusCharacterValue.FindIndex([&](const BattleCharacterBonusData& bonus) {
            return bonus._idx == hero->_idx && bonus._designId == hero->_designId;
        });
        if (entry >= 0)
            effect.AddEffect(card->GetNode(), finish, record._bonusType, record._bonusCharacterValue[entry]._count);
    }
    // Started once, after the effects of all matching cards have been added.
    effect.StartEffect();
}

void PopupBattleResult::ArrangeFooter() {
    // Designed for three buttons; without the advert the report and "Continue" are centred as a pair.
    constexpr float kReportWidth = 250, kCloseWidth = 280, kGap = 40, kDesignedReportX = -340;
    // Reads the present state of "Ads", so callers change its visibility first and arrange
    // afterwards.
    const bool hasAds = Find("Ads").IsActive();
    // Without the advert the report moves by -160 + 340 = 180, from -340 to -160, and "Close"
    // moves by 145. If "Close" is designed at 0, the pair then spans -285 to -35 and 5 to 285: a
    // gap of 40, with equal margins on both sides.
    const float reportShift = hasAds ? 0 : -(kCloseWidth + kGap) / 2 - kDesignedReportX;
    const float closeShift = hasAds ? 0 : (kReportWidth + kGap) / 2;
    const auto place = [](Node& button, std::optional<Vec3>& designed, float shift) {
        // The designed position is stored on the first call alone. Later calls shift from it
        // again, so the shifts do not add up however often the footer is arranged.
        if (!designed) designed = button.Position();
        button.SetPosition(*designed + Vec3(shift, 0, 0));
    };
    place(Find("DamageMeter"), _designedFooter[0], reportShift);
    place(Find("DamageMeter2"), _designedFooter[1], reportShift);
    place(Find("Close"), _designedFooter[2], closeShift);
}

void PopupBattleResult::ShowClose() {
    // During automatic play nobody has to press "Close": the result ends as soon as the delay is
    // over.
    if (Popups().IsOpenPopup(PopupType::PvpAuto) || Popups().IsOpenPopup(PopupType::DimensionTowerAuto))
        return EndBattleResult();
    ArrangeFooter();
    Show("Close", true);
}

// Runs the steps that need the battle record first, and lets go of the scene and the popup last.
void PopupBattleResult::EndBattleResult() {
    // The scene keeps its own hold on the simulation for as long as it stands.
    Global::Instance()._battleSimulationData = nullptr;
    if (BattleLog* log = _battleScene->GetBattleLog()) log->clear();
    ReportAchievements();
    SoundManager::Instance().StopAllSE();
    AddDimensionRewards();
    // The delay is set on the scene and not on this popup, because the popup closes in the next
    // step.
    _battleScene->Delay(kLeaveDelay, &BattleScene::Leave);
    CloseNow();
}

// A won arena battle counts twice, for the arena and for wins in general. The essence achievement
// counts the battle whatever its result.
void PopupBattleResult::ReportAchievements() const {
    const auto& record = _battleScene->GetBattleData();
    if (!record) return;
    using enum BattleType;
    const bool isWin = _result == BattlePlayer::kWin;
    GameServicesManager& services = GameServicesManager::Instance();
    if (record->_battleType == Battle_PVP && isWin) services.ReportAchievement(kAchievementBattlePvp, 1);
    if (record->_battleType == Battle_Occupy_Essence) services.ReportAchievement(kAchievementBattleEssence, 1);
    if (record->_battleType == Battle_Open_Region && isWin) services.ReportAchievement(kAchievementOpenWorld, 1);
    if (isWin) services.ReportAchievement(kAchievementBattleWin, 1);
}

// Keeps a running sum per item over the automatic battles of the dimension tower; other battles
// leave it untouched.
void PopupBattleResult::AddDimensionRewards() const {
    GameData& account = GameData::Instance();
    if (Record()._battleType != BattleType::Battle_DimensionTower || !account._isAutoDimensionPlay) return;
    for (const auto& item : account._dimensionRewardList) {
        if (const auto& sum = account._sumDimensionRewardList.Get(item->_designId)) {
            sum->_count += item->_count;
        } else {
            // The sum gets its own copy of the item. Sharing the original would let later
            // additions change the entry in the battle's reward list as well.
            account._sumDimensionRewardList.Set(item->_designId, MakeShared<Item>(*item));
        }
    }
}

void PopupBattleResult::Message(Button& button) {
    if (isAds) return;
    const std::string& name = button.Name();
    if (name == "Close") EndBattleResult();
    if (name == "Ads") {
        // Set before the advert is requested, so a second press finds it already raised. The
        // callback given below, `OnAdsFail` and `OnAdsIntimacy` lower it again.
        isAds = true;
        WatchAdvertFor(AdsIntegration::eType::world_intimacy, WhileAlive([this] { isAds = false; }));
    }
    if (name == "DamageMeter" || name == "DamageMeter2") {
        const bool isFix = name == "DamageMeter2";
        // Opens at once if the records were complete from the start or a simulation has been
        // started. The flag is raised before the routine begins, so a second press cannot start
        // another one.
        if (_isDamageMeter || _isBattle) return OpenDamageMeter(isFix);
        _isBattle = true;
        StartRoutine(DamageMeterReport::SimulateThenOpen(_battleScene));
    }
    if (name == "AgitBuff") BattleLinks::ShowGuildHallBuffs(Record()._battleType, _monsterIds);
}

void PopupBattleResult::OpenDamageMeter(bool isFix) { DamageMeterReport::Open(*_battleScene, isFix); }

// The loss has been made good, so its label is wrapped in markup and the offer disappears. "Ads"
// is hidden before the footer is arranged, which then centres the two buttons that remain.
void PopupBattleResult::OnAdsIntimacy() {
    if (_adsIntimacy) _adsIntimacy->SetText(Format("[s]{0}[-]", _adsIntimacy->Text()));
    Hide("Ads");
    ArrangeFooter();
    isAds = false;
}
