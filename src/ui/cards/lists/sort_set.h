#pragma once

#include "model/base_object.h"
#include "platform/widgets/widgets.h"

/// An object's place in an order, as numbers of which the first that differs decides. Working them out once for each
/// object keeps table lookups out of the comparisons, and makes every order a strict one.
class SortKey {
public:
    SortKey& By(std::int64_t value, bool isAscending);
    SortKey& LowFirst(std::int64_t value) { return By(value, true); }
    SortKey& HighFirst(std::int64_t value) { return By(value, false); }
    SortKey& First(bool goesFirst) { return HighFirst(goesFirst); }
    /// Turns all later steps round.
    SortKey& Reversed();

    /// Ties go to the lower design id and then the lower index, or the higher ones in a reversed key.
    static void Sort(List<Shared<BaseObject>>& objects,
                     const std::function<void(const BaseObject&, SortKey&)>& describe);

private:
    std::array<std::int64_t, 12> _steps{};
    int _count = 0;
    bool _isReversed = false;
};

/// The alphabetical places of the names of the designs in a list. Equal names share a place.
OrderedMap<int, int> NameRanks(const List<Shared<BaseObject>>& objects,
                               const std::function<std::string(const BaseObject&)>& nameOf);

/// A list's sort and filter buttons: one order, with a direction for each, and one filter.
class SortSetBase : public ViewComponent {
public:
    using Objects = List<Shared<BaseObject>>;

    /// Those of `objects` that pass the filter, in order.
    virtual Objects SortAndFilter(Objects objects) const = 0;

protected:
    /// The names of the buttons, by the values of the enumerations. A layout may leave filters out.
    SortSetBase(List<std::string> orderButtons, List<std::string> filterButtons);

    void ChooseOrder(int order);
    void ChooseFilter(int filter, bool disablesOthers);
    void Highlight(std::string_view button, bool isLit) const;

    const List<std::string> _orderButtons;
    const List<std::string> _filterButtons;
    List<bool> _SortAscending;
    int _Sort = 0;
    int _Filter = 0;

private:
    void OnCreate() override { changeUI(); }
    void changeUI() const;
};

/// It starts with the first order, descending, and the first filter. `Filter::max` stands for no change.
template <class Order, class Filter>
class SortSet : public SortSetBase {
public:
    using listSort = Order;
    using listFilter = Filter;

    /// Makes it the order, and turns its direction round.
    void Sort(Order mode) { ChooseOrder(static_cast<int>(mode)); }
    /// With `disableFlag` the other filters can no longer be chosen.
    void filter(Filter mode, bool disableFlag = false) { ChooseFilter(static_cast<int>(mode), disableFlag); }
    Order GetOrder() const { return static_cast<Order>(_Sort); }
    Filter GetFilter() const { return static_cast<Filter>(_Filter); }
    bool IsAscending(Order order) const { return _SortAscending[static_cast<int>(order)]; }
    std::optional<Order> OrderOf(const Button& button) const { return ValueOf<Order>(_orderButtons, button); }
    std::optional<Filter> FilterOf(const Button& button) const { return ValueOf<Filter>(_filterButtons, button); }

protected:
    using SortSetBase::SortSetBase;

private:
    template <class Value>
    static std::optional<Value> ValueOf(const List<std::string>& names, const Button& button) {
        const int place = names.IndexOf(button.Name());
        return place < 0 ? std::nullopt : std::optional(static_cast<Value>(place));
    }
};
