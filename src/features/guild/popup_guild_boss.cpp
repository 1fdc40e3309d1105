/*
 * Draws the guild boss's battle records, reward chances, claimed rewards, last result, ranking and
 * rage effects, from the data handed to each InitPopup and from design rows. The current-reward
 * popup keeps its inputs so that its info buttons can pass them on to the info popup, which looks
 * the reward row up again and computes the draw counts. Both close at once when the schedule has
 * no reward row. Balance columns are divided by 10000, so 10000 stands for 1 and 5000, used as a
 * power, for a square root.
 */
#include "features/guild/popup_guild_boss.h"

#include "design/core/heroes/design_character.h"
#include "design/core/heroes/lord/design_title.h"
#include "design/core/monsters/design_monster.h"
#include "design/feature/guild/design_guild_boss_reward.h"
#include "design/feature/guild/design_guild_boss_schedule.h"
#include "design/table_manager.h"
#include "features/guild/guild_boss_endpoints.h"
#include "foundation/texts.h"
#include "platform/widgets/button.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/sprite.h"
#include "state/game_data.h"
#include "ui/cards/cards.h"
#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/popup/popup_manager.h"
#include "ui/rigs/object_rig.h"

REGISTER_POPUP(PopupGuildBossBattleResultDamageMeter);
REGISTER_POPUP(PopupGuildBossCurrentReward);
REGISTER_POPUP(PopupGuildBoss_CurrentRewardInfo);
REGISTER_POPUP(PopupGuildBossReward);
REGISTER_POPUP(PopupGuildBossHistory);
REGISTER_POPUP(PopupGuildBossRanking);
REGISTER_POPUP(PopupGuildBossKillNew);
REGISTER_POPUP(PopupGuildBossEventPoint);
REGISTER_POPUP(PopupGuildRagePoint);

namespace {

constexpr int kTextPlain = 54118;
constexpr int kTextMyDamage = 60601;
constexpr int kTextRageLine = 60265;
constexpr int kGuildMedalItem = 206;
constexpr int kRigRenderOrder = 3;
const Color kLit = Color::White();
const Color kDim(0.5f, 0.5f, 0.5f, 1);

std::string Text(int id) { return Tables().String(id); }

/// A figure of a party place or of the boss: a hero's design id, or a monster's negated.
void AddFigure(Node& anchor, int fighter, Handle<Widget> target, bool isMirrored) {
    // A hero keeps this skin; a monster's row replaces it below.
    std::string folder, data, skin = "normal";
    // Zero falls into the monster branch, so DrawParty skips empty places before it calls here. An
    // id without a design row adds nothing to the anchor.
    if (fighter > 0) {
        const auto hero = Tables().GetDesignCharacter(fighter);
        if (!hero) return;
        folder = hero->_rigFolder;
        data = hero->_rigData;
    } else {
        const auto monster = TableManager::Get<DesignMonster>().GetMonster(-fighter);
        if (!monster) return;
        folder = monster->_rigFolder;
        data = monster->_rigData;
        skin = monster->GetRigSkinName();
    }
    ObjectRig& rig = ObjectRig::Create(anchor);
    rig.Init(folder, data, skin, ObjectRig::Animation::idle, target);
    rig.SetRenderQValue(kRigRenderOrder);
    if (isMirrored) rig.SetFlipX(true);
}

// Goes from the schedule to its reward row in two lookups. Null means that either one failed, and
// callers must check for it before they read a pool or a balance.
Shared<DesignGuildBossRewardData> RewardRowOf(int schedule) {
    const auto row = Tables().GetGuildBossSchedule(schedule);
    return row ? Tables().GetGuildBossReward(row->_guildBossRewardId) : nullptr;
}

/// A double rounded up and shown as 0 below 0.
std::int64_t Draws(double value) { return std::max<std::int64_t>(0, ToInt64(std::ceil(value))); }

}  // namespace

