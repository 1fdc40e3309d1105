/*
 * Draws the town's income report over four tabs, then the weekly ranking result and the board that
 * congratulates its leaders. PopupReport copies the reply into _response, and its Show methods
 * each fill one part from that copy. ShowDungeonGains also sorts the item lists in place, so it
 * must run before ShowDungeons, which draws them in the order it finds. JudgeWeeklyIncome picks
 * the texts for the weekly comparison, and PopupReportCalculate passes its data on to
 * PopupReportCongratulation when it is confirmed.
 */
#include "features/town/popup_report.h"

#include "app/sound/sound_manager.h"
#include "design/core/heroes/design_character.h"
#include "design/core/heroes/lord/design_title.h"
#include "design/core/items/design_item.h"
#include "design/core/ranking/design_ranking_reward.h"
#include "design/feature/dungeon/design_dungeon.h"
#include "design/feature/town/design_facility.h"
#include "design/feature/town/design_npc.h"
#include "design/feature/town/design_npc_script.h"
#include "design/feature/town/design_schedule_season.h"
#include "design/table_manager.h"
#include "features/events/event_buff_manager.h"
#include "features/items/popup_item_info.h"
#include "features/town/popup_income_ranking.h"
#include "features/town/popup_npc_setting.h"
#include "features/town/town_report_endpoints.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/union_manager.h"
#include "ui/cards/cards.h"
#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/popup/popup_manager.h"
#include "ui/rigs/object_rig.h"

REGISTER_POPUP_WITH(PopupReport, [](PopupReport& popup, const auto& words) {
    // `open Report GOLD TURNS`: a report of that much gold over that many turns.
    ReportTownParamOutput sample;
    // Words that are left out give no gold over one turn. The turn count must not default to 0,
    // because ShowGold divides by it: `open Report 5000 10` shows an income of 500 per turn.
    sample._getMoney = words.empty() ? 0 : ParseLong(words[0]);
    sample._calcTurn = words.size() < 2 ? 1 : ParseLong(words[1]);
    sample._data = *Inventory::Instance().GetTownState(false);
    popup.InitPopup(sample, PopupReport::eTab::all);
});
REGISTER_POPUP(PopupReportCalculate);
REGISTER_POPUP(PopupReportCongratulation);

namespace {

constexpr int kTextWeekIncome = 52404;
constexpr int kTextWeekRank = 52406;
constexpr int kTextRankUp = 52407;
constexpr int kTextRankSame = 52408;
constexpr int kTextRankDown = 52409;
constexpr int kGoldId = 1;
// Lists longer than these counts can be scrolled; shorter ones are held still.
constexpr int kGainsInView = 16;
constexpr int kFacilitiesInView = 7;
// The advisor stands a few places above the backdrop; a leader on the podium just below his name.
constexpr int kAdvisorRenderQ = 3;
constexpr int kLeaderRenderQ = -1;

struct ReportTabNames {
    PopupReport::eTab tab;
    const char* button;
    const char* root;
};
// UpdateTab and Message both walk this table, so a tab needs just one row here, provided that the
// popup has nodes with these names.
constexpr ReportTabNames kReportTabs[] = {
    {PopupReport::eTab::all, "AllBtn", "AllRoot"},
    {PopupReport::eTab::town, "VillageDetailBtn", "VillageDetailRoot"},
    {PopupReport::eTab::dungeon, "DugeonDetailBtn", "DungeonDetailRoot"},
    {PopupReport::eTab::specialFacility, "SpecialFacilityBtn", "SpecialFacilityRoot"},
};

/// The one raised as the report opens.
ItemCardDropToolTip& DropToolTip(Node& popup) { return popup.Get<ItemCardDropToolTip>(); }

/// Highest grade first, then the highest design id.
void SortByGrade(List<ItemReportTownPramOutPutData>& items) {
    // Pairs compare by their first part and then by the second, and the `>` below turns the order
    // downwards. Grade 5 id 204 comes before grade 5 id 101, and both before grade 3 id 999. An
    // item without a design counts as grade 0.
    const auto rank = [](const ItemReportTownPramOutPutData& line) {
        const auto design = Tables().GetDesignItem(line._designId);
        return std::pair(design ? design->_grade : 0, line._designId);
    };
    items.Sort([&](const auto& a, const auto& b) { return rank(a) > rank(b); });
}

void ShowSeason(View label, std::uint8_t cycle, std::uint8_t month, std::uint8_t turn) {
    const auto season = Tables().GetDesignSeason(cycle);
    if (!season) {
        label.SetText("Label", "");
        return;
    }
    label.SetSprite("", season->_iconFolder + season->_iconAtlas, season->_icon);
    // Month and turn are bytes; as int they cannot be taken for characters when the text is
    // filled.
    label.FillText("Label", Tables().String(season->_name), static_cast<int>(month), static_cast<int>(turn));
}

// A smaller rank is the better one: going from 8 to 5 is a rise of 3, and from 5 to 8 a fall of 3.
// A previous rank of 0 gives nothing to compare with and reads as unchanged.
std::string RankChange(int rank, int prevRank, int up, int same, int down) {
    if (rank == prevRank || prevRank == 0) return Tables().String(same);
    return rank < prevRank ? Format(Tables().String(up), prevRank - rank)
                           : Format(Tables().String(down), rank - prevRank);
}

}  // namespace

