/*
 * Gathers dated content from managers and design tables into one list and draws it as a calendar
 * with a row per item and a column per day. InitPopup makes the filter boxes and sends two
 * requests; once both are answered, SetEventData fills _eventList and UpdateUI draws it. A filter
 * button changes _checkState or one of the two year flags and goes through UpdateCheckBoxUI, which
 * redraws from the list without asking the server again. InitBoxes has to run first, since the
 * drawing copies the templates it finds.
 */
#include "features/events/popup_event_scheduler.h"

#include "design/core/collections/design_collection.h"
#include "design/core/collections/design_collection_group.h"
#include "design/core/events/design_period_event.h"
#include "design/core/items/design_randombox_event.h"
#include "design/core/missions/design_mission.h"
#include "design/core/monsters/design_monster_event.h"
#include "design/core/shop/design_shop.h"
#include "design/feature/guild/design_guild_boss_event.h"
#include "design/feature/modes/design_dimension_event.h"
#include "design/feature/modes/design_event_cube.h"
#include "design/feature/modes/design_fragment_event.h"
#include "design/feature/modes/design_library.h"
#include "design/feature/town/design_production_category.h"
#include "design/table_manager.h"
#include "features/events/event_buff_manager.h"
#include "features/events/event_manager.h"
#include "features/gacha/gacha_endpoints.h"
#include "features/gacha/gacha_manager.h"
#include "foundation/util.h"
#include "protocol/events/event_buff.h"
#include "state/game_data.h"
#include "state/records/arena.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupEventScheduler);

namespace {

using EventType = PopupEventScheduler::EventType;
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kYellow{1, 235 / 255.0f, 4 / 255.0f, 1};
// A term over this many days counts as long. Ten calendar years already do: 1 January 2015 to 1
// January 2025 is 3653 days.
constexpr int kLongestTermDays = 3650;
// An end on or after 1 January of this year is taken as endless.
constexpr int kEndlessYear = 2100;

bool IsSameDate(DateTime a, DateTime b) { return a.Date() == b.Date(); }

// Maps an event's type to its filter kind. A type without a box of its own becomes All, so
// Selected lets it through only while the All box is on.
EventType ScheduledKindOf(EventList::eventType type) {
    using Kind = EventList::eventType;
    switch (type) {
    case Kind::login: return EventType::EventListLogin;
    case Kind::honor: return EventType::EventListHonor;
    case Kind::access: return EventType::EventListAccess;
    case Kind::accessKeep: return EventType::EventListAccessKeep;
    case Kind::Banner: return EventType::EventListBanner;
    default: return EventType::All;
    }
}

}  // namespace

void PopupEventScheduler::InitPopup() {
    InitBoxes();
    // Matches the number of requests below and is set before either is sent, so that AckCallBack
    // counts down from the right value.
    count = 2;
    for (auto* www : {static_cast<WWWData*>(&WebConnector::Instance().Add<WWWGetGachaList>()),
                      static_cast<WWWData*>(&WebConnector::Instance().Add<WWWGetItemGachaList>())}) {
        www->_callBack = WhileAlive([this](WWWData& answered) { AckCallBack(answered); });
        www->Req();
    }
}

void PopupEventScheduler::InitBoxes() {
    _prefabItemDay = &Find("Prefab_EventScheduler_Day");
    _prefabItem = &Find("Prefab_EventScheduler_Item");
    _prefabTab = &Find("Prefab_EventScheduler_Tab");
    _prefabGridCol = &Find("Prefab_EventScheduler_GridCol");
    _prefabCheckBox = &Find("Prefab_EventScheduler_CheckBox");
    for (Node* prefab :
         {_prefabItemDay.Get(), _prefabItem.Get(), _prefabTab.Get(), _prefabGridCol.Get(), _prefabCheckBox.Get()}) {
        prefab->SetActive(false);
    }
    Node& grid = Find("CheckBoxGrid");
    for (int kind = 0; kind < static_cast<int>(EventType::size); ++kind) {
        Node& box = Instantiate(*_prefabCheckBox, &grid);
        // The box's name is its kind's number, which BtnCheckBox and UpdateCheckBoxUI parse back;
        // renaming a box cuts it off from its filter.
        box.SetName(ToString(kind));
        Label& label = View(box).SetText("Label", EnumName(static_cast<EventType>(kind)));
        label.SetColor(IsSpecificType(static_cast<EventType>(kind)) ? kRed : kWhite);
        box.Get<Button>().onClick.Set(this, &PopupEventScheduler::BtnCheckBox);
    }
    Find<Button>("filter_2100Year").onClick.Set(this, &PopupEventScheduler::BtnYearCheckBox);
    Find<Button>("filter_10TermYear").onClick.Set(this, &PopupEventScheduler::BtnYearTermCheckBox);
    grid.Get<Grid>().Reposition();
    // Every state starts false, so this toggle of All turns the ordinary kinds on. It comes last
    // because it also updates the boxes made above.
    OnCheckBox(EventType::All);
}

