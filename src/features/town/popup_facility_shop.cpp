/*
 * Runs the town's build shop: three tabs of facility cards, a detail panel for the selected card,
 * and the build action. Control runs as a chain: InitPopup refreshes the town economy and opens
 * the profit tab, UpdateTab rebuilds the list, UpdateList selects the first card, and OnSelect
 * fills the panel. Clicks return through Message, which recognises buttons by node name, so the
 * names given to cards are part of the logic. Construct tests the build limit, town and industry
 * conditions again before it sends a request or hands the choice to the town scene.
 */
#include "features/town/popup_facility_shop.h"

#include "app/scene_director.h"
#include "design/core/battle/design_skill.h"
#include "design/core/heroes/domain/design_adventurer.h"
#include "design/core/heroes/domain/design_industry.h"
#include "design/feature/town/design_facility.h"
#include "design/feature/town/design_facility_image.h"
#include "design/feature/town/design_town.h"
#include "design/table_manager.h"
#include "features/town/facility_endpoints.h"
#include "features/town/town_economy.h"
#include "features/town/town_growth.h"
#include "features/town/town_kinds.h"
#include "features/town/town_scene.h"
#include "foundation/log.h"
#include "foundation/texts.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/industry.h"
#include "state/records/town.h"
#include "ui/cards/cards.h"
#include "ui/costs/check_consume_lists.h"
#include "ui/design_icons.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

// Without a word the slot is -1, which Construct reads as "no slot chosen yet".
REGISTER_POPUP_WITH(PopupFacilityShop,
                    [](PopupFacilityShop& popup, const auto& words) { popup.InitPopup(ParseInt(words.Get(0, "-1"))); });

namespace {

using namespace TownKinds;

constexpr int kTextTownCaption = 65509;
constexpr int kTextVisitorsHere = 65523;
constexpr int kTextVisitorsLacking = 65524;
constexpr int kTextNoFacility = 53552;
constexpr int kTextTownTooSmall = 53549;
constexpr int kTextNotLearned = 53550;
// A tab with 10 cards or fewer does not scroll; the 11th card turns scrolling on.
constexpr int kScrollingCards = 10;

using BuildType = FacilityBuildType;

int GoldPrice(const DesignFacilityData& facility) { return facility._buildItemPrice.Get(CurrencyId::kGold); }

// A town id without a table row gives grade 0, so the town then falls short of any facility that
// asks for a positive grade.
int TownGrade() {
    const auto row = Tables().GetTown(Inventory::Instance().GetTownState(false)->_townId);
    return row ? row->_grade : 0;
}

/// Whether the town has grown enough for the facility.
bool IsTownGrown(const DesignFacilityData& facility) {
    // Despite its name, _needTownGrade is used as a key into the town table, and the grades of the
    // two rows are compared. If the key 3 leads to a row of grade 2, a town of grade 2 is grown
    // enough. Values below 1 mean no demand, and a key without a row counts as met.
    if (facility._needTownGrade < 1) return true;
    const auto needed = Tables().GetTown(facility._needTownGrade);
    return !needed || TownGrade() >= needed->_grade;
}

// The names are nodes of the popup's prefab. UpdateList fills the list of the open tab and hides
// the other two, so a new tab needs its own list here and its own section in InfoSection.
const char* ListRoot(BuildType tab) {
    return tab == BuildType::Special ? "SpecialList" : tab == BuildType::Etc ? "EtcList" : "NormalList";
}

const char* InfoSection(BuildType tab) {
    return tab == BuildType::Special ? "SpecialFacilityInfo"
           : tab == BuildType::Etc   ? "EtcFacilityInfo"
                                     : "FacilityInfo";
}

std::string FacilityName(const DesignFacilityData& facility) { return Tables().String(facility._name); }

/// A facility card with the facility's default look, under `holder`.
Node& AddFacilityCard(const DesignFacilityData& facility, Node& holder, std::string name) {
    Node& card = Instantiate("Prefab/Object/Prefab_FacilityCard", &holder);
    card.SetName(std::move(name));
    // A facility without a default look keeps the icon that the prefab came with.
    if (const auto look = Tables().GetFacilityImageDefault(facility._index)) SetIcon(*look, card.Find<Sprite>("Icon"));
    View(card).SetText("Name", FacilityName(facility));
    return card;
}

}  // namespace

// The balance comes from the configuration as text, so a missing, unreadable or zero value is
// caught before the division. The cast to double keeps the fraction: 5 with a balance of 8 is
// 0.625, which becomes 62.5, is cut to 62 and returned as 0.62. Cutting instead of rounding means
// the shown profit is not raised above the real one.
double PopupFacilityShop::ShownProfit(int getMoney, const std::string& goldBalance) {
    const std::optional<int> balance = TryParseInt(goldBalance);
    if (!balance || *balance == 0) {
        Log::Error("REPORT_GOLDBALANCE is missing or 0: the shop shows no profit");
        return 0;
    }
    return std::trunc(static_cast<double>(getMoney) / *balance * 100) / 100;
}

