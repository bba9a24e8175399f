/*
 * Works the scratch paper by drags and taps and reads the ink back from the pixels of a
 * screenshot.
 */
#include "Tests/Support/Game/ScratchPaperTest.h"

#include "XUI/Drawing/ToolPickers.h"

#include <algorithm>

namespace tilvaro::test {

using namespace engine;

bool ScratchPaperTest::same(const Image& a, const Image& b) {
    return std::ranges::equal(a.pixels(), b.pixels());
}

void ScratchPaperTest::strokeThrough(Vec2 spot) {
    drag(spot - Vec2{120, 0}, spot + Vec2{120, 0});
}

void ScratchPaperTest::choose(int row, int column) {
    std::vector<ToolOption*> options = findAll<ToolOption>();
    // Sorts from the top row down, then left to right. Heights compare exactly, so options of one
    // row must share theirs. Row 1, column 2 is index 5.
    std::ranges::sort(options, {}, [](const Node* item) { return std::pair(-centerOf(*item).y, centerOf(*item).x); });
    tap(options.at(3 * row + column));
}

std::string ScratchPaperTest::redSpots() {
    const Image screen = screenshot();
    std::string letters;
    // Spots measure their height from the bottom, image rows from the top.
    for (const auto& [letter, spot] : {std::pair{'A', A}, {'B', B}, {'C', C}})
        if (screen.at(static_cast<int>(spot.x), screen.height() - static_cast<int>(spot.y)) == colors::Red)
            letters += letter;
    return letters;
}

} // namespace tilvaro::test
