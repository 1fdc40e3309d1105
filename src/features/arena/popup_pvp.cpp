/*
 * Runs the arena's main screen from the standing, party and event held in `GameData`. `InitPopup`
 * draws everything once and then sets `_init`, after which `OnUpdate` redraws the standing and
 * rewards periodically, while a separate routine keeps gold and tickets current. Buttons arrive in
 * `Message`, tab presses in `SelectTab`, and ranking pages come back through `CallBack`, which
 * uses a page counter in `Global` to tell a first page from a later one. Searching for a battle
 * passes through `AskToFightOn` and `onSearch`, where tickets and the automatic flag decide what
 * opens.
 */
#include "features/arena/popup_pvp.h"

#include "app/global.h"
#include "design/core/heroes/lord/design_honor.h"
#include "design/core/items/design_item.h"
#include "design/core/ranking/design_ranking_mode.h"
#include "design/core/ranking/design_ranking_reward.h"
#include "design/table_manager.h"
#include "features/arena/arena_endpoints.h"
#include "features/arena/arena_lists.h"
#include "features/arena/popup_pvp_auto.h"
#include "features/arena/popup_pvp_party_change.h"
#include "features/arena/popup_pvp_reward.h"
#include "features/arena/popup_pvp_searching.h"
#include "features/arena/pvp_ranking_list.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "model/character.h"
#include "model/monster.h"
#include "state/currency.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/cards/cards.h"
#include "ui/common/popup_buy_sell.h"
#include "ui/controls/gauges.h"
#include "ui/design_icons.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupPvp);

namespace {

using RewardType = RankingRewardType;

constexpr int kTextBattlesPlayed = 58007;
constexpr int kTextDaysToReward = 58008;
constexpr int kTextHoursToReward = 58009;
constexpr int kTextMinutesToReward = 58010;
constexpr int kTextReceive = 58011;
constexpr int kTextDaysLeft = 58013;
constexpr int kTextHoursLeft = 58014;
constexpr int kTextMinutesLeft = 58015;
constexpr int kTextRank = 58016;
constexpr int kTextStanding = 58017;
constexpr int kTextCalculating = 58021;
constexpr int kTextFightFirst = 58022;
constexpr int kTextToNextGrade = 58031;
constexpr int kTextFightOnAlone = 58485;
constexpr int kTextFewHeroes = 58510;
constexpr int kTextNewRecord = 53553;
/// The weekly play reward wants this many battles.
constexpr int kWeeklyBattles = 10;
constexpr int kPartySize = 5;
/// Searching the ranking around the player takes this many places to either side.
constexpr int kPlacesAround = 20;
constexpr float kTopInfoSeconds = 0.5f;
constexpr float kAutoRunDelay = 2;

/// The four reward panels, by the name of their group.
const OrderedMap<std::string, RewardType> kRewardGroups{{"WeeklyGrade", RewardType::weeklyGrade},
                                                        {"WeeklyRanking", RewardType::weeklyRank},
                                                        {"WeeklyPlay", RewardType::weeklyPlay},
                                                        {"DailyGrade", RewardType::dailyGrade}};

// The reverse of the map's own lookup: it walks the groups until one holds the type. A type
// outside the map gives an empty name.
std::string GroupOf(RewardType type) {
    for (const auto& [name, each] : kRewardGroups) {
        if (each == type) return name;
    }
    return {};
}

DateTime Now() { return Util::GetCurrentTime(); }

// Worked out afresh from the current season's end at each call, so a screen left open changes over
// at its next refresh, and a button press is judged by the moment it is made.
bool IsCalculating() { return Util::isRankCalcTime(GameData::Instance()._curPvpInfo->_endTime); }

/// The season's time left, by its largest whole unit.
std::string SeasonTimeText(TimeSpan left) {
    // Only the largest unit is shown and the rest is cut off: 1 day 5 hours reads as 1 day, and 90
    // minutes as 1 hour. From 59 seconds down to 1 the text is the one for under a minute; at zero
    // or past the end it is the calculating text.
    if (left.Days() >= 1) return Format(Tables().String(kTextDaysLeft), left.Days());
    if (left.Hours() >= 1) return Format(Tables().String(kTextHoursLeft), left.Hours());
    if (left.Minutes() >= 1) return Format(Tables().String(kTextMinutesLeft), left.Minutes());
    return Tables().String(left.TotalSeconds() >= 1 ? Texts::kUnderAMinute : kTextCalculating);
}

/// The time to a reward, by its largest whole unit; nothing under a minute.
std::optional<std::string> RewardTimeText(TimeSpan left) {
    if (left.Days() >= 1) return Format(Tables().String(kTextDaysToReward), left.Days());
    if (left.Hours() >= 1) return Format(Tables().String(kTextHoursToReward), left.Hours());
    if (left.Minutes() >= 1) return Format(Tables().String(kTextMinutesToReward), left.Minutes());
    return std::nullopt;
}

std::string PlaceText(int rank) {
    // Rank 0 stands for having no place, so it must not be formatted as a number.
    return rank != 0 ? Format(Tables().String(ArenaLists::kTextPlace), rank) : ArenaLists::UnrankedText();
}

std::string GradeName(const Shared<DesignRankingModeData>& grade) {
    return grade ? Tables().String(grade->_rankName) : std::string();
}

bool IsToday(DateTime time) {
    // Compares calendar days, not a span of 24 hours: a reward taken at 23:50 no longer counts as
    // today's at 00:10.
    const DateTime now = Now();
    return time.Year() == now.Year() && time.Month() == now.Month() && time.Day() == now.Day();
}

/// A defender as an item card shows it: the design, the grade and a hero's looks.
void ShowDefender(ItemCharacterCard& card, const Shared<BaseObject>& unit) {
    if (const auto hero = unit.As<Character>()) {
        card.setCard(DisplayHeroItem(hero->_designId, hero->_grade, hero->_enchantLevel), CardType::Item_Normal,
                     hero->_skinId, false, nullptr,
                     {hero->_honorVestiture0, hero->_honorVestiture1, hero->_honorVestiture2, hero->_honorVestiture3,
                      hero->_honorVestiture4, hero->_honorVestiture5});
    } else if (const auto monster = unit.As<Monster>()) {
        card.setCard(DisplayMonsterItem(monster->_designId, monster->_enchantLevel), CardType::Item_Normal);
    } else {
        // Anything that is neither hero nor monster is drawn as a card of item 0, so the slot
        // keeps its place in the row.
        card.setCard(DisplayItem(0), CardType::Item_Normal);
    }
}

}  // namespace

