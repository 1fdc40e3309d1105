/*
 * Lists the album designs of one category as a recycled grid of cards beside a panel that
 * describes the chosen one. A tab, the gear filter or the grade button clears the selection,
 * changes its own field, redraws the header and then has the view list filtered anew from the
 * album, which selects its first entry. Cards carry their index in that view list as node name,
 * and a click is resolved by parsing it. The selection lives in two fields, a design id and a
 * handle to the visible mark. The previewed enchant level outlasts a redraw of the panel but not
 * the choice of another card.
 */
#include "features/book/popup_book_item.h"

#include "app/scene_director.h"
#include "design/core/collections/design_album_category.h"
#include "design/core/items/design_item_enchant.h"
#include "design/core/items/design_item_grade.h"
#include "design/core/items/design_item_type.h"
#include "design/lookup/ability_lookups.h"
#include "design/table_manager.h"
#include "foundation/log.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "model/item.h"
#include "state/inventory.h"
#include "ui/cards/cards.h"
#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/common/popup_gear_filter.h"
#include "ui/controls/label_widgets.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"
#include "ui/util_lists.h"
#include "ui/util_nodes.h"

namespace {

constexpr int kTextDescription = 63803, kTextAbilities = 52802, kTextNoEnchant = 68414;
constexpr int kRingFilter = 51, kNecklaceFilter = 52, kEarringFilter = 53, kLastAccessoryFilter = 73;
// Indexed by `_banAuction`. Entry 0 only fills the place of the value that hides the notice, so
// the texts start at 1.
constexpr std::array kAuctionTexts{0, 52555, 52607, 52608};

using FilterType = DesignAlbumCategoryData::FilterType;

const DesignAlbumCategory& Categories() { return TableManager::Get<DesignAlbumCategory>(); }

bool PassesEquipFilter(const DesignItemData& item, int filter) {
    const auto type = Tables().GetDesignItemType(item._type, item._detailType);
    // A design without a type row can match no filter, so it is left out of a filtered list but
    // still appears when the filter is 0.
    if (!type) return false;
    // Within 51 to 73 the filter means accessories: 51, 52 and 53 each narrow to one kind, and
    // another number, such as 60, lets every accessory through.
    if (filter >= kRingFilter && filter <= kLastAccessoryFilter) {
        if (!type->IsAccessoryType()) return false;
        if (filter == kRingFilter) return type->IsAccessoryRingType();
        if (filter == kNecklaceFilter) return type->IsAccessoryNecklaceType();
        if (filter == kEarringFilter) return type->IsAccessoryEarringType();
        return true;
    }
    // Outside the accessory range the filter is itself a subtype number: filter 7 passes only
    // designs whose type row has `_subType` 7.
    return type->_subType == filter;
}

bool CanEnchant(int itemId) { return TableManager::Get<DesignItemEnchant>().PossibleItemEnchant(itemId); }

}  // namespace

REGISTER_POPUP(PopupBookItem);

List<Shared<DesignItemData>> PopupBookItem::Filtered(const List<Shared<DesignItemData>>& album, int category,
                                                     bool isEquipCategory, int filterType, bool isAscending,
                                                     DateTime now) {
    auto shown = album.Where([&](const auto& item) {
        if (item->_albumCategory != category || !item->IsAlbum(now)) return false;
        // The filter counts only in an equipment category. `_filterType` survives a change of tab,
        // so without the first test a filter left from equipment would empty the other categories.
        return !isEquipCategory || filterType == 0 || PassesEquipFilter(*item, filterType);
    });
    // The sort is not stable, so designs of equal grade have no promised order among themselves.
    // Both comparisons must stay strict, as the sort requires.
    std::ranges::sort(shown, [&](const auto& a, const auto& b) {
        return isAscending ? a->_grade < b->_grade : a->_grade > b->_grade;
    });
    return shown;
}

// Wraps at both ends. With a `maxLevel` of 10, forwards from 10 gives 0 and backwards from 0 gives
// 10; with a `maxLevel` of 0 the result stays 0 either way.
int PopupBookItem::StepEnchant(int value, int maxLevel, bool forwards) {
    if (forwards) return value + 1 > maxLevel ? 0 : value + 1;
    return value - 1 < 0 ? maxLevel : value - 1;
}

bool PopupBookItem::IsEquipCategory() const {
    const auto category = Categories().GetData(_curCategory);
    return category && category->_filterType == FilterType::Equip;
}

