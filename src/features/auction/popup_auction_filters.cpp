/*
 * Holds the three filter popups of the auction house: item category, grades, and the price,
 * upgrade and enchantment limits. Each one edits its own copy of the settings, so Close drops the
 * changes and OK passes them on. The category and grade popups give their choice to PopupAuction,
 * which saves it and reloads the list. The third writes to the filter shared through GameData and
 * then asks PopupAuction for page 1, which reads that filter.
 */
#include "features/auction/popup_auction_filters.h"

#include "app/scene_director.h"
#include "design/core/items/design_item_type.h"
#include "design/table_manager.h"
#include "features/auction/popup_auction.h"
#include "foundation/texts.h"
#include "state/game_data.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupAuctionFilter);
REGISTER_POPUP(PopupAuctionGrade);
REGISTER_POPUP(PopupAuctionEquipFilter);

namespace {

constexpr int kTextLowestPrice = 54335;
constexpr int kTextHighestPrice = 54336;
constexpr int kTextLowestLevel = 54338;
constexpr int kTextHighestLevel = 54339;
// Accessory sub types up to 60 get a row; from 61 on they are left out.
constexpr int kAccessoriesShown = 60;
constexpr Color kOffLabel{0.471f, 0.471f, 0.471f, 1};
constexpr Color kOffGrade{0.706f, 0.706f, 0.706f, 1};
constexpr Color kOnLabel{1, 1, 1, 1};

void Paint(Button& button, bool isOn) { button.SetNormalSprite(isOn ? "bigbt01-blue" : "bigbt01-gray"); }

}  // namespace

// The order matters: the lists must exist before they are painted, and UpdateMainType clears the
// sub type and picks the list that UpdateSubType paints.
void PopupAuctionFilter::InitPopup(int mainType, int type, int subType) {
    for (int k = 0; k < ToInt(eMainType::max); ++k) CreateMainType(k);
    UpdateMainType(mainType);
    UpdateSubType(type, subType);
}

// Main types count from 0 and the layout's tabs from 1, so main type 2 fills Tab3. Main type 0
// gets no type rows, just the row for all kinds.
void PopupAuctionFilter::CreateMainType(int mainType) {
    Grid& grid = Find<Grid>(Format("Filter2/Tab{0}/Position", mainType + 1));
    // Old rows are removed first, so filling a list again does not double them.
    grid.GetNode().DestroyChildren();
    const auto add = [&](const std::string& name, const std::string& text, bool isOn) -> Node& {
        Node& row = Instantiate("Prefab/Object/Prefab_AuctionFilterItem", &grid.GetNode());
        row.SetName(name);
        View(row).FillText("Button/Label", text);
        PaintRow(row, isOn);
        return row;
    };
    // Painted as chosen from the start, because UpdateSubType returns without painting when 0 and
    // 0 are already set.
    add("0,0", Tables().String(Texts::kAllKinds), true);
    if (mainType > 0) {
        const auto& byType = Tables().GetItemTypeByType();
        for (const auto& [type, subTypes] : byType) {
            for (const auto& [subType, row] : subTypes) {
                if (row->_mainType != mainType || (row->IsAccessoryType() && row->_subType > kAccessoriesShown))
                    continue;
                // The row's name holds both ids: type 3 with sub type 5 becomes "3,5". Message
                // splits it and UpdateSubType compares against it, so all three must keep one
                // format.
                add(Format("{0},{1}", type, subType), Tables().String(row->_subLanguageId), false);
            }
        }
    }
    add("-1,-1", "", false).SetActive(false);
    // The rows are made after the popup has wired its buttons.
    SceneDirector::BuildButtonMessage(grid.GetNode(), this, &PopupAuctionFilter::Message);
    grid.Reposition();
    Find<ScrollView>(Format("Filter2/Tab{0}", mainType + 1)).ResetPosition();
}

void PopupAuctionFilter::PaintRow(Node& row, bool isOn) {
    Paint(row.Find<Button>("Button"), isOn);
    View(row).SetColor("Button/Label", isOn ? kOnLabel : kOffLabel);
}

void PopupAuctionFilter::UpdateMainType(int mainType) {
    if (mainType == _mainType) return;
    _mainType = mainType;
    // `_type` is kept, so type 3 with sub type 5 becomes 3 with 0 until a row is pressed.
    _subType = 0;
    // The list now shown keeps its rows as they were last painted.
    for (int k = 0; k < ToInt(eMainType::max); ++k) {
        Paint(Find<Button>(Format("Filter1/Button{0}", k + 1)), k == mainType);
        Show(Format("Filter2/Tab{0}", k + 1), k == mainType);
    }
}

void PopupAuctionFilter::UpdateSubType(int type, int subType) {
    if (type == _type && subType == _subType) return;
    _type = type;
    _subType = subType;
    // A type kept without a sub type names no row, not even the row of all.
    const std::string chosen = Format("{0},{1}", type, subType);
    // Repaints the list of the current main type alone; the other lists keep their colours.
    for (Node* row : Find<Node>(Format("Filter2/Tab{0}/Position", _mainType + 1)).Children())
        PaintRow(*row, row->Name() == chosen);
}