void PopupEventScheduler::BtnCheckBox(Button& button) {
    const auto kind = TryParseInt(button.Name());
    if (kind && *kind >= 0 && *kind < static_cast<int>(EventType::size)) OnCheckBox(static_cast<EventType>(*kind));
}

void PopupEventScheduler::BtnYearCheckBox(Button&) {
    _yearFilter = !_yearFilter;
    UpdateCheckBoxUI();
}

void PopupEventScheduler::BtnYearTermCheckBox(Button&) {
    _yearTermFilter = !_yearTermFilter;
    UpdateCheckBoxUI();
}

// Applies one of three rules. All flips every kind together, but leaves the two specific kinds
// off. A specific kind stands alone: it clears the others, and a second press leaves nothing on.
// An ordinary kind flips only itself and puts the specific kinds off, so the two sorts are not
// shown mixed.
void PopupEventScheduler::OnCheckBox(EventType type) {
    if (type == EventType::All) {
        const bool isOn = !State(EventType::All);
        for (auto& state : _checkState) state = isOn;
        State(EventType::DesignCollection) = State(EventType::DesignShop) = false;
    } else if (IsSpecificType(type)) {
        // Read before the loop clears it; otherwise a second press could never turn the kind off.
        const bool isOn = !State(type);
        for (auto& state : _checkState) state = false;
        State(type) = isOn;
    } else {
        State(EventType::DesignCollection) = State(EventType::DesignShop) = false;
        State(type) = !State(type);
    }
    UpdateCheckBoxUI();
}

void PopupEventScheduler::UpdateCheckBoxUI() {
    // Nothing is drawn before the popup has found its parts.
    if (!_prefabCheckBox) return;
    for (Node* box : Find("CheckBoxGrid").Children()) {
        if (const auto kind = TryParseInt(box->Name()); kind && *kind < static_cast<int>(EventType::size)) {
            View(*box).Show("CheckBackground/On", _checkState[*kind]);
        }
    }
    Show("filter_2100Year/CheckBackground/On", _yearFilter);
    Show("filter_10TermYear/CheckBackground/On", _yearTermFilter);
    UpdateUI();
}

void PopupEventScheduler::AckCallBack(WWWData&) {
    // With count at 2, the first answer leaves 1 and returns; the second leaves 0 and builds the
    // list.
    if (--count > 0) return;
    SetEventData();
    UpdateUI();
}

