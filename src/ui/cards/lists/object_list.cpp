/*
 * Shows objects as rows of cards and keeps which of them are chosen. init builds one template row
 * and then lets the subclass show the objects; initList counts the rows and hands the template to
 * the recycler, which has UpdateList fill each row. The selection is keyed by _idx and kept apart
 * from the cards, so it outlasts scrolling, and the marks are redrawn from it. A press runs
 * through SelectObject, OnSelectObject and ToggleObject to the owner's callback.
 */
#include "ui/cards/lists/object_list.h"

#include "app/scene_director.h"
#include "design/table_manager.h"
#include "features/shop/popup_quick_shop_list.h"
#include "foundation/texts.h"
#include "state/currency.h"
#include "state/game_data.h"
#include "state/storage_extension.h"
#include "ui/cards/tool_tips/base_card_tool_tip.h"
#include "ui/common/popup_buy_sell.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"
#include "ui/util_lists.h"

namespace {

constexpr int kTextTooManyHeroes = 53740;
constexpr int kTextTooManyMonsters = 53741;
constexpr int kTextTooMuchMaterial = 53747;

}  // namespace

void ObjectList::init(CardType type, int countEachLine, int selectedCount, selectDelegate onSelect,
                      const DeploySkip& skip) {
    _type = type;
    // At least 1, because UpdateInventoryCount divides by it.
    _countEachLine = std::max(1, countEachLine);
    _selectedCount = selectedCount;
    _selectDelegate = std::move(onSelect);
    _skip = skip;
    BuildRowTemplate();
    // Runs after the fields and the template row are set, since the first showing of the objects
    // needs them.
    initSort();
    // The bar, its sort set among them, is made after any popup has wired its buttons.
    SceneDirector::BuildButtonMessage(Find("TopButton"), this, &ObjectList::Message);
}

void ObjectList::BuildRowTemplate() {
    _listRowObj = Find("Row");
    _listRowObj->DestroyChildren();
    for (int column = 0; column < _countEachLine; ++column) loadPrefab(*_listRowObj);
    SceneDirector::BuildButtonMessage(*_listRowObj, this, &ObjectList::SelectObject);
    auto& row = _listRowObj->Get<Grid>();
    row.SetCell(CellSize());
    row.Reposition();
    Find<Recycler>("ScrollView/Col").SetItemSize(CellSize().y);
}

void ObjectList::OnDestroy() {
    if (_isCheckNewMark) checkNewMark();
}

void ObjectList::initList(bool initPos, bool initSelected) {
    UpdateInventoryCount();
    // Clearing is silent, while releaseSeletedCard reports each object to the callback. With both
    // flags set the clearing comes first, so nothing is left to report.
    if (initPos) _selectedObjectList.Clear();
    if (initSelected) releaseSeletedCard();
    Util::ShowWrapContentItem(
        getScrollView(), *_listRowObj, _rowCount, [this](Node& row, int, int realIndex) { UpdateList(row, realIndex); },
        initPos || Find("ScrollView/Col").ChildCount() == 0);
}

void ObjectList::UpdateInventoryCount() {
    const Capacity capacity = GetCapacity();
    // The list's own objects count too: a working copy may hold more than the bag, and each must have its place.
    const int slots = std::max({1, capacity.limit, capacity.held, _viewList.Count()});
    // Rounds up, so that a part-filled last row counts: 5 to a line, 30 allowed and 32 held give
    // (32 + 4) / 5 = 7 rows.
    _rowCount = (slots + _countEachLine - 1) / _countEachLine;
    FillText("TopButton/ListCount/Label", capacity.held, capacity.limit);
}

void ObjectList::UpdateList(Node& row, int realIndex) {
    const int rowNumber = std::abs(realIndex);
    row.SetName(std::to_string(rowNumber));
    for (int column = 0; column < _countEachLine; ++column) {
        // Places run on from row to row: with 5 to a line, column 3 of row 2 is place 13.
        const int place = rowNumber * _countEachLine + column;
        const auto object = _viewList.Get(place);
        auto& card = row.Child(column).Get<BaseCard>();
        // SelectObject reads the place back out of this name.
        card.GetNode().SetName(std::to_string(place));
        card.SetActive(rowNumber < _rowCount);
        card.setCard(object, _type, false, _toolTipScript.Get());
        card._ownerList = this;
        if (!object) continue;
        const bool isSelected = _selectedObjectList.Contains(object->_idx);
        // The inventory may have replaced the object since it was chosen.
        if (isSelected) _selectedObjectList.Set(object->_idx, object);
        card.Select(isSelected);
        Decorate(card);
    }
}

// The object leaves the selection without the callback. With isInitList the list is redrawn by
// initList with its defaults, which also clears the rest of the selection and returns to the top.
void ObjectList::deleteObject(std::int64_t idx, bool isInitList) {
    _selectedObjectList.Remove(idx);
    _viewList.RemoveIf([&](const auto& object) { return object->_idx == idx; });
    if (isInitList) initList();
}

void ObjectList::addObject(Shared<BaseObject> newObject, bool isInitList) {
    _viewList.Add(std::move(newObject));
    if (isInitList) initList();
}

List<BaseCard*> ObjectList::Cards() const {
    const auto cards = Find("ScrollView/Col").GetAllInChildren<BaseCard>();
    // Callers read _data without a check, so the cards of empty places must stay out.
    return cards.Where([](const BaseCard* card) { return card->_data && card->GetNode().IsActive(); });
}