void PopupAuctionFilter::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") return Close();
    if (name == "OK") {
        // The choice reaches the auction popup here and nowhere else, and only if that popup is
        // open.
        Popups().IfOpen(&PopupAuction::UpdateFilter, _mainType, _type, _subType);
        return Close();
    }
    // The seven characters single out the numbered main type buttons: "Button3" gives '3' - '1' =
    // 2. A row's own button is called plain "Button", so it falls through to the row check below.
    if (name.starts_with("Button") && name.size() == 7) return UpdateMainType(name[6] - '1');
    const Node* row = button.GetNode().Parent();
    if (!row || !row->Parent() || row->Parent()->Name() != "Position") return;
    const auto parts = Split(row->Name(), ',');
    if (parts.Count() == 2) UpdateSubType(ParseInt(parts[0]), ParseInt(parts[1]));
}

// Starts from the opposite of each toggle, because UpdateList flips what it is given. If just
// grade 3 was on, it starts off here, and the seven calls turn it on and the others off. A set
// toggle 0 counts as all grades on, whatever the rest say.
void PopupAuctionGrade::InitPopup(const std::array<bool, 8>& toggle) {
    for (int k = 0; k < 8; ++k) _toggle[k] = !toggle[k];
    const bool isAll = toggle[0] || std::ranges::all_of(toggle, [](bool on) { return on; });
    if (isAll) {
        _toggle[0] = false;
        return UpdateList(0);
    }
    for (int grade = 1; grade <= 7; ++grade) UpdateList(grade);
}

// Flips one grade, or with 0 flips the toggle for all and copies it to the seven grades.
void PopupAuctionGrade::UpdateList(int grade) {
    if (grade > 0) {
        _toggle[grade] = !_toggle[grade];
    } else {
        _toggle[0] = !_toggle[0];
        std::fill(_toggle.begin() + 1, _toggle.end(), _toggle[0]);
    }
    // Keeps toggle 0 on exactly when grades 1 to 7 are all on. With everything on, pressing grade
    // 4 turns off 4 and 0; pressing it again brings both back.
    const bool allGrades = std::all_of(_toggle.begin() + 1, _toggle.end(), [](bool on) { return on; });
    if (allGrades && !_toggle[0]) _toggle[0] = true;
    if (!allGrades && _toggle[0]) _toggle[0] = false;
    for (int k = 0; k < 8; ++k) {
        Paint(Find<Button>(Format("Filter1/Button{0}", k + 1)), _toggle[k]);
        SetColor(Format("Filter1/Button{0}/StaticLabel", k + 1), _toggle[k] ? kOnLabel : kOffGrade);
    }
}

void PopupAuctionGrade::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") return Close();
    if (name == "OK") {
        Popups().IfOpen(&PopupAuction::UpdateGrade, _toggle);
        return Close();
    }
    // Button1 is the toggle for all grades, so "Button5" stands for grade 4.
    if (name.starts_with("Button") && name.size() == 7) UpdateList(name[6] - '1');
}

void PopupAuctionEquipFilter::InitPopup() {
    // A working copy: the shared filter stays as it is until OK.
    _changeFilter = *GameData::Instance()._auctionFilter;
    Find<Input>("PriceFilter/MinimumPrice").onChange.Set(this, [this](Input& input) { OnSubmit(input, true, true); });
    Find<Input>("PriceFilter/MaximumPrice").onChange.Set(this, [this](Input& input) { OnSubmit(input, true, false); });
    Find<Input>("UpgradeFilter/MinimumUpgrade").onChange.Set(this, [this](Input& input) {
        OnSubmit(input, false, true);
    });
    Find<Input>("UpgradeFilter/MaximumUpgrade").onChange.Set(this, [this](Input& input) {
        OnSubmit(input, false, false);
    });
    UpdateFilterInfoMin();
    UpdateFilterInfoMax();
}

void PopupAuctionEquipFilter::UpdateFilterInfoMin() {
    // SetText can raise the same change event as typing. Without this flag, writing an empty text
    // would reach OnSubmit, fail to parse and set the bound to 0.
    _isWriting = true;
    Input& price = Find<Input>("PriceFilter/MinimumPrice");
    price.SetPlaceholder(Tables().String(kTextLowestPrice));
    price.SetText(_changeFilter._enablePrice ? std::to_string(_changeFilter._minPrice) : "");
    Input& level = Find<Input>("UpgradeFilter/MinimumUpgrade");
    level.SetPlaceholder(Tables().String(kTextLowestLevel));
    level.SetText(_changeFilter._enableUpgrade ? std::to_string(_changeFilter._minUpgrade) : "");
    _isWriting = false;
    UpdateEnableButton();
    UpdateEnchantFilter();
}

