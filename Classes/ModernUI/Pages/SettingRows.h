#pragma once

#include "Toolkit/IMenuItem.h"
#include "XUI/Interface/SettingSwitch.h"

// The rows of the settings page and of the in-game pop-up. Each is named after its icon.

namespace tilvaro {

/// Shows the setting and flips it; `onFlipped` runs after that.
IMenuItem* createSettingRow(SettingSwitch setting, engine::NodeCallback onFlipped = {});
IMenuItem* createMenuRow(const std::string& icon, const std::string& text, engine::NodeCallback onTap);

} // namespace tilvaro
