#pragma once

namespace tilvaro {

/// What a page asks the top bar to show on its left.
enum class TOP_LEFT_BUTTON_TYPE : int { None = 0, Back = 1, History = 2 };

/// What a page asks the top bar to show on its right.
enum class TOP_RIGHT_BUTTON_TYPE : int { None = 0, Setting = 1, Tutorial = 2, Share = 3, More = 4 };

} // namespace tilvaro