void PopupReport::InitPopup(const ReportTownParamOutput& response, eTab tab) {
    // The popup needs a copy of its own: the item lists are sorted in it, and the rows are drawn
    // from it.
    _response = response;
    BaseCardToolTip::AddAbove<ItemCardDropToolTip>(GetNode(), 5);

    // The period starts at the season in the reply itself and ends at the one in its town data.
    ShowSeason(View(Find("Season/Start")), _response._cycle, _response._month, _response._turn);
    ShowSeason(View(Find("Season/End")), _response._data._cycle, _response._data._month, _response._data._turn);
    const int eventBonus =
        EventBuffs().GetBuffValue(EventBuff::type::up_npc_value_ratio,
                                  {._honorPoint = GameData::Instance()._honorPoint(), ._igonoreNpcId = true});
    Show("AllRoot/NpcSetting/Image_Event", eventBonus > 0);

    ShowGold();
    // Must come before ShowDungeons, which relies on the item lists that are sorted here.
    ShowDungeonGains();
    ShowStanding();
    ShowFacilities();
    ShowDungeons();
    ShowSpecialFacilities();

    const GameData& account = GameData::Instance();
    const int held = Inventory::Instance().GetItemCount();
    const int room = account.getItemInventoryMax();
    // An inventory that is exactly full already warns: 200 items in 200 places count as no room.
    Show("Warning", held >= room);
    if (held >= room) FillText("Warning/Label", held, room);

    UpdateTab(tab);
    UpdateNpc();
    SoundManager::Instance().PlaySE(Sound::SE___UI_Report);
}

// The reported gold contains both bonuses, so they are taken out for the main card: 1000 in all
// with 150 from the event and 50 from the adviser shows 800, 150 and 50.
void PopupReport::ShowGold() {
    const View gold(Find("AllRoot/GoldProfit"));
    const std::int64_t event = _response._getEventBonusMoney;
    const std::int64_t npc = _response._getNpcBonusMoney;
    ShowRewardCard(Find("AllRoot/GoldProfit/ItemCard"), kGoldId, _response._getMoney - event - npc,
                   CardType::Item_Normal);
    // The first bonus place is used if there is either bonus, the second only if there are both,
    // so a single bonus never leaves a gap.
    gold.Show("BonusItemCard", event > 0 || npc > 0);
    gold.Show("BonusItemCard2nd", event > 0 && npc > 0);
    if (event > 0) ShowRewardCard(Find("AllRoot/GoldProfit/BonusItemCard"), kGoldId, event, CardType::Item_HotTime);
    if (npc > 0) {
        // The adviser's bonus moves up to the first place when the event gives nothing.
        const char* place = event > 0 ? "AllRoot/GoldProfit/BonusItemCard2nd" : "AllRoot/GoldProfit/BonusItemCard";
        ShowRewardCard(Find(place), kGoldId, npc, CardType::Item_Bonus);
    }
    // The average is taken from the full amount, bonuses included: 1000 over 4 turns gives 250.
    gold.FillText("Income/NowProfit",
                  static_cast<float>(_response._getMoney) / static_cast<float>(_response._calcTurn));
}