// Spreads the record's five fixed places into rows that can be looped over, empty places included,
// and gives back in most the largest single figure among all attacks, damages and heals.
List<PopupGuildBossBattleResultDamageMeter::RecordData> PopupGuildBossBattleResultDamageMeter::Rows(
    const GetGuildNewBossBattleRecordPramOutPutData& r, std::int64_t& most) {
    List<RecordData> rows{{r._char1, r._char1Atk, r._char1Dam, r._char1Heal},
                          {r._char2, r._char2Atk, r._char2Dam, r._char2Heal},
                          {r._char3, r._char3Atk, r._char3Dam, r._char3Heal},
                          {r._char4, r._char4Atk, r._char4Dam, r._char4Heal},
                          {r._char5, r._char5Atk, r._char5Dam, r._char5Heal}};
    // Starts at 1 because the bars divide by it; a record of zeros then draws empty bars instead
    // of dividing by zero.
    most = 1;
    for (const RecordData& row : rows) most = std::max({most, row._charAtk, row._charDam, row._charHeal});
    return rows;
}

void PopupGuildBossBattleResultDamageMeter::InitPopup(const List<GetGuildNewBossBattleRecordPramOutPutData>& list) {
    _list = list;
    _index = 0;
    Redraw();
}

// Draws the whole popup anew for _index. The party grid is cleared here and not in DrawParty,
// which is skipped without a record, so that old lines vanish in that case too.
void PopupGuildBossBattleResultDamageMeter::Redraw() {
    DrawButtons();
    const bool hasRecord = _index < _list.Count();
    Show("NoBattle", !hasRecord);
    Find("LeftInfo/Grid").DestroyChildren();
    if (hasRecord) DrawParty(_list[_index]);
    DrawBoss(hasRecord ? &_list[_index] : nullptr);
}

void PopupGuildBossBattleResultDamageMeter::DrawButtons() {
    View condition(Find("RightInfo/Condition"));
    const bool hasRecord = !_list.empty();
    // Up moves to a higher index and Down to a lower one. With three records, index 0 allows Up
    // alone, index 1 both and index 2 Down alone. The empty list is ruled out first by hasRecord.
    const bool canUp = hasRecord && _index < _list.Count() - 1;
    const bool canDown = hasRecord && _index > 0;
    condition.Show("Up", canUp);
    condition.Show("UpDisable", !canUp);
    condition.Show("Down", canDown);
    condition.Show("DownDisable", hasRecord && !canDown);
    condition.LabelAt("NextLabel").SetColor(canUp ? kLit : kDim);
    condition.LabelAt("BeforeLabel").SetColor(canDown ? kLit : kDim);
}

void PopupGuildBossBattleResultDamageMeter::DrawParty(const GetGuildNewBossBattleRecordPramOutPutData& record) {
    std::int64_t most = 1;
    _recordDataList = Rows(record, most);
    Node& grid = Find("LeftInfo/Grid");
    // All three bars of all heroes share one scale, so they can be compared across the party: with
    // most at 2000, a heal of 500 fills a quarter of its slider.
    const auto bar = [most](std::int64_t value) { return (Decimal(value) / Decimal(most)).ToFloat(); };
    for (const RecordData& row : _recordDataList) {
        // An empty place has id 0 and gets no line.
        if (row._char == 0) continue;
        Node& line = Instantiate("Prefab/Object/Prefab_BattleResult_DamageMeter_L", &grid);
        line.SetName(ToString(row._char));
        // Mirrored, to face the boss across the popup.
        AddFigure(line.Find("Character"), row._char, &Find<Widget>("Background"), true);
        View view(line);
        for (const auto& [slider, value] :
             {std::pair{"Slider1", row._charAtk}, {"Slider2", row._charDam}, {"Slider3", row._charHeal}}) {
            view.SetValue(slider, bar(value));
            view.SetText(std::string(slider) + "/Thumb/Label", Format("{0:N0}", value));
        }
    }
    grid.Get<Grid>().Reposition();
}

