#pragma once

#include "SudokuUI/Kits/LookKits.h"

#include <optional>

namespace tilvaro::test {

/// While it lives, the paper look has its boards and keypads, for tests that run before the paper look's kits are
/// installed: the rest of its game is the modern look's, and its game page is the modern page with paper boards. Where
/// the paper look is built, it changes nothing.
class PaperBoards {
public:
    PaperBoards();

private:
    std::optional<kits::Replacement> _replacement;
};

/// The looks whose boards the tests walk.
std::vector<Look> boardLooks();

} // namespace tilvaro::test
