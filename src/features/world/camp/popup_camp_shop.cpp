/*
 * Offers the camps of a tab or the suppressor, shows the price and conditions of the selected card
 * and sends the request to build it. InitPopup loads the area's record and design data, which the
 * later methods read, and UpdateCampList then fills a tab and selects a card. The condition texts
 * only inform: Construct runs its own checks and shows the first refusal as a toast. The area's
 * record can be missing, so the condition texts and CheckGround test for it before anything reads
 * it.
 */
#include "features/world/camp/popup_camp_shop.h"

#include "design/core/heroes/domain/design_industry.h"
#include "design/core/heroes/lord/design_honor.h"
#include "design/core/items/design_item.h"
#include "design/feature/world/design_world.h"
#include "design/feature/world/design_world_camp.h"
#include "design/table_manager.h"
#include "features/essence/essence_endpoints.h"
#include "features/world/camp/camp_endpoints.h"
#include "features/world/camp/camp_views.h"
#include "foundation/texts.h"
#include "state/action_points.h"
#include "state/currency.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/shop.h"
#include "ui/design_icons.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kTextStability = 4573;
constexpr int kTextStabilityLevel = 4574;
constexpr int kTextNeedsStability = 4575;
constexpr int kTextCamps = 51602;
constexpr int kTextCampCount = 51603;
constexpr int kTextIntimacy = 51604;
constexpr int kTextIntimacyLevel = 51605;
constexpr int kTextMonsterLine = 51606;
constexpr int kTextNoMonster = 51607;
constexpr int kTextMonsterFound = 51608;
constexpr int kTextExplorerLine = 51609;
constexpr int kTextNoExplorer = 51610;
constexpr int kTextExplorerThere = 51611;
constexpr int kTextSearches = 51612;
constexpr int kTextTooManySearches = 51613;
constexpr int kTextNeedsHonor = 53552;
constexpr int kTextAlreadyCamped = 53622;
constexpr int kTextNeedsIntimacy = 53624;
constexpr int kTextStillExploring = 53626;
constexpr int kTextMonsterInTheWay = 53627;
constexpr int kTextWrongRegion = 53651;
constexpr int kTextAlreadySuppressed = 53710;
constexpr int kTextAlreadyStable = 53719;
constexpr int kTextAboutSuppressors = 106529;

// The intimacy level from which building is allowed. CheckReadiness refuses anything below it, and
// SuppressorConditions shows a lower level in red.
constexpr int kTopIntimacy = 5;

template <class... Arguments>
std::string Line(int textId, const Arguments&... arguments) {
    return Format(Tables().String(textId), arguments...);
}

std::string RedIf(bool isLacking, const std::string& text) { return isLacking ? "[FF0000]" + text + "[-]" : text; }

// Splits a limit into its share without premium and the premium addition. With 3 and an addition
// of 2 it gives "(3+2)", the 2 in green; while premium is not open it gives nothing, so callers
// can append it untested.
std::string PremiumShare(int withoutPremium, int PremiumServiceData::* addition) {
    const PremiumServiceData& premium = *GameData::Instance()._premiumService;
    return premium.IsOpen() ? Format("({0}+[0FCE00]{1}[-])", withoutPremium, premium.*addition) : "";
}

int SuppressorHonor() { return Tables().GameConfigInt("MENUOPEN_SUPPRESSOR"); }
// Compares ranks, not points: the player's points are first turned into the honour rank they
// reach, and its index is held against the configured one.
bool CheckHonor() {
    return Tables().GetDesignHonorByPoint(GameData::Instance()._honorPoint())->_index >= SuppressorHonor();
}
// Strictly less, because there must be room for one more: with a limit of 3, a player with 2 camps
// passes and one with 3 does not.
bool CheckMaxCount() { return Inventory::Instance().GetCampCount() < Util::getMaxCampCount(); }
bool HasSearchToSpare() {
    return Inventory::Instance().GetSearchWorldCount() < Inventory::Instance().GetMaxSearchWorldCount();
}

std::string PriceText(std::int64_t price) { return Format("{0:N0}", price); }

void ShowCost(View view, std::string_view icon, std::string_view label, int currencyId, std::int64_t price) {
    SetIcon(*Tables().GetDesignItem(currencyId), view.GetNode().Find<Sprite>(icon));
    view.SetText(label, PriceText(price));
}

}  // namespace

REGISTER_POPUP(PopupCampShop);

