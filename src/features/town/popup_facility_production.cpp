/*
 * Runs the workshop popup and its counted variant: category tabs, the product cards of the open
 * tab, the details of the chosen recipe, and the request that makes it. The open tab decides the
 * list, initProduction picks a recipe when `_selectedId` is 0, and UpdateInformation shows
 * whatever `_selectedId` names, so it runs after the list is built. MakeItem checks the conditions
 * and sends the request, or first has equipment materials chosen through CheckEquipMaterialItem
 * and SelectMaterialItem. PopupFacility2 joins in through the virtual count methods and keeps
 * slider, count and shown costs in step.
 */
#include "design/core/heroes/domain/design_industry.h"
#include "design/core/items/design_item.h"
#include "design/core/items/design_item_grade.h"
#include "design/core/items/design_item_type.h"
#include "design/feature/town/design_facility.h"
#include "design/feature/town/design_facility_image.h"
#include "design/feature/town/design_production.h"
#include "design/feature/town/design_production_category.h"
#include "design/table_manager.h"
#include "features/items/popup_item_upgrade_select.h"
#include "features/shop/popup_shop_thema.h"
#include "features/town/facility_endpoints.h"
#include "features/town/popup_facility.h"
#include "features/town/production_views.h"
#include "features/town/town_growth.h"
#include "features/town/town_kinds.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "model/item.h"
#include "platform/graphics/atlas.h"
#include "state/currency.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/town.h"
#include "ui/cards/cards.h"
#include "ui/cards/item_card.h"
#include "ui/controls/label_widgets.h"
#include "ui/costs/check_consume_production.h"
#include "ui/design_icons.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

namespace {

using namespace TownKinds;

constexpr int kTextPeriod = 50561;
constexpr int kTextLuckyName = 50559;
constexpr int kTextRecipeIndustry = 53578;
constexpr int kTextNoSlotForLooks = 52349;
// A category whose end date lies in this year or later is treated as having no end, and its period
// is not shown.
constexpr int kFirstEndlessYear = 2400;
constexpr int kFillerCards = 6;
// Facility ids whose recipes are sorted by `_order`; for others the list keeps the order in which
// it was handed over. The counted workshop has a list of its own.
constexpr int kTabsSortedByOrder[] = {61, 62, 63};
constexpr int kCountedTabsSortedByOrder[] = {98, 67};

const DesignProductionCategory& Categories() { return TableManager::Get<DesignProductionCategory>(); }

template <class Registered>
void RegisterWorkshop(Registered& popup, const List<std::string>& words) {
    // The words are the facility id, the slot and the item to show first. A slot of 0 means no
    // particular slot, and an item of 0 means no wish.
    popup.InitPopup(ParseInt(words.Get(0, "6")), ParseInt(words.Get(1, "0")), ParseInt(words.Get(2, "0")));
}

bool SortsByOrder(int facilityId, bool isCounted) {
    if (isCounted) return std::ranges::count(kCountedTabsSortedByOrder, facilityId) > 0;
    return std::ranges::count(kTabsSortedByOrder, facilityId) > 0;
}

}  // namespace

REGISTER_POPUP_WITH(PopupFacility, [](PopupFacility& popup, const auto& words) { RegisterWorkshop(popup, words); });
REGISTER_POPUP_WITH(PopupFacility2, [](PopupFacility2& popup, const auto& words) { RegisterWorkshop(popup, words); });

std::pair<int, int> PopupFacility::FindPreselection(
    const List<std::pair<int, List<Shared<DesignProductionData>>>>& tabs, int itemId) {
    // Recipe 0 means nothing found; initProduction then takes the first card of the first tab. The
    // loop goes on after a hit, so later tabs override: if categories 1 and 3 both make item 50,
    // the result is 3 with its first recipe for that item.
    std::pair<int, int> chosen{tabs.empty() ? 0 : tabs[0].first, 0};
    if (itemId < 1) return chosen;
    for (const auto& [category, recipes] : tabs) {
        const auto recipe = recipes.Find([&](const auto& row) { return row->_productionItem == itemId; });
        if (recipe) chosen = {category, recipe->_index};
    }
    return chosen;
}