// The result is the whole text so far, so callers chain it by passing the last result as the next
// "before". An empty "before" adds no line break, which keeps the first line at the top of the
// label. The colour tags wrap the value and leave the caption in its normal colour.
std::string PopupFacilityShop::ConditionLine(const std::string& before, const std::string& caption,
                                             const std::string& value, bool isMet) {
    const std::string lead = before.empty() ? "" : before + "\n";
    return Format(isMet ? "{0}{1}: {2}" : "{0}{1}: [FF0000FF]{2}[-]", lead, caption, value);
}

void PopupFacilityShop::InitPopup(int slot) {
    // The calculation comes first because UpdateList and UpdateInformation read the town's
    // visitors from TownEconomy::GetTown.
    TownEconomy::Calculation();
    _slot = static_cast<std::int16_t>(slot);
    UpdateMoneyInfo();
    // Looked up before the first UpdateTab, since UpdateInformation uses this handle on the
    // special tab and Construct asks it whether the cost can be paid.
    _checkConsume = Find<CheckConsumeFacilityShop>("SpecialFacilityInfo/Cost/ConsumeCondition");
    UpdateTab(BuildType::Profit);
}

void PopupFacilityShop::UpdateMoneyInfo() {
    const GameData& account = GameData::Instance();
    SetText("Money/Count", Format("{0:N0}", account._gold()));
    // Both kinds of cash appear as one sum. The cast widens the first amount before the addition,
    // so two large amounts do not overflow an int.
    SetText("Cash/Count", Format("{0:N0}", static_cast<std::int64_t>(account.cash) + account.eventCash));
}

// _tab must be set before UpdateList, which takes from it the list to fill, the facilities to ask
// for and the sections to show.
void PopupFacilityShop::UpdateTab(BuildType tab) {
    _tab = tab;
    const List<std::pair<const char*, BuildType>> tabs{
        {"TabNormal", BuildType::Profit}, {"TabSpecial", BuildType::Special}, {"TabEtc", BuildType::Etc}};
    for (const auto& [name, type] : tabs) {
        Show(Format("{0}/On", name), type == tab);
        Show(Format("{0}/Off", name), type != tab);
    }
    UpdateList();
}

void PopupFacilityShop::UpdateList() {
    const View root = Find(ListRoot(_tab));
    Node& grid = root.GetNode().Find("ScrollView/Grid");
    // The old cards and the map that points at them are dropped together, so _list holds no
    // handles from an earlier tab.
    grid.DestroyChildren();
    _list.Clear();
    const Inventory& inventory = Inventory::Instance();
    const auto* town = TownEconomy::GetTown().Get();
    for (const auto& facility : Tables().GetFacilityList(_tab)) {
        if (facility->_buildType == BuildType::None) continue;
        Node& card = Instantiate("Prefab/Object/Prefab_FacilityShopCard", &grid);
        // The card's name is its facility index. Message parses it back into a number when the
        // icon is clicked, so changing this format breaks selection.
        card.SetName(Format("{0}", facility->_index));
        _list.Set(facility->_index, card);
        const View view(card);
        const int count = inventory.GetTownCount(facility->_index);
        const std::string countText = Format(Tables().String(Texts::kCountOf), count, facility->_canMaxBuild);
        // Green while one more can be built, red at the limit: with a maximum of 3, a count of 2
        // is green and 3 is red.
        view.SetText("Count",
                     Format(count < facility->_canMaxBuild ? "[13AE06FF]{0}[-]" : "[FF0000FF]{0}[-]", countText));
        Label& cost = view.LabelAt("Cost");
        // The label's text in the prefab is itself the format for the price. It is read once and
        // kept, because SetText replaces it; UpdateInformation uses the same stored format for its
        // own cost label.
        if (_costFormat.empty()) _costFormat = cost.Text();
        cost.SetText(Format(_costFormat, GoldPrice(*facility)));
        Node& icon = AddFacilityCard(*facility, card.Find("IconPosition"), "Icon");
        if (auto* box = icon.TryGet<TouchBox>()) box->SetBounds(Rect::Around({0, -33}, {200, 285}));
        // The button sits on the inner icon card, two levels below the shop card that carries the
        // index. Message climbs those two levels to find it.
        if (auto* button = icon.TryGet<Button>()) button->onClick.Set(this, &PopupFacilityShop::Message);
        view.Show("Diable", !IsTownGrown(*facility));
        view.Hide("Select");
        const bool isSpecial = _tab == BuildType::Special;
        view.Show("SpecialFacilityOnOffLabel", isSpecial);
        if (isSpecial && town) {
            const bool isActive = TownEconomy::MyTown::IsActiveFacilitySpecial(*facility);
            view.SetText("SpecialFacilityOnOffLabel/Label",
                         Tables().String(isActive ? kTextVisitorsHere : kTextVisitorsLacking));
        }
    }
    // Positions are worked out after the loop, when all the cards of the tab are in the grid.
    Find<Grid>(Format("{0}/ScrollView/Grid", ListRoot(_tab))).Reposition();
    Find<ScrollView>(Format("{0}/ScrollView", ListRoot(_tab))).SetEnabled(_list.Count() > kScrollingCards);
    for (const BuildType tab : {BuildType::Profit, BuildType::Special, BuildType::Etc})
        Show(ListRoot(tab), tab == _tab);
    OnFirstSelect();
}

