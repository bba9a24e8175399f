/*
 * In builds with the address sanitizer, pins the graphics driver libraries already loaded at the
 * time of the call, so that they stay mapped until the program ends; in other builds it does
 * nothing.
 */
#include "Engine/Platform/LeakCheck.h"

#if defined(__SANITIZE_ADDRESS__)
#define TILVARO_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TILVARO_LEAK_CHECK 1
#endif
#endif

#ifdef TILVARO_LEAK_CHECK
#include <dlfcn.h>
#include <link.h>

#include <string>
#include <string_view>
#include <vector>
#endif

namespace engine {

void keepGraphicsDriverForTheLeakCheck() {
#ifdef TILVARO_LEAK_CHECK
    // Names are collected first and opened after the walk, so no library is opened from inside the
    // callback.
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t /*size*/, void* found) {
            const std::string_view name = library->dlpi_name != nullptr ? library->dlpi_name : "";
            if (name.find("/dri/") != std::string_view::npos || name.find("libgallium") != std::string_view::npos)
                static_cast<std::vector<std::string>*>(found)->emplace_back(name);
            // Zero lets the walk go on to the next library.
            return 0;
        },
        &drivers);
    // The handles are never closed: that is the point.
    for (const std::string& driver : drivers)
        dlopen(driver.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

} // namespace engine