Shared<Town> PopupFacility::FirstRecord() const { return Inventory::Instance().GetTownFacility(_facilityId); }

List<Shared<DesignProductionData>> PopupFacility::RecipesOf(int category) const {
    return _designFacility ? Tables().GetProductionByType(_designFacility->_productionType, category)
                           : List<Shared<DesignProductionData>>{};
}

// `selectedId` is the id of an item to make, while the member `_selectedId` holds a recipe's
// index; FindPreselection turns the one into the other.
void PopupFacility::InitPopup(int facilityId, int slot, int selectedId) {
    _facilityId = facilityId;
    _slot = static_cast<std::int16_t>(slot);
    _designFacility = Tables().GetFacility(facilityId);
    Show("Demolish", _designFacility && _designFacility->_canDemolish);
    // The heading shows the facility of the slot it was opened from; the level rules read the kind's first one.
    const auto facility = _slot != 0 ? Inventory::Instance().GetTownFacility(_slot, _facilityId) : FirstRecord();
    const auto look = Tables().GetFacilityImage(facility->GetThemaId());
    const std::string name = look ? Tables().String(look->_name) : "";
    SetText("Title", name);
    SetText("TopInfo/FacilityIcon/Label", name);
    SetTownThema(*facility, Find<Sprite>("TopInfo/FacilityIcon"));
    FillText("TopInfo/Level/Label", facility->_level);
    // Needed before UpdateInformation, which hands the recipe to this cost panel.
    _checkConsumeScript = Find<CheckConsumeFacility>("Infomation/On/Resource/ConsumeCondition");
    SetupCategoryBtnList(selectedId);
    UpdateInformation();
    UpdateMoneyInfo();
}

void PopupFacility::UpdateMoneyInfo() {
    const GameData& account = GameData::Instance();
    SetText("Money/Count", Format("{0:N0}", account._gold()));
    // Cash and event cash are shown as one sum, widened to 64 bits before adding.
    SetText("Cash/Count", Format("{0:N0}", static_cast<std::int64_t>(account.cash) + account.eventCash));
    SetText("Essence/Count", Format("{0:N0}", account._currency->GetCurrency(Currency::eCurrency::essence5)));
}

void PopupFacility::SetupCategoryBtnList(int selectedId) {
    if (!_designFacility) return;
    Node& grid = Find("Filter/Grid");
    auto categories = Categories().GetCategoryList(_designFacility->_productionType).Values();
    categories.Sort([](const auto& a, const auto& b) { return a->_order < b->_order; });
    // Categories outside their time are dropped before both the tabs and the preselection, so a
    // recipe cannot be preselected in a tab that is not there.
    categories = categories.Where([](const auto& category) { return category->IsMakeTime(); });
    ProductionViews::BuildCategoryTabs(grid, _tabTemplate, GetNode(), categories);
    List<std::pair<int, List<Shared<DesignProductionData>>>> tabs;
    for (const auto& category : categories) tabs.Add({category->_category, RecipesOf(category->_category)});
    grid.Get<Grid>().Reposition();
    if (tabs.empty()) return;
    for (Button* button : grid.GetAllInChildren<Button>()) button->onClick.Set(this, &PopupFacility::OnSelectCategory);
    const auto [category, recipe] = FindPreselection(tabs, selectedId);
    // Set before initProduction, which would otherwise choose the first recipe of the list.
    if (recipe != 0) _selectedId = recipe;
    // The tab must be marked first, as initProduction reads the category from the marked tab's
    // node name.
    OnTabCategoryButton(grid.TryFind(Format("{0}", category)), true);
    initProduction(RecipesOf(category), *FirstRecord());
}

void PopupFacility::OnTabCategoryButton(Node* tab, bool enabled) {
    // Switching a tab off leaves the handle alone; it changes only when another tab is switched
    // on.
    if (tab && enabled) _selectTabCategory = *tab;
    ProductionViews::SetCategoryTab(tab, enabled);
}

