/*
 * Keeps a plain pointer to the installed device, and gives callers a fallback while that pointer
 * is null, so that they can use the reference without a check.
 */
#include "Core/Platform/Device.h"

namespace tilvaro {
namespace {

class NoDevice final : public Device {
public:
    Language getLanguage() const override { return Language::English; }
    bool copyToClipboard(const std::string&) override { return false; }
    bool openURL(const std::string&) override { return false; }
    bool shareApp(const std::string&, const std::string&) override { return false; }
    bool sharePhoto(const std::string&, const std::filesystem::path&) override { return false; }
    bool savePictureToAlbum(const std::filesystem::path&) override { return false; }
};

Device* installed = nullptr;

} // namespace

void Device::install(Device* device) {
    installed = device;
}

Device& Device::current() {
    // A reference that a caller keeps does not follow a later `install`, so fetch it anew for each
    // use.
    static NoDevice none;
    return installed != nullptr ? *installed : none;
}

} // namespace tilvaro