void PopupPvp::InitPopup() {
    GameData& account = GameData::Instance();
    // Comes first because it also finds `_autoPVPCheck`, which `onSearch` and `ChangeAutoPVP` use
    // without testing it.
    updatePvpInfo();
    updateRefreshTime();
    checkNewRecord(true);
    Show("RewardInfo");
    StartRoutine(updateTopInfo());
    account.ClearDesignPeriodEvent();
    // A run that was already started goes on when this screen is built again, without asking the
    // player a second time.
    if (account._isAutoPVPStart) StartAutoRun();

    for (const char* name : {"TabReward", "TabTopRank", "TabMyRack"}) _tabList.Set(name, Find(name));
    _selectedTab = Find("TabReward");
    _pvpRankingList = Find("TopRankInfo").Add<PvpRankingList>();
    _pvpMyRankingList = Find("MyRankInfo").Add<PvpRankingList>();
    // `CallBack` only fills this list anew, from one answer for a range of places; further pages
    // go to the other list.
    _pvpMyRankingList->_isLockMore = true;
    for (const auto& [name, tab] : _tabList) Button::RouteAll(*tab, this, &PopupPvp::SelectTab);
    for (const auto& [name, type] : kRewardGroups) {
        // A first text for each panel's button. `updateRewardItem` writes over it only when the
        // reward cannot be received and there is a waiting text, so without this the label could
        // keep whatever the layout holds.
        if (auto* group = TryFind("RewardInfo/" + name))
            View(*group).SetText("Button/Label", Format(Tables().String(kTextDaysToReward), 6));
    }
    updateRewardInfo();
    // Set last, since `OnUpdate` does nothing before it and so cannot refresh a screen that is
    // half set up.
    _init = true;
}

void PopupPvp::StartAutoRun() {
    // The delayed step belongs to the run's popup and not to this one, so
    // `PopupPvpAuto::CancelAuto` can drop it together with the other waiting steps.
    auto& run = Popups().Show<PopupPvpAuto>(PopupAnimation::None, false);
    run.InitPopup(PopupPvpAuto::Type::Normal);
    run.Delay(kAutoRunDelay, &PopupPvpAuto::GotoSearching);
}