// A null record clears the boss's figure and shows zeros for its level and totals. The boss id is
// negated on the way to AddFigure, which tells monsters from heroes by the sign.
void PopupGuildBossBattleResultDamageMeter::DrawBoss(const GetGuildNewBossBattleRecordPramOutPutData* record) {
    Node& anchor = Find("RightInfo/Position");
    anchor.DestroyChildren();
    if (record) AddFigure(anchor, -record->_boss, &Find<Widget>("Background"), false);
    SetText("RightInfo/BossLv", ToString(record ? record->_lv : 0));
    View bottom(Find("RightInfo/BottomTxt"));
    bottom.SetText("DealLabel", Format(Text(kTextPlain), record ? record->_bossAtk : 0));
    bottom.SetText("DamageLabel", Format(Text(kTextPlain), record ? record->_bossDam : 0));
    bottom.SetText("HealLabel", Format(Text(kTextPlain), record ? record->_bossHeal : 0));
    bottom.SetText("Point", Format(Text(kTextPlain), record ? record->_attackPoint : 0));
}

void PopupGuildBossBattleResultDamageMeter::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") return Close();
    // Checks the bounds again before moving, because Redraw and the next step rely on _index
    // staying inside the list.
    if (name == "Up" && _index + 1 < _list.Count()) {
        ++_index;
        return Redraw();
    }
    if (name == "Down" && _index > 0) {
        --_index;
        return Redraw();
    }
}

// The chance in percent of one row among the rows already reached. An entry without a row is
// certain and gives 100; with no seeds reached the result is 0, which also keeps the division from
// a zero divisor.
double PopupGuildBossCurrentReward::Chance(int seed, std::int64_t reachedSeeds, bool hasRow) {
    if (!hasRow) return 100.0;
    if (reachedSeeds < 1) return 0.0;
    // A seed of 30 out of 40 gives 75 - 0.005 = 74.995. The small cut keeps a value shown with two
    // decimals from being rounded up past the true chance.
    return static_cast<double>(seed) / static_cast<double>(reachedSeeds) * 100 - 0.005;
}

void PopupGuildBossCurrentReward::InitPopup(int schedule, int lv, int rage, int sumRage, std::int64_t attack,
                                            std::uint8_t battleMemCnt, std::uint8_t memCnt) {
    // Kept for the info popup, which needs the same inputs when an info button is pressed.
    _schedule = schedule, _lv = lv, _rage = rage, _sumRage = sumRage, _attack = attack;
    _battleMemCnt = battleMemCnt, _memCnt = memCnt;
    const auto rewards = RewardRowOf(schedule);
    if (!rewards) return Close();
    auto& toolTip = BaseCardToolTip::AddAbove<ItemCardToolTip>(GetNode(), 5);
    SetText("GuideRoot/MyPoint", Format(Text(kTextMyDamage), attack));
    const DesignGuildBossRewardData::PoolByItem kNoRows;
    // The order must match the order of the blocks under RankingRewardItem, since both are walked
    // with the same index. Rank pools are indexed by place, 1 to 3. The last block has no pool and
    // takes its one card from the code below.
    const DesignGuildBossRewardData::PoolByItem* pools[] = {&rewards->_guildRewards,
                                                            &rewards->_battleBonuss,
                                                            &rewards->_rageGainBonuss,
                                                            &rewards->_rankRewards[1],
                                                            &rewards->_rankRewards[2],
                                                            &rewards->_rankRewards[3],
                                                            &kNoRows};
    Node& blocks = Find("GuideRoot/ScrollView/RankingRewardItem");
    for (int k = 0; k < 7; ++k) {
        Node& grid = blocks.Children()[k]->Find("ScrollView/Grid");
        grid.DestroyChildren();
        const auto& rows = *pools[k];
        // Only rows whose points the attack has reached share the chance. With an attack of 500
        // and rows that need 100, 400 and 900 with seeds 30, 10 and 60, reached is 40: the first
        // two show 74.995 and 24.995, and the third is prohibited and shows the 900 points that it
        // needs. The sum must be complete before any card is labelled.
        std::int64_t reached = 0;
        for (const auto& [id, row] : rows)
            if (row->_attack <= attack) reached += row->_seed;
        List<std::pair<Shared<Item>, Shared<DesignBossRewardData>>> items;
        for (const auto& [id, row] : rows) items.emplace_back(DisplayItem(row->_id, row->_count), row);
        // The medal has no design row; the null marks it as certain for the label below.
        if (k == 6) items.emplace_back(DisplayItem(kGuildMedalItem, 1), nullptr);
        for (const auto& [item, row] : items) {
            ItemCard& card = AddCard<ItemCard>(grid);
            card.setCard(item, CardType::Item_Reward, false, &toolTip);
            View face(card.GetNode());
            std::string label;
            if (!row) {
                label = Format(Text(Texts::kChance), Chance(0, 0, false));
            } else if (attack < row->_attack) {
                label = Format(Text(Texts::kNeedsPoints), row->_attack);
                card.setProhibition(true);
            } else {
                label = Format(Text(Texts::kChance), Chance(row->_seed, reached, true));
            }
            face.Show("On/BossRewardLabel", true);
            face.SetText("On/BossRewardLabel/StaticLabel", label);
        }
        grid.Get<Grid>().Reposition();
    }
}

