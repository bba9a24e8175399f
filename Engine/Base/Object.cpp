#include "Engine/Base/Object.h"

#include <vector>

namespace engine {
namespace {

int objectCount = 0;

// Never destroyed: a static of another file may still remove a node while the program ends.
std::vector<Retained<Object>>& heldForFrame() {
    static auto& held = *new std::vector<Retained<Object>>;
    return held;
}

} // namespace

Object::Object() {
    ++objectCount;
}

Object::~Object() {
    --objectCount;
}

void Object::keepForFrame() {
    heldForFrame().emplace_back(this);
}

void Object::releaseFrame() {
    // A destructor may hand over further objects.
    while (!heldForFrame().empty())
        std::exchange(heldForFrame(), {}).clear();
}

int Object::liveCount() {
    return objectCount;
}

void Object::release() {
    if (--_references == 0) {
        _lifetime.revoke();
        delete this;
    }
}

} // namespace engine