Routine PopupPvp::updateTopInfo() {
    // The labels are looked up once, ahead of the endless loop, because `ShowTopInfo` uses the
    // handles directly. The loop draws before it waits, so the values appear at once and are then
    // at most about half a second behind.
    _moneyLabel = Find<Label>("Money/Count");
    _apLabel = Find<Label>("Ticket/Count");
    _timeLabel = Find<Label>("Ticket/Time");
    while (true) {
        ShowTopInfo();
        co_await Seconds(kTopInfoSeconds);
    }
}

void PopupPvp::ShowTopInfo() {
    const GameData& account = GameData::Instance();
    _moneyLabel->SetText(Format("{0:N0}", account._gold()));
    const int most = Tables().GameConfigInt("RANKING_MAXTICKET");
    const int tickets = account._pvpActionPoint();
    // Below the maximum the ticket count keeps the plain colour and the countdown to the next
    // ticket shows. With 3 of 5 only "/ 5" is coloured; with 5 of 5 the whole text is, and the
    // countdown is hidden.
    const bool isFilling = tickets < most;
    _apLabel->SetText(Format(isFilling ? "{0} [519BFFFF]/ {1}" : "[519BFFFF] {0} / {1}", tickets, most));
    _timeLabel->GetNode().SetActive(isFilling);
    if (isFilling) {
        const TimeSpan left = account._pvpActionPointRemainTime();
        _timeLabel->SetText(Format("{0:00}:{1:00}", left.Minutes(), left.Seconds()));
    }
}

void PopupPvp::OnUpdate() {
    if (!_init) return;
    _time += Time().delta;
    // Adds up frame times until they pass `_refreshTime`, then starts again from zero. The first
    // two calls redraw from the data already held; `updateRefreshTime` may ask the server for
    // newer data, which a later redraw shows.
    if (_time <= _refreshTime) return;
    updatePvpInfo();
    updateRewardInfo();
    updateRefreshTime();
    _time = 0;
}

// Redraws the standing from `GameData` without asking the server for anything. It may be called
// any number of times, but the current season, the event and the party are read without a test and
// must exist by then.
void PopupPvp::updatePvpInfo() {
    const GameData& account = GameData::Instance();
    const PvpInfo& cur = *account._curPvpInfo;
    const auto grade = Tables().getRankByPoint(cur._rankPoint);
    const auto next = Tables().getAfterRankByPoint(cur._rankPoint);
    // The slider shows the way from the current grade's threshold to the next one's. With
    // thresholds of 1100 and 1200, 1150 points give 50 / 100 = 0.5. Without a next grade, or
    // without a grade at all, the slider is full and the label gives the grade's name and the
    // points instead.
    if (next && grade) {
        SetText("PvpInfo/TopInfo/Label",
                Format(Tables().String(kTextToNextGrade), cur._rankPoint, next->_rankAccumulatePoint));
        const float span = static_cast<float>(next->_rankAccumulatePoint - grade->_rankAccumulatePoint);
        // Two grades with the same threshold would make the span 0; the slider is then full rather
        // than the result of a division by zero.
        SetValue("PvpInfo/TopInfo/Slider",
                 span > 0 ? static_cast<float>(cur._rankPoint - grade->_rankAccumulatePoint) / span : 1);
    } else {
        SetValue("PvpInfo/TopInfo/Slider", 1);
        SetText("PvpInfo/TopInfo/Label", Format("{0} ({1})", GradeName(grade), cur._rankPoint));
    }
    const bool isCalculating = IsCalculating();
    SetText("PvpInfo/TopInfo/GraphLabel",
            isCalculating ? Tables().String(kTextCalculating) : SeasonTimeText(cur._endTime - Now()));
    Show("PvpInfo/BottomInfo", !isCalculating);
    Show("PvpInfo/HoldRanking", isCalculating);
    SetText("PvpInfo/BottomInfo/RankingLabel",
            cur._rank != 0 ? Format(Tables().String(kTextRank), cur._rank) : ArenaLists::UnrankedText());
    SetText("PvpInfo/BottomInfo/GradeLabel", GradeName(grade));
    // The floor applies to this label only: a player with 940 points reads 1000 here, while the
    // label above the slider gives 940.
    SetText("PvpInfo/BottomInfo/HistoryLabel",
            Format(Tables().String(kTextStanding), std::max(ArenaLists::kFloorPoints, cur._rankPoint), cur._winCount,
                   cur._loseCount, cur._drawCount));
    Show("PvpInfo/BottomInfo/Warning", cur._degradeLoseCount != 0);
    if (const auto honor = Tables().GetDesignHonorByPoint(account._honorPoint()))
        AddGradeIcon(*honor, Find<Sprite>("PvpInfo/Mark"));
    _autoPVPCheck = Find("PvpInfo/BottomInfo/AutoPVP/CheckOn");
    _autoPVPCheck->SetActive(account._isAutoPVP);
    if (Node* countdown = TryFind("EventDday")) {
        const EventPvp& event = *account._eventPvp;
        countdown->SetActive(event.IsActive());
        if (event.IsActive()) {
            Node& day = countdown->Find("Image_Event/Day");
            UpdateRemainTimeLabel::Add(day, event._endTime, UpdateRemainTimeLabel::LanguageType::Days);
        }
    }
    updateDefenceList();
}