void PopupEventScheduler::SetEventData() {
    _eventList.clear();
    const auto add = [&](EventType type, std::string name, DateTime start, DateTime end) {
        _eventList.Add({type, std::move(name), "", start, end});
    };
    const auto text = [](int id) { return Tables().String(id); };
    for (const auto& gacha : GachaManager::Instance().GetGachaList()) {
        add(EventType::Gacha, gacha->_name, ParseServerTime(gacha->_strStartTime), ParseServerTime(gacha->_strEndTime));
    }
    for (const auto& event : EventManager::Instance().GetEventList()) {
        add(ScheduledKindOf(event->_eventType), event->_tabName, event->_eventStartTime(), event->_eventEndTime());
    }
    for (const auto& group : EventBuffs().GetClientBuffGroupList(false)) {
        add(EventType::EventBuff, group->_name, group->_startTime(), group->_endTime());
    }
    if (const auto& pvp = GameData::Instance()._eventPvp) {
        add(EventType::EventPvp, "랭킹전 이벤트", pvp->_startTime, pvp->_endTime);
    }
    for (const auto& row : TableManager::Get<DesignPeriodEvent>()._rows) {
        add(EventType::DesignPeriodEvent, "신강림", row->_startDate, row->_endDate);
    }
    for (const auto& row : TableManager::Get<DesignGuildBossEvent>()._rows) {
        add(EventType::DesignGuildBossEvent, "길드보스 이벤트", row->_startTime, row->_endTime);
    }
    for (const auto& row : TableManager::Get<DesignEventCube>()._rows) {
        add(EventType::DesignEventCube, text(row->_name), row->_startDate, row->_endDate);
    }
    for (const auto& row : TableManager::Get<DesignMonsterEvent>()._rows) {
        add(EventType::DesignMonsterEvent, "몬스터 이벤트", row->_startDate, row->_endDate);
    }
    for (const auto& row : TableManager::Get<DesignFragmentEvent>()._rows) {
        add(EventType::DesginFragmentEvent, text(row->_name), row->GetStartDate(), row->GetEndDate());
    }
    for (const auto& row : TableManager::Get<DesignDimensionEvent>()._rows) {
        add(EventType::DesignDimensionEvent, text(row->_subName), row->GetStartDate(), row->GetEndDate());
    }
    for (const auto& row : TableManager::Get<DesignLibrary>()._rows) {
        add(EventType::DesignLIbrary, text(row->_bookName), row->_startDate, row->_endDate);
    }
    for (const auto& row : TableManager::Get<DesignProductionCategory>()._rows) {
        add(EventType::DesignProductionCategory, text(row->_name), row->_startDate, row->_endDate);
    }
    const auto& groups = TableManager::Get<DesignCollectionGroup>();
    const auto addCollections = [&](EventType type, const auto& collections) {
        for (const auto& row : collections) {
            // A collection's dates are taken from its group, and a row whose group is not found is
            // left out.
            const auto group = groups._dicCollectionGroup.Get(row->_collectionGruopId);
            if (group) add(type, text(row->_name), group->_startTime, group->_endTime);
        }
    };
    constexpr int kTimedGroup = 3;
    // The timed group's collections get an ordinary kind, while the full table goes under the
    // specific kind DesignCollection, so a collection can be in the list twice under different
    // kinds.
    addCollections(EventType::EventCollection, groups.GetCollectionsWithTime(kTimedGroup));
    addCollections(EventType::DesignCollection, TableManager::Get<DesignCollection>()._rows);
    for (const auto& row : TableManager::Get<DesignShop>()._rows) {
        add(EventType::DesignShop, text(row->_name), row->_startTime, row->_endTime);
    }
    for (const auto& row : TableManager::Get<DesignMission>()._rows) {
        add(EventType::DesignMIssion, text(row->_name), row->_startTime, row->_endTime);
    }
    for (const auto& row : TableManager::Get<DesignRandomboxEvent>()._rows) {
        add(EventType::DesignRandomBoxEvent, Format("랜덤박스이벤트(ID:{0})", row->_id), row->_startDate,
            row->_endDate);
    }
}

// Works on copies, so _eventList stays as gathered and each filter change starts from the full
// list.
List<PopupEventScheduler::EventData> PopupEventScheduler::Selected(DateTime today) const {
    const DateTime endless(kEndlessYear, 1, 1);
    List<EventData> selected;
    for (const auto& item : _eventList) {
        if (!_checkState[static_cast<int>(item.type)]) continue;
        // The two year flags let items in rather than keep them out: when off, _yearFilter hides
        // ends from 2100 on, and _yearTermFilter hides long terms.
        if (!_yearFilter && item.endTime >= endless) continue;
        if (!_yearTermFilter && (item.endTime - item.startTime).TotalDays() > kLongestTermDays) continue;
        // UpdateUI passes midnight as today, so an item that ended at 09:00 this morning is still
        // shown, while one that ended yesterday or at this very midnight is not.
        if (item.endTime <= today) continue;
        EventData shown = item;
        shown.exportEventName = Format("[{0}]:[{1}]", EnumName(item.type), item.eventName);
        selected.Add(std::move(shown));
    }
    return selected;
}

