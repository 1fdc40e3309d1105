#pragma once

#include "ui/cards/base_card.h"
#include "ui/cards/lists/selection.h"
#include "ui/common/popup_buy_sell.h"

/// Which placed heroes or monsters a list leaves out. Those at the places named here stay; 0 names none.
struct DeploySkip {
    bool isDeploySkip = false;
    std::int64_t notSkipDungeonIdx = 0;
    std::int64_t notSkipEssenceIdx = 0;
    std::int64_t notSkipCampIdx = 0;
    std::int64_t notSkipGuardpostIdx = 0;
    /// One hero or monster that stays wherever it is.
    std::int64_t notSkipCampBaseIdx = 0;
};

/// Owned objects as cards in recycled rows, with empty slots up to the capacity, a selection and a bar of buttons.
class ObjectList : public ViewComponent, public ButtonHandler {
public:
    using Objects = List<Shared<BaseObject>>;
    /// After an object was added or removed. The button is null unless its card is on screen and was the cause.
    using selectDelegate = std::function<void(Button* button, Shared<BaseObject> data)>;
    static constexpr std::string_view kLayout = "Prefab/Object/Prefab_ObjectList";

    void init(CardType type, int countEachLine, int selectedCount, selectDelegate onSelect,
              const DeploySkip& skip = {});
    /// With `initPos` it starts again from the top with nothing selected; else it refreshes the rows in place.
    void initList(bool initPos = true, bool initSelected = false);
    virtual void SetViewList(Objects list) { _viewList = std::move(list); }
    int GetViewListCount() const { return _viewList.Count(); }
    void deleteObject(std::int64_t idx, bool isInitList);
    void addObject(Shared<BaseObject> newObject, bool isInitList);
    void UpdateInventoryCount();
    ScrollView& getScrollView() const { return Find<ScrollView>("ScrollView"); }
    /// Null unless its card is on screen.
    BaseCard* FindBaseCard(std::int64_t idx) const;
    CardType GetCardType() const { return _type; }

    const Selection& GetSelectedDictionary() const { return _selectedObjectList; }
    Shared<BaseObject> GetSelectedDataFromIndex(int i) const { return _selectedObjectList.Values().Get(i); }
    /// Toggles the object at a place of the view list.
    void OnSelectObject(Button* button, int viewIdx);
    void SelectListFromObjectIdx(std::int64_t idx);
    void FirstCardSelect();
    /// Without the callback.
    void AddSelectedObject(std::int64_t idx, Shared<BaseObject> obj);
    void releaseSeletedCard();
    void releaseSeletedCard(std::int64_t idx);
    void UpdateSeletedCardState(bool isSelect);

    Objects _viewList;
    Handle<BaseCardToolTip> _toolTipScript;
    /// The new marks of its kind are cleared when the list goes.
    bool _isCheckNewMark = false;
    /// With a limit of one or less, a press adds to the selection instead of replacing it.
    bool _isMultiSelect = false;

protected:
    /// How many objects the player has and may have, and how more room is bought.
    struct Capacity {
        int held;
        int limit;
        int extensionsBought;
        std::string_view configKey;
        PopupBuySell::eType confirmation;
    };

    /// Adds the sort set and shows the objects for the first time.
    virtual void initSort() = 0;
    virtual Capacity GetCapacity() const = 0;
    /// Adds one card to a row.
    virtual void loadPrefab(Node& row) const = 0;
    virtual Vec2 CellSize() const { return {135, 195}; }
    virtual void checkNewMark() = 0;
    /// False refuses the press.
    virtual bool selectValidation(const BaseCard& card) const { return true; }
    /// After a card has been set to an object.
    virtual void Decorate(BaseCard& card) const {}

    template <class T>
    T& AddSortSet(std::string_view layout) {
        Node& holder = Find("TopButton/PositionSortSet");
        holder.DestroyChildren();
        return Instantiate(layout, &holder).Add<T>();
    }
    void OfferExtension();

    CardType _type = CardType::Card_Size;
    DeploySkip _skip;
    int _selectedCount = 1;

private:
    void OnDestroy() override;
    void BuildRowTemplate();
    List<BaseCard*> Cards() const;
    void UpdateList(Node& row, int realIndex);
    void SelectObject(Button& button);
    void RefuseFullSelection() const;
    void ToggleObject(Button* button, const Shared<BaseObject>& object);

    selectDelegate _selectDelegate;
    Selection _selectedObjectList;
    Handle<Node> _listRowObj;
    int _countEachLine = 5;
    int _rowCount = 1;
};

/// Builds a list that fills `holder`; set its fields and call one of its `init`s.
template <std::derived_from<ObjectList> T>
T& AddObjectList(Node& holder) {
    return Instantiate(ObjectList::kLayout, &holder).Add<T>();
}