void PopupPvp::updateRewardInfo() {
    const Shared<PvpInfo>& prev = GameData::Instance()._prevPvpInfo;
    // Last season's reward is due only if the player had a place in it and has not taken it yet.
    // The two flags are separate, so one panel can still offer last season's reward while the
    // other already shows the current season.
    const bool isGradeDue = prev && prev->_rank != 0 && !prev->_isWeeklyGradeReward;
    const bool isRankingDue = prev && prev->_rank != 0 && !prev->_isWeeklyRankingReward;
    updateRewardItem(RewardType::weeklyGrade, isGradeDue);
    updateRewardItem(RewardType::weeklyRank, isRankingDue);
    // The play and daily rewards are always judged by the current season.
    updateRewardItem(RewardType::weeklyPlay, false);
    updateRewardItem(RewardType::dailyGrade, false);
}

// Draws one reward panel: which season it speaks of, what the reward is, and whether its button
// receives or explains the wait. `isPrevWeek` picks the season and, for the two weekly standing
// rewards, is also what makes them receivable, so pass true only when the reward is due. A missing
// panel or season leaves everything as it was.
void PopupPvp::updateRewardItem(RewardType type, bool isPrevWeek) {
    const GameData& account = GameData::Instance();
    Node* found = TryFind("RewardInfo/" + GroupOf(type));
    const Shared<PvpInfo>& held = isPrevWeek ? account._prevPvpInfo : account._curPvpInfo;
    if (!found || !held) return;
    View group(*found);
    const PvpInfo& season = *held;
    const int play = season._attackCount;
    const auto grade = Tables().getRankByPoint(season._rankPoint);

    Shared<DesignRankingRewardData> reward;
    bool canReceive = false;
    // The usual reason to wait is the end of the season; the cases below replace it where
    // something else holds the reward back.
    std::optional<std::string> waiting = RewardTimeText(season._endTime - Now());
    switch (type) {
    case RewardType::weeklyGrade:
        reward = Tables().getWeeklyGradeReward(season._rankPoint);
        group.SetText("RankingLabel", GradeName(grade));
        canReceive = isPrevWeek;
        break;
    case RewardType::weeklyRank:
        reward = Tables().getWeeklyRankReward(season._rank, season._rankTotalCount);
        group.SetText("RankingLabel", PlaceText(season._rank));
        canReceive = isPrevWeek;
        break;
    case RewardType::weeklyPlay:
        reward = Tables().getWeeklyPlayReward(play);
        group.SetText("RankingLabel", Format(Tables().String(kTextBattlesPlayed), play, kWeeklyBattles));
        // With 7 battles the reward is closed and the button tells the player to fight; with 10 it
        // opens. Once it has been taken, the text goes back to the time left in the season.
        canReceive = play >= kWeeklyBattles && !season._isWeeklyPlayReward;
        if (play < kWeeklyBattles) waiting = Tables().String(kTextFightFirst);
        break;
    case RewardType::dailyGrade: {
        reward = Tables().getDailyGradeReward(season._rankPoint);
        group.SetText("RankingLabel", GradeName(grade));
        const bool isReceived = IsToday(season._dailyGradeRewardTime);
        // One battle in the season is enough, and the reward can be taken once per calendar day.
        // After that the button counts to midnight: at 21:30 it reads 2 hours. Without a battle it
        // tells the player to fight first.
        canReceive = play >= 1 && !isReceived;
        waiting = isReceived ? RewardTimeText(Now().Date().AddDays(1) - Now()) : Tables().String(kTextFightFirst);
        break;
    }
    default: return;
    }
    // Must follow the switch, because it overrides what each case decided: while the ranking is
    // calculated no reward can be received, not even one due from last season.
    if (IsCalculating()) {
        canReceive = false;
        waiting = Tables().String(kTextCalculating);
    }
    group.Show("RecvButton", canReceive);
    group.Show("Button", !canReceive);
    if (canReceive) group.SetText("RecvButton/Label", Tables().String(kTextReceive));
    // With under a minute left there may be no waiting text, and the label then keeps the one it
    // had.
    if (!canReceive && waiting) group.SetText("Button/Label", *waiting);
    updateItemList(group.GetNode().Find("ItemList/Grid"), reward.Get(), type);
}

