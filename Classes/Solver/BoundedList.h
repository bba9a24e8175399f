#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>

namespace tilvaro {

/// A list with room for `Capacity` values inside itself, for searches that must not allocate.
template <class Value, std::size_t Capacity>
class BoundedList {
public:
    constexpr int size() const { return _size; }
    constexpr bool empty() const { return _size == 0; }
    constexpr const Value& operator[](int index) const { return _values[index]; }
    constexpr const Value& back() const { return _values[_size - 1]; }
    constexpr const Value* begin() const { return _values.data(); }
    constexpr const Value* end() const { return _values.data() + _size; }

    constexpr void clear() { _size = 0; }
    constexpr void pop_back() { --_size; }
    constexpr void push_back(const Value& value) {
        assert(_size < static_cast<int>(Capacity));
        _values[_size++] = value;
    }

    /// Puts the last value in the place of `value`, if the list holds it.
    constexpr void swapOut(const Value& value) {
        if (const Value* found = std::find(begin(), end(), value); found != end())
            _values[found - begin()] = _values[--_size];
    }

private:
    std::array<Value, Capacity> _values;
    int _size = 0;
};

} // namespace tilvaro