void PopupBookItem::InitPopup() {
    SetText("PositionSortSet/Filter/Label", Tables().String(Texts::kAll));
    Node& tabs = Find("PositionSortSet/ScrollView/Grid");
    Util::RemoveChild(tabs);
    for (const auto& category : Categories()._rows) {
        Node& tab = Instantiate("Book/ItemTab", &tabs);
        // The category number becomes the tab's name: `UpdateUI` compares it with the current
        // category and `SelectCategory` parses it back.
        tab.SetName(ToString(category->_categoryType));
        for (const char* side : {"On/Icon", "Off/Icon"}) {
            View(tab).SetSprite(side, category->_folder + category->_atlas, category->_image);
        }
        // Only an unset category takes the first row's, so a popup initialised again stays on the
        // category it had.
        if (_curCategory == 0) _curCategory = category->_categoryType;
    }
    tabs.Get<Grid>().Reposition();
    Find<ScrollView>("PositionSortSet/ScrollView").ResetPosition();
    SceneDirector::BuildButtonMessage(tabs, this, &PopupBookItem::SelectCategory);
    BaseCardToolTip::AddAbove<ItemCardDropToolTip>(GetNode(), 5);

    _SortList = Tables().GetItemListAlbum();
    // Set to ascending because the `Sort` call that follows flips it: the list therefore opens
    // descending, with the highest grade first.
    _SortAscending[0] = true;
    Sort(listSort::grade, false);
    UpdateUI();
    UpdateList(true);
}

// With `focedTrue` the order becomes descending whatever it was; otherwise it flips. This only
// records the state, so a caller must follow with `UpdateUI` for the arrow and `UpdateList` for
// the cards.
void PopupBookItem::Sort(listSort mode, bool focedTrue) {
    _Sort = mode;
    _SortAscending[ToInt(mode)] = focedTrue ? false : !_SortAscending[ToInt(mode)];
}

void PopupBookItem::UpdateUI() {
    SetSprite("PositionSortSet/Grade/Arrow", _SortAscending[0] ? "tri-up" : "tri");
    const char* sprite = _Sort == listSort::grade ? "subbt01-yellow" : "subbt01-gray";
    Button& grade = Find<Button>("PositionSortSet/Grade");
    grade.SetNormalSprite(sprite);
    grade.SetStateSprites(sprite, sprite);
    for (Node* tab : Find("PositionSortSet/ScrollView/Grid").Children()) {
        const bool isShown = tab->Name() == ToString(_curCategory);
        View(*tab).Show("On", isShown);
        View(*tab).Show("Off", !isShown);
    }
    // No filter, or a filter without a type row of its own, leaves `type` null, and the label
    // falls back to the text for all kinds.
    const auto type = _filterType == 0 ? nullptr : Tables().GetDesignItemType(1, _filterType);
    SetText("PositionSortSet/Filter/Label", Tables().String(type ? type->_subLanguageId : Texts::kAll));
}

void PopupBookItem::UpdateList(bool initPos) {
    const auto category = Categories().GetData(_curCategory);
    const bool isEquip = IsEquipCategory();
    // The time is read at each refresh, so a design whose album date passes while the popup is
    // open turns up with the next tab, filter or sort.
    _viewList = Filtered(_SortList, _curCategory, isEquip, _filterType, _SortAscending[0], Util::GetCurrentTime());
    // The rows must be filled before `FirstSelect`, which looks up the first card by the names
    // that `UpdateRow` gives.
    InitList(initPos);
    FirstSelect();
    Show("PositionSortSet/Filter", isEquip);
    Show("Info/TopLabel/RightArrow", isEquip);
    Show("Info/TopLabel/LeftArrow", isEquip);
    Show("PositionSortSet/Grade", category && category->_filterType == FilterType::Sort);
    SetText("Info/ItemDescInfo/StaticLabel",
            Tables().String(category && category->_isDescription ? kTextDescription : kTextAbilities));
}

void PopupBookItem::InitList(bool initPos) {
    Show("Nothing", _viewList.empty());
    Show("Info", !_viewList.empty());
    // Rounds up: 15 designs need (15 + 6) / 7 = 3 rows. An empty list still gets one row, whose
    // slots `UpdateRow` hides.
    const int rows = std::max(1, (_viewList.Count() + _rowCount - 1) / _rowCount);
    ScrollView& scrollView = Find<ScrollView>("PositionList/ScrollView");
    const auto fill = [this](Node& row, int, int realIndex) { UpdateRow(row, realIndex); };
    if (initPos) {
        Util::SetupWrapContentItem(scrollView, *FindAsset<Layout>("Book/ItemRow"), rows, fill);
        scrollView.ResetPosition();
    } else {
        Util::UpdateWrapContentItem(scrollView, rows, fill);
    }
}