void PopupReport::ShowDungeonGains() {
    OrderedMap<int, std::int64_t> totals;
    // The reference is deliberately not const, since sorting changes the stored list that the
    // dungeon tab draws later.
    for (auto& line : _response._dungeonList) {
        SortByGrade(line._itemList);
        // The same item from several dungeons becomes one card: 3 from one and 2 from another show
        // as 5.
        for (const auto& item : line._itemList) totals.GetOrAdd(item._designId) += ToInt32(item._count);
    }
    // The totals are kept by design id, so they are moved into a list that can be put in order of
    // grade.
    List<ItemReportTownPramOutPutData> summary;
    for (const auto& [designId, count] : totals) {
        ItemReportTownPramOutPutData line;
        line._designId = designId;
        line._count = count;
        summary.Add(line);
    }
    SortByGrade(summary);
    List<Shared<Item>> cards;
    for (const auto& line : summary) cards.Add(DisplayItem(line._designId, line._count));
    ShowItemCards(Find<Grid>("AllRoot/DungeonProfit/ItemList/Grid"), cards, CardType::Item_Report,
                  &DropToolTip(GetNode()));
    Show("AllRoot/DungeonProfit/NoGain", cards.empty());
    ScrollView& scroll = Find<ScrollView>("AllRoot/DungeonProfit/ItemList");
    scroll.ResetPosition();
    // Scrolling starts only with the 17th card.
    scroll.SetEnabled(cards.Count() > kGainsInView);
}

void PopupReport::ShowStanding() {
    const IncomeRankReportData& week = _response._IncomeRankReport;
    const View rank(Find("AllRoot/RankTxt"));
    rank.SetText("CountGoldLabel/GoldLabel", Format(Tables().String(kTextWeekIncome), week._profit));
    rank.SetText("GoldRankLabel/RankLabel", Format(Tables().String(kTextWeekRank), week._rank));
    rank.SetText("GoldRankLabel/ChangeLabel",
                 RankChange(week._rank, week._prevRank, kTextRankUp, kTextRankSame, kTextRankDown));
    List<Shared<Item>> rewards;
    // A rank without a reward row leaves the list empty, and the grid is then drawn with no cards.
    // Ids and amounts are two parallel lists, read with the same index.
    if (const auto row = Tables().getIncomeRankReward(week._rank)) {
        for (int i = 0; i < row->_rewardItem.Count(); ++i)
            rewards.Add(DisplayItem(row->_rewardItem[i], row->_rewardValue.Get(i)));
    }
    ShowItemCards(Find<Grid>("AllRoot/RankTxt/RewardLabel/Grid"), rewards, CardType::Item_Report,
                  &DropToolTip(GetNode()));
}

void PopupReport::ShowFacilities() {
    OrderedMap<int, int> profits;
    // The best profit sets the length of the bars. With 1000 the scale below becomes 1300, so the
    // best bar fills about 77 percent and a profit of 260 fills 20.
    int largest = 0;
    for (const auto& line : _response._facilityList) {
        profits.Set(line._index, line._profit);
        largest = std::max(largest, line._profit);
    }
    List<std::pair<int, int>> shown;
    for (const auto& [id, profit] : profits) {
        const auto facility = Tables().GetFacility(id);
        // Facilities without a design or of another type are dropped here, which is what lets the
        // row code below read the facility's name without a check.
        if (facility && facility->_type == DesignFacilityData::kProfitType) shown.Add({id, profit});
    }
    // The bars leave a margin above the best. A report in which nothing was earned gives each bar 0 / 0, no number,
    // which a bar shows as empty.
    const double scale = static_cast<double>(ToInt32(largest * 1.3));
    Grid& grid = Find<Grid>("VillageDetailRoot/ScrollView/Grid");
    const Node& prefab = Find("Prefab_ReportFacilityGraph");
    grid.Show(shown.Count(), prefab, [&](Node& row, int index) {
        const auto& [id, profit] = shown[index];
        const View view(row);
        view.SetText("Name", Tables().String(Tables().GetFacility(id)->_name));
        view.SetText("Point/Label", "0");
        view.SetValue("Graph", static_cast<float>(profit / scale));
        view.SetText("Graph/Label", Format("{0}", profit));
    });
    Show("VillageDetailRoot/Off", _response._facilityList.empty());
    ScrollView& scroll = Find<ScrollView>("VillageDetailRoot/ScrollView");
    scroll.ResetPosition();
    scroll.SetEnabled(_response._facilityList.Count() > kFacilitiesInView);
}