// The card, the details and the check before building all take the price from here, so the price
// shown is the one checked. It is the design price after the industry effects on camp building.
std::int64_t PopupCampShop::GetCampBuildPrice(int campId) {
    return Inventory::Instance().CalcIndustryValue(Tables().GetDesignWorldCamp(campId)->_buildPrice,
                                                   IndustryFunctionType::Camp_BuildPrice);
}

List<Shared<DesignWorldCampData>> PopupCampShop::GetDesignSortWorldCampList(int worldGroup, int grade) {
    auto camps = Tables().GetDesignWorldCampList().Where([&](const auto& camp) { return camp->_campGrade == grade; });
    // The check gives true or false, and true counts as greater, so the camps allowed in the
    // region come first.
    camps.Sort(
        [&](const auto& a, const auto& b) { return a->CheckWorldGroup(worldGroup) > b->CheckWorldGroup(worldGroup); });
    return camps;
}

// A negative id leaves the popup as it was. The suppressor card has to exist before its tab is
// opened, since UpdateCampList looks it up by name.
void PopupCampShop::InitPopup(int worldId) {
    if (worldId < 0) return;
    _worldId = worldId;
    _world = Inventory::Instance().GetWorld(worldId);
    _designWorld = Tables().GetWorld(worldId);
    // The suppressor's tab shows only when the configured honour is above zero and the player has
    // reached it.
    Show("TabETC", SuppressorHonor() > 0 && CheckHonor());
    AddSuppressorCard();
    UpdateMoneyInfo();
    UpdateCampList(Tab::TabCamp);
}

void PopupCampShop::UpdateMoneyInfo() {
    const GameData& account = GameData::Instance();
    SetText("Money/Count", Format("{0:N0}", account._gold()));
    // Both kinds of cash are shown as one sum: 200 and 50 appear as 250.
    SetText("Cash/Count", Format("{0:N0}", account._cash() + account._eventCash()));
}

// Runs once from InitPopup. Unlike the camp cards, this one is not rebuilt when the tab changes.
void PopupCampShop::AddSuppressorCard() {
    Node& card = Instantiate("Prefab/Object/Prefab_CampShopCard", &Find("ETCList/ScrollView/Grid"));
    card.SetName("SuppressorCard");
    const View icon = Instantiate("Prefab/Object/Prefab_CampItem", &card.Find("CampPosition")).Find("CampIcon");
    icon.SetSprite("Icon", "Explore/Atlas", "Suppressor");
    icon.SetText("Name", Tables().String(Texts::kSuppressor));
    icon.Hide("Lv");
    // Its price is in gold, which the card's own icon shows.
    View(card).SetText("Cost", PriceText(_designWorld->_suppressorBuildPrice));
    card.Get<Button>().onClick.Add(this, [this](Button& button) { SelectEtcCard(button.GetNode()); });
}

void PopupCampShop::UpdateCampList(Tab tab) {
    _tab = tab;
    // Zero means that no camp is selected. It lets the loop below pick the first card, and if the
    // list is empty it makes Construct do nothing.
    _selectedCampId = 0;
    for (const Tab each : {Tab::TabCamp, Tab::TabExplorationBase, Tab::TabETC})
        ShowOnly(ToString(each), each == tab ? "On" : "Off");
    Show("CampList", tab != Tab::TabETC);
    Show("ETCList", tab == Tab::TabETC);
    if (tab == Tab::TabETC) return SelectEtcCard(Find("ETCList/ScrollView/Grid/SuppressorCard"));

    Grid& grid = Find<Grid>("CampList/ScrollView/Grid");
    grid.GetNode().DestroyChildren();
    // Tabs count from zero and grades from one, so the first tab lists grade 1 and the second
    // grade 2.
    for (const auto& camp : GetDesignSortWorldCampList(_designWorld->_group, static_cast<int>(tab) + 1)) {
        Node& card = Instantiate("Prefab/Object/Prefab_CampShopCard", &grid.GetNode());
        card.SetName(std::to_string(camp->_id));
        ShowCampIcon(card.Find("CampPosition"), *camp, 1);
        ShowCost(card, "Icon", "Cost", camp->_buildPriceType, GetCampBuildPrice(camp->_id));
        // A camp from another region is only marked. Its card can still be selected to read about
        // it, and CheckConfirm refuses it when the player tries to build.
        View(card).Show("Disable", !camp->CheckWorldGroup(_designWorld->_group));
        card.Get<Button>().onClick.Add(
            this, [this, id = camp->_id](Button& button) { SelectCampCard(button.GetNode(), id); });
        // Holds for the first card alone, because SelectCampCard sets the id. With the allowed
        // camps sorted to the front, that is one the region permits if there is any.
        if (_selectedCampId == 0) SelectCampCard(card, camp->_id);
    }
    grid.Reposition();
}