// Walks the days in order, with isRunning carried from one day to the next. For 3 March 10:00 to 5
// March 12:00, the 3rd gets isStart, the 4th isIng and the 5th isEnd; other days get nothing. A
// start and an end on one day set both marks in the same cell.
List<PopupEventScheduler::DayMarks> PopupEventScheduler::MarksOf(const EventData& item, DateTime firstDay, int days) {
    List<DayMarks> marks;
    bool isRunning = false;
    for (int j = 0; j < days; ++j) {
        const DateTime day = firstDay.AddDays(j);
        DayMarks mark;
        // Catches an item that began before the first day, for which no start cell sets isRunning.
        if (!IsSameDate(day, item.startTime) && item.startTime < day && item.endTime > day) isRunning = true;
        mark.isIng = isRunning;
        if (IsSameDate(day, item.startTime)) {
            mark.isIng = false;
            mark.isStart = true;
            isRunning = true;
        }
        if (IsSameDate(day, item.endTime)) {
            // The running test above has set isIng for this day too; the end mark replaces it, and
            // the days after go on as not running.
            mark.isIng = false;
            mark.isEnd = true;
            isRunning = false;
        }
        marks.Add(mark);
    }
    return marks;
}

void PopupEventScheduler::UpdateUI() {
    Node& calendar = Find("ScrollView/Grid");
    Node& names = Find("TabScrollView/Grid");
    Node& header = Find("DayScrollView/Grid");
    for (Node* grid : {&calendar, &names, &header}) grid->DestroyChildren();
    const DateTime today = Util::GetCurrentTime().Date();
    // Going back seven days puts today in cell 7, which FillRow has as kTodayCell; the two must
    // change together.
    const DateTime firstDay = today.AddDays(-7);
    constexpr int kDays = viewDays + 1;

    List<EventData> selected = Selected(today);
    if (selected.Count() > kMaxRows) {
        // Each row makes 46 cells on every redraw, so the player is told and the rows are cut to
        // the first 100 in gathering order.
        ToastCenter("데이터는 최대 100개까지만 출력됩니다");
        selected.resize(kMaxRows);
    }
    Instantiate(*_prefabGridCol, &calendar);
    for (int j = 0; j < kDays; ++j) {
        const DateTime day = firstDay.AddDays(j);
        Label& label =
            View(Instantiate(*_prefabItemDay, &header)).SetText("Label", Format("{0}/{1:00}", day.Month(), day.Day()));
        // Today is green and larger, even on a Sunday; any other Sunday is red.
        label.SetColor(day == today ? kGreen : day.DayOfWeek() == 0 ? kRed : kYellow);
        if (day == today) label.SetFontSize(label.FontSize() + 2);
    }
    for (const auto& item : selected) {
        View(Instantiate(*_prefabTab, &names)).SetText("Label", item.exportEventName).SetColor(kYellow);
        FillRow(Instantiate(*_prefabGridCol, &calendar).Find("Grid"), item, firstDay);
    }
    for (Node* grid : {&calendar, &names, &header}) grid->Get<Grid>().Reposition();
    for (const char* scroll : {"ScrollView", "TabScrollView", "DayScrollView"})
        Find<ScrollView>(scroll).ResetPosition();
}

void PopupEventScheduler::FillRow(Node& cells, const EventData& item, DateTime firstDay) const {
    constexpr int kDays = viewDays + 1;
    constexpr int kTodayCell = 7;
    const List<DayMarks> marks = MarksOf(item, firstDay, kDays);
    for (int j = 0; j < kDays; ++j) {
        View view(Instantiate(*_prefabItem, &cells));
        view.Show("Start", marks[j].isStart);
        view.Show("End", marks[j].isEnd);
        view.Show("Ing", marks[j].isIng);
        view.Show("ToDayLabel", j == kTodayCell);
        if (j == kTodayCell) {
            // The item's full period is written in today's cell alone, the only one whose
            // ToDayLabel is shown.
            view.SetText("ToDayLabel", Format("{0} ~ {1}", item.startTime.ToString("yyyy-MM-dd HH:mm"),
                                              item.endTime.ToString("yyyy-MM-dd HH:mm")));
        }
    }
    cells.Get<Grid>().Reposition();
}

void PopupEventScheduler::OnUpdate() {
    auto& calendar = Find<ScrollView>("ScrollView");
    // The day header and the names follow the calendar.
    const Vec2 shown = calendar.ScrollAmount();
    auto& header = Find<ScrollView>("DayScrollView");
    auto& names = Find<ScrollView>("TabScrollView");
    // The header takes only the horizontal amount and the names only the vertical, each keeping
    // its own other axis. The calendar leads, so a drag along the shared axis of either is
    // overwritten at the next update.
    header.SetScrollAmount({shown.x, header.ScrollAmount().y});
    names.SetScrollAmount({names.ScrollAmount().x, shown.y});
}

void PopupEventScheduler::Message(Button& button) {
    if (button.Name() == "Close") Close();
}