void PopupPvp::updateItemList(Node& grid, const DesignRankingRewardData* reward, RewardType type) {
    // The grid is filled again at each refresh, so the old cards go first or they would pile up.
    // Without a reward the grid stays empty.
    grid.DestroyChildren();
    if (reward) {
        ArenaLists::AddRewardCards(grid, reward->_rewardItem, reward->_rewardValue, false);
        const EventPvp& event = *GameData::Instance()._eventPvp;
        // The event adds its own cards to the daily reward alone, after the regular ones and only
        // while it is active.
        if (type == RewardType::dailyGrade && event.IsActive())
            ArenaLists::AddRewardCards(grid, event._dailyRewardTypeList, event._dailyRewardValueList, true);
    }
    grid.Get<Grid>().Reposition();
}

void PopupPvp::updateDefenceList() {
    const GameData& account = GameData::Instance();
    const Inventory& inventory = Inventory::Instance();
    const PvpParty& party = *account._pvpParty;
    List<Shared<BaseObject>> defenders;
    for (const std::int64_t idx : {party._characterIdx1, party._characterIdx2, party._characterIdx3,
                                   party._characterIdx4, party._characterIdx5}) {
        // An id that finds no hero in the inventory is skipped, so the defenders close up instead
        // of leaving a gap in the middle.
        if (auto hero = inventory.GetCharacterData(idx)) defenders.Add(hero);
    }
    if (auto monster = inventory.GetMonsterData(party._monsterIdx1)) defenders.Add(monster);
    // Sorting has to come before the slots are dealt. Up to six units can be found for five slots,
    // and since heroes go first, a monster is shown only when fewer than five heroes were found.
    defenders.Sort(&PopupPvp::SortByAvgStatA);

    Node& grid = Find("PvpInfo/DefenseParty/Grid");
    grid.DestroyChildren();
    // Runs over the slots and not over the defenders, so that a short party still gets a full row,
    // and each card opens the party screen.
    for (int slot = 0; slot < kPartySize; ++slot) {
        auto& card = AddCard<ItemCharacterCard>(grid);
        card.GetNode().SetName(std::to_string(slot));
        ShowDefender(card, defenders.Get(slot));
        Button::RouteAll(card.GetNode(), this, &PopupPvp::GoPartyChange);
    }
    grid.Get<Grid>().Reposition();
}

bool PopupPvp::SortByAvgStatA(const Shared<BaseObject>& a, const Shared<BaseObject>& b) {
    const auto* heroA = dynamic_cast<const Character*>(a.Get());
    const auto* heroB = dynamic_cast<const Character*>(b.Get());
    // Decides only when exactly one of the two is a hero; two heroes or two monsters go on to the
    // strength.
    if ((heroA != nullptr) != (heroB != nullptr)) return heroA != nullptr;
    const auto statOf = [](const BaseObject& unit) {
        const auto* alive = dynamic_cast<const AliveObject*>(&unit);
        return alive ? alive->getAvgStatA() : 0;
    };
    const std::int64_t statA = statOf(*a), statB = statOf(*b);
    if (statA != statB) return statA > statB;
    // The higher design id breaks a tie. Two equal units give false both ways round, as a sort
    // requires. Both references are followed without a test, so the list must not hold empty ones.
    return a->_designId > b->_designId;
}