void PopupBookItem::UpdateRow(Node& row, int realIndex) {
    // The sign is dropped, so an index of -2 and one of 2 both mean the third row. Slot 3 of that
    // row then shows entry 2 * 7 + 3 = 17.
    const int rowIndex = std::abs(realIndex);
    row.SetName(ToString(rowIndex));
    for (int k = 0; k < _rowCount; ++k) {
        Node& slot = row.Find(Format("Cards/Slot{0}", k));
        const int i = rowIndex * _rowCount + k;
        // Set both ways, because a recycled row may come from the short end of the list. With 15
        // designs the third row keeps slot 0 and hides the other six.
        slot.SetActive(i < _viewList.Count());
        if (i >= _viewList.Count()) continue;
        ItemCard& card = CardIn<ItemCard>(slot);
        // The design itself, not an item of it: a count of 1 would show on every card that is not equipment.
        card.setCard(_viewList[i], CardType::Item_Normal);
        // `SelectObject` reads this name as an index into `_viewList`, so it must be renewed
        // whenever the card shows another design.
        card.GetNode().SetName(ToString(i));
        // A recycled card is renamed by its place; the mark follows the design shown.
        View(card).Show("On/Select", _viewList[i]->_index == _selectedId);
    }
}

void PopupBookItem::FirstSelect() {
    if (_viewList.empty()) return;
    // Fills the panel even if the card lookup below finds nothing. When it does find the card,
    // `SelectObject` adds the mark and returns the enchant preview to 0.
    Select(_viewList[0]->_index);
    if (auto* card = Find("PositionList/ScrollView/Col").TryFind<Button>("0/Cards/Slot0/0")) SelectObject(*card);
}

void PopupBookItem::SelectObject(Button& button) {
    const auto index = TryParseInt(button.GetNode().Name());
    // A name that is not a number, or an index beyond the present list, is ignored before anything
    // changes.
    if (!index || *index < 0 || *index >= _viewList.Count()) return;
    if (_selectedObject) {
        _selectedObject->SetActive(false);
    } else if (_selectedId > 0) {
        // Reached when an id is set but no mark is held, as on the way from `FirstSelect`.
        // Refilling the rows lets `UpdateRow` set each mark from `_selectedId`.
        InitList(false);
    }
    _selectedObject = button.GetNode().Find("On/Select");
    _selectedObject->SetActive(true);
    _selectedId = _viewList[*index]->_index;
    // Must come before `Select`, which builds the preview from this level. The arrows call
    // `Select` directly, and that is how their level is kept.
    _enchantValue = 0;
    Select(_selectedId);
    Util::MoveScrollView(Find<ScrollView>("PositionList/ScrollView"), button.GetNode());
}

// Both fields go together: with the id left over, `UpdateRow` would mark the old design again if
// the new list holds it.
void PopupBookItem::ClearSelection() {
    _selectedObject = {};
    _selectedId = 0;
}

void PopupBookItem::SelectCategory(Button& button) {
    // The button pressed is a child of the tab, and it is the tab that bears the category number.
    const Node* tab = button.GetNode().Parent();
    const auto category = tab ? TryParseInt(tab->Name()) : std::nullopt;
    if (!category) return;
    _curCategory = *category;
    ClearSelection();
    UpdateUI();
    UpdateList(true);
}

