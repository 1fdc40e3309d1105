#pragma once

#include <optional>

/// The last result of a pure computation, kept for as long as its inputs stay the same. The fields of heroes and
/// monsters are written freely, so what is derived from them is checked on every use instead of being invalidated.
template <class Inputs, class Value>
class Memo {
public:
    template <class Compute>
    const Value& Get(const Inputs& inputs, Compute compute) const {
        if (_inputs != inputs) {
            _value = compute();
            _inputs = inputs;
        }
        return _value;
    }

    void Forget() const { _inputs.reset(); }
    /// The value last worked out, if any, without checking the inputs.
    const Value* Last() const { return _inputs ? &_value : nullptr; }

private:
    mutable std::optional<Inputs> _inputs;
    mutable Value _value{};
};