void PopupGuildBossCurrentReward::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") return Close();
    if (name != "InfoBtn") return;
    using T = PopupGuildBoss_CurrentRewardInfo::eType;
    // Keyed by the name of the block that holds the pressed button, as all info buttons share one
    // name. These strings must stay equal to the node names in the layout.
    static const OrderedMap<std::string, T> kTypes{{"GuildAchiveReward", T::GuildAchiveReward},
                                                   {"TryReward", T::TryReward},
                                                   {"ContributionReward", T::ContributionReward},
                                                   {"1st", T::Rank1st},
                                                   {"2nd", T::Rank2nd},
                                                   {"3rd", T::Rank3rd},
                                                   {"MoreReward", T::MoreReward}};
    const Node* parent = button.GetNode().Parent();
    // A button without a parent, or under a block with another name, opens the guild's level
    // reward.
    const T type = parent ? kTypes.Get(parent->Name(), T::GuildAchiveReward) : T::GuildAchiveReward;
    Popups().Show<PopupGuildBoss_CurrentRewardInfo>().InitPopup(type, _schedule, _lv, _rage, _sumRage, _battleMemCnt,
                                                                _memCnt);
}

// The level raised to the balance, plus a flat bonus, rounded up. Level 10 with a balance of 5000
// and a bonus of 2 gives 3.16 + 2 = 5.16, so 6 draws.
std::int64_t PopupGuildBoss_CurrentRewardInfo::LevelDraws(const DesignGuildBossRewardData& row, int lv) {
    return Draws(std::pow(double(lv), row._guildRewardBalance / 10000.0) + row._guildRewardBonus);
}

// Multiplies the share of members who fought by two balances and the member count, then adds the
// bonus. With 10 of 20 fighting, both balances at 5000 and a bonus of 1, that is 0.5 * 0.5 * 10 +
// 1 = 3.5. Unlike the other counts, it is not rounded up first.
std::int64_t PopupGuildBoss_CurrentRewardInfo::TryDraws(const DesignGuildBossRewardData& row, int battleMemCnt,
                                                        int memCnt) {
    // With no members the quotient is infinite or NaN and the product NaN, which is not below 1 and converts to 0.
    const double b = (double(battleMemCnt) / memCnt) * (row._battleBonusBalance2 / 10000.0) *
                         (row._battleBonusBalance / 10000.0 * memCnt) +
                     row._battleBonus;
    return b < 1 ? 0 : std::max<std::int64_t>(0, ToInt64(b));
}