void PopupPvp::checkNewRecord(bool isInstanceMsg) {
    const PvpInfo& season = *GameData::Instance()._curPvpInfo;
    // There is news when the last record's index is above the one already noted, for example 44
    // against 41. The flag passed in governs only the message; the mark on the button is set
    // either way.
    const bool isNew = season._updateRecordIdx < season._lastRecordIdx;
    if (isNew && isInstanceMsg) ToastCenter(kTextNewRecord);
    Show("PvpInfo/RecordButton/New", isNew);
}

void PopupPvp::updateRefreshTime() {
    GameData& account = GameData::Instance();
    // Called often, but sends a request only when the season's end and the time of the last fetch
    // call for one.
    if (!Util::isRefreshRankTime(account._curPvpInfo->_endTime, account._getPvpRankTime)) return;
    SendRequest<WWWGetPvpMyRank>([](auto& input) { input._type = GetPvpMyRankParamInput::eType::all; });
}

void PopupPvp::SelectTab(Button& btn) {
    Node* tab = btn.GetNode().Parent();
    // The pressed button sits directly under its tab, whose name is the key. A button with another
    // parent is ignored.
    if (!tab || !_tabList.Contains(tab->Name())) return;
    // The old tab is switched off before the new one is switched on, so pressing the tab that is
    // already selected leaves it on.
    if (_selectedTab) {
        View(*_selectedTab).Show("Off");
        View(*_selectedTab).Hide("On");
    }
    View(*tab).Show("On");
    View(*tab).Hide("Off");
    _selectedTab = *tab;
    for (const char* page : {"RewardInfo", "TopRankInfo", "MyRankInfo"}) Hide(page);

    const std::string& name = tab->Name();
    if (name == "TabReward") {
        updateRewardInfo();
        Show("RewardInfo");
    } else if (name == "TabTopRank") {
        // Asked for only while the list is empty, so coming back to the tab keeps the pages
        // already loaded. The counter goes to 0 first, which makes `CallBack` treat the answer as
        // the first page.
        if (_pvpRankingList->isEmpty()) {
            Global::Instance()._loadedPageNumberPvp = 0;
            auto& www = WebConnector::Instance().Add<WWWGetPvpRank2>(&btn);
            www.Req();
        }
        Show("TopRankInfo");
    } else if (name == "TabMyRack") {
        if (_pvpMyRankingList->isEmpty()) {
            const int rank = GameData::Instance()._curPvpInfo->_rank;
            auto& www = WebConnector::Instance().Add<WWWGetPvpRank2>(&btn);
            // Place 50 asks for 30 to 70. Near the top the start is held at 0: place 7 asks for 0
            // to 27, and a player without a place for 0 to 20.
            www._inputParam._startRank = std::max(0, rank - kPlacesAround);
            www._inputParam._endRank = rank + kPlacesAround;
            www._inputParam._isMyRank = true;
            www.Req();
        }
        Show("MyRankInfo");
    }
}

void PopupPvp::CallBack(const GetPvpRank2ParamOutput& answer) {
    // The answer around the player's place returns early, so that it does not move the page
    // counter of the full ranking.
    if (answer._isMyRank) {
        _pvpMyRankingList->Init(answer._listData, answer._startRank);
        _pvpMyRankingList->MoveMyRank();
        return;
    }
    int& page = Global::Instance()._loadedPageNumberPvp;
    // Page 0 builds the list and later pages are handed to it as continuations. The counter goes
    // up only after that test, so the first answer sees 0 and the second sees 1.
    if (page != 0) {
        _pvpRankingList->recvEnd(answer._listData);
    } else {
        _pvpRankingList->Init(answer._listData, 0);
    }
    ++page;
}

void PopupPvp::GoPartyChange(Button& btn) { Popups().Show<PopupPvpPartyChange>().InitPopup(); }

