#pragma once

#include <memory>
#include <utility>

namespace engine {

/// Ties callbacks to the life of their owner, which keeps this as a member.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    /// Wraps `callback` so that calling it does nothing once the owner is gone. Call the result on the main thread.
    template <class Callback>
    auto guard(Callback callback) const {
        if (!_token)
            _token = std::make_shared<char>();
        return [alive = std::weak_ptr(_token), callback = std::move(callback)](auto&&... arguments) mutable {
            if (!alive.expired())
                callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    /// Silences every callback guarded so far.
    void revoke() { _token.reset(); }

private:
    mutable std::shared_ptr<char> _token;
};

} // namespace engine
