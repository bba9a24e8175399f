/*
 * Looks up, reads and writes files, with the folder settings in shared state behind one mutex.
 * `find` and `read` work on copies of those settings and touch the disk without the lock, so a
 * slow read on the worker for `readAsync` does not block other threads that ask for a folder.
 */
#include "Engine/Files/Files.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/Tasks.h"

#include <fstream>
#include <memory>
#include <mutex>

namespace fs = std::filesystem;

namespace engine::files {
namespace {

// Goes up two levels from the executable, so /opt/game/bin/game gives /opt/game/share/tilvaro. If
// the link cannot be read, the result is relative to the working directory.
fs::path rootBesideProgram() {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "share" / "tilvaro";
}

struct Folders {
    std::mutex mutex;
    fs::path root = rootBesideProgram();
    fs::path writable;
    std::vector<std::string> searchPaths;
};

Folders& folders() {
    static Folders instance;
    return instance;
}

bool isFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

} // namespace

fs::path assetRoot() {
    const std::lock_guard lock(folders().mutex);
    return folders().root;
}

void setAssetRoot(fs::path root) {
    const std::lock_guard lock(folders().mutex);
    folders().root = std::move(root);
}

fs::path writableDirectory() {
    const std::lock_guard lock(folders().mutex);
    return folders().writable;
}

void setWritableDirectory(fs::path directory) {
    std::error_code error;
    // `create_directories` also returns false when the directory already exists, so only a set
    // error code counts as a failure.
    if (!directory.empty() && !fs::create_directories(directory, error) && error)
        logError("Cannot create ", directory.string(), ": ", error.message());
    const std::lock_guard lock(folders().mutex);
    folders().writable = std::move(directory);
}

std::vector<std::string> searchPaths() {
    const std::lock_guard lock(folders().mutex);
    return folders().searchPaths;
}

void setSearchPaths(std::vector<std::string> paths) {
    const std::lock_guard lock(folders().mutex);
    folders().searchPaths = std::move(paths);
}

void addSearchPath(std::string path) {
    const std::lock_guard lock(folders().mutex);
    folders().searchPaths.push_back(std::move(path));
}

// An absolute `name` replaces everything to its left in a path join, so the folders drop out and
// the file itself is tested.
std::optional<fs::path> find(const fs::path& name) {
    const fs::path root = assetRoot();
    for (const std::string& folder : searchPaths())
        if (fs::path path = root / folder / name; isFile(path))
            return path;
    if (fs::path path = root / name; isFile(path))
        return path;
    return std::nullopt;
}

bool exists(const fs::path& name) {
    return find(name).has_value();
}

Bytes read(const fs::path& name) {
    const auto path = find(name);
    if (!path)
        return {};
    std::ifstream file(*path, std::ios::binary | std::ios::ate);
    // The file was opened at its end, so the position is its size; a negative one means failure.
    if (!file || file.tellg() < 0)
        return {};
    Bytes bytes(static_cast<size_t>(file.tellg()));
    file.seekg(0).read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes));
    return file ? bytes : Bytes{};
}

void readAsync(const fs::path& name, std::function<void(Bytes)> completion) {
    // Shared by both callbacks: the worker fills it before the completion is posted, so the two
    // never touch it at once.
    auto bytes = std::make_shared<Bytes>();
    tasks::run([bytes, name] { *bytes = read(name); },
               [bytes, completion = std::move(completion)] { completion(std::move(*bytes)); });
}

bool write(const fs::path& path, std::span<const uint8_t> bytes) {
    // Written beside the target and renamed over it, so that no reader ever meets half a file.
    const fs::path draft = fs::path(path) += ".tmp";
    std::ofstream file(draft, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    // Closing flushes, so a full disk shows in the stream's state before the draft may replace the
    // target.
    file.close();

    std::error_code error;
    if (file)
        fs::rename(draft, path, error);
    if (file && !error)
        return true;
    fs::remove(draft, error);
    logError("Cannot write ", path.string());
    return false;
}

bool remove(const fs::path& path) {
    std::error_code error;
    // False also when there was nothing to remove.
    return fs::remove(path, error);
}

} // namespace engine::files
