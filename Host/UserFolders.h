#pragma once

#include <filesystem>
#include <string>

namespace tilvaro {

/// The value of an environment variable; empty when it is not set.
std::string environment(const char* name);

/// The game's folder in the user's XDG data directory.
std::filesystem::path dataFolder();

/// The folder that the user's desktop keeps pictures in.
std::filesystem::path picturesFolder();

} // namespace tilvaro
