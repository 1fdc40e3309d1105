/*
 * Collects finished explorations and camps one request at a time and shows what they brought.
 * InitPopup loads the waiting lists; NextReport sends one request, the matching Result method
 * files the answer and CheckNext schedules the next, until points, room or work run out and
 * EndReport brings the buttons back. The report store can outlive the popup, and when it already
 * holds reports they are shown again with no collecting. Effects noted on the way, such as a boss
 * or a new merchant, wait for EndReport. The bulk greeting and give-up buttons work on the stored
 * reports.
 */
#include "features/world/report/popup_search_report.h"

#include "battle/flow/popup_boss_encounter.h"
#include "design/core/monsters/design_monster.h"
#include "design/feature/dungeon/design_dungeon.h"
#include "design/feature/dungeon/dungeon_kinds.h"
#include "design/feature/essence/design_essence_production.h"
#include "design/table_manager.h"
#include "features/dungeon/dungeon_endpoints.h"
#include "features/world/camp/camp_endpoints.h"
#include "features/world/explore/explore_endpoints.h"
#include "features/world/menu/global_menu.h"
#include "features/world/report/popup_search_report_greeting.h"
#include "features/world/report/popup_search_report_option.h"
#include "features/world/report/report_endpoints.h"
#include "features/world/report/report_filters.h"
#include "features/world/report/report_views.h"
#include "features/world/report/search_report_data_manager.h"
#include "features/world/world_links.h"
#include "features/world/world_scene.h"
#include "foundation/option.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "net/web/web_connector.h"
#include "protocol/dungeon/dungeon_records.h"
#include "protocol/world/camp_records.h"
#include "protocol/world/explore_records.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/world.h"
#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/effects/world_effects.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupSearchReport);

namespace {

constexpr float kReportPause = 0.1f;

SearchReportDataManager& ReportStore() { return SearchReportDataManager::Instance(); }

// Repeats the finished exploration with the same area, character and type, all taken from the
// answer itself.
void SendOutAgain(const ResultExploreWorldParamOutput& result) {
    auto& www = WebConnector::Instance().Add<WWWExploreWorld>();
    www._webFormat._isCheckRequestSpanTime = false;
    www._inputParam._worldIdx = result._worldIdx;
    www._inputParam._worldId = result._worldId;
    www._inputParam._charIdx = result._charIdx;
    www._inputParam._charId = result._charId;
    www._inputParam._exploreType = result._exploreType;
    www.Req();
}

void CollectArea(const World& area) {
    auto& www = WebConnector::Instance().Add<WWWResultExploreWorld>();
    www._webFormat._isCheckRequestSpanTime = false;
    www._inputParam.SetExploration(area);
    www._inputParam._useExploreAP = true;
    www.Req();
}

// The two options spare their kind of dungeon whatever its grade; the grade filter decides for the
// rest.
bool WantsToGiveUp(const DesignDungeonData& dungeon) {
    using enum Option::OptionType;
    if (dungeon._type == DungeonKind::Fortress && IsReportOptionOn(CheckDungeonOccupyCancelFortress)) return false;
    if (dungeon._type == DungeonKind::Special && IsReportOptionOn(CheckDungeonOccupyCancelSpecial)) return false;
    return GradeFilter::Load(DungeonOccupyCancelFilter).Passes(dungeon._dungeonGrade);
}

/// The sites of a report that the player's options give up.
List<CancelOccupyDataInput> SitesToGiveUp(const SearchReportData& report) {
    constexpr int kSanctumBit = 6;
    constexpr int kInvitationBit = 7;
    const int suppliers = Option::GetOption(Option::OptionType::SupplierOccupyCancelFilter, 0);
    const auto area = report.Area();
    CancelOccupyDataInput site;
    site._worldIdx = area->_idx;
    site._worldId = area->_worldId;

    List<CancelOccupyDataInput> sites;
    if (report.HoldsDungeon()) {
        site._closeAds = GameData::Instance()._dungeonAdsList.Get(area->_worldId);
        if (WantsToGiveUp(*Tables().GetDungeon(area->_findDungeonId))) sites.Add(site);
    } else if (report.HoldsEssence()) {
        site._essenceId = report._output._essenceId;
        const Shared<DesignEssenceProductionData> essence = Tables().getEssenceProduction(site._essenceId);
        // Essence types count from 1 and the option's bits from 0, so type 3 is looked up at bit
        // 2.
        if (essence && Util::GetIntToBit(suppliers, essence->_type - 1)) sites.Add(site);
    } else if (report.HoldsEventEssence()) {
        const int id = site._eventEssenceId = report._output._eventEssenceId;
        if (Tables().getEventEssenceProduction(id) && Util::GetIntToBit(suppliers, kSanctumBit)) sites.Add(site);
        if (Tables().getEventEssenceInvite(id) && Util::GetIntToBit(suppliers, kInvitationBit)) sites.Add(site);
    }
    return sites;
}

}  // namespace