void PopupPvp::Message(Button& button) {
    const std::string& name = button.Name();
    // While the ranking is calculated, only these three buttons are turned down with a message;
    // closing, changing the party and searching still work.
    const bool isRefused =
        IsCalculating() && (name == "RankingButton" || name == "RecordButton" || name == "RecvButton");
    if (isRefused) return ToastCenter(kTextCalculating);
    if (name == "Close") {
        // Ends the run, but its popup and whatever step it waits on are left as they are.
        GameData::Instance().ResetAutoPVP();
        Close();
    } else if (name == "RankingButton") {
        Global::Instance()._loadedPageNumberPvp = 0;
        SendRequest<WWWGetPvpRank>(&button);
    } else if (name == "RecordButton") {
        Global::Instance()._loadedPageNumberPvpRecord = 0;
        SendRequest<WWWGetPvpRecord>(&button);
    } else if (name == "GradeButton") {
        Popups().Show(PopupType::PvpGradeInfo);
    } else if (name == "Ready") {
        AskToFightOn(button);
    } else if (name == "InfoButton") {
        const Node* group = button.GetNode().Parent();
        // The button's group names the reward, as in `ReceiveReward`; a group outside the map
        // opens nothing.
        if (group && kRewardGroups.Contains(group->Name()))
            Popups().Show<PopupPvpReward>().InitPopup(kRewardGroups.Get(group->Name()));
    } else if (name == "RecvButton") {
        ReceiveReward(button);
    } else if (name == "PartyChange") {
        Popups().Show<PopupPvpPartyChange>().InitPopup();
    } else if (name == "AutoPVP") {
        ChangeAutoPVP();
    } else if (name == "RewardBtn") {
        Popups().Show<PopupPVPRewrdWinLose>().InitPopup();
    }
}

void PopupPvp::AskToFightOn(Button&) {
    // Counts the heroes the player owns, not the defending party. Five or more go straight to the
    // search; with 3, the question names the 3 and the search starts only if the player agrees.
    const int heroes = Inventory::Instance().getCharacterList(Inventory::CharacterListSort::Attack).Count();
    if (heroes > 4) return onSearch();
    MsgBox::Ask(Format(Tables().String(kTextFewHeroes), heroes), WhileAlive([this] { onSearch(); }));
}

void PopupPvp::ReceiveReward(Button& button) {
    const Node* group = button.GetNode().Parent();
    if (!group || !kRewardGroups.Contains(group->Name())) return;
    const GameData& account = GameData::Instance();
    // Checked before the request is sent: with full storage the player sees the item count and the
    // limit, and the reward stays where it is.
    if (account.isItemFull(0)) {
        return ToastCenter(Format(Tables().String(Texts::kStorageCount), Inventory::Instance().GetItemCount(),
                                  account._itemStorageMax));
    }
    WWWGetPvpReward::Send(kRewardGroups.Get(group->Name()), &button);
}

// Chooses one of three ways on. With a ticket and the automatic flag off, a single search opens;
// with a ticket and the flag on, the player is asked before a run starts; without a ticket, a
// match is offered for gold.
void PopupPvp::onSearch() {
    GameData& account = GameData::Instance();
    if (account._pvpActionPoint() > 0 && !account._isAutoPVP) {
        Popups().Show<PopupPvpSearching>().InitPopup(PopupPvpReady::eMatchType::pvp, PvpMatchingInput::eConsumeType::ap,
                                                     0, 0);
        return;
    }
    if (account._pvpActionPoint() > 0) {
        MsgBox::Ask(kTextFightOnAlone, WhileAlive([this] {
                        // Marks the run as started in `GameData`, which outlives this popup;
                        // `InitPopup` reads the flag to carry on after a battle.
                        GameData::Instance()._isAutoPVPStart = true;
                        StartAutoRun();
                    }),
                    WhileAlive([this] {
                        GameData::Instance().ResetAutoPVP();
                        _autoPVPCheck->SetActive(false);
                    }));
        return;
    }
    // An automatic run needs tickets, so it is ended here, without a summary, before the gold
    // offer appears.
    PopupPvpAuto::CancelAuto(false);
    _autoPVPCheck->SetActive(false);
    const auto grade = Tables().getRankByPoint(account._curPvpInfo->_rankPoint);
    // The price comes from the player's grade and is 0 when no grade matches the points.
    Popups().Show<PopupBuySell>().InitPopup(PopupBuySell::eType::goldMatching, grade ? grade->_goldPlayPrice : 0,
                                            CurrencyId::kGold);
}

void PopupPvp::ChangeAutoPVP() {
    GameData& account = GameData::Instance();
    // Only flips the setting and its mark. No run starts here; that waits for `onSearch` and the
    // player's agreement.
    account._isAutoPVP = !account._isAutoPVP;
    _autoPVPCheck->SetActive(account._isAutoPVP);
}