// Adds one term for rage and one for sumRage, each with its own divisor and power, and rounds the
// sum once: 10.4 and 2.3 give 12.7 and so 13 draws, where rounding each would give 14.
std::int64_t PopupGuildBoss_CurrentRewardInfo::RageDraws(const DesignGuildBossRewardData& row, int rage, int sumRage) {
    const auto term = [](int value, int divisor, int power) {
        // A zero divisor switches its term off; the other term still counts.
        if (divisor == 0) return 0.0;
        // A value of 200 with a divisor of 20000 and a power of 5000 gives 200 / 2 = 100, whose
        // square root is 10.
        return std::pow(value / (divisor / 10000.0), power / 10000.0);
    };
    return Draws(term(rage, row._rageGainBonusBalance, row._rageGainBonusBalance2) +
                 term(sumRage, row._rageGainBonusBalance3, row._rageGainBonusBalance4));
}

// The formula of LevelDraws, with balance and bonus taken for the place from 1 to 3.
std::int64_t PopupGuildBoss_CurrentRewardInfo::RankDraws(const DesignGuildBossRewardData& row, int lv, int place) {
    return Draws(std::pow(double(lv), row._rankRewardBalance.Get(place) / 10000.0) + row._rankRewardBonus.Get(place));
}

void PopupGuildBoss_CurrentRewardInfo::InitPopup(eType type, int schedule, int lv, int rage, int sumRage,
                                                 std::uint8_t battleMemCnt, std::uint8_t memCnt) {
    const auto row = RewardRowOf(schedule);
    if (!row) return Close();
    // Shows the label as well as filling it, so a line that is hidden in one case is visible again
    // in another.
    const auto fill = [this](const char* path, int text, const FormatArgument& value) {
        Show(path, true);
        SetText(path, Format(Text(text), value));
    };
    const auto hide = [this](std::initializer_list<const char*> paths) {
        for (const char* path : paths) Show(path, false);
    };
    switch (type) {
    case eType::GuildAchiveReward:
        SetText("DescLabel", Text(60605));
        fill("Label1", 60611, lv);
        fill("Label2", 60612, LevelDraws(*row, lv));
        // The last two lines preview the next level, computed with the same formula so that the
        // two counts can be compared.
        fill("Label3", 60613, lv + 1);
        fill("Label4", 60614, LevelDraws(*row, lv + 1));
        return;
    case eType::TryReward:
        SetText("DescLabel", Text(60606));
        fill("Label1", 60615, battleMemCnt);
        fill("Label2", 60612, TryDraws(*row, battleMemCnt, memCnt));
        // When every member has fought there is no further step to preview, so both lines are
        // hidden.
        if (battleMemCnt >= memCnt) return hide({"Label3", "Label4"});
        fill("Label3", 60616, battleMemCnt + 1);
        fill("Label4", 60614, TryDraws(*row, battleMemCnt + 1, memCnt));
        return;
    case eType::ContributionReward:
        SetText("DescLabel", Text(60607));
        fill("Label1", 60617, rage);
        fill("Label2", 60612, RageDraws(*row, rage, sumRage));
        return hide({"Label3", "Label4"});
    case eType::Rank1st:
    case eType::Rank2nd:
    case eType::Rank3rd: {
        // Turns the type into a place from 1 to 3, which needs the three rank types to stand next
        // to each other in order in the enum.
        const int place = ToInt(type) - ToInt(eType::Rank1st) + 1;
        // Text ids are offset by place: second place takes 60609 here and 60619 for its count. New
        // texts for the ranks must keep these runs unbroken.
        SetText("DescLabel", Text(60607 + place));
        fill("Label1", 60611, lv);
        fill("Label2", 60617 + place, RankDraws(*row, lv, place));
        return hide({"Label3", "Label4"});
    }
    case eType::MoreReward: return;
    }
}

void PopupGuildBoss_CurrentRewardInfo::Message(Button& button) {
    if (button.Name() == "No" || button.Name() == "Close") Close();
}