void PopupSearchReport::InitPopup() {
    _reportWorld = Inventory::Instance().GetSearchCompleteWorldList();
    if (!GameData::Instance()._isCheckCampReport) _reportWorldCamp = Inventory::Instance().GetCompleteWorldCampList();
    Hide("Warning");
    ShowButtons(false);
    ShowExplorePoints();
    AddView<SearchReportView::ReportAllView>("AllBtn", "AllRoot");
    AddView<SearchReportView::ReportSearchView>("SearchDetailBtn", "SearchRoot");
    AddView<SearchReportView::ReportCampView>("CampDetailBtn", "CampRoot");

    if (ReportStore().Count() < 1) {
        Delay(kReportPause, &PopupSearchReport::NextReport);
        Popups().Show<PopupFXSearchLoading>(PopupAnimation::None, false).InitPopup();
    } else {
        Delay(kReportPause, &PopupSearchReport::UpdateReportState);
        EndReportAfter(kReportPause);
    }
}

// The first view added becomes the current one, so the order of the AddView calls in InitPopup
// picks the opening tab.
template <class ViewClass>
void PopupSearchReport::AddView(std::string_view tab, std::string_view root) {
    auto& view = Find(root).Add<ViewClass>();
    view.Init(Find(tab), BaseCardToolTip::AddAbove<ItemCardDropToolTip>(GetNode()));
    if (!_view) _view = &view;
    view.Switch(_view.Get() == &view);
    OnButton(Format("{0}/Off", tab), [this, &view] { SelectView(view); });
}

void PopupSearchReport::SelectView(SearchReportView::ReportView& view) {
    _view->Switch(false);
    _view = &view;
    view.Switch(true);
    // Reports that came in meanwhile were handed only to the view on show, so this one has to
    // refresh as it takes over.
    view.Refresh();
}

void PopupSearchReport::UpdateReportState() { _view->Refresh(); }

void PopupSearchReport::ShowExplorePoints() {
    constexpr int kTextPointsLeft = 51509;
    constexpr int kTextNoPoints = 51511;
    const int points = GameData::Instance()._exploreActionPoint();
    SetText("LimitCount", Format(Tables().String(points < 1 ? kTextNoPoints : kTextPointsLeft), points));
}

void PopupSearchReport::ShowButtons(bool isShown) {
    for (const auto name : {"Close", "GreetingAll", "MoveDungeon", "Option"}) Show(name, isShown);
}

// Asked before each request, for areas and camps alike, so a full inventory or a lack of points
// ends the run with entries still waiting.
bool PopupSearchReport::CanCollect() {
    return GameData::Instance()._exploreActionPoint() >= 1 && !GameData::Instance().isItemFull();
}

// Sends one request and returns; areas go first, and camps follow once no area is left.
void PopupSearchReport::NextReport() {
    if (!CanCollect() || (_reportWorld.empty() && _reportWorldCamp.empty())) return EndReportAfter(kReportPause);
    // The moment this request starts, from which CheckNext works out the next wait.
    _prevReq = Time().sinceStart;
    if (!_reportWorld.empty()) {
        // The argument refers to the list's first entry, so the request is filled before RemoveAt
        // drops it.
        CollectArea(*_reportWorld.front());
        _reportWorld.RemoveAt(0);
    } else {
        WWWReportWorldCamp2::Send(*_reportWorldCamp.front(), true);
        _reportWorldCamp.RemoveAt(0);
    }
}

void PopupSearchReport::ResultExploreWorld(const SearchReportData& report, bool foundCampBase) {
    // A report is stored only when its area is in the tables and the current view accepts it;
    // AddReport is not called for an unknown area.
    if (Tables().GetWorld(report._output._worldId) && _view->AddReport(report, false)) {
        NoteEffects(report, foundCampBase);
        ReportStore().Add(report);
    }
    // Runs for refused reports too, so the explorer goes out again and the chain of requests does
    // not stop.
    SendOutAgain(report._output);
    CheckNext();
}

void PopupSearchReport::ResultWorldCamp(const ReportWorldCamp2ParamOutput& collection) {
    if (collection._camp->getDesignData() && _view->AddCollection(collection)) ReportStore().AddCampData(collection);
    CheckNext();
}

// The flags gather over the whole run, while the first boss found keeps its place: a non-zero id
// stops later ones from replacing it.
void PopupSearchReport::NoteEffects(const SearchReportData& report, bool foundCampBase) {
    _isCreateCampDiscovery |= foundCampBase;
    _isCreateGeneralStore |= report._output._isCreateGeneralStore;
    if (!report.HoldsMonster() || _bossEncounterWorldId != 0) return;
    const Shared<DesignMonsterData> monster = FoundMonsterOf(*report.Area());
    if (monster && monster->_isBoss != MonsterBossType::None) _bossEncounterWorldId = report._output._worldId;
}