void PopupBookItem::Select(int id) {
    _selectedId = id;
    // An id below 1 is recorded but leaves the panel as it was.
    if (id < 1) return;
    Log::Normal(Format("Select Item Id: {0}", id));
    const bool isEquip = IsEquipCategory();
    const auto category = Categories().GetData(_curCategory);
    const auto preview = DisplayItem(id, 1, _enchantValue);
    const auto design = Tables().GetDesignItem(id);
    Node& holder = Find("Info/TopLabel/PositionCard");
    ItemCard& card = CardIn<ItemCard>(holder);
    // Equipment shows the previewed enchant level; anything else is the design itself, without a count.
    if (isEquip) {
        card.setCard(preview, CardType::Item_Inventory_Selected);
    } else {
        card.setCard(design, CardType::Item_Inventory_Selected);
    }
    Label& description = LabelAt("Info/ItemDescInfo/Equip/Scrollview/Label");
    TextLink::Add(description, &ItemCard::MoveSetItem);
    Hide("Info/TopLabel/SellInfo");
    Hide("Info/TopLabel/AuctionInfo");

    const auto grade = design ? Tables().GetDesignItemGrade(design->_grade) : nullptr;
    const auto type = design ? Tables().GetDesignItemType(design->_type, design->_detailType) : nullptr;
    // Past this check and the next, `design`, `grade` and `type` are all set, and the lines below
    // dereference them without testing again.
    if (card.getState() && (!grade || !type)) return;
    if (!card.getState()) {
        for (const char* label : {"Info/TopLabel/Name", "Info/TopLabel/Grade/Label", "Info/TopLabel/MainType/Label",
                                  "Info/TopLabel/SubType/Label"}) {
            SetText(label, "");
        }
        description.SetText("");
        return;
    }
    SetText("Info/TopLabel/Name", Tables().String(design->_name));
    SetText("Info/TopLabel/Grade/Label", Tables().String(grade->_name));
    SetText("Info/TopLabel/MainType/Label", Tables().String(type->_mainLanguageId));
    SetText("Info/TopLabel/SubType/Label", Tables().String(type->_subLanguageId));
    // What the next enchant levels add follows the description as well as the ability text.
    std::string text = category && category->_isDescription ? Tables().String(design->_description)
                       : isEquip                            ? AbilityLookups::GetEquipAbilityLanguage(preview, false)
                                                            : AbilityLookups::GetEquipAbilityLanguage(design);
    if (const std::string enchant = preview->GetPreviewAbility(); !enchant.empty()) text += "\n\n" + enchant;
    description.SetText(text);
    Find<ScrollView>("Info/ItemDescInfo/Equip/Scrollview").ResetPosition();
    // The notice about selling appears for a sale price of 0, the one about auctions for any
    // `_banAuction` other than 0.
    Show("Info/TopLabel/SellInfo", design->_salePrice == 0);
    Show("Info/TopLabel/AuctionInfo", design->_banAuction != 0);
    // Only 1 to 3 have a text. The size is cast to `int` so that a negative value compares as
    // signed and cannot index the array.
    if (design->_banAuction > 0 && design->_banAuction < static_cast<int>(kAuctionTexts.size()))
        SetText("Info/TopLabel/AuctionInfo/Label", Tables().String(kAuctionTexts[design->_banAuction]));
    if (isEquip) Show("Info/TopLabel/Arrow_Disable", !CanEnchant(id));
}

void PopupBookItem::ShowToolTip() {
    // Uses the count the player holds, where the panel's preview is built with a fixed count of 1.
    auto shown = DisplayItem(_selectedId, Inventory::Instance().GetItemCount(_selectedId));
    GetNode().Get<ItemCardDropToolTip>().Open(shown);
}

void PopupBookItem::ResultEquipFilter(int result) {
    _filterType = result;
    ClearSelection();
    // Forces descending order, so a new filter starts from its best grade however the list was
    // sorted before.
    Sort(listSort::grade, true);
    UpdateUI();
    UpdateList(true);
}

void PopupBookItem::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "No" || name == "Close" || name == "Back") return Close();
    if (name == "GetInfo") {
        if (_selectedId > 0) ShowToolTip();
        return;
    }
    if (name == "Grade") {
        ClearSelection();
        Sort(listSort::grade, false);
        UpdateUI();
        return UpdateList(false);
    }
    if (name == "Filter") {
        // The filter popup answers later, and the lambda holds a plain `this`, hence the
        // `WhileAlive` wrapper.
        return Popups().Show<PopupGearFilter>().InitPopup(WhileAlive([this](int result) { ResultEquipFilter(result); }),
                                                          _filterType, 0);
    }
    if (name == "RightArrow" || name == "LeftArrow") {
        if (!CanEnchant(_selectedId)) return ToastTop(kTextNoEnchant);
        // Goes round within 0 and the design's own highest level; `Select` then redraws the panel
        // with the new level.
        _enchantValue = StepEnchant(_enchantValue, Tables().GetMaxItemEnchantLevel(_selectedId), name == "RightArrow");
        return Select(_selectedId);
    }
    // Cards come last and are told by their component, since their names are mere indexes.
    if (button.GetNode().TryGet<ItemCard>()) SelectObject(button);
}
