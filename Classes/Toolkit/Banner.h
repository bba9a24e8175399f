#pragma once

namespace tilvaro {

/// Shows or hides the ad banner below a board. Tablets have no room for one, so there this does nothing.
void showBanner(bool show);

} // namespace tilvaro
