#pragma once

#include "Engine/Base/Lifetime.h"

#include <utility>

namespace engine {

/// The base of everything that is reference-counted. Main thread only.
///
/// Objects come from `make` or `create` and live to the end of the frame, then for as long as a parent node or a
/// `Retained` holds them. Plain pointers only observe.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Wraps `callback` so that it does nothing once this object is gone. For everything that arrives later.
    template <class Callback>
    auto guard(Callback callback) const {
        return _lifetime.guard(std::move(callback));
    }

    /// Holds the object until the end of this frame.
    void keepForFrame();

    /// Lets go of everything that was held for the frame. The frame loop calls this.
    static void releaseFrame();

    /// How many objects exist, to show leaks.
    static int liveCount();
    /// How many hold this object, the frame's hold included: for a cache, to tell what only it keeps.
    int holders() const { return _references; }

protected:
    Object();
    virtual ~Object();

private:
    template <class>
    friend class Retained;

    void retain() { ++_references; }
    void release();

    int _references = 0;
    Lifetime _lifetime;
};

/// A pointer that keeps its object alive. It converts from and to a plain pointer.
template <class T>
class Retained {
public:
    Retained() = default;
    Retained(T* object) : _object(object), _counted(object) { retain(); }
    Retained(const Retained& other) : _object(other._object), _counted(other._counted) { retain(); }
    Retained(Retained&& other) noexcept
        : _object(std::exchange(other._object, nullptr)), _counted(std::exchange(other._counted, nullptr)) {}
    ~Retained() {
        if (_counted)
            _counted->release();
    }

    Retained& operator=(Retained other) noexcept {
        std::swap(_object, other._object);
        std::swap(_counted, other._counted);
        return *this;
    }

    T* get() const { return _object; }
    T* operator->() const { return _object; }
    T& operator*() const { return *_object; }
    operator T*() const { return _object; }

private:
    void retain() {
        if (_counted)
            _counted->retain();
    }

    T* _object = nullptr;
    Object* _counted = nullptr; // The same object, so that a member needs only a declaration of T.
};

/// Constructs an object that is released at the end of the frame unless something holds it by then.
template <class T, class... Arguments>
T* make(Arguments&&... arguments) {
    T* object = new T(std::forward<Arguments>(arguments)...);
    object->keepForFrame();
    return object;
}

/// Two-phase creation: default-constructs, then calls the public `bool init(arguments...)`, in which virtual
/// operations already work. Null when `init` fails.
template <class T, class... Arguments>
T* create(Arguments&&... arguments) {
    T* object = make<T>();
    return object->init(std::forward<Arguments>(arguments)...) ? object : nullptr;
}

} // namespace engine