// An empty tab selects nothing, and the detail panel is then not refreshed.
void PopupFacilityShop::OnFirstSelect() {
    if (!_list.empty()) OnSelect(_list.AtPosition(0).key);
}

// An index that has no card in the current list is ignored. The old mark is removed before the new
// one is shown, so clicking the selected card again leaves it marked. After a tab change the
// previous index is usually not in the list, and nothing needs hiding because new cards start
// unmarked.
void PopupFacilityShop::OnSelect(int index) {
    const Handle<Node>* card = _list.Find(index);
    if (!card || !*card) return;
    if (const Handle<Node>* previous = _list.Find(_selectedId); previous && *previous) View(**previous).Hide("Select");
    _selectedId = index;
    View(**card).Show("Select");
    UpdateInformation();
}

// Builds up to three lines: the number built, the town needed and the industry needed. The last
// two appear when the facility asks for them, that is, when their key is above 0. A key without a
// table row still gives a line, with an empty name.
std::string PopupFacilityShop::Conditions(const DesignFacilityData& facility) const {
    const int count = Inventory::Instance().GetTownCount(facility._index);
    std::string text = ConditionLine("", Tables().String(Texts::kAlreadyBuilt),
                                     Format(Tables().String(Texts::kBuiltOf), count, facility._canMaxBuild),
                                     count < facility._canMaxBuild);
    if (facility._needTownGrade > 0) {
        const auto needed = Tables().GetTown(facility._needTownGrade);
        text = ConditionLine(text, Tables().String(kTextTownCaption), needed ? Tables().String(needed->_name) : "",
                             IsTownGrown(facility));
    }
    if (facility._needIndustry > 0) {
        const auto industry = Tables().getIndustry(facility._needIndustry);
        text =
            ConditionLine(text, Tables().String(kTextIndustryCaption), industry ? Tables().String(industry->_name) : "",
                          TownGrowth::HasIndustry(facility._needIndustry));
    }
    return text;
}