// Keeps one mark for both lists, so selecting a card in either takes the mark off the card before
// it. There is no earlier mark at the first selection.
void PopupCampShop::Mark(Node& card) {
    if (_selectMark) _selectMark->SetActive(false);
    _selectMark = &View(card).Show("Select");
}

void PopupCampShop::SelectCampCard(Node& card, int campId) {
    Mark(card);
    _selectedCampId = campId;
    const DesignWorldCampData& camp = *Tables().GetDesignWorldCamp(campId);
    const View info = Find("FacilityInfo");
    info.SetText("Name", Tables().String(camp._name));
    info.SetText("CampDesc", Tables().String(camp._description));
    info.SetText("Condition/Condition", CampConditions(camp));
    ShowCost(info, "Cost/Icon", "Cost/Cost", camp._buildPriceType, GetCampBuildPrice(campId));
}

// Leaves _selectedCampId at the zero set by UpdateCampList; Construct recognises a suppressor by
// the tab instead.
void PopupCampShop::SelectEtcCard(Node& card) {
    Mark(card);
    const View info = Find("FacilityInfo");
    info.SetText("Name", Tables().String(Texts::kSuppressor));
    info.SetText("CampDesc", Tables().String(kTextAboutSuppressors));
    info.SetText("Condition/Condition", SuppressorConditions());
    // The icon is left as the last camp drew it.
    info.SetText("Cost/Cost", PriceText(_designWorld->_suppressorBuildPrice));
}

std::string PopupCampShop::CampConditions(const DesignWorldCampData& camp) const {
    const Inventory& inventory = Inventory::Instance();
    std::string text =
        Format("{0} {1}", Line(kTextCamps),
               RedIf(!CheckMaxCount(), Line(kTextCampCount, inventory.GetCampCount(), Util::getMaxCampCount())));
    text += PremiumShare(Util::getMaxCampCount(true), &PremiumServiceData::_campAdd);
    // The count turns red once no search is left to spare, as at 3/3, which is also when
    // CheckConfirm refuses.
    text += Format(HasSearchToSpare() ? "\n{0} {1}/{2}" : "\n{0} [FF0000]{1}/{2}[-]", Line(kTextSearches),
                   inventory.GetSearchWorldCount(), inventory.GetMaxSearchWorldCount());
    text += PremiumShare(inventory.GetMaxSearchWorldCount(true), &PremiumServiceData::_searchAdd);
    // The exploration popup offers the shop for any area open for exploration, and one that the player has not yet
    // entered has no record: the lines about the area would read the missing record and fail, so without one they
    // are left out.
    if (!_world || !inventory.PossibleSearchWorld(_worldId)) return text;
    // Stability matters only to a camp base, so an ordinary camp gets no line about it.
    if (camp._campGrade == static_cast<int>(eCampGrade::CampBase)) {
        text += Format("\n{0} {1}", Line(kTextStability),
                       RedIf(!IsStable(), Line(kTextStabilityLevel, _world->_stabilityLevel,
                                               _designWorld->_needSuppressorValueList.Count())));
    }
    return text + OccupancyLines();
}

std::string PopupCampShop::SuppressorConditions() const {
    const auto honor = Tables().GetDesignHonor(SuppressorHonor());
    std::string text = Format("{0}: {1}", Line(Texts::kHonour),
                              RedIf(!CheckHonor(), Format("{0} {1}", Line(honor->_name), Line(honor->_subName))));
    // As for a camp: an area open for exploration may have no record yet.
    if (!_world || !Inventory::Instance().PossibleSearchWorld(_worldId)) return text;
    // Reads the area's record, so it must stay below the test above.
    const int intimacy = IntimacyLevel();
    return text +
           Format("\n{0} {1}", Line(kTextIntimacy),
                  RedIf(intimacy < kTopIntimacy, Line(kTextIntimacyLevel, Tables().GetIntimacyString(intimacy)))) +
           OccupancyLines();
}

