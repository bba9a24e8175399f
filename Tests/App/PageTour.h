#pragma once

#include "Tests/Support/Game/GameHarness.h"

namespace tilvaro::test {

/// Opens every page, sheet and dialog in turn, starting from the main menu, and calls `visit` while each is at rest.
/// It looks for no button, so it also gets round a program that has lost its texts or pictures.
void tourPages(GameHarness& game, const std::function<void(const std::string& page)>& visit);

} // namespace tilvaro::test