void PopupFacility::initProduction(const List<Shared<DesignProductionData>>& recipes, const Town& facility) {
    List<Shared<DesignProductionData>> list = recipes;
    if (SortsByOrder(_facilityId, IsCounted())) list.SortBy([](const auto& recipe) { return recipe->_order; });
    // The handles go together with the cards that are destroyed below, so none is left pointing at
    // an old card.
    _cardList.Clear();
    const int category = _selectTabCategory ? ParseInt(_selectTabCategory->Name()) : 0;
    const auto categoryRow =
        _designFacility ? Categories().GetData(category, _designFacility->_productionType) : nullptr;
    SetText("ItemList/Label", categoryRow ? Tables().String(categoryRow->_name) : "");
    Node& grid = Find("ItemList/ScrollView/Grid");
    grid.DestroyChildren();
    for (const auto& recipe : list) {
        // The holder's name carries the recipe's index, which SelectItem parses back out of it.
        Node& holder = grid.AddChild(Format("{0}", recipe->_index));
        // The counted workshop shows how many pieces one batch yields, at least 1; the plain one
        // shows a single piece.
        auto item = DisplayItem(recipe->_productionItem, IsCounted() ? std::max(1, recipe->_productionItemValue) : 1);
        item->_isCondition = true;
        ItemCard& card = ShowItemCard(holder, item, CardType::Item_Facility);
        if (!_cardList.Contains(recipe->_index)) _cardList.Set(recipe->_index, card);
        // The card gets a level only while the facility is too low: at facility level 2 a recipe
        // of level 3 passes 3, and from level 3 on it passes -1.
        card.setFacilityLevel(facility._level < recipe->_level ? recipe->_level : -1);
        for (Button* button : holder.GetAllInChildren<Button>()) button->onClick.Set(this, &PopupFacility::SelectItem);
        // Only the first card can fill an empty choice. A choice already made is kept, which lets
        // OnFacilityLevelUp rebuild the list without losing it.
        if (_selectedId == 0) _selectedId = recipe->_index;
    }
    // Hidden children bring a short list up to six entries: 4 recipes get 2 fillers, 6 or more get
    // none.
    for (int filler = list.Count(); list.Count() <= 5 && filler < kFillerCards; ++filler)
        grid.AddChild("Filler").SetActive(false);
    grid.Get<Grid>().Reposition();
    Find<ScrollView>("ItemList/ScrollView").ResetPosition();
}

void PopupFacility::UpdateInformation() {
    // After the list is built, 0 remains only when the category has no recipe. The item is cleared
    // too, as the "Upgrade" button passes it on.
    if (_selectedId == 0) {
        _selectedItemId = 0;
        Hide("Infomation/On");
        Show("Infomation/Off");
        return;
    }
    const auto recipe = Tables().GetProduction(_selectedId);
    const auto item = recipe ? Tables().GetDesignItem(recipe->_productionItem) : nullptr;
    if (!recipe || !item) return;
    _selectedItemId = recipe->_productionItem;
    // The open tab decides the category; the recipe's own is used only when no tab is marked.
    const int category = _selectTabCategory ? ParseInt(_selectTabCategory->Name()) : recipe->_category;
    const auto categoryRow = Categories().GetData(category, recipe->_productionType);
    const View on = Find("Infomation/On");
    const bool hasPeriod = categoryRow && categoryRow->_endDate.Year() < kFirstEndlessYear;
    on.Show("PeriodLabel", hasPeriod);
    if (hasPeriod)
        on.SetText("PeriodLabel",
                   Format(Tables().String(kTextPeriod), categoryRow->_startDateString, categoryRow->_endDateString));
    const std::string name = Tables().String(item->_name);
    if (recipe->_luckyEnchantList.empty()) {
        on.SetText("Name/Label", name);
    } else {
        const List<int> levels = recipe->_luckyEnchantList.Keys();
        // Only the first and last keys go into the name: keys 3, 5 and 7 show 3 and 7.
        on.SetText("Name/Label", Format(Tables().String(kTextLuckyName), name, levels[0], levels[levels.Count() - 1]));
    }
    ProductionViews::ShowProduct(on, *item, IsCounted() ? std::max(1, recipe->_productionItemValue) : 1, _selectedId);
    if (!IsCounted()) {
        Label& description = on.LabelAt("Description/Desc");
        TextLink::Add(description, &ItemCard::MoveSetItem);
        auto ability = DisplayItem(item->_index, 1);
        ability->_isCondition = true;
        description.SetText(Tables().GetEquipAbilityLanguage(ability, false));
        if (auto* scroll = on.GetNode().TryFind<ScrollView>("Description")) scroll->ResetPosition();
    }
    if (recipe->_needIndustry < 1) {
        on.Hide("Condition");
        _checkIndustry = false;
    } else {
        on.Show("Condition");
        const auto industry = Tables().getIndustry(recipe->_needIndustry);
        const std::string industryName = industry ? Tables().String(industry->_name) : "";
        // True means that the industry is missing, not that it is present; MakeItem refuses while
        // this is set.
        _checkIndustry = !TownGrowth::HasIndustry(recipe->_needIndustry);
        on.SetText("Condition/Label", _checkIndustry ? Format("[ff0000]{0}[-]", industryName) : industryName);
    }
    // Has to come before InitSlider at the end, which asks the cost panel how many batches can be
    // paid for.
    if (_checkConsumeScript) _checkConsumeScript->init(recipe, this);
    Show("Infomation/On");
    Hide("Infomation/Off");
    for (const auto& [id, card] : _cardList) {
        if (card) card->Select(id == _selectedId);
    }
    // Judged by the first record of this kind, even when the popup was opened from another slot.
    // One of the two buttons takes the other's place.
    const bool isTooSmall = FirstRecord()->_level < recipe->_level;
    Show("Infomation/On/MakeItemBtn", !isTooSmall);
    Show("Infomation/On/NotEnoughLVBtn", isTooSmall);
    InitSlider();
}