// Does for the maximum fields what UpdateFilterInfoMin does for the minimum ones. They are
// separate so that typing in one side does not rewrite the other.
void PopupAuctionEquipFilter::UpdateFilterInfoMax() {
    _isWriting = true;
    Input& price = Find<Input>("PriceFilter/MaximumPrice");
    price.SetPlaceholder(Tables().String(kTextHighestPrice));
    price.SetText(_changeFilter._enablePrice ? std::to_string(_changeFilter._maxPrice) : "");
    Input& level = Find<Input>("UpgradeFilter/MaximumUpgrade");
    level.SetPlaceholder(Tables().String(kTextHighestLevel));
    level.SetText(_changeFilter._enableUpgrade ? std::to_string(_changeFilter._maxUpgrade) : "");
    _isWriting = false;
    UpdateEnableButton();
    UpdateEnchantFilter();
}

void PopupAuctionEquipFilter::UpdateEnableButton() {
    Paint(Find<Button>("PriceFilter/EnablePrice"), _changeFilter._enablePrice);
    Paint(Find<Button>("UpgradeFilter/EnableUpgrade"), _changeFilter._enableUpgrade);
}

void PopupAuctionEquipFilter::UpdateEnchantFilter() {
    // The order must follow the values of the EnchantFilter enum, as the index is compared with
    // them.
    const char* names[] = {"EnchantAll", "EnchantOnly", "EnchantNo"};
    for (int k = 0; k < 3; ++k)
        Paint(Find<Button>(Format("EnchantFilter/BG/{0}", names[k])), ToInt(_changeFilter._enchantFilter) == k);
}

// Runs on each change of a field. A number that parses also switches its filter on; a text that
// does not sets the bound to 0 and leaves the switch as it was.
void PopupAuctionEquipFilter::OnSubmit(Input& input, bool isPrice, bool isMin) {
    if (_isWriting) return;
    const std::string text = input.Text();
    const std::optional<std::int64_t> typed = TryParseLong(text);
    // Levels are stored in one byte, so 0 to 255 is accepted. 300 counts as not parsed and stores
    // 0, where a bare cast would have kept 44.
    const bool parsed = typed && (isPrice || (*typed >= 0 && *typed <= 255));
    const std::int64_t value = parsed ? *typed : 0;
    if (isPrice) {
        (isMin ? _changeFilter._minPrice : _changeFilter._maxPrice) = value;
        if (parsed) _changeFilter._enablePrice = true;
    } else {
        (isMin ? _changeFilter._minUpgrade : _changeFilter._maxUpgrade) = static_cast<std::uint8_t>(value);
        if (parsed) _changeFilter._enableUpgrade = true;
    }
    // The field is not rewritten here, so the player can empty it or go on typing.
    if (!parsed) return UpdateEnableButton();
    isMin ? UpdateFilterInfoMin() : UpdateFilterInfoMax();
}

void PopupAuctionEquipFilter::Message(Button& button) {
    const std::string& name = button.Name();
    using Enchant = AuctionFilter::EnchantFilter;
    if (name == "Close") return Close();
    if (name == "OK") {
        // A maximum below the minimum is raised to it: a minimum of 500 with the maximum still at
        // 0 becomes 500 to 500.
        if (_changeFilter._maxPrice < _changeFilter._minPrice) _changeFilter._maxPrice = _changeFilter._minPrice;
        if (_changeFilter._maxUpgrade < _changeFilter._minUpgrade)
            _changeFilter._maxUpgrade = _changeFilter._minUpgrade;
        // Must come before the request, which reads its bounds from this shared filter.
        GameData::Instance()._auctionFilter->Copy(_changeFilter);
        // Default arguments do not apply through a member pointer, so the null button is passed
        // explicitly.
        Popups().IfOpen(&PopupAuction::RequestUpdateList, 1, nullptr);
        return Close();
    }
    if (name == "EnablePrice") {
        _changeFilter._enablePrice = !_changeFilter._enablePrice;
        // Switching a filter off also clears its bounds, so switching it on again starts from 0 to
        // 0.
        if (!_changeFilter._enablePrice) _changeFilter._minPrice = _changeFilter._maxPrice = 0;
    } else if (name == "EnableUpgrade") {
        _changeFilter._enableUpgrade = !_changeFilter._enableUpgrade;
        if (!_changeFilter._enableUpgrade) _changeFilter._minUpgrade = _changeFilter._maxUpgrade = 0;
    } else if (name == "EnchantAll" || name == "EnchantOnly" || name == "EnchantNo") {
        _changeFilter._enchantFilter = name == "EnchantAll"    ? Enchant::All
                                       : name == "EnchantOnly" ? Enchant::OnlyEnchant
                                                               : Enchant::NotEnchant;
        return UpdateEnchantFilter();
    } else {
        return;
    }
    // Reached by the two enable buttons; all four fields are rewritten, as both bounds may have
    // been cleared.
    UpdateFilterInfoMin();
    UpdateFilterInfoMax();
}
