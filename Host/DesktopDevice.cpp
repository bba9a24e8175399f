/*
 * Serves the device interface through SDL, the locale variables and xdg-open. Links and shared
 * pictures go to `openOnDesktop`, which starts a child process and waits briefly to learn whether
 * it failed. Pictures to save are copied into the folder that `picturesFolder` finds, under a name
 * made from the local time.
 */
#include "Host/DesktopDevice.h"

#include "Engine/Base/Log.h"
#include "Host/UserFolders.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <future>
#include <iomanip>
#include <thread>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace tilvaro {
namespace {

/// The opener fails quickly, but on success it may live as long as the program that it started.
constexpr auto OpenerPatience = 700ms;

/// Hands a link or a file to the desktop as one argument, never through a command line.
bool openOnDesktop(std::string target) {
    // With a leading dash, as in "--help", xdg-open would take the target for an option.
    if (target.empty() || target.starts_with('-'))
        return false;
    std::string program = "xdg-open";
    const std::array<char*, 3> arguments{program.data(), target.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
        engine::logError("Cannot start ", program);
        return false;
    }

    // An ended child stays a zombie until it is waited for, and that wait can last as long as the
    // opened program. So a detached thread does it, with its own copy of the process id, as it may
    // outlive this call.
    std::packaged_task<bool()> reap([child] {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    });
    std::future<bool> succeeded = reap.get_future();
    std::thread(std::move(reap)).detach();
    // A child that still runs after the wait counts as a success. Otherwise its exit decides: code
    // 0 is true, another code or death by a signal is false.
    return succeeded.wait_for(OpenerPatience) == std::future_status::timeout || succeeded.get();
}

std::string timeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return (std::ostringstream() << std::put_time(&local, "%Y-%m-%d %H-%M-%S")).str();
}

} // namespace

Language DesktopDevice::getLanguage() const {
    constexpr std::array<std::pair<std::string_view, Language>, 5> Codes{{
        {"zh", Language::Chinese},
        {"fr", Language::French},
        {"de", Language::German},
        {"ja", Language::Japanese},
        {"pt", Language::Portuguese},
    }};
    // The first variable that is set decides, even when its language is not in the table: with
    // LC_ALL=C and LANG=fr_FR the result is English.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = environment(variable);
        if (locale.empty())
            continue;
        // Drops the territory, the encoding and the later entries of a list: "pt_BR.UTF-8" and
        // "pt:en" both become "pt".
        const std::string code = locale.substr(0, locale.find_first_of("_.@:"));
        const auto* known = std::ranges::find(Codes, code, &decltype(Codes)::value_type::first);
        return known == Codes.end() ? Language::English : known->second;
    }
    return Language::English;
}

bool DesktopDevice::copyToClipboard(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

bool DesktopDevice::openURL(const std::string& url) {
    return openOnDesktop(url);
}

bool DesktopDevice::shareApp(const std::string& text, const std::string& link) {
    return copyToClipboard(link.empty() ? text : text + '\n' + link);
}

bool DesktopDevice::sharePhoto(const std::string& /*title*/, const fs::path& picture) {
    return openOnDesktop(picture);
}

bool DesktopDevice::savePictureToAlbum(const fs::path& picture) {
    const fs::path folder = picturesFolder();
    const std::string stem = "Tilvaro " + timeStamp();
    std::error_code error;
    fs::create_directories(folder, error);
    // A taken name leads to the next number, so the second try ends in " (2)" before the
    // extension. Another error ends the loop, as does a folder that cannot be made.
    for (int copy = 1; !error; ++copy) {
        const std::string suffix = copy == 1 ? "" : " (" + std::to_string(copy) + ")";
        const fs::path target = folder / (stem + suffix + picture.extension().string());
        if (fs::copy_file(picture, target, error))
            return true;
        // `copy_file` refuses an existing target by default. The removal below has its own error
        // code, so the log still names the first failure.
        if (error == std::errc::file_exists)
            error.clear();
        else if (std::error_code ignored; error == std::errc::no_space_on_device || error == std::errc::io_error)
            fs::remove(target, ignored); // Half a picture is of no use.
    }
    engine::logError("Cannot save a picture in ", folder.string(), ": ", error.message());
    return false;
}

} // namespace tilvaro