void PopupFacility::SelectItem(Button& btn) {
    // The button may sit deep inside the card, so this climbs to the node directly under "Grid",
    // whose name is the recipe's index.
    Node* holder = &btn.GetNode();
    while (holder && holder->Parent() && holder->Parent()->Name() != "Grid") holder = holder->Parent();
    if (!holder) return;
    const int id = ParseInt(holder->Name());
    // Pressing the chosen card again changes nothing, which also spares a count set with the
    // slider, since UpdateInformation would reset it.
    if (id == _selectedId) return;
    if (const Handle<ItemCard>* old = _cardList.Find(_selectedId); old && *old) (*old)->Select(false);
    _selectedId = id;
    UpdateInformation();
}

void PopupFacility::OnSelectCategory(Button& btn) {
    // The old tab goes off first, because switching the new one on replaces the handle to the old.
    OnTabCategoryButton(_selectTabCategory.Get(), false);
    Node* tab = btn.GetNode().Parent();
    if (!tab) return;
    OnTabCategoryButton(tab, true);
    // Cleared so that initProduction picks from the new category; a kept index would go on showing
    // a recipe that is not in the list.
    _selectedId = 0;
    initProduction(RecipesOf(ParseInt(tab->Name())), *FirstRecord());
    UpdateInformation();
}

void PopupFacility::OnFacilityLevelUp() {
    const auto facility = FirstRecord();
    FillText("TopInfo/Level/Label", facility->_level);
    // The cards are rebuilt because the level marks on them depend on the facility's level.
    if (_selectTabCategory) initProduction(RecipesOf(ParseInt(_selectTabCategory->Name())), *facility);
    UpdateInformation();
}

