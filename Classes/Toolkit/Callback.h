#pragma once

#include <functional>
#include <utility>

namespace tilvaro {

/// Runs a stored callback, if it is set. It runs on a copy, so it may replace itself.
template <class Signature, class... Arguments>
void notify(const std::function<Signature>& callback, Arguments&&... arguments) {
    if (const std::function<Signature> copy = callback)
        copy(std::forward<Arguments>(arguments)...);
}

} // namespace tilvaro