void PopupSearchReport::CheckNext() {
    constexpr float kRequestSpacing = 0.25f;
    ShowExplorePoints();
    if (!CanCollect()) return EndReportAfter(kReportPause);
    const auto elapsed = static_cast<float>(Time().sinceStart - _prevReq);
    // An answer after 0.05 seconds leads to a wait of 0.2; after 0.2 seconds the wait is 0.1.
    // Requests thus start at least 0.25 seconds apart, with a pause after each answer.
    Delay(std::max(kRequestSpacing - elapsed, kReportPause), &PopupSearchReport::NextReport);
}

void PopupSearchReport::EndReport() {
    Popups().IfOpen(&PopupFXSearchLoading::ClosePopup);
    Show("Warning", GameData::Instance().isItemFull());
    ShowButtons(true);
    WorldScene::IfMenu(&GlobalMenu::UpdateSearchReport);

    // One effect at a time: the boss comes first and leaves the other two flags set; the camp
    // popup takes the merchant flag along, and the merchant's own popup opens here only when
    // neither of those came up.
    if (_bossEncounterWorldId > 0) {
        // The exchange reads and clears in one step, so a second EndReport does not open the same
        // encounter again.
        Popups().Show<PopupBossEncounter>().InitPopup(std::exchange(_bossEncounterWorldId, 0), true);
    } else if (std::exchange(_isCreateCampDiscovery, false)) {
        Popups()
            .Show<PopupFXCampDiscovery>(PopupAnimation::None)
            .InitPopup(std::exchange(_isCreateGeneralStore, false));
    } else {
        ShowGeneralStoreAppear();
    }
}

// Does nothing unless a merchant appeared, and clears his flag, so repeated calls show him once. A
// camp discovery still pending is handed to the popup and cleared in turn.
void PopupSearchReport::ShowGeneralStoreAppear() {
    if (!std::exchange(_isCreateGeneralStore, false)) return;
    Popups()
        .Show<PopupFXGeneralStoreAppear>(PopupAnimation::None)
        .InitPopup(std::exchange(_isCreateCampDiscovery, false));
}

void PopupSearchReport::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") CloseReport();
    if (name == "Option") Popups().Show<PopupSearchReportOption>().InitPopup();
    if (name == "GreetingAll") GreetAll(button);
    if (name == "MoveDungeon") GiveUpAll(button);
}

// The reasons to stop answer differently: no filter or no monsters gives a toast, an empty store
// gives nothing, and monsters that the filter turns away to the last open the greeting popup with
// an empty list.
void PopupSearchReport::GreetAll(Button& button) {
    if (GradeFilter::Load(Option::OptionType::GreetingFilter).IsEmpty()) return ToastTop(Texts::kNoGreetingFilter);
    if (ReportStore().Count() < 1) return;
    const auto candidates = ReportStore().GetMonsterList();
    if (candidates.empty()) return ToastTop(Texts::kNobodyToGreet);
    const auto areas = FilterForGreeting(candidates);
    if (areas.empty()) return Popups().Show<PopupSearchReportGreeting>().InitPopup({});
    WWWGreetingAll::Send(areas, &button);
}

void PopupSearchReport::GiveUpAll(Button& button) {
    constexpr int kTextNoDungeonFilter = 53745;
    constexpr int kTextNothingToGiveUp = 53674;
    if (GradeFilter::Load(Option::OptionType::DungeonOccupyCancelFilter).IsEmpty())
        return ToastTop(kTextNoDungeonFilter);
    if (ReportStore().Count() < 1) return;
    List<CancelOccupyDataInput> sites;
    // Gathers the sites of all stored reports, so that a single request gives them up together.
    for (const SearchReportData& report : ReportStore().Reports()) sites.Append(SitesToGiveUp(report));
    if (sites.empty()) return ToastTop(kTextNothingToGiveUp);
    SendRequest<WWWCancelOccupyDungeonAll>([&](auto& input) { input._list = sites; }, &button);
}

void PopupSearchReport::OnDestroy() {
    // CloseReport sets this flag; without it the reports stay in the store for the next InitPopup
    // to show.
    if (_isDestroyReportData) ReportStore().Clear();
}

void PopupSearchReport::CloseReport() {
    _isDestroyReportData = true;
    // An empty list sends no request; closing goes ahead either way.
    if (const auto sanctums = Inventory::Instance().GetEventEssenceIdxListFromWorld(); !sanctums.empty())
        WorldLinks::RequestSanctums(sanctums, false);
    Close();
}
