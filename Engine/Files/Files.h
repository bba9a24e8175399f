#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

using Bytes = std::vector<uint8_t>;

/// The asset tree and the writable directory. Needs no window; safe to use from the worker.
///
/// A relative name is looked up under each search path in order, then in the asset root. An absolute one is taken as
/// it stands.
namespace files {

/// The asset tree is "../share/tilvaro", seen from the program's own folder, until another is set.
std::filesystem::path assetRoot();
void setAssetRoot(std::filesystem::path root);

/// Where the program keeps its own files; empty until the host or a test sets it.
std::filesystem::path writableDirectory();
/// Creates the directory if it is missing.
void setWritableDirectory(std::filesystem::path directory);

/// Folders relative to the asset root.
std::vector<std::string> searchPaths();
void setSearchPaths(std::vector<std::string> paths);
void addSearchPath(std::string path);

/// The full path of the first match.
std::optional<std::filesystem::path> find(const std::filesystem::path& name);
bool exists(const std::filesystem::path& name);

/// The whole file; no bytes when it cannot be read.
Bytes read(const std::filesystem::path& name);
/// Reads on the worker and completes on the main thread, with no bytes after a failure.
void readAsync(const std::filesystem::path& name, std::function<void(Bytes)> completion);

/// Replaces the file at a full path, or leaves it as it was and returns false.
bool write(const std::filesystem::path& path, std::span<const uint8_t> bytes);
bool remove(const std::filesystem::path& path);

} // namespace files
} // namespace engine
