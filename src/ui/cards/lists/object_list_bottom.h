#pragma once

#include "state/inventory.h"
#include "ui/cards/lists/object_list.h"

struct DesignDimensionEventData;
struct DesignFragmentData;
struct DesignLibraryStageData;
struct DesignMultiWorldStageData;

/// The strip of heroes, monsters or items from which a party is picked. It fills its holder's width and is 250 high.
class ObjectListBottom : public ViewComponent {
public:
    using selectDelegate = std::function<void(Shared<BaseObject> data, bool isSelect)>;
    using Sort = Inventory::CharacterListSort;
    using SortCountry = Inventory::CharacterListSortCountry;
    static constexpr std::string_view kLayout = "Prefab/Object/Prefab_ObjectListBottom";

    static ObjectListBottom& AddTo(Node& holder) { return Instantiate(kLayout, &holder).Get<ObjectListBottom>(); }

    void init(CardType cardType, int maxSelectCount, selectDelegate onSelect, Sort sort = Sort::None,
              const DeploySkip& skip = {}, SortCountry sortCountry = SortCountry::None);
    /// Lists only the heroes of that registration.
    void init(CardType cardType, int maxSelectCount, selectDelegate onSelect,
              Shared<RegistrationParam> registrationInfo, Sort sort, SortCountry sortCountry = SortCountry::None);
    /// Reads the inventory again and flies the cards in. The selection stays.
    void InitList();
    void UpdateViewList();
    void UpdateWrapContent();
    void StartCardAnimation();
    bool IsCardAnimation() const { return GetNode().IsActiveInHierarchy() && _isCardAnimation; }

    // Neither calls the callback.
    void Select(std::int64_t idx);
    void UnSelect(std::int64_t idx);
    void SetMaxCount(int count) { _maxSelectCount = count; }
    ScrollView& getScrollView() const { return Find<ScrollView>("ScrollView"); }
    /// Needed only to draw it on another layer than its screen's.
    void ChangeDepth(int depth);

    List<Shared<BaseObject>> _viewList;
    OrderedMap<std::int64_t, Shared<BaseObject>> _selectList;
    Handle<BaseCardToolTip> _toolTipScript;
    // The start conditions of the first of these that is set mark the cards.
    Shared<DesignDimensionEventData> _designDimensionEvent;
    Shared<DesignFragmentData> _designFragment;
    Shared<DesignLibraryStageData> _designLibraryStage;
    Shared<DesignMultiWorldStageData> _designMultiWorldStage;
    /// Above 0, the cards show the health that the heroes have left there.
    int _designMultiWorldGroupId = 0;

private:
    void SetUpFilters();
    void ChooseFilter(Button& button, int& value);
    void ListHeroes();
    void ListMonsters();
    bool Lists(const Character& hero) const;
    bool IsBusy(std::int64_t idx) const;
    bool IsRegistrationList() const;
    std::string_view CardLayout() const;
    const StartConditions* Conditions() const;
    void SetUpCard(BaseCard& card, const Shared<BaseObject>& object, bool isFlyIn = false) const;
    void UpdateList(Node& row, int realIndex);
    /// The card that a fly-in slot holds from the last fly-in, if it shows this list's kind of card.
    Node* FlyInCard(Node& slot) const;
    void EndCardAnimation();
    void SelectObject(Button& button);

    selectDelegate _selectDelegate;
    CardType _cardType = CardType::Card_Size;
    int _maxSelectCount = 0;
    Sort _sort = Sort::None;
    SortCountry _sortCountry = SortCountry::None;
    DeploySkip _skip;
    Shared<RegistrationParam> _registrationInfo;
    int _filterFightType = 0;
    int _countryId = 0;
    bool _isCardAnimation = false;
    std::string_view _flyInLayout;
};
