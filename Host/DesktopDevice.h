#pragma once

#include "Core/Platform/Device.h"

namespace tilvaro {

/// The device services of a Linux desktop. It has no vibration and no ad network.
class DesktopDevice : public Device {
public:
    /// From the locale's environment variables.
    Language getLanguage() const override;

    bool copyToClipboard(const std::string& text) override;
    bool openURL(const std::string& url) override;
    /// Copies the text and the link to the clipboard.
    bool shareApp(const std::string& text, const std::string& link) override;
    /// Opens the picture in the desktop's viewer.
    bool sharePhoto(const std::string& title, const std::filesystem::path& picture) override;
    /// Copies the picture to the user's Pictures folder, under a name that overwrites nothing.
    bool savePictureToAlbum(const std::filesystem::path& picture) override;
};

} // namespace tilvaro