BaseCard* ObjectList::FindBaseCard(std::int64_t idx) const {
    return Cards().Find([&](const BaseCard* card) { return card->_data->_idx == idx; });
}

void ObjectList::SelectObject(Button& button) {
    if (selectValidation(button.GetNode().Get<BaseCard>())) OnSelectObject(&button, ParseInt(button.Name()));
}

void ObjectList::OnSelectObject(Button* button, int viewIdx) {
    // A place past the first empty slot changes nothing; the first empty slot is a press on nothing.
    if (viewIdx > _viewList.Count()) return;
    const Handle<ObjectList> alive(this);
    const auto object = _viewList.Get(viewIdx);
    // The marks all go off and come back from the selection, because a pick can also drop another
    // object whose card is still marked.
    UpdateSeletedCardState(false);
    if (object) ToggleObject(button, object);
    // Only a list that the owner's callback destroyed at once (its holder emptied) stops here: its rows are freed, and
    // walking them would crash. A popup closed on a pick goes at the end of the frame, so its list is walked as any.
    if (!alive) return;
    UpdateSeletedCardState(true);
    _selectedObjectList.Compact();
}

void ObjectList::ToggleObject(Button* button, const Shared<BaseObject>& object) {
    if (_selectedObjectList.Contains(object->_idx)) {
        if (_selectedCount < 1) return;
        _selectedObjectList.Remove(object->_idx);
    } else {
        // With a limit of 1 the old pick goes first, so the count is 0 and the new one takes its
        // place; the callback hears only of the new one. With _isMultiSelect the old pick stays,
        // and 1 >= 1 refuses the new one.
        if (_selectedCount <= 1 && !_isMultiSelect) _selectedObjectList.Clear();
        if (_selectedObjectList.Count() >= _selectedCount) return RefuseFullSelection();
        _selectedObjectList.Set(object->_idx, object);
        if (BaseCard* card = button ? FindBaseCard(object->_idx) : nullptr) card->Select(true);
    }
    // Called through a copy, since the callback may destroy this list and _selectDelegate with it.
    if (const auto report = _selectDelegate) report(button, object);
}

void ObjectList::RefuseFullSelection() const {
    switch (_type) {
    case CardType::Character_Sell_SelectItem:
    case CardType::Character_Combine_SelectItem: return ToastTop(kTextTooManyHeroes);
    case CardType::Monster_Inventory_SelectItem_Condition: return ToastTop(kTextTooManyMonsters);
    case CardType::Monster_Enchant_SelectItem: return ToastTop(kTextTooMuchMaterial);
    default: return;
    }
}

// Toggles like a press, but without asking selectValidation. An idx that is not in the list
// becomes the place after the last, which OnSelectObject takes as a press on nothing.
void ObjectList::SelectListFromObjectIdx(std::int64_t idx) {
    const BaseCard* card = FindBaseCard(idx);
    const int place = _viewList.FindIndex([&](const auto& object) { return object->_idx == idx; });
    OnSelectObject(card ? card->_btn.Get() : nullptr, place < 0 ? _viewList.Count() : place);
}

void ObjectList::FirstCardSelect() {
    if (!_viewList.empty()) SelectListFromObjectIdx(_viewList.front()->_idx);
}

// Does not look at _selectedCount, so keeping to the limit is up to the caller.
void ObjectList::AddSelectedObject(std::int64_t idx, Shared<BaseObject> obj) {
    if (!_selectedObjectList.Contains(idx)) _selectedObjectList.Set(idx, std::move(obj));
    UpdateSeletedCardState(true);
}

void ObjectList::releaseSeletedCard() {
    for (const std::int64_t idx : _selectedObjectList.Keys()) releaseSeletedCard(idx);
    _selectedObjectList.Compact();
}

void ObjectList::releaseSeletedCard(std::int64_t idx) {
    const auto object = _selectedObjectList.Get(idx);
    if (!object) return;
    // Removed before the report, so the callback already sees the selection without it.
    _selectedObjectList.Remove(idx);
    if (BaseCard* card = FindBaseCard(idx)) card->Select(false);
    if (const auto report = _selectDelegate) report(nullptr, object);
}

void ObjectList::UpdateSeletedCardState(bool isSelect) {
    for (BaseCard* card : Cards()) card->Select(isSelect && _selectedObjectList.Contains(card->_data->_idx));
}

void ObjectList::OfferExtension() {
    const Capacity capacity = GetCapacity();
    // Without a price no extension is sold. Otherwise both kinds of cash count together: 30 and 20
    // pay a price of 50.
    const auto price = ExtensionPrice(std::string(capacity.configKey), capacity.extensionsBought);
    const GameData& account = GameData::Instance();
    if (!price) {
        MsgBox::Tell(Texts::kCannotExtend);
    } else if (std::int64_t{account.cash} + account.eventCash >= *price) {
        // The confirmation shows the event cash as its currency, though either kind of cash pays.
        Popups().Show<PopupBuySell>().InitPopup(capacity.confirmation, *price, CurrencyId::kEventCash);
    } else {
        MsgBox::Ask(Texts::kGemsShort, [] { PopupQuickShopList::QuickShop(CurrencyId::kEventCash); });
    }
}