void PopupFacility::MakeItem(Button& btn) {
    if (_selectedId < 1) return ToastCenter(IsCounted() ? "Not Selected !!!" : "Not Selected!!!");
    const auto recipe = Tables().GetProduction(_selectedId);
    // Ends without a message, as UpdateInformation already shows another button in place of this
    // one when the level is too low.
    if (!recipe || FirstRecord()->_level < recipe->_level) return;
    if (_checkIndustry) return ToastTop(kTextRecipeIndustry);
    // The whole count must be affordable, not just one batch.
    if (!_checkConsumeScript || !_checkConsumeScript->CanPay(CraftCount()))
        return (void)MsgBox::Tell(Texts::kCannotPay);
    if (GameData::Instance().isItemFull(0)) return (void)MsgBox::Tell(Texts::kStorageFull);
    // The category's time may run out while the popup is open, so it is checked again here, using
    // the recipe's own category rather than the tab.
    const auto category = Categories().GetData(recipe->_category, recipe->_productionType);
    if (!category || !category->IsMakeTime()) return ToastTop(Texts::kRecipeGone);
    // Nothing is sent yet on this path; SelectMaterialItem sends the request once the choices are
    // made.
    if (!IsCounted() && _checkConsumeScript->isEquipChoicePopup()) return CheckEquipMaterialItem();
    const int facilityId = _facilityId;
    const int productionId = _selectedId;
    const int count = CraftCount();
    SendRequest<WWWProductionTown>(
        [&](auto& input) {
            input._facilityId = facilityId;
            input._productionId = productionId;
            // A single batch leaves the field at its default, so the plain workshop, whose count
            // is 1, does not set it.
            if (count > 1) input._craftCount = count;
        },
        &btn);
}

void PopupFacility::CheckEquipMaterialItem() {
    // The list holds the equipment still to be chosen. Its first entry is asked for, and the
    // pieces chosen so far are passed along with it.
    if (!_checkConsumeScript || _checkConsumeScript->GetSelectEquipList().empty()) return;
    Popups().Show<PopupItemUpgradeSelect>().InitPopup(
        PopupItemUpgradeSelect::SelectType::FacilityMaterial,
        WhileAlive([this](PopupItemUpgradeSelect::SelectType, std::int64_t selectItemIdx, std::int64_t, std::uint8_t,
                          Shared<Item> equipItem) { SelectMaterialItem(selectItemIdx, equipItem); }),
        _checkConsumeScript->GetSelectEquipResultIdxList(), _checkConsumeScript->GetSelectEquipList()[0], nullptr);
}

void PopupFacility::SelectMaterialItem(std::int64_t selectItemIdx, const Shared<Item>& equipItem) {
    if (!_checkConsumeScript) return;
    // An index of 0 or less records no choice. The inventory is searched only when the answer
    // brought no item with it.
    if (selectItemIdx > 0) {
        const auto chosen = equipItem ? equipItem : Inventory::Instance().GetItemData(selectItemIdx);
        if (chosen) _checkConsumeScript->SelectEquip(chosen->_designId, selectItemIdx);
    }
    // Goes back to the choice popup while equipment is still listed, so this method and
    // CheckEquipMaterialItem alternate until the list is empty; only then is the request sent.
    if (!_checkConsumeScript->GetSelectEquipList().empty()) return CheckEquipMaterialItem();
    const int facilityId = _facilityId;
    const int productionId = _selectedId;
    const List<int> ids = _checkConsumeScript->GetSelectEquipResultIdList();
    const List<std::int64_t> indexes = _checkConsumeScript->GetSelectEquipResultIdxList();
    // No count is set, because MakeItem sends only the uncounted workshop down this path.
    SendRequest<WWWProductionTown>([&](auto& input) {
        input._facilityId = facilityId;
        input._productionId = productionId;
        input._materialEquipItemIdList = ids;
        input._materialEquipItemIdxList = indexes;
    });
}

void PopupFacility::Message(Button& btn) {
    const std::string& name = btn.Name();
    if (name == "Close") {
        // Does nothing in the plain workshop; the counted one overrides it to put the shown costs
        // back to one batch.
        ResetCount();
        return Close();
    }
    if (name == "MakeItemBtn") return MakeItem(btn);
    if (name == "Demolish") return AskDemolish();
    if (name == "Upgrade") {
        const auto facility = FirstRecord();
        if (facility->_level >= Tables().GetFacilityMaxLevel(_facilityId)) return ToastTop(Texts::kAsLargeAsCanBe);
        // The upgrade goes to the slot of the first record of this kind, which need not be
        // `_slot`.
        return Popups().Show<PopupFacilityUpgrade>().InitPopup(facility->_slot, facility->_facilityId, _selectedItemId);
    }
    if (name == "ChangeThema") {
        // A new look is given to one slot's facility, so a popup opened without a slot can only
        // show a message.
        if (_slot <= 0) return ToastTop(kTextNoSlotForLooks);
        const std::int16_t slot = _slot;
        Close();
        Popups().Show<PopupShopFacilityThema>().InitPopup(slot);
    }
}