void PopupGuildBossReward::InitPopup(const GetGuildNewBossRewardParamOutput& reward) {
    const GetGuildNewBossRewardPramOutPutData& info = reward._info;
    _scheduleId = info._schedule;
    // Clears and refills one block's grid. It is separate from block because the medal reward has
    // cards but sets no label.
    const auto cards = [this](const char* name, const List<GuildNewBossReward>& entries) {
        Grid& grid = Find(name).Find<Grid>("ScrollView/Grid");
        grid.GetNode().DestroyChildren();
        for (const GuildNewBossReward& entry : entries)
            AddCard<ItemCard>(grid.GetNode()).setCard(DisplayItem(entry._id, entry._count), CardType::Item_Normal);
        grid.Reposition();
    };
    const auto block = [&](const char* name, const std::string& label, const List<GuildNewBossReward>& entries) {
        View(Find(name)).SetText("Label", label);
        cards(name, entries);
    };
    // A boss that came at the end of its countdown can be claimed with no rage gathered by the guild at all: the
    // share is then 0 / 0, a NaN, which converts to 0.
    const int ragePercent = ToInt32(double(info._rage) / info._sumRage * 100);
    block("LvReward", Format("{0}", info._lv), reward._lvRewards);
    block("PeopleReward", Format("{0}", info._battleMemCnt), reward._battleRewards);
    block("RageReward", Format("{0}", ragePercent), reward._rageRewards);
    // Places beyond the third are shown as a dash.
    block("DealReward", info._rank < 4 ? Format("{0}", info._rank) : "-", reward._rankRewards);
    cards("MoreReward", {GuildNewBossReward(kGuildMedalItem, reward._medalReward)});
}

void PopupGuildBossReward::Message(Button& button) {
    if (button.Name() != "Close" && button.Name() != "OK") return;
    // Event points are requested only while a guild boss event is found, for the schedule that
    // InitPopup kept. The popup closes either way, without waiting for the answer.
    if (Tables().GetGuildBossEvent()) {
        SendRequest<WWWGetGuildEventPoint>([&](auto& input) {
            input._guildId = GameData::Instance()._guildId;
            input._scheduleId = _scheduleId;
        });
    }
    Close();
}

void PopupGuildBossHistory::InitPopup(const GetGuildNewBossRecordPramOutPutData& record) {
    // A schedule of 0 stands for no record; the filling below is then skipped and NoInfo is shown
    // alone.
    const bool hasRecord = record._schedule > 0;
    Show("IsInfo", hasRecord);
    Show("NoInfo", !hasRecord);
    if (!hasRecord) return;
    const auto boss = TableManager::Get<DesignMonster>().GetMonster(record._bossId);
    SetText("IsInfo/BossInfo/BossName", Format(Text(kTextPlain), boss ? Text(boss->_name) : std::string()));
    SetText("IsInfo/BossInfo/Label", ToString(record._lv));
    SetText("IsInfo/MedalInfo/Label", Format(Text(Texts::kEssenceAmount), record._medal));
    // Lines up the record's separate name and attack fields so that the loop can fill the rows.
    // The rows are named 1 to 3 while the array starts at 0, hence p - 1.
    const std::pair<const std::string*, int> places[] = {{&record._rank1Name, record._rank1Atk},
                                                         {&record._rank2Name, record._rank2Atk},
                                                         {&record._rank3Name, record._rank3Atk}};
    for (int p = 1; p <= 3; ++p) {
        View row(Find("IsInfo/RankingInfo/" + ToString(p)));
        row.SetText("Rank", Format(Text(Texts::kBossRankPlace), p));
        row.SetText("Name", Format(Text(kTextPlain), *places[p - 1].first));
        row.SetText("Deal", Format(Text(Texts::kEssenceAmount), places[p - 1].second));
    }
}

