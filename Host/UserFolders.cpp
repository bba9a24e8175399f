/*
 * Finds the user's folders from environment variables, the password database and the XDG user-dirs
 * file, falling back to fixed names under the home folder. It creates no folder.
 */
#include "Host/UserFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace fs = std::filesystem;

namespace tilvaro {
namespace {

fs::path homeFolder() {
    if (const std::string home = environment("HOME"); !home.empty())
        return home;
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_dir : "/";
}

/// An XDG variable counts only when it holds an absolute path.
fs::path xdgFolder(const char* variable, const char* fallbackInHome) {
    const fs::path folder = environment(variable);
    return folder.is_absolute() ? folder : homeFolder() / fallbackInHome;
}

} // namespace

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    // A string must not be built from the null that `getenv` returns for an unset name.
    return value ? value : "";
}

fs::path dataFolder() {
    return xdgFolder("XDG_DATA_HOME", ".local/share") / "tilvaro";
}

fs::path picturesFolder() {
    constexpr std::string_view Key = "XDG_PICTURES_DIR=";
    constexpr std::string_view Home = "$HOME/";

    std::ifstream file(xdgFolder("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs");
    for (std::string line; std::getline(file, line);) {
        if (!line.starts_with(Key))
            continue;
        std::string folder;
        // Strips the quotes and undoes backslash escapes, so "$HOME/Bilder" in quotes is read
        // without them.
        std::istringstream(line.substr(Key.size())) >> std::quoted(folder);
        // No shell reads this line, so `$HOME` is replaced by hand. A relative path matches
        // neither test, and the search goes on.
        if (folder.starts_with(Home))
            return homeFolder() / folder.substr(Home.size());
        if (folder.starts_with('/'))
            return folder;
    }
    return homeFolder() / "Pictures";
}

} // namespace tilvaro