// The counted workshop.

std::int64_t PopupFacility2::MaxCraftCount(std::int64_t affordable, int repeatCount) {
    // With 7 batches affordable and a repeat count of 5 the result is 5; a repeat count below 1 is
    // taken as 1. When nothing is affordable the result is 0, so the methods below raise it to 1
    // before they divide by it.
    return std::min<std::int64_t>(affordable, std::max(1, repeatCount));
}

int PopupFacility2::CountAtSlider(float value, std::int64_t maxCount) {
    const std::int64_t most = std::max<std::int64_t>(maxCount, 1);
    // The product is cut down, then held between 1 and the maximum: with 10 at most, 0.57 gives 5,
    // and position 0 still gives 1.
    return static_cast<int>(
        std::max<std::int64_t>(1, std::min<std::int64_t>(most, static_cast<std::int64_t>(value * most))));
}

void PopupFacility2::InitSlider() {
    const auto recipe = Tables().GetProduction(_selectedId);
    MAX_CRAFT_COUNT = MaxCraftCount(_checkConsumeScript ? _checkConsumeScript->GetMaxCraftCount() : 0,
                                    recipe ? recipe->_repeatCount : 1);
    const bool isCounted = _designFacility && _designFacility->_type == kCountedProduction;
    Show("Infomation/On/CountSlider", isCounted);
    if (!isCounted) return;
    _craftCountFormat = Tables().String(Texts::kTimesCount);
    _craftCountSlider = Find<Slider>("Infomation/On/CountSlider/Slider");
    _craftCountSlider->onChange.Set(this, &PopupFacility2::OnSliderChange);
    // Set silently so that OnSliderChange does not run; position 0 goes with the count of 1 set
    // next. Choosing another recipe therefore starts again from one batch.
    _craftCountSlider->SetValueSilently(0);
    _craftCountValue = 1;
    ShowCount(1);
}

void PopupFacility2::ShowCount(int count) {
    SetText("Infomation/On/CountSlider/Label", Format(_craftCountFormat, count));
    // The shown costs follow the count, so every change of the count has to pass through here.
    CheckConsume::refreshMultipleConsume(count);
}

// The call is made on the class and not on this popup's cost panel, so the multiple is put back to
// 1 on closing.
void PopupFacility2::ResetCount() { CheckConsume::refreshMultipleConsume(1); }

void PopupFacility2::ChangeCraftCount(int delta) {
    const std::int64_t most = std::max<std::int64_t>(MAX_CRAFT_COUNT, 1);
    // Steps stop at the ends: with 10 at most, a count of 8 goes to 10 on "Plus10" and to 1 on
    // "Minus10".
    const int count =
        static_cast<int>(std::max<std::int64_t>(1, std::min<std::int64_t>(most, _craftCountValue + delta)));
    _craftCountValue = count;
    if (_craftCountSlider) _craftCountSlider->SetValueSilently(static_cast<float>(count) / static_cast<float>(most));
    ShowCount(count);
}

void PopupFacility2::OnSliderChange(Slider& slider) {
    const int count = CountAtSlider(slider.Value(), MAX_CRAFT_COUNT);
    // Moves the handle to the place of the whole count: with 4 at most, 0.6 gives 2 and the handle
    // goes to 0.5. Doing it silently keeps this handler from calling itself.
    slider.SetValueSilently(static_cast<float>(count) / static_cast<float>(std::max<std::int64_t>(MAX_CRAFT_COUNT, 1)));
    _craftCountValue = count;
    ShowCount(count);
}

void PopupFacility2::Message(Button& btn) {
    const std::string& name = btn.Name();
    if (name == "Plus") return ChangeCraftCount(1);
    if (name == "Plus10") return ChangeCraftCount(10);
    if (name == "Minus") return ChangeCraftCount(-1);
    if (name == "Minus10") return ChangeCraftCount(-10);
    // Other buttons are left to the plain workshop, whose "Close" comes back to ResetCount here.
    PopupFacility::Message(btn);
}
