/*
 * Sorts object lists by precomputed keys and runs the buttons that choose the order and filter.
 * SortKey::Sort has a callback describe each object as a row of numbers, then compares only those
 * rows; NameRanks turns names into numbers that fit such a row. SortSetBase keeps the chosen
 * order, a direction for each order and the filter, and redraws its buttons when a choice changes.
 */
#include "ui/cards/lists/sort_set.h"

// Steps are compared from low to high, so HighFirst stores 5 as -6 and 3 as -4, which puts 5
// first. A key has room for 12 steps and `at` throws beyond that; Sort adds two itself, which
// leaves ten for the caller.
SortKey& SortKey::By(std::int64_t value, bool isAscending) {
    // The complement turns the order round without the overflow that negation has.
    _steps.at(_count++) = isAscending != _isReversed ? value : ~value;
    return *this;
}

SortKey& SortKey::Reversed() {
    _isReversed = true;
    return *this;
}

void SortKey::Sort(List<Shared<BaseObject>>& objects,
                   const std::function<void(const BaseObject&, SortKey&)>& describe) {
    List<std::pair<SortKey, Shared<BaseObject>>> keyed;
    keyed.reserve(objects.size());
    for (const auto& object : objects) {
        // This reference points into `keyed`, so it holds only until the list grows again.
        SortKey& key = keyed.emplace_back(SortKey(), object).first;
        describe(*object, key);
        key.LowFirst(object->_designId).LowFirst(object->_idx);
    }
    keyed.Sort([](const auto& a, const auto& b) { return a.first._steps < b.first._steps; });
    std::ranges::transform(keyed, objects.begin(), [](auto& entry) { return std::move(entry.second); });
}

// The first object of a design supplies its name, and case is ignored. A rank counts the names
// before it: "ant", "bee", "bee", "cat" give 0, 1, 1 and 3.
OrderedMap<int, int> NameRanks(const List<Shared<BaseObject>>& objects,
                               const std::function<std::string(const BaseObject&)>& nameOf) {
    OrderedMap<int, std::string> names;
    for (const auto& object : objects) {
        if (!names.Contains(object->_designId)) names.Set(object->_designId, ToLower(nameOf(*object)));
    }
    List<std::string> alphabet = names.Values();
    alphabet.Sort();
    OrderedMap<int, int> ranks;
    for (const auto& [id, name] : names) {
        ranks.Set(id, static_cast<int>(std::ranges::lower_bound(alphabet, name) - alphabet.begin()));
    }
    return ranks;
}

SortSetBase::SortSetBase(List<std::string> orderButtons, List<std::string> filterButtons)
    : _orderButtons(std::move(orderButtons)), _filterButtons(std::move(filterButtons)) {
    // Sized from the member, because the parameter has been moved from by now. Every direction
    // starts as false, which is descending.
    _SortAscending.resize(_orderButtons.size());
}

void SortSetBase::ChooseOrder(int order) {
    _Sort = order;
    // The direction turns on every call, also when another order was chosen before. An order
    // chosen for the first time therefore becomes ascending, and each order remembers its
    // direction while others are in use.
    _SortAscending[order] = !_SortAscending[order];
    changeUI();
}

void SortSetBase::ChooseFilter(int filter, bool disablesOthers) {
    // A value that is no index, or a filter whose button the layout lacks, leaves the present
    // filter standing.
    if (!_filterButtons.HasIndex(filter) || !TryFind("Filter/" + _filterButtons[filter])) return;
    _Filter = filter;
    for (Node* button : Find("Filter").Children()) {
        const bool isChosen = button->Name() == _filterButtons[filter];
        View(*button).ShowOnly("", isChosen ? "On" : "Off");
        // Without the flag the buttons keep their enabled state and alpha, so a later plain call
        // does not open what an earlier one closed.
        if (!disablesOthers) continue;
        button->Get<Button>().SetEnabled(isChosen);
        SetAlphaOf(*button, isChosen ? 1 : 0.4f);
    }
}

void SortSetBase::changeUI() const {
    for (int order = 0; order < _orderButtons.Count(); ++order) {
        SetSprite(_orderButtons[order] + "/Arrow", _SortAscending[order] ? "tri-up" : "tri");
        Highlight(_orderButtons[order], order == _Sort);
    }
}

void SortSetBase::Highlight(std::string_view button, bool isLit) const {
    Find<Button>(button).SetNormalSprite(isLit ? "subbt01-yellow" : "subbt01-gray");
}
