#include "Core/Singleton.h"

#include <mutex>
#include <vector>

namespace tilvaro {
namespace {

using Destroy = void (*)();

std::mutex mutex;

/// In the order their constructors finished, so each stands after those it used to set itself up.
std::vector<Destroy> living;

Destroy takeYoungest() {
    const std::scoped_lock lock(mutex);
    if (living.empty()) {
        return nullptr;
    }
    const Destroy youngest = living.back();
    living.pop_back();
    return youngest;
}

} // namespace

void detail::registerSingleton(Destroy destroy) {
    const std::scoped_lock lock(mutex);
    living.push_back(destroy);
}

void detail::unregisterSingleton(Destroy destroy) {
    const std::scoped_lock lock(mutex);
    std::erase(living, destroy);
}

void destroyAllSingletons() {
    while (const Destroy destroy = takeYoungest()) {
        destroy();
    }
}

} // namespace tilvaro
