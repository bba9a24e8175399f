#pragma once

#include "Engine/Rendering/Image.h"

#include <filesystem>
#include <optional>

namespace tilvaro {

/// The largest side of a window's icon. The icon goes to the X server in one request, and a picture of 2048 x 2048
/// pixels already passes the largest that the protocol allows.
constexpr int LargestIconSide = 512;

/// The picture as a window's icon: as it is, or made smaller to fit `LargestIconSide`, which is logged by the name.
engine::Image iconOf(engine::Image picture, const std::filesystem::path& name);

/// The icon of the program's window, from its assets; nothing when they have none.
std::optional<engine::Image> loadWindowIcon();

} // namespace tilvaro
