#pragma once

#include <memory>

namespace tilvaro {

/// Destroys every living singleton, the youngest first: the next use of each starts afresh, as after a new launch.
/// Nothing is saved, and no background task may be running.
void destroyAllSingletons();

namespace detail {
void registerSingleton(void (*destroy)());
void unregisterSingleton(void (*destroy)());
} // namespace detail

/// The base of a manager that is made on first use. Make it on the main thread before the worker needs it.
///
///     class ScoreMgr : public Singleton<ScoreMgr> { friend Singleton; ScoreMgr(); ... };
template <class T>
class Singleton {
public:
    static T* getInstance() {
        if (_instance == nullptr) {
            _instance = new T();
            detail::registerSingleton(&Singleton::destroyInstance);
        }
        return _instance;
    }

    /// The instance if it has been made, without making it.
    static T* existingInstance() { return _instance; }

    static void destroyInstance() {
        const std::unique_ptr<T> dying(_instance);
        _instance = nullptr;
        detail::unregisterSingleton(&Singleton::destroyInstance);
    }

private:
    friend T;
    Singleton() = default;
    ~Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    // A plain pointer, so that nothing is destroyed at exit, after the engine has gone.
    static inline T* _instance = nullptr;
};

} // namespace tilvaro
