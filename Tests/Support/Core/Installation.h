#pragma once

#include "Core/Settings/BuildSettings.h"
#include "Tests/Support/Core/FakeDevice.h"

#include <memory>

namespace tilvaro {
class DataBaseSupport;
}

namespace tilvaro::test {

/// The game freshly installed: an empty data directory, a fake device, and no singleton made yet. Needs no window.
/// With an `engine::test::Harness`, declare this after it, so that the singletons go while the engine still runs.
class Installation {
public:
    Installation();
    Installation(const Installation&) = delete;
    Installation& operator=(const Installation&) = delete;
    ~Installation();

    /// Ends the program without saving. What is used next starts anew on the same data directory.
    static void relaunch();

    /// Sets the language and the search paths as a scene load would, and waits until the texts can be used.
    static void loadTexts(Language language = Language::English);

    std::filesystem::path databasePath() const;

    enum class Lock { Writing, Everything };
    /// Keeps the game from writing, or also from reading, as another process would, until the result is destroyed.
    [[nodiscard]] std::unique_ptr<DataBaseSupport> lockDatabase(Lock lock = Lock::Writing) const;

    FakeDevice device;

private:
    std::filesystem::path _directory;
    BuildSettings _buildSettings = BuildSettings::current();
};

} // namespace tilvaro::test