void PopupReport::ShowDungeons() {
    Grid& grid = Find<Grid>("DungeonDetailRoot/DungeonProfit/ScrollView/Grid");
    const Node& prefab = Find("Prefab_DungeonDetail");
    grid.Show(_response._dungeonList.Count(), prefab, [&](Node& row, int index) {
        const auto& line = _response._dungeonList[index];
        // An unknown dungeon keeps its row and its items, with an empty name.
        const auto dungeon = Tables().GetDungeon(line._data._dungeonId);
        View(row).SetText("DungeonName", dungeon ? Tables().String(dungeon->_name) : "");
        List<Shared<Item>> cards;
        for (const auto& item : line._itemList) cards.Add(DisplayItem(item._designId, item._count));
        ShowItemCards(row.Find<Grid>("ItemSet"), cards, CardType::Item_Report, &DropToolTip(GetNode()));
    });
    const bool any = !_response._dungeonList.empty();
    Show("DungeonDetailRoot/DungeonProfit/Label", any);
    Show("DungeonDetailRoot/DungeonProfit/Off", !any);
    ScrollView& scroll = Find<ScrollView>("DungeonDetailRoot/DungeonProfit/ScrollView");
    scroll.ResetPosition();
    // A single dungeon needs no scrolling; from the second on it is turned on.
    scroll.SetEnabled(_response._dungeonList.Count() > 1);
}

void PopupReport::ShowSpecialFacilities() {
    // Holds pointers into _response, so that list must not change while the rows are being drawn.
    List<const FacilitySpecialReportTownPramOutPutData*> shown;
    std::int64_t gold = 0;
    for (const auto& reward : _response._rewardFacilitySpecialList) {
        const auto held = Inventory::Instance().GetTownFacility(reward._facilityId);
        // Rewards of a facility that the town does not hold, or that has no design, are passed
        // over. The rows below depend on this when they read the facility's name.
        if (!held || held->_idx < 1 || !Tables().GetFacility(reward._facilityId)) continue;
        shown.Add(&reward);
        // Only rewards paid in gold count towards the union's progress; other rewards are shown
        // but not added.
        if (reward._rewardId == kGoldId) gold += reward._rewardCount;
    }
    Grid& grid = Find<Grid>("SpecialFacilityRoot/ScrollView/Grid");
    const Node& prefab = Find("Prefab_ReportSpecialFacilityItem");
    grid.Show(shown.Count(), prefab, [&](Node& row, int index) {
        const auto& reward = *shown[index];
        row.SetName(Format("{0}", reward._facilityId));
        View(row).SetText("Label", Tables().String(Tables().GetFacility(reward._facilityId)->_name));
        ShowRewardCard(row.Find("ItemCardPosition"), reward._rewardId, reward._rewardCount, CardType::Item_Normal);
    });
    Show("SpecialFacilityRoot/Off", _response._rewardFacilitySpecialList.empty());
    ScrollView& scroll = Find<ScrollView>("SpecialFacilityRoot/ScrollView");
    scroll.ResetPosition();
    scroll.SetEnabled(_response._rewardFacilitySpecialList.Count() > 1);
    // Filling this tab also sends progress to the union, with the gold summed above. Calling the
    // method again just to redraw would send the amount a second time.
    UnionManager::Instance().SendProgress(UnionManager::Condition::Get_Gold_FacilitySpecial, 0, gold, false);
}

void PopupReport::UpdateTab(eTab tab) {
    _tab = tab;
    // Goes through all the tabs, so one pass both opens the new one and closes the one before it.
    for (const auto& names : kReportTabs) {
        const bool isCurrent = names.tab == tab;
        Show(names.root, isCurrent);
        Show(Format("{0}/On", names.button), isCurrent);
        Show(Format("{0}/Off", names.button), !isCurrent);
    }
}

