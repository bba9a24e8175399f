#pragma once

#include <cstddef>

namespace tilvaro {

/// Walks a bit set by taking the first member from a copy of it, so the set itself may change meanwhile.
template <class Set, class Member>
class SetIterator {
public:
    using value_type = Member;
    using difference_type = std::ptrdiff_t;

    constexpr SetIterator() = default;
    constexpr explicit SetIterator(Set rest) : _rest(rest) {}

    constexpr Member operator*() const { return _rest.first(); }
    constexpr SetIterator& operator++() {
        _rest.eraseFirst();
        return *this;
    }
    constexpr SetIterator operator++(int) {
        const SetIterator before = *this;
        ++*this;
        return before;
    }
    friend constexpr bool operator==(SetIterator, SetIterator) = default;

private:
    Set _rest;
};

} // namespace tilvaro