// Reads the area's record without a test; both callers return early when there is none.
std::string PopupCampShop::OccupancyLines() const {
    // The two warnings open a colour and leave it open.
    return "\n" +
           Line(kTextMonsterLine, _world->_findMonsterId > 0 ? Line(kTextMonsterFound) + "[-]" : Line(kTextNoMonster)) +
           "\n" +
           Line(kTextExplorerLine, _world->_charIdx > 0 ? Line(kTextExplorerThere) + "[-]" : Line(kTextNoExplorer));
}

void PopupCampShop::Message(Button& button) {
    if (button.Name() == "Construct") return Construct();
    if (button.Name() == "Close") return Close();
    // Any other button is taken for a tab button, whose parent node carries the name of the tab. A
    // name that is no tab leads to the camps.
    UpdateCampList(TryParseEnum<Tab>(button.GetNode().Parent()->Name()).value_or(Tab::TabCamp));
}

// The checks must come before either request: they end in a toast when the area has no record, and
// both requests read its index.
void PopupCampShop::Construct() {
    const bool isSuppressor = _tab == Tab::TabETC;
    if (!isSuppressor && _selectedCampId == 0) return;
    // A refusal is the id of the text to show, so zero means that building may go ahead.
    if (const int refusal = isSuppressor ? CheckConfirmSuppressor() : CheckConfirm(_selectedCampId))
        return ToastCenter(refusal);
    if (isSuppressor) return RequestConstructSuppressor(_world->_idx, _worldId);
    SendRequest<WWWConstructWorldCamp>([&](auto& input) {
        input._campId = _selectedCampId;
        input._worldIdx = _world->_idx;
        input._worldId = _worldId;
    });
}

// Has to be the first check of both kinds of building, because it rules out a missing record that
// the later ones read. A camp, a camp base or a suppressor already in the area blocks a new one.
int PopupCampShop::CheckGround() const {
    if (!_world) return Texts::kAreaNotHeld;
    if (_world->_campIdx > 0 || _world->_campBaseIdx > 0) return kTextAlreadyCamped;
    return _world->_suppressorIdx > 0 ? kTextAlreadySuppressed : 0;
}

// The order decides which reason the player reads: one who lacks both intimacy and money is told
// about the intimacy.
int PopupCampShop::CheckReadiness(int currencyId, std::int64_t price) const {
    if (IntimacyLevel() < kTopIntimacy) return kTextNeedsIntimacy;
    if (Inventory::Instance().GetItemCount(currencyId) < price) return Texts::kCannotPayThat;
    if (_world->_charIdx > 0) return kTextStillExploring;
    return _world->_findMonsterId > 0 ? kTextMonsterInTheWay : 0;
}

int PopupCampShop::CheckConfirm(int campId) const {
    const DesignWorldCampData& camp = *Tables().GetDesignWorldCamp(campId);
    if (const int refusal = CheckGround()) return refusal;
    if (!CheckMaxCount()) return Texts::kNoRoomForMore;
    if (!camp.CheckWorldGroup(_designWorld->_group)) return kTextWrongRegion;
    if (const int refusal = CheckReadiness(camp._buildPriceType, GetCampBuildPrice(campId))) return refusal;
    if (!HasSearchToSpare()) return kTextTooManySearches;
    // Comes last and applies to camp bases alone, so an ordinary camp may be built in an area that
    // is not yet stable.
    return camp._campGrade == static_cast<int>(eCampGrade::CampBase) && !IsStable() ? kTextNeedsStability : 0;
}

int PopupCampShop::CheckConfirmSuppressor() const {
    if (const int refusal = CheckGround()) return refusal;
    if (const int refusal = CheckReadiness(CurrencyId::kGold, _designWorld->_suppressorBuildPrice)) return refusal;
    if (!CheckHonor()) return kTextNeedsHonor;
    // The reverse of the rule for a camp base: a suppressor is refused once the area is stable.
    return IsStable() ? kTextAlreadyStable : 0;
}

// Turns the area's intimacy points into a level by way of the tables. The area's record must
// exist.
int PopupCampShop::IntimacyLevel() const { return Tables().GetIntimacyID(_worldId, _world->_intimacy); }

bool PopupCampShop::IsStable() const {
    // The number of listed values is the top level. With 3 values, level 3 is stable and level 2
    // is not.
    return _world->_stabilityLevel >= _designWorld->_needSuppressorValueList.Count();
}