void PopupFacilityShop::UpdateInformation() {
    const auto facility = Tables().GetFacility(_selectedId);
    if (!facility) return;
    for (const BuildType tab : {BuildType::Profit, BuildType::Special, BuildType::Etc})
        Show(InfoSection(tab), tab == _tab);
    const View info = Find(InfoSection(_tab));
    info.SetText("Name/Label", FacilityName(*facility));
    const std::string conditions = Conditions(*facility);
    // The profit and other tabs share this branch and return at its end; the code after it
    // concerns rewards and visitors of special facilities.
    if (_tab != BuildType::Special) {
        info.SetText("FacilityDesc", Tables().String(facility->_description));
        Label& cost = info.LabelAt("Cost/Cost");
        if (_costFormat.empty()) _costFormat = cost.Text();
        cost.SetText(Format(_costFormat, GoldPrice(*facility)));
        if (_tab == BuildType::Profit) {
            Label& profit = info.LabelAt("Profit/Profit");
            // Kept for the same reason as the cost format: after the first SetText the label no
            // longer holds its placeholder.
            if (_profitFormat.empty()) _profitFormat = profit.Text();
            profit.SetText(
                Format(_profitFormat, ShownProfit(facility->_getMoney, Tables().GameConfig("REPORT_GOLDBALANCE"))));
        }
        info.SetText("Condition/Condition", conditions);
        return;
    }
    // A positive _rewardTurn means the facility gives an item after that many turns. Otherwise its
    // benefit is a skill, described by the text of the skill's first level.
    const bool hasReward = facility->_rewardTurn > 0;
    info.Show("RewardItemFacility", hasReward);
    info.Show("RewardEffectFacility", !hasReward);
    if (hasReward) {
        info.SetText("RewardItemFacility/TurnLabel",
                     Format(Tables().String(Texts::kTurnsNeeded), facility->_rewardTurn));
        Node& holder = info.GetNode().Find("RewardItemFacility/ItemCardPosition");
        // The previous selection's item card is removed first, or the cards would pile up in the
        // holder.
        holder.DestroyChildren();
        auto item = DisplayItem(facility->_rewardItemType, facility->_rewardItemValue);
        item->_isCondition = true;
        ShowItemCard(holder, item, CardType::Item_Normal);
    } else if (const auto skill = Tables().GetLevel1Skill(facility->_skillId)) {
        info.SetText("RewardEffectFacility/Label", skill->getFunctionDescription());
    }
    const auto* town = TownEconomy::GetTown().Get();
    std::string visitors;
    for (const auto& [kind, needed] : facility->_needAdventurer) {
        const auto adventurer = Tables().GetAdventurer(kind);
        // A kind of adventurer that is absent from the town's figures counts as 0. With 3 present
        // and 5 needed the line ends in 3/5 and is red; at 5/5 it has the normal colour.
        int present = 0;
        if (town) {
            if (const auto found = town->_adventurer.find(kind); found != town->_adventurer.end())
                present = found->second._demand;
        }
        const std::string line = Format(present < needed ? "[FF0000FF]{0}: {1}/{2}[-]" : "{0}: {1}/{2}",
                                        adventurer ? Tables().String(adventurer->_name) : "", present, needed);
        visitors = visitors.empty() ? line : Format("{0}\n{1}", visitors, line);
    }
    info.SetText("VisitorCondition/VisiorCoditionLabel", visitors);
    info.SetText("Condition/Condition", conditions);
    // Gives the cost list the newly selected facility, so that Construct's later CanPay question
    // concerns this selection.
    if (_checkConsume) _checkConsume->init(facility, this);
}

// The checks run from general to particular: room in the town, the facility itself, its own limit,
// town grade, industry, then cost. The first one that fails shows its message and returns, which
// leaves the popup open for another choice.
void PopupFacilityShop::Construct() {
    const Inventory& inventory = Inventory::Instance();
    const auto town = Tables().GetTown(inventory.GetTownState(false)->_townId);
    if (!town || inventory.GetTownCount() >= town->_maxFacility) return ToastTop(Texts::kNoRoomForMore);
    const auto facility = Tables().GetFacility(_selectedId);
    if (!facility) return ToastTop(kTextNoFacility);
    if (inventory.GetTownCount(facility->_index) >= facility->_canMaxBuild) return ToastTop(Texts::kAsManyAsAllowed);
    if (!IsTownGrown(*facility)) return ToastTop(kTextTownTooSmall);
    if (facility->_needIndustry >= 1 && !TownGrowth::HasIndustry(facility->_needIndustry))
        return ToastTop(kTextNotLearned);
    // Special facilities are paid for through the cost list, the others with gold alone. Having
    // exactly the price is enough.
    if (_tab == BuildType::Special) {
        if (!_checkConsume || !_checkConsume->CanPay()) return ToastTop(Texts::kSpecialCostShort);
    } else if (GameData::Instance()._gold() < GoldPrice(*facility)) {
        return ToastTop(Texts::kGoldShort);
    }
    // With no slot given, nothing is sent yet: the town scene enters build selection with the
    // chosen facility. With a slot, the request goes out from here at level 1.
    if (_slot == -1) {
        TownScene::IfCurrent(&TownScene::SetSelectMode, TownScene::SelectMode::BuildSelect, _selectedId);
    } else {
        const std::int16_t slot = _slot;
        const int facilityId = _selectedId;
        SendRequest<WWWBuildFacility>([&](auto& input) {
            input._data._idx = 0;
            input._data._slot = slot;
            input._data._level = 1;
            input._data._facilityId = facilityId;
        });
    }
    Close();
}

// Construct and the close buttons are known by their own names. Cards and tabs are known by their
// parent's name, so these nodes cannot be renamed or moved in the prefab without changing this
// method.
void PopupFacilityShop::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Construct") return Construct();
    if (name == "No" || name == "Close") return Close();
    const Node* parent = button.GetNode().Parent();
    if (!parent) return;
    if (parent->Name() == "IconPosition" && parent->Parent()) return OnSelect(ParseInt(parent->Parent()->Name()));
    if (parent->Name() == "TabNormal") return UpdateTab(BuildType::Profit);
    if (parent->Name() == "TabSpecial") return UpdateTab(BuildType::Special);
    if (parent->Name() == "TabEtc") return UpdateTab(BuildType::Etc);
}