namespace {

// Fills the player's own line and the lines of the list alike, so both need the same four label
// paths. A title id without a design row shows a dash.
void FillRankRow(View view, const GetGuildNewBossRankingPramOutPutData& row) {
    const auto title = Tables().GetTitle(row._titleId);
    view.SetText("Rank", Format(Text(Texts::kHelperPlace), row._rank));
    view.SetText("TitleName", title ? Text(title->_name) : "-");
    view.SetText("Name", Format(Text(kTextPlain), row._userName));
    view.SetText("Deal", Format(Text(Texts::kEssenceAmount), row._attack));
}

}  // namespace

void PopupGuildBossRanking::InitPopup(List<GetGuildNewBossRankingPramOutPutData> ranking) {
    _ranking = std::move(ranking);
    Show("NoRanking", _ranking.empty());
    Show("MyInfo", !_ranking.empty());
    // Lines are added to the grid in list order, so the list must be sorted by rank before the
    // loop.
    _ranking.SortBy([](const auto& row) { return row._rank; });
    View mine(Find("MyInfo"));
    // The dashes stay when the player is not in the ranking; otherwise the loop overwrites them
    // with the player's row.
    for (const char* path : {"Rank", "TitleName", "Name", "Deal"}) mine.SetText(path, "-");
    Node& grid = Find("ScrollView/Grid");
    grid.DestroyChildren();
    const auto label = FindAsset<Layout>("Prefab/Object/Prefab_GuildBossRankingLabel");
    for (const GetGuildNewBossRankingPramOutPutData& row : _ranking) {
        if (row._userId == GameData::Instance()._userId) FillRankRow(mine, row);
        Node& line = label->Instantiate(&grid);
        line.SetName(ToString(row._rank));
        FillRankRow(View(line), row);
    }
    grid.Get<Grid>().Reposition();
    Find<ScrollView>("ScrollView").ResetPosition();
}

// Shows the beaten boss beside the one that follows, each with its own level.
void PopupGuildBossKillNew::InitPopup(int bossId, int lv, int nextBossId, int nextLv) {
    ShowMonsterCard(Find("MonsterCard"), DisplayMonster(bossId, lv));
    ShowMonsterCard(Find("NextMonsterCard"), DisplayMonster(nextBossId, nextLv));
}

void PopupGuildBossKillNew::Message(Button& button) {
    if (button.Name() == "Close" || button.Name() == "OK") Close();
}

// Fills in the points for the last level and for the members who fought. The total is taken as
// given and not added up here.
void PopupGuildBossEventPoint::InitPopup(const GetGuildEventPointParamOutput& points) {
    SetText("BossLvLabel/BossLevel", Format(Text(60373), points._lastLevel));
    SetText("BossLvLabel/BossLevelPoint", Format(Text(60378), points._levelPoint));
    SetText("AttendLabel/member", Format(Text(60376), points._battleMemberCount));
    SetText("AttendLabel/memberPoint", Format(Text(60380), points._memberPoint));
    SetText("ObtainLabel/Number", Format(Text(60383), points._totalPoint));
}

// Writes one line per rage step, in the map's order. A minimum of 100 with effects 200 to 5 and
// 300 to 10 gives three lines: 100 with 0, 200 with 5 and 300 with 10.
std::string PopupGuildRagePoint::Lines(int minSummonRage, const OrderedMap<int, int>& rageEffects) {
    std::string text = Format(Text(kTextRageLine), minSummonRage, 0) + "\n";
    for (const auto& [rage, value] : rageEffects) text += Format(Text(kTextRageLine), rage, value) + "\n";
    // Removes the newline after the last line. The minimum's line is added even when the map is
    // empty, so there is always one to remove.
    text.pop_back();
    return text;
}

void PopupGuildRagePoint::InitPopup(int scheduleId) {
    const auto schedule = Tables().GetGuildBossSchedule(scheduleId);
    // An unknown schedule clears the message, so no text from the layout is left standing.
    SetText("Msg", schedule ? Lines(schedule->_minSummonRage, schedule->_rageEffects) : std::string());
}