void PopupReport::UpdateNpc() {
    Node& position = Find("AllRoot/NpcPosition");
    // The old figure and its speech go first, so that the early returns below leave an empty place
    // and not a stale adviser.
    for (Node* child : position.Children()) child->Destroy();
    Hide("AllRoot/Saying");
    // The adviser comes from the town's present state and not from the report, so a call after a
    // change shows the new one.
    const auto npc = Tables().GetNpc(Inventory::Instance().GetTownState(false)->_curNpc);
    if (!npc) return;
    // One random script supplies skin, animation and words together, so they fit each other; a
    // further call may pick another.
    const auto script = Tables().GetNpcScriptRandom(npc->_scriptGroup);
    if (!script) return;
    ObjectRig& rig = ObjectRig::Create(position);
    rig.SetNpc(npc->_rigFolder, npc->_rigData, script->_skin, script->_animation,
               Handle<Widget>(&Find<Widget>("Background/Background2")));
    rig.SetRenderQValue(kAdvisorRenderQ);
    Show("AllRoot/Saying");
    SetText("AllRoot/Saying/Saying1/Saying", Tables().String(script->_script));
}

void PopupReport::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close" || name == "OK") return Close();
    if (name == "GoInvenBtn") return Popups().Show<PopupItemInfo>().InitPopup(false);
    const Node* parent = button.GetNode().Parent();
    // The pressed button may be a named one or sit inside a named holder, so both names are
    // compared from here on.
    const std::string parentName = parent ? parent->Name() : "";
    for (const auto& names : kReportTabs) {
        if (parentName == names.button || name == names.button) return UpdateTab(names.tab);
    }
    if (parentName == "TownDetails" || name == "TownDetails") return Popups().Show<PopupIncomeRanking>().InitPopup();
    if (parentName == "NpcSetting" || name == "NpcSetting") Popups().Show<PopupNpcSetting>().InitPopup();
}

// The percentage is measured against last week: 1200 after 1000 is a rise of 20, which gives
// change text 65559 and rating 65563.
WeeklyIncomeChange JudgeWeeklyIncome(std::int64_t profit, std::int64_t lastProfit) {
    WeeklyIncomeChange change;
    // With no profit last week there is nothing to divide by, so that case is handled like an
    // unchanged one and the percentage keeps its initial value.
    if (profit != lastProfit && lastProfit != 0) {
        change.percent = static_cast<double>(profit - lastProfit) / static_cast<double>(lastProfit) * 100;
        change.changeText = change.percent > 0 ? 65559 : 65561;
    } else {
        change.changeText = 65560;
    }
    const double x = change.percent;
    // The cast cuts towards zero and serves the falls only: -9.9 becomes -9 and gets the milder
    // rating 65566, while -10.5 becomes -10 and gets 65567.
    const std::int64_t whole = static_cast<std::int64_t>(x);
    if (x == 0) {
        change.ratingText = 65565;
    } else if (x > 0) {
        // A rise is compared with its fraction: 9.9 gives 65564, and exactly 10 already gives
        // 65563.
        change.ratingText = x < 10 ? 65564 : 65563;
    } else {
        change.ratingText = std::abs(whole) < 10 ? 65566 : 65567;
    }
    return change;
}

void PopupReportCalculate::InitPopup(const GetIncomeRankingReportParamOutput& reply) {
    // Kept beyond this method because the "OK" button hands them to the next popup. The leaders
    // are appended to their list, so this expects to run once per popup.
    _reportData = reply._reportData;
    _prevReportData = reply._prevReportData;
    for (const auto& top : reply._topRankList) _topRankList.Add(top);

    const View profit(Find("Info/Profit"));
    profit.SetText("CountIncome/Gold", Format(Tables().String(65555), _reportData._profit));
    profit.SetText("PastCountIncome/Gold", Format(Tables().String(65557), _prevReportData._profit));
    const WeeklyIncomeChange change = JudgeWeeklyIncome(_reportData._profit, _prevReportData._profit);
    // Text 65560, for no change, is shown as it stands; the other two take the percentage.
    profit.SetText("ChangeIncome/Change", change.changeText == 65560
                                              ? Tables().String(change.changeText)
                                              : Format(Tables().String(change.changeText), change.percent));
    SetText("Evaluation/Rating", Tables().String(change.ratingText));

    const View rank(Find("Info/Rank"));
    rank.SetText("WeekIncomeRank/Gold", Format(Tables().String(65571), _reportData._rank));
    rank.SetText("LastWeekIncomeRank/Gold", Format(Tables().String(65573), _prevReportData._rank));
    rank.SetText("RankChange/Rank", RankChange(_reportData._rank, _prevReportData._rank, 65575, 65576, 65577));

    // With _isRankReward set the grid is drawn empty; otherwise it shows the rewards from the
    // reply.
    ShowItemCards(Find<Grid>("Rank/Reward/Grid"), _reportData._isRankReward ? List<Shared<Item>>() : reply._rewardList,
                  CardType::Item_Normal);
}

void PopupReportCalculate::Message(Button& button) {
    if (button.Name() != "OK") return;
    // The board is filled before this popup closes, since it receives this popup's own members by
    // reference.
    Popups().Show<PopupReportCongratulation>().InitPopup(_reportData, _topRankList);
    Close();
}

void PopupReportCongratulation::InitPopup(const IncomeRankReportData& reportData,
                                          const List<IncomeTopRankData>& topRankList) {
    for (const auto& top : topRankList) _topRankList.Add(top);
    // In order of rank, so rank 1 is at index 0.
    const bool celebrated[] = {reportData._isCelebrate1, reportData._isCelebrate2, reportData._isCelebrate3};
    Node& places = Find("Rank");
    // All places are hidden first and only those with a leader come back: with two leaders the
    // third place stays hidden.
    for (Node* child : places.Children()) child->SetActive(false);
    for (const auto& top : _topRankList) {
        const GetIncomeRankingPramOutPutData& row = top._rankData;
        // Places are named by rank. A leader whose rank has no place on the board is skipped.
        Node* place = places.TryFind(Format("{0}", row._rank));
        if (!place) continue;
        place->SetActive(true);
        const View view(*place);
        // The range is tested before the array is read, so a rank outside 1 to 3 counts as not yet
        // celebrated and does not index past the three flags.
        const bool isCelebrated = row._rank >= 1 && row._rank <= 3 && celebrated[row._rank - 1];
        view.SetButtonEnabled("Btn", !isCelebrated);
        view.SetText("Label/gold", Format("{0:N0}", row._profit));
        // Title id 0 means no title. It gives an empty label, as does an id that the table does
        // not know.
        const auto title = row._titleId != 0 ? Tables().GetTitle(row._titleId) : nullptr;
        view.SetText("Label/title", title ? Tables().String(title->_name) : "");
        view.SetText("Label/name", row._userName);

        Node& figure = place->Find("RigPosition");
        // Clears the place before a new figure is put in it, so two never stand on top of each
        // other.
        for (Node* child : figure.Children()) child->Destroy();
        ObjectRig& rig = ObjectRig::Create(figure);
        const Handle<Widget> target(&place->Find<Widget>("Label/name"));
        // A leader whose hero has no design still gets a figure, the default one.
        if (const auto hero = Tables().GetDesignCharacter(top._leaderInfo._characterId))
            rig.Init(hero->_rigFolder, hero->_rigData, ObjectRig::Animation::idle, target);
        else
            rig.SetDefaultRig(target);
        rig.SetRenderQValue(kLeaderRenderQ);
        rig.SetScaleSquare(240);
    }
}

// Finds the place by its rank, as InitPopup does, and does nothing for a rank that is not on the
// board.
void PopupReportCongratulation::DisableCelebrateBtn(int rank) {
    if (Node* place = Find("Rank").TryFind(Format("{0}", rank))) View(*place).SetButtonEnabled("Btn", false);
}

void PopupReportCongratulation::Message(Button& button) {
    // Confirming only sends the request; this method does not close the popup itself.
    if (button.Name() == "OK") return SendRequest<WWWCloseIncomeRankingReport>(&button);
    if (button.Name() != "Btn") return;
    const Node* parent = button.GetNode().Parent();
    // The celebrate buttons share one name, so the rank is read from the place that holds the
    // pressed one. If that name is not a number, nothing is sent.
    const std::optional<int> place = parent ? TryParseInt(parent->Name()) : std::nullopt;
    if (place) SendRequest<WWWCelebrateIncomeRanking>([&](auto& input) { input._slot = *place; }, &button);
}
